// Where the two views of the trial and the faces in them stand. The pieces are plain blocks of
// their own colours, each with a marked top-left pixel, so a misplaced one shows at once.
#include <gtest/gtest.h>

#include "tests/programs/q9_2r/court_run.h"

namespace q9::test {
namespace {

class Views : public testing::Test {
 protected:
  CourtRun r;
  CourtProgram p;
  GraphicsKit* k = nullptr;

  void SetUp() override {
    p.attach(r.h.machine());
    k = &p.kit();
    k->setGraphicsMode();
    p.courtFloorTile = block(32, 32, 1);
    p.benchPiece = block(16, 40, 2);
    p.judgeImage = block(124, 112, 3);
    p.heroCloseUp = block(171, 99, 4);
    for (auto& f : p.judgeMouthFrames) f = block(65, 25, 5);
    for (auto& f : p.judgeEyeFrames) f = block(52, 11, 6);
    for (auto& f : p.heroMouthFrames) f = block(56, 23, 7);
    for (auto& f : p.heroEyeFrames) f = block(39, 6, 8);
  }

  // A block of one colour whose top-left pixel is the colour plus 100.
  SpriteBlock block(int w, int h, int colour) {
    k->fillScreen(colour);
    k->setPixel(0, 0, colour + 100);
    SpriteBlock b;
    k->getBlock(0, 0, w - 1, h - 1, b);
    return b;
  }

  // The piece of `colour` stands with its top-left corner at (x, y), w by h.
  void expectPiece(int colour, int x, int y, int w, int h) {
    EXPECT_EQ(k->getPixel(x, y), colour + 100) << "colour " << colour;
    EXPECT_EQ(k->getPixel(x + w - 1, y + h - 1), colour) << "colour " << colour;
    EXPECT_NE(k->getPixel(x + w, y + h - 1), colour) << "colour " << colour << " too wide";
    EXPECT_NE(k->getPixel(x + w - 1, y + h), colour) << "colour " << colour << " too high";
  }
};

TEST_F(Views, TheJudgeBehindHisBench) {
  k->fillScreen(0);
  p.drawJudgeView();
  // The floor from the top-left corner, a tile every 32 pixels.
  for (int x : {0, 32, 288})
    for (int y : {0, 96, 192}) EXPECT_EQ(k->getPixel(x, y), 101) << x << "," << y;
  EXPECT_EQ(k->getPixel(319, 199) % 100, 1);
  // Twelve pieces of the bench from x 64, then the judge over the floor above it.
  for (int x = 64; x <= 240; x += 16) EXPECT_EQ(k->getPixel(x, 160), 102) << x;
  EXPECT_EQ(k->getPixel(63, 160), 1);
  EXPECT_EQ(k->getPixel(256, 199), 1);
  expectPiece(3, 98, 48, 124, 112);

  p.judgeMouth({0}, kNoWait);
  expectPiece(5, 126, 109, 65, 25);
  p.judgeEyes({0}, kNoWait);
  expectPiece(6, 135, 83, 52, 11);
}

TEST_F(Views, TheHeroInTheDock) {
  k->fillScreen(0);
  p.drawDefendantView();
  // The floor half a tile off the judge's: the tiles begin above and left of the screen.
  for (int x : {16, 48, 304})
    for (int y : {16, 112, 176}) EXPECT_EQ(k->getPixel(x, y), 101) << x << "," << y;
  EXPECT_EQ(k->getPixel(0, 0), 1);
  EXPECT_EQ(k->getPixel(319, 199), 1);
  EXPECT_EQ(k->getPixel(74, 199), 1);
  EXPECT_EQ(k->getPixel(75, 101), 104);
  EXPECT_EQ(k->getPixel(245, 199), 4);
  EXPECT_EQ(k->getPixel(246, 199), 1);
  EXPECT_EQ(k->getPixel(75, 100), 1);

  p.heroMouth({0}, kNoWait);
  expectPiece(7, 129, 164, 56, 23);
  p.heroEyes({0}, kNoWait);
  expectPiece(8, 137, 139, 39, 6);
}

// The house of detention as the flight ends and the escape begins: on the black screen under
// the stars, the ground at its four places, the building over it and the sky piece.
TEST_F(Views, TheHouseOfDetentionUnderTheStars) {
  p.groundStrip = block(40, 8, 11);
  p.buildingImage = block(20, 30, 9);
  p.skyPiece = block(10, 10, 10);
  k->fillScreen(5);
  p.showBuildingUnderStars();
  for (int x : {0, 160, 240}) expectPiece(11, x, 140, 40, 8);
  EXPECT_EQ(k->getPixel(80, 140), 111);
  expectPiece(9, 116, 139, 20, 30);
  expectPiece(10, 237, 48, 10, 10);
  int black = 0;
  for (int x = 0; x < 320; ++x) black += k->getPixel(x, 20) == 0;
  EXPECT_GT(black, 250);  // the screen was blackened, a star here and there
}

}  // namespace
}  // namespace q9::test
