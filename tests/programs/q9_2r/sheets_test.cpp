// The pieces the scenes cut are the pieces the data set draws for them, and no piece the data
// set draws for them is left uncut.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/inventory.h"
#include "q9_2r/court_program.h"

namespace q9::test {
namespace {

bool same(const SheetCut& mine, const data::Cut& theirs) {
  return mine.sheet == theirs.sheet && mine.rect.x1 == theirs.rect.x1 &&
         mine.rect.y1 == theirs.rect.y1 && mine.rect.x2 == theirs.rect.x2 &&
         mine.rect.y2 == theirs.rect.y2;
}

TEST(Sheets, TheScenesCutThePiecesOfTheDataSet) {
  std::set<std::string> cutByUs;
  for (auto table : {courtSheetCuts(), escapeSheetCuts()}) {
    for (const SheetCut& c : table) {
      const data::Cut* found = nullptr;
      for (const data::Cut& d : data::cuts())
        if (same(c, d)) found = &d;
      ASSERT_NE(found, nullptr) << c.sheet << " (" << c.rect.x1 << "," << c.rect.y1 << ")-("
                                << c.rect.x2 << "," << c.rect.y2 << ")";
      cutByUs.insert(std::string(found->id));
    }
  }
  for (const data::Cut& d : data::cuts()) {
    const std::string id(d.id);
    if (id.starts_with("court.") || id.starts_with("escape.")) {
      EXPECT_TRUE(cutByUs.count(id)) << id << " is never cut";
    }
  }
}

}  // namespace
}  // namespace q9::test
