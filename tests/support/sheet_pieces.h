#pragma once
// Ties a program's table of sheet pieces to the data set: every row must be a piece the data set
// draws on that sheet at that rectangle. And since that compares the project with itself, a few
// pieces of each program pinned to the rectangles written out in its test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <set>
#include <string>
#include <string_view>

#include "engine/tables.h"

#include "data/inventory.h"

namespace q9::test {

// The data set's ids of the pieces a table cuts; a row that is no piece of the data set fails.
template <class Table>
std::set<std::string> dataPiecesCut(const Table& table) {
  std::set<std::string> ids;
  for (const auto& c : table) {
    const data::Cut* found = nullptr;
    for (const data::Cut& d : data::cuts())
      if (c.sheet == d.sheet && c.rect.x1 == d.rect.x1 && c.rect.y1 == d.rect.y1 && c.rect.x2 == d.rect.x2 &&
          c.rect.y2 == d.rect.y2)
        found = &d;
    if (found == nullptr) {
      ADD_FAILURE() << c.sheet << " (" << c.rect.x1 << "," << c.rect.y1 << ")-(" << c.rect.x2 << "," << c.rect.y2
                    << ") is no piece of the data set";
      continue;
    }
    ids.insert(std::string(found->id));
  }
  return ids;
}

// A piece whose sheet and rectangle (corners included) a test writes out: the store and its
// element it is cut into.
template <class Store>
struct PinnedPiece {
  Store store;
  int frame;
  std::string_view sheet;
  q9::Rect rect;
};

// The element a row cuts into (`frame` in a program's SheetPiece, `index` in a table of its own).
template <class Row>
int elementOf(const Row& row) {
  if constexpr (requires { row.frame; })
    return row.frame;
  else
    return row.index;
}

// Each pin is the last row of the table that cuts into its store's element (the one that stays
// there), on its sheet at its rectangle.
template <class Table, class Store>
void expectPinnedPieces(const Table& table, std::initializer_list<PinnedPiece<Store>> pins, std::string_view what) {
  for (const PinnedPiece<Store>& pin : pins) {
    const auto* found = static_cast<decltype(&*std::begin(table))>(nullptr);
    for (const auto& row : table)
      if (row.store == pin.store && elementOf(row) == pin.frame) found = &row;
    std::string name = std::string(what) + ": element " + std::to_string(pin.frame);
    if constexpr (std::is_enum_v<Store>) name += " of store " + std::to_string(static_cast<int>(pin.store));
    if (found == nullptr) {
      ADD_FAILURE() << name << " is never cut";
      continue;
    }
    EXPECT_EQ(found->sheet, pin.sheet) << name;
    EXPECT_EQ(std::tie(found->rect.x1, found->rect.y1, found->rect.x2, found->rect.y2),
              std::tie(pin.rect.x1, pin.rect.y1, pin.rect.x2, pin.rect.y2))
        << name;
  }
}

}  // namespace q9::test
