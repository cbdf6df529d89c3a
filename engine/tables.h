#pragma once
// The shapes of a program's tables: hotspots of a scene, the chain of commands, the dispatch of
// scene states and the pieces of a sheet; the runners that call into a program are beside the
// part programs' base (engine/part.h) and the game programs' (cutSheetPieces). A table is
// tested in its order and the first row that holds wins.
//
//   constexpr Hotspot<Prison> kCellHotspots[] = {
//       {"RAAM", {33, 41, 72, 85}},
//       {"GANG", {237, 54, 265, 117}, [](const Prison& p) { return !p.cellDoorClosed; }},
//   };
//   const Command<Prison> kCellCommands[] = {
//       {{"GEBRUIK SCHERVEN MET KABEL", "GEBRUIK KABEL MET SCHERVEN"}, &Prison::cutCable},
//       {.sentences = {"X/Y-ROOSTER"}, .action = setTheXYGrid, .match = Match::Contains},
//   };
//   constexpr Route kCompoundRoutes[] = {{scene::kCell, scene::kPrisonCorridor, part_name::kPrison}, ...};

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/kit/kit.h"

namespace q9 {

// A rectangle with all four bounds included.
struct Rect {
  int x1, y1, x2, y2;
  constexpr bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

template <class P>
struct Hotspot {
  std::string_view name;
  Rect rect;
  bool (*when)(const P&) = nullptr;  // the hotspot exists only while this holds
};

// The name of the first hotspot that holds the point; empty when none does.
template <class P, class Table>
std::string hotspotAt(const Table& table, const P& program, int x, int y) {
  for (const auto& h : table)
    if (h.rect.holds(x, y) && (h.when == nullptr || h.when(program))) return std::string(h.name);
  return {};
}

// One array of the rows of several, in their order, at compile time (a table of pieces built from
// named pieces and rows of frames).
template <class T, size_t... N>
constexpr std::array<T, (N + ...)> joinArrays(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  size_t i = 0;
  ((std::ranges::copy(parts, out.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return out;
}

// One table of the rows of several, in their order (a program's own rows before the shared ones).
template <class Row>
std::vector<Row> joinRows(std::initializer_list<std::span<const Row>> parts) {
  std::vector<Row> all;
  for (std::span<const Row> part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// How a row names its sentences: the whole sentence, or a name that stands anywhere in it (a
// grid or a screen choice that any verb, or a sentence still waiting for its second object,
// reaches alike).
enum class Match { Whole, Contains };

template <class P>
struct Command {
  std::vector<std::string_view> sentences;  // any of them matches
  std::function<void(P&)> action;
  std::function<bool(const P&)> when = nullptr;  // the row holds only while this holds
  Match match = Match::Whole;
};

// Whether a row's text names the sentence.
inline bool namesSentence(std::string_view text, std::string_view sentence, Match match) {
  return match == Match::Whole ? text == sentence : sentence.find(text) != std::string_view::npos;
}

// Runs the first row that matches the sentence; false when none does.
template <class P, class Table>
bool runCommandTable(P& program, const Table& table, std::string_view sentence) {
  for (const auto& c : table) {
    bool named = false;
    for (std::string_view s : c.sentences) named |= namesSentence(s, sentence, c.match);
    if (named && (!c.when || c.when(program))) {
      c.action(program);
      return true;
    }
  }
  return false;
}

// Scene states first to last go to another program (a program's own states are its rooms).
struct Route {
  int first;
  int last;
  std::string_view program;
};

// A place on the screen (a piece's top-left corner).
struct Point {
  int x, y;
  constexpr bool operator==(const Point&) const = default;
};
// A piece that has no one place: the code that puts it says where.
inline constexpr Point kNowhere{-32768, -32768};

// How a piece is put: over what lies there, or with its colour 0 leaving that showing through.
enum class Put { Opaque, Transparent };

// One piece of a sheet: the sheet, the rectangle (corners included), and the program's store
// and element that it is cut into; and, for a piece that has one place in its room, where and
// how it is put there (the data set's own record of the piece says the same: a test ties them).
// A loader cuts its table with cutSheetPieces, and the test that ties the program's cuts to the
// data set's pieces walks the same table. A piece of a room's own picture (a doorway that stands
// in front of the figures) has that picture for its sheet: the room cuts it when it is drawn.
template <class Store>
struct SheetPiece {
  std::string_view sheet;
  Rect rect;
  Store store;
  int frame = 0;
  Point at = kNowhere;
  Put put = Put::Transparent;
};

// A part program's pieces name their store by a routine: element `frame` of one of the program's
// sprite stores (storeIn, storeInFrames).
template <class P>
using PieceStore = SpriteBlock& (*)(P&, int);
template <class P>
using Piece = SheetPiece<PieceStore<P>>;

// The store routine of the program's sprite store `member`: a single block (the frame is not
// used), or element `frame` of a row of blocks.
template <class P, auto member>
SpriteBlock& storeIn(P& program, int frame) {
  auto& store = program.*member;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(store)>, SpriteBlock>) {
    (void)frame;
    return store;
  } else {
    return store.at(static_cast<size_t>(frame));
  }
}
// The same for a figure's frames, kept by facing: frame `frame` of `facing`.
template <class P, auto member, int facing>
SpriteBlock& storeInFrames(P& program, int frame) {
  return (program.*member)[static_cast<size_t>(facing)].at(static_cast<size_t>(frame));
}

// What a room puts over its picture as the story leaves it, or puts back over the figures (its
// foreground): a piece at its place (or at `at`), or a picture shown at `at`, while the row's
// flag holds `value` (any but 0 when `value` is kSet) and `when` holds; a row of a table that
// serves several rooms names its room's state. A row that keeps a piece cuts it from the screen
// as the room stands at that moment instead (a doorway that stands in front of the figures, the
// floor under something that can be taken away).
inline constexpr int kEveryRoom = -1;
inline constexpr int kSet = -32768;
template <class P>
struct Overlay {
  const Piece<P>* piece = nullptr;
  int P::*flag = nullptr;
  int value = kSet;
  bool (*when)(const P&) = nullptr;
  int state = kEveryRoom;
  Point at = kNowhere;
  std::optional<Put> put = std::nullopt;  // another way than the piece's own
  std::string_view picture = {};
  bool keep = false;

  bool holds(const P& program) const {
    if (state != kEveryRoom && program.sceneState != state) return false;
    if (flag != nullptr && (value == kSet ? program.*flag == 0 : program.*flag != value)) return false;
    return when == nullptr || when(program);
  }
};
// A piece of the room's picture kept as the room stands at that point of its drawing.
template <class P>
constexpr Overlay<P> keepPiece(const Piece<P>& piece, bool (*when)(const P&) = nullptr) {
  return {.piece = &piece, .when = when, .keep = true};
}

// A room's walk bounds: where a walk click takes the player (kept as they are when a room gives
// none: a close-up or a screen).
struct Walk {
  int minX, maxX;
  constexpr bool given() const { return minX != kNowhere.x; }
};
inline constexpr Walk kNoWalk{kNowhere.x, kNowhere.x};

// Whom a room keeps of the second figure: nobody, his background only (he comes in later), or
// his background and the figure standing there (while otherThere holds, when it is given).
enum class Other { None, Kept, Stands };

// The row of a room, one for each scene state a program owns. Entering it (Part::enterRoom) sets
// the player's height and the walk bounds, runs `before`, shows the picture (`otherPicture` while
// its `when` holds), draws the overlays, runs `onPicture`, keeps the figures' backgrounds and puts
// them standing (the player unless `playerArrives` says an arrival brings him in), puts the
// foreground when `foregroundAtOnce`, runs `beforeFadeIn`, fades in, runs `afterFadeIn` (the
// arrivals), runs the click loop over the hotspots (`whileWaiting` at every reading of the mouse)
// unless a command already left, runs `beforeFadeOut` and fades out. The sprite loader cuts the
// room's pieces beyond the program's own for every state, and starts the room's tune.
template <class P>
struct Room {
  struct Alternative {
    bool (*when)(const P&) = nullptr;
    std::string_view picture = {};
  };
  static constexpr int kKeepY = kNowhere.y;

  int state;
  std::string_view picture;
  std::string_view tune = {};
  Alternative otherPicture = {};
  int playerY = kKeepY;
  Walk walk = kNoWalk;
  Walk (*walkBy)(const P&) = nullptr;  // bounds that the story moves
  // Whether the room shows the player (his lines are offscreen where it does not), whether a walk
  // click walks him, and the sentences that walk him themselves (by their first words).
  bool showsPlayer = true;
  bool walks = true;
  std::span<const std::string_view> walkingSentences = {};
  bool (*playerArrives)(const P&) = nullptr;
  Other other = Other::None;
  bool (*otherThere)(const P&) = nullptr;
  std::span<const Piece<P>> pieces = {};
  std::span<const Overlay<P>> overlays = {};
  std::span<const Overlay<P>> foreground = {};
  bool foregroundAtOnce = false;
  std::span<const Hotspot<P>> hotspots = {};
  void (P::*before)() = nullptr;
  void (P::*onPicture)() = nullptr;
  void (P::*beforeFadeIn)() = nullptr;
  void (P::*afterFadeIn)() = nullptr;
  void (P::*whileWaiting)() = nullptr;
  void (P::*beforeFadeOut)() = nullptr;

  std::string_view pictureFor(const P& program) const {
    return otherPicture.when != nullptr && otherPicture.when(program) ? otherPicture.picture : picture;
  }
};

// A sheet the loader shows, in the program's order: when a piece of the state is cut from it,
// or in every state.
struct Sheet {
  std::string_view name;
  bool everyState = false;
};

// The program a state is handed to: the first row that holds it, or `otherwise`.
constexpr std::string_view routeOf(std::span<const Route> routes, int state, std::string_view otherwise) {
  for (const Route& r : routes)
    if (state >= r.first && state <= r.last) return r.program;
  return otherwise;
}

}  // namespace q9
