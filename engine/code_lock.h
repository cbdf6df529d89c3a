#pragma once
// The close-up of an electronic door lock, seen head-on: a four-digit number with its eight
// buttons, a cover held by four screws with the maker's name plate, and under the cover a
// circuit board with a relay. The prison's door-lock program and the base both show it, each
// with its own picture, numbers, names and commands; what they share is here: the lock's state
// (one set for every lock of a program), the set-up of the close-up, the number's display, and
// the screws, cover and relay.

#include <array>
#include <string_view>

#include "engine/part_program.h"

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
  static constexpr std::string_view kOpenedLock = "q9_30.dat";

  bool coverClosed() const { return lockCoverOpen == 0; }
  bool screwIn(int which) const { return this->*kScrewPlaces[which].out == 0; }
  bool allScrewsOut() const;
  // Something of the lock is taken apart (the taken relay does not count: it is gone).
  bool lockDisturbed() const;

  // The close-up's picture with the lock as its flags say, before the number is drawn.
  void setUpLockCloseUp(std::string_view picture);
  // Adds the step to the number and draws it; a step that would leave 0 to 9999 is refused
  // whole. Without a number nothing is added and nothing is shown on the display.
  void stepAndDrawLockNumber(int* number, int step);
  // The program's step of the number in view (the opened cover redraws it with step 0).
  virtual void stepLockNumber(int step) = 0;

  void takeOutScrew(int which);
  void openLockCover();
  // Once the relay is taken this does nothing.
  void loosenLockRelay();
  // Refused with a line while the relay is still fixed.
  void takeLockRelay();
  // Screws in, cover on and relay fixed again; with `remark` the hero says so first when
  // anything was taken apart. The taken relay is left as it is.
  void putLockBack(bool remark);
  void logLockState();
};

}  // namespace q9
