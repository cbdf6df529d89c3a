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
//       {{"X/Y-ROOSTER"}, &Ship::setTheGrid, nullptr, Match::Contains},
//   };
//   constexpr Route<Prison> kPrisonRoutes[] = {{scene::kCell, scene::kCell, &Prison::cellScene}, ...};

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Scene states first to last run a scene of this program, or go to another program.
template <class P>
struct Route {
  int first;
  int last;
  void (P::*scene)() = nullptr;
  std::string_view program = {};
};

// One piece of a sheet: the sheet, the rectangle (corners included), and the program's store
// and element that it is cut into. A loader cuts its table with cutSheetPieces, and the test
// that ties the program's cuts to the data set's pieces walks the same table.
template <class Store>
struct SheetPiece {
  std::string_view sheet;
  Rect rect;
  Store store;
  int frame = 0;
};

// Where the dispatch takes a state: the program it is handed to, or empty when a row runs a
// scene of this program.
template <class Table>
constexpr std::string_view routeOf(const Table& routes, int state, std::string_view otherwise) {
  for (const auto& r : routes) {
    if (state < r.first || state > r.last) continue;
    return r.scene ? std::string_view{} : r.program;
  }
  return otherwise;
}

}  // namespace q9
