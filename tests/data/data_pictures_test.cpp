// The pictures and sheets hold what the programs cut from them, where they cut it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "data/inventory.h"
#include "tests/data/data_support.h"

namespace q9 {
namespace {

using namespace data;
using test::Block;
using test::picture;

TEST(Sheets, EveryPieceLiesInsideItsSheetAndHoldsSomething) {
  for (const Cut& c : cuts()) {
    SCOPED_TRACE(std::string(c.id));
    const PictureSpec* spec = findPicture(c.sheet);
    ASSERT_NE(spec, nullptr);
    int dy = spec->kind == PictureKind::Panel ? spec->y : 0;
    EXPECT_GE(c.rect.x1, 0);
    EXPECT_GE(c.rect.y1 - dy, 0);
    EXPECT_LT(c.rect.x2, spec->width);
    EXPECT_LT(c.rect.y2 - dy, spec->height);
    EXPECT_LT(c.rect.x1, c.rect.x2);  // the kit cuts nothing thinner
    EXPECT_LT(c.rect.y1, c.rect.y2);
    Block b = test::piece(c);
    int drawn = 0, holes = 0;
    for (uint8_t v : b.pixels) (v ? drawn : holes)++;
    EXPECT_GT(drawn, 0);
    // An opaque piece is a piece of picture: colour 0 in it would become a hole later, when the
    // screen it was put on is cut and put back with colour 0 transparent.
    if (c.put == Put::Opaque) {
      EXPECT_EQ(holes, 0);
    }
  }
}

TEST(Sheets, PiecesOfASheetDoNotOverlapAndNothingLiesBesideThem) {
  for (const PictureSpec& spec : pictures()) {
    if (spec.kind != PictureKind::Sheet) continue;
    SCOPED_TRACE(std::string(spec.name));
    std::vector<const Cut*> own;
    for (const Cut& c : cuts())
      if (c.sheet == spec.name) own.push_back(&c);
    for (size_t i = 0; i < own.size(); ++i)
      for (size_t j = i + 1; j < own.size(); ++j) {
        const Cut& a = *own[i];
        const Cut& b = *own[j];
        if (!a.rect.overlaps(b.rect)) continue;
        bool declared = (a.within == b.id && a.rect.inside(b.rect)) || (b.within == a.id && b.rect.inside(a.rect));
        EXPECT_TRUE(declared) << a.id << " and " << b.id;
      }
    const test::Gif& g = picture(spec.name);
    int stray = 0;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (g.at(x, y) == 0) continue;
        bool covered = false;
        for (const Cut* c : own) covered = covered || c->rect.contains(x, y);
        if (!covered) ++stray;
      }
    EXPECT_EQ(stray, 0);
  }
}

// An opaque piece is what the scene shows there with the object drawn on it: around the object
// its edge is the picture it covers, so no rectangle of other pixels appears.
TEST(Sheets, OpaquePiecesMatchThePictureAroundTheirObject) {
  int checked = 0;
  for (const Cut& c : cuts()) {
    if (!c.edgeIsBackground) continue;
    SCOPED_TRACE(std::string(c.id));
    test::Screen under;
    if (findPicture(c.over))
      under.show(c.over);
    else
      under.place(cut(c.over));
    Block b = test::piece(c);
    int differ = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        bool edge = x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1;
        if (edge && b.at(x, y) != under.at(c.x + x, c.y + y)) ++differ;
      }
    EXPECT_EQ(differ, 0);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(Sheets, TheSwingingLampLeavesTheCellAsItWasOutsideItsRestingBox) {
  // After the swing only (158,16)-(184,61) is put back.
  const Rect rest{158, 16, 184, 61};
  test::Screen cell;
  cell.show("q9_14.dat");
  for (int k = 0; k < 4; ++k) {
    const Cut& c = cut("cell.lamp" + std::to_string(k));
    Block b = test::piece(c);
    int differ = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x)
        if (!rest.contains(c.x + x, c.y + y) && b.at(x, y) != cell.at(c.x + x, c.y + y)) ++differ;
    EXPECT_EQ(differ, 0) << c.id;
  }
}

TEST(Pictures, ColourZeroOnlyOnSheetsAndColourFifteenNotWhereCaptionsFade) {
  for (const PictureSpec& spec : pictures()) {
    const test::Gif& g = picture(spec.name);
    int zeros = 0, fifteens = 0;
    for (uint8_t v : g.pixels) zeros += v == 0, fifteens += v == colour::kCaption;
    // The title is shown on colour 0, which flashes around it.
    if (spec.kind != PictureKind::Sheet && spec.name != "q9_3.dat") {
      EXPECT_EQ(zeros, 0) << spec.name;
    }
    if (spec.name == "q9_27.dat" || spec.name == "q9_8.dat" || spec.name == "q9_15.dat") {
      EXPECT_EQ(fifteens, 0) << spec.name;
    }
  }
}

TEST(Pictures, TakingTheCableLeavesPlainWallBehindIt) {
  // "NEEM KABEL" paints x 266, y 81..103 in the wall colour: the wall beside it (the door frame
  // is on its other side) has that colour, and the cable is there to be painted out.
  const test::Gif& cell = picture("q9_14.dat");
  for (int y = 81; y <= 103; ++y) {
    EXPECT_EQ(cell.at(267, y), colour::kCellWall) << y;
    EXPECT_NE(cell.at(266, y), colour::kCellWall) << y;
  }
}

// The last foam cloud stays on the screen when the fire is out (at y 75, the ashes over it from
// y 77): its top two rows must be clear, or a fleck of it stays in the cell.
TEST(Pictures, TheLastFoamCloudLeavesNothingAboveTheAshes) {
  const test::Gif& sheet = picture("q9_1.dat");
  for (int y = 1; y <= 2; ++y)
    for (int x = 209; x <= 231; ++x) EXPECT_EQ(sheet.at(x, y), 0) << x << "," << y;
}

// The quit box of the start menu (drawn at (111, 89)) asks "STOPPEN?" left of its J button
// (x 175 on): the question mark shows whole, with the box's face between it and the button.
TEST(Pictures, TheQuitBoxsQuestionMarkStandsClearOfItsButtons) {
  const test::Gif& menu = picture("q9_8.dat");
  auto at = [&](int x, int y) { return menu.at(73 + x - 111, 148 + y - 89); };
  const int face = at(114, 100);
  int questionMark = 0, besideTheButton = 0;
  for (int y = 94; y <= 103; ++y) {
    for (int x = 156; x <= 164; ++x) questionMark += at(x, y) != face;
    for (int x = 168; x <= 174; ++x) besideTheButton += at(x, y) != face;
  }
  EXPECT_GT(questionMark, 4);
  EXPECT_EQ(besideTheButton, 0);
}

// A 320x200 picture fills the 4:3 screen, so each pixel shows 1.2 times as high as it is wide:
// the prison planet and its moon are round on the screen when their height in pixels times 1.2
// is their width.
TEST(Pictures, ThePlanetAndItsMoonAreRoundOnTheScreen) {
  const test::Gif& page = picture("q9_21.dat");
  std::map<int, int> count;
  for (uint8_t v : page.pixels) ++count[v];
  const int sky = std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })->first;
  auto isStar = [](int c) {
    return c >= colour::kStarFirst && c < colour::kStarFirst + colour::kStarStep * colour::kStarCount &&
           (c - colour::kStarFirst) % colour::kStarStep == 0;
  };
  // The box of everything but the sky and its stars, within a part of the page.
  auto extent = [&](Rect within) {
    Rect box{320, 200, -1, -1};
    for (int y = within.y1; y <= within.y2; ++y)
      for (int x = within.x1; x <= within.x2; ++x) {
        int c = page.at(x, y);
        if (c == sky || isStar(c)) continue;
        box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
      }
    return box;
  };
  const Rect planet = extent({0, 0, 249, 169}), moon = extent({250, 0, 319, 100});
  for (const Rect& r : {planet, moon}) {
    ASSERT_GT(r.width(), 10);
    EXPECT_NEAR(r.height() * 1.2, r.width(), 2.0) << r.width() << " x " << r.height();
  }
}

// The hole a screw leaves in the ship's control panel: dark on the panel's face and nothing else,
// as the open panel shows it and as the hole piece leaves it on the closed one (where the bottom
// screws' piece reaches the panel's frame, the frame stays).
TEST(Pictures, ARemovedPanelScrewLeavesOnlyItsHole) {
  const Cut& hole = cut("ship.screwHole");
  const Rect screws[] = {{3, 3, 13, 11}, {3, 114, 13, 122}, {306, 3, 316, 11}, {306, 114, 316, 122}};
  for (const Rect& r : screws) {
    test::Screen closed;
    closed.show("c_gwp06.dat");
    Cut at = hole;
    at.x = r.x1, at.y = r.y1;
    closed.place(at);
    const test::Gif& open = picture("c_gwp07.dat");
    std::set<int> colours;
    int differ = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) {
        if (y < r.y2) colours.insert(open.at(x, y));  // the bottom screws' last row is the frame
        differ += open.at(x, y) != closed.at(x, y);
      }
    EXPECT_EQ(colours.size(), 2u) << r.x1 << "," << r.y1;
    EXPECT_EQ(differ, 0) << r.x1 << "," << r.y1;
  }
}

TEST(Pictures, OneLockFaceInEveryLockPictureAndOneGridInBothPanels) {
  const test::Gif& a = picture("q9_28.dat");
  for (const char* other : {"q9_29.dat", "slotc.gif", "c_gwp08.dat"}) {
    const test::Gif& b = picture(other);
    int differ = 0;
    for (int y = 0; y < 125; ++y)
      for (int x = 106; x <= 214; ++x) differ += a.at(x, y) != b.at(x, y);
    EXPECT_EQ(differ, 0) << other;
  }
  EXPECT_EQ(picture("slotc.gif").pixels, picture("c_gwp08.dat").pixels);
  const test::Gif& closed = picture("c_gwp06.dat");
  const test::Gif& open = picture("c_gwp07.dat");
  for (Rect r : {Rect{28, 26, 104, 102}, Rect{124, 23, 128, 99}}) {
    int differ = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) differ += closed.at(x, y) != open.at(x, y);
    EXPECT_EQ(differ, 0);
  }
}

TEST(Pictures, TheHerosFirstMouthFrameLandsARowLowerUnseen) {
  // The close-up is cut from (0,0) and put at (75,101), but its first mouth frame, cut from row
  // 62, is put at (129,164), which is row 63 of the close-up: the two rows are the same there.
  const test::Gif& sheet = picture("q9_15.dat");
  for (int x = 54; x <= 109; ++x) EXPECT_EQ(sheet.at(x, 62), sheet.at(x, 63)) << x;
}

TEST(Figures, StandOnTheirBaselineAndOpenTheirMouths) {
  auto bottomRowDrawn = [](const Block& b, int fromBottom) {
    int n = 0;
    for (int x = 0; x < b.width; ++x) n += b.at(x, b.height - 1 - fromBottom) != 0;
    return n > 0;
  };
  for (const char* who : {"hero", "guard", "scientist"}) {
    for (const char* side : {".right", ".left"})
      for (int k = 0; k < 9; ++k) {
        std::string id = std::string(who) + side + std::to_string(k);
        EXPECT_TRUE(bottomRowDrawn(test::piece(cut(id)), 0)) << id;
      }
    for (const char* side : {"Right", "Left"}) {
      std::string id = std::string(who) + ".mouth" + side;
      Block mouth = test::piece(cut(id));
      Block head = test::piece(cut(std::string(who) + (side[0] == 'R' ? ".right0" : ".left0")));
      int differ = 0;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) differ += mouth.at(x, y) != head.at(x, y);
      EXPECT_GT(differ, 0) << id;
      // Only ten rows of the head are put back after each mouth cycle.
      for (int x = 0; x < 10; ++x) EXPECT_EQ(mouth.at(x, 10), 0) << id;
    }
  }
  for (const char* id : {"hero.reach0", "hero.reach4", "hero.crouchRight", "hero.crouchLeft",
                         "hero.reachLeft", "guard.spray", "scientist.kneel"})
    EXPECT_TRUE(bottomRowDrawn(test::piece(cut(id)), 0)) << id;
  // Put at (x - 1, y - 1), the (de)materialising figures have their feet one row up.
  EXPECT_TRUE(bottomRowDrawn(test::piece(cut("hero.teleport5")), 1));
  EXPECT_TRUE(bottomRowDrawn(test::piece(cut("chasm.teleport0")), 1));
  // Only the weapon pose's upper rows are put back: below them it is the standing hero or nothing.
  Block weapon = test::piece(cut("hero.weapon"));
  Block standing = test::piece(cut("hero.right0"));
  for (int y = 21; y < weapon.height; ++y)
    for (int x = 0; x < weapon.width; ++x) {
      uint8_t v = weapon.at(x, y);
      ASSERT_TRUE(v == 0 || (x < 10 && v == standing.at(x, y))) << x << "," << y;
    }
}

}  // namespace
}  // namespace q9
