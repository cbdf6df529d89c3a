// The pieces the scenes cut are the pieces the data set draws for them, and no piece the data
// set draws for them is left uncut.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "q9_2r/court_program.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

TEST(Sheets, TheScenesCutThePiecesOfTheDataSet) {
  std::set<std::string> cutByUs = dataPiecesCut(courtSheetCuts());
  cutByUs.merge(dataPiecesCut(escapeSheetCuts()));
  for (const data::Cut& d : data::cuts()) {
    const std::string id(d.id);
    if (id.starts_with("court.") || id.starts_with("escape.")) {
      EXPECT_TRUE(cutByUs.count(id)) << id << " is never cut";
    }
  }
}

}  // namespace
}  // namespace q9::test
