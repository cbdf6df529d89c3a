#pragma once
// The close-up of an electronic door lock, seen head-on: a four-digit number with its eight
// buttons, a cover held by four screws with the maker's name plate, and under the cover a
// circuit board with a relay. The prison's door-lock program and the base both show it, each
// with its own picture, numbers, names and commands; what they share is here: the lock's state
// (one set for every lock of a program), the set-up of the close-up, the number's display, and
// the screws, cover and relay.

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/part_program.h"
#include "engine/runners.h"
#include "engine/tables.h"

namespace q9 {

// The buttons, in the order the close-ups test them, with the step each one makes.
struct LockButton {
  std::string_view name;
  Rect rect;
  int step;
};
inline constexpr LockButton kLockButtons[] = {
    {"DUIZEND HOGER", {140, 20, 152, 35}, +1000}, {"HONDERD HOGER", {153, 20, 160, 35}, +100},
    {"TIEN HOGER", {161, 20, 168, 35}, +10},      {"EEN HOGER", {169, 20, 180, 35}, +1},
    {"DUIZEND LAGER", {140, 39, 152, 54}, -1000}, {"HONDERD LAGER", {153, 39, 160, 54}, -100},
    {"TIEN LAGER", {161, 39, 168, 54}, -10},      {"EEN LAGER", {169, 39, 180, 54}, -1},
};

class CodeLockProgram : public PartProgram {
 public:
  // ---- the lock in view: one state for every lock ----
  int screwOutTopLeft = 0;
  int screwOutTopRight = 0;
  int screwOutBottomLeft = 0;
  int screwOutBottomRight = 0;
  int relayLoosened = 0;
  int relayTaken = 0;
  int lockCoverOpen = 0;

  // 0 the empty screw hole, 1 the loosened relay, 2 the empty relay socket, 3 the number
  // display's background.
  std::array<SpriteBlock, 11> lockSprites;

  // The four screws in the order top left, top right, bottom left, bottom right.
  static constexpr int kScrewCount = 4;
  struct ScrewPlace {
    int CodeLockProgram::*out;
    int holeX, holeY;
  };
  static const ScrewPlace kScrewPlaces[kScrewCount];
  static constexpr Rect kScrewRects[kScrewCount] = {
      {111, 4, 123, 14}, {197, 4, 209, 14}, {111, 110, 123, 120}, {197, 110, 209, 120}};
  static constexpr Rect kNamePlate{124, 105, 196, 117};
  static constexpr Rect kRelay{129, 63, 151, 73};
  static constexpr Rect kBoard{117, 58, 203, 108};
  static constexpr Rect kLockBody{106, 1, 214, 123};
  static constexpr Rect kDoorSide{0, 0, 105, 124};  // left of the lock
  static constexpr Rect kWallSide{219, 0, 319, 124};  // right of it
  static constexpr std::string_view kOpenedLock = "q9_30.dat";  // the cover off
  static constexpr Point kOpenedLockAt{110, 5};

  bool coverClosed() const { return lockCoverOpen == 0; }
  bool screwIn(int which) const { return this->*kScrewPlaces[which].out == 0; }
  bool allScrewsOut() const;
  // Something of the lock is taken apart (the taken relay does not count: it is gone).
  bool lockDisturbed() const;

  // Adds the step to the number and draws it; a step that would leave 0 to 9999 is refused
  // whole. Without a number nothing is added and nothing is shown on the display.
  void stepAndDrawLockNumber(int* number, int step);
  // The program's step of the number in view (the opened cover redraws it with step 0).
  virtual void stepLockNumber(int step) = 0;
  // The number in view drawn as it stands (the close-up's set-up).
  void showLockNumber() { stepLockNumber(0); }

  void takeOutScrew(int which);
  void openLockCover();
  // Once the relay is taken this does nothing.
  void loosenLockRelay();
  // Refused with a line while the relay is still fixed.
  void takeLockRelay();
  // Screws in, cover on and relay fixed again; with `remark` the player says so first when
  // anything was taken apart. The taken relay is left as it is.
  void putLockBack(bool remark);
  void logLockState();
};

// The lock's pieces: the screw hole (put at each screw's place), the loosened relay and its empty
// socket under the cover, cut from the item sheet; and the number display's background, kept
// from the close-up's picture before anything is drawn over it (every number is drawn on it).
namespace code_lock {
template <auto member>
inline constexpr PieceStore<CodeLockProgram> in = &storeIn<CodeLockProgram, member>;
}  // namespace code_lock
inline constexpr Piece<CodeLockProgram> kLockScrewHole{PartProgram::kItemSheet, {123, 111, 133, 119},
                                                       code_lock::in<&CodeLockProgram::lockSprites>, 0, {112, 5}};
inline constexpr Piece<CodeLockProgram> kLooseRelay{PartProgram::kItemSheet, {135, 111, 139, 115},
                                                    code_lock::in<&CodeLockProgram::lockSprites>, 1, {144, 66},
                                                    Put::Opaque};
inline constexpr Piece<CodeLockProgram> kEmptyRelaySocket{PartProgram::kItemSheet, {189, 98, 212, 108},
                                                          code_lock::in<&CodeLockProgram::lockSprites>, 2, {129, 63},
                                                          Put::Opaque};
inline constexpr Piece<CodeLockProgram> kLockDisplay{{}, {140, 26, 180, 48}, code_lock::in<&CodeLockProgram::lockSprites>,
                                                     3, {140, 26}, Put::Opaque};

// ---- what both lock programs share: the lock's hotspots and command rows ----
// A lock program (P, derived from CodeLockProgram) names its four screws in kLockScrewNames, in
// the order of kScrewPlaces (top left, top right, bottom left, bottom right).

namespace code_lock {
template <class P, int which>
bool screwInAndCoverOn(const P& p) {
  return p.screwIn(which) && p.coverClosed();
}
template <class P>
bool coverOn(const P& p) {
  return p.coverClosed();
}
template <class P>
bool coverOff(const P& p) {
  return p.lockCoverOpen == 1;
}
template <class P>
bool relayInItsSocket(const P& p) {
  return p.lockCoverOpen == 1 && p.relayTaken == 0;
}
}  // namespace code_lock

// The lock's parts, after the program's own hotspots (the door and the wall at its sides): the
// buttons, the screws while they are in, the name plate, the relay, the board and the lock body.
template <class P>
std::span<const Hotspot<P>> codeLockHotspots() {
  using namespace code_lock;
  static const auto kSpots = [] {
    std::vector<Hotspot<P>> spots;
    for (const LockButton& b : kLockButtons) spots.push_back({b.name, b.rect});
    constexpr bool (*screwIn[CodeLockProgram::kScrewCount])(const P&) = {
        screwInAndCoverOn<P, 0>, screwInAndCoverOn<P, 1>, screwInAndCoverOn<P, 2>, screwInAndCoverOn<P, 3>};
    for (int k = 0; k < CodeLockProgram::kScrewCount; ++k)
      spots.push_back({P::kLockScrewNames[k], CodeLockProgram::kScrewRects[k], screwIn[k]});
    spots.push_back({"MERKNAAM", CodeLockProgram::kNamePlate, coverOn<P>});
    spots.push_back({"RELAIS", CodeLockProgram::kRelay, relayInItsSocket<P>});
    spots.push_back({"PRINTPLAAT", CodeLockProgram::kBoard, coverOff<P>});
    spots.push_back({"DEURSLOT", CodeLockProgram::kLockBody, coverOn<P>});
    return spots;
  }();
  return kSpots;
}

// The lock's rows, after the program's own: a button pressed, used (at once, without a second
// object) or walked to steps the number in view; the screwdriver on a screw; the board, the relay
// loosened and taken; the door beside the lock.
template <class P>
std::span<const Command<P>> codeLockRows() {
  static std::deque<std::string> texts;  // what the rows' sentences look at
  static const auto kRows = [] {
    auto text = [](std::string s) -> std::string_view { return texts.emplace_back(std::move(s)); };
    std::vector<Command<P>> rows;
    for (const LockButton& b : kLockButtons) {
      const std::string name(b.name);
      rows.push_back({{text("DUW " + name), text("GEBRUIK " + name + " MET "), text("GA NAAR " + name)},
                      [step = b.step](P& p) { p.stepLockNumber(step); }});
    }
    for (int k = 0; k < CodeLockProgram::kScrewCount; ++k) {
      const std::string name(P::kLockScrewNames[k]);
      rows.push_back({{text("GEBRUIK SCHROEVENDRAAIER MET " + name), text("GEBRUIK " + name + " MET SCHROEVENDRAAIER")},
                      [k](P& p) { p.takeOutScrew(k); }});
    }
    rows.push_back({{"BEKIJK PRINTPLAAT"}, playerSaysAction<P>({"Daar begrijp ik nu eens...", "...absoluut niets van!"})});
    // Once taken, the relay can still be named from the inventory; then this does nothing.
    rows.push_back({{"GEBRUIK SCHROEVENDRAAIER MET RELAIS", "GEBRUIK RELAIS MET SCHROEVENDRAAIER"},
                    [](P& p) { p.loosenLockRelay(); }});
    rows.push_back({{"NEEM RELAIS"}, [](P& p) { p.takeLockRelay(); }});
    rows.push_back({{"BEKIJK DEUR"}, playerSaysAction<P>({"Het is een stevige...", "metalen deur!"})});
    return rows;
  }();
  return kRows;
}

// The lock's pieces of the item sheet, for a lock program's loader.
template <class P>
std::span<const Piece<P>> codeLockPieces() {
  static constexpr Piece<P> kPieces[] = {asPieceOf<P, kLockScrewHole>, asPieceOf<P, kLooseRelay>,
                                         asPieceOf<P, kEmptyRelaySocket>};
  return kPieces;
}

// The close-up as its flags leave it: the display's background kept from the fresh picture, the
// holes of the screws that are out, the opened cover, the loosened relay, and the empty socket
// while the cover of the lock whose relay was taken is open.
template <class P>
std::span<const Overlay<P>> codeLockOverlays() {
  auto kScrewOut = [](int which) {
    const CodeLockProgram::ScrewPlace& s = CodeLockProgram::kScrewPlaces[which];
    return Overlay<P>{.piece = &asPieceOf<P, kLockScrewHole>, .flag = s.out, .at = {s.holeX, s.holeY}};
  };
  static const Overlay<P> kOverlays[] = {
      keepPiece(asPieceOf<P, kLockDisplay>),
      kScrewOut(0),
      kScrewOut(1),
      kScrewOut(2),
      kScrewOut(3),
      {.flag = &P::lockCoverOpen, .at = CodeLockProgram::kOpenedLockAt, .picture = CodeLockProgram::kOpenedLock},
      {.piece = &asPieceOf<P, kLooseRelay>, .flag = &P::relayLoosened, .value = 1, .put = Put::Transparent},
      {.piece = &asPieceOf<P, kEmptyRelaySocket>, .flag = &P::relayTaken, .value = 1,
       .when = [](const P& p) { return p.lockCoverOpen == 1; }, .put = Put::Transparent},
  };
  return kOverlays;
}

// The row of a lock's close-up: its picture and the lock's tune; nobody walks there and the
// player's lines are offscreen; the lock's pieces, overlays and the program's hotspots; the
// number drawn before the fade in.
template <class P>
Room<P> codeLockRoom(int state, std::string_view picture, std::span<const Hotspot<P>> hotspots) {
  return {.state = state,
          .picture = picture,
          .tune = "q9_37.dat",
          .showsPlayer = false,
          .walks = false,
          .pieces = codeLockPieces<P>(),
          .overlays = codeLockOverlays<P>(),
          .hotspots = hotspots,
          .onPicture = &P::showLockNumber};
}

}  // namespace q9
