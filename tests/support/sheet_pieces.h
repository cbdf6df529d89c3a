#pragma once
// Ties a program's table of sheet pieces to the data set: every row must be a piece the data set
// draws on that sheet at that rectangle.

#include <gtest/gtest.h>

#include <set>
#include <string>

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

}  // namespace q9::test
