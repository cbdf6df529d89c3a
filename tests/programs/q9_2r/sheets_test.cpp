// The pieces the scenes cut are the pieces the data set draws for them, and no piece the data
// set draws for them is left uncut.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <tuple>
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

// A few pieces of each scene where the rectangle is fixed on its sheet, written out here: a
// rectangle copied wrong into the scene and into the data set alike shows.
TEST(Sheets, PiecesStandWhereTheirSheetsHoldThem) {
  struct Pin {
    std::span<const SheetCut> table;
    Store store;
    int frame;
    const char* sheet;
    Rect rect;
  };
  const auto court = courtSheetCuts(), escape = escapeSheetCuts();
  const Pin pins[] = {
      {court, Store::CourtFloorTile, 0, "q9_8.dat", {90, 92, 121, 123}},
      {court, Store::ShipImage, 0, "q9_8.dat", {1, 111, 71, 169}},
      {court, Store::JudgeImage, 0, "q9_15.dat", {172, 0, 295, 111}},
      {court, Store::JudgeMouth, 2, "q9_15.dat", {67, 124, 131, 148}},
      {court, Store::JudgeEyes, 1, "q9_15.dat", {199, 120, 250, 130}},
      {court, Store::HeroMouth, 3, "q9_15.dat", {115, 100, 170, 122}},
      {court, Store::HeroEyes, 2, "q9_15.dat", {212, 113, 250, 118}},
      {escape, Store::GroundStrip, 0, "q9_27.dat", {1, 78, 80, 137}},
      {escape, Store::HeroOverlay, 0, "q9_15.dat", {252, 113, 312, 151}},
      {escape, Store::EscapeB, 0, "q9_27.dat", {1, 139, 47, 146}},
      {escape, Store::EscapeB, 11, "q9_27.dat", {241, 148, 287, 155}},
      {escape, Store::EscapeB, 15, "q9_27.dat", {145, 157, 191, 164}},
      {escape, Store::EscapeA, 7, "q9_8.dat", {263, 74, 278, 83}},
      {escape, Store::EscapeA, 9, "q9_8.dat", {229, 85, 244, 94}},
  };
  for (const Pin& pin : pins) {
    const SheetCut* found = nullptr;
    for (const SheetCut& c : pin.table)
      if (c.store == pin.store && c.frame == pin.frame) found = &c;
    ASSERT_NE(found, nullptr) << static_cast<int>(pin.store) << " " << pin.frame;
    EXPECT_EQ(found->sheet, pin.sheet) << static_cast<int>(pin.store) << " " << pin.frame;
    EXPECT_EQ(std::tie(found->rect.x1, found->rect.y1, found->rect.x2, found->rect.y2),
              std::tie(pin.rect.x1, pin.rect.y1, pin.rect.x2, pin.rect.y2))
        << static_cast<int>(pin.store) << " " << pin.frame;
  }
}

}  // namespace
}  // namespace q9::test
