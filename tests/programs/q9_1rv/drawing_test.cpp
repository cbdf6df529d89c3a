// The routines the sequences draw with: the palettes from the bank, text in the kit's font,
// the stars, the zoom frames of the logo and the line figure.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/programs/q9_1rv/start_run.h"

namespace q9::test {
namespace {

// Runs `body` on a start program in graphics mode.
void inGraphics(Harness& h, std::function<void(StartProgram&, GraphicsKit&)> body) {
  asStartProgram(h, [body](StartProgram& p, Machine& m) {
    m.kit().setGraphicsMode();
    body(p, m.kit());
  });
  h.run("q9_1");
}

TEST(Drawing, OnlyVonkGrfChoosesTheFourthPaletteOfTheBank) {
  Harness h;
  std::string bank;
  for (int k = 1; k <= 5; ++k) bank += std::string(768, static_cast<char>(10 * k));
  h.writeFile("q9_19.dat", bank);
  std::vector<std::pair<int, int>> seen;  // the palette's first byte, the DAC's
  inGraphics(h, [&](StartProgram& p, GraphicsKit& k) {
    for (const char* name : {"VONK.GRF", "rotsen.grf", "vonk.grf", "q9_3.dat"}) {
      p.loadNamedPalette(name);
      seen.emplace_back(p.gamePalette[767], k.dac()[767]);
    }
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{40, 40}, {30, 30}, {30, 30}, {30, 30}}));
  EXPECT_EQ(h.readFile("q9_19.dat"), bank);
}

TEST(Drawing, AMissingBankGivesBlackAndIsNamedOnceOnTheTerminal) {
  Harness h;
  std::vector<int> seen;
  testing::internal::CaptureStderr();
  inGraphics(h, [&](StartProgram& p, GraphicsKit&) {
    for (const char* name : {"VONK.GRF", "rotsen.grf"}) {
      p.loadNamedPalette(name);
      seen.push_back(*std::max_element(p.gamePalette.begin(), p.gamePalette.end()));
    }
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "q9: the palette bank q9_19.dat is missing: the game plays on in black\n");
  EXPECT_EQ(seen, (std::vector<int>{0, 0}));
  EXPECT_FALSE(h.fileExists("q9_19.dat"));
}

TEST(Drawing, TextIsPutTransparentOpaqueOrNotAtAll) {
  Harness h;
  std::vector<std::pair<long, long>> counts;  // pixels of colour 0 and of colour 15 in the box
  inGraphics(h, [&](StartProgram& p, GraphicsKit& k) {
    for (int mode : {0, 1, 2}) {
      k.fillScreen(5);
      p.drawGraphicsText("AB", 10, 20, 15, mode);
      long zero = 0, text = 0;
      for (int y = 20; y < 34; ++y)
        for (int x = 10; x < 26; ++x) {
          zero += k.getPixel(x, y) == 0;
          text += k.getPixel(x, y) == 15;
        }
      counts.emplace_back(zero, text);
    }
  });
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].first, 0);
  EXPECT_GT(counts[0].second, 10);
  EXPECT_GT(counts[1].first, 10);
  EXPECT_EQ(counts[1].second, counts[0].second);
  EXPECT_EQ(counts[2], std::make_pair(0L, 0L));
}

TEST(Drawing, StarsFallOnlyOnBlackAndTheLowerStarFieldKeepsBelowRow69) {
  Harness h;
  inGraphics(h, [&](StartProgram& p, GraphicsKit& k) {
    k.fillScreen(0);
    for (int y = 0; y < 200; ++y) k.setPixel(100, y, 3);  // a column that takes no star
    p.starField(1);
    int stars = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        int c = k.getPixel(x, y);
        if (c == 0 || x == 100) continue;
        ++stars;
        EXPECT_GE(y, 69);
        EXPECT_TRUE(c >= 22 && c <= 113 && (c - 22) % 7 == 0) << c;
      }
    EXPECT_GT(stars, 900);
    EXPECT_LE(stars, 1000);
    for (int y = 0; y < 200; ++y) EXPECT_EQ(k.getPixel(100, y), 3);
  });
}

TEST(Drawing, TheLogosZoomFramesShrinkTheCellTowardsItsPoint40By23) {
  Harness h;
  auto cell = [](int x, int y) { return 1 + (x * 7 + y * 3) % 200; };  // never 0
  std::array<SpriteBlock, 12> frames;
  inGraphics(h, [&](StartProgram& p, GraphicsKit& k) {
    // No sheet on disk: the logo is built from what the screen holds.
    k.fillScreen(0);
    for (int y = 1; y <= 68; ++y)
      for (int x = 1; x <= 80; ++x) k.setPixel(x, y, cell(x, y));
    for (int y = 78; y <= 137; ++y)
      for (int x = 1; x <= 242; ++x) k.setPixel(x, y, 7);
    p.buildUpLogo();
    frames = p.zoomFrames;
  });
  auto at = [&](int frame, int x, int y) { return frames[frame].pixels[y * frames[frame].width + x]; };
  ASSERT_EQ(frames[0].width, 80);
  ASSERT_EQ(frames[0].height, 68);
  // Full size: the cell itself.
  for (int y = 0; y < 68; y += 9)
    for (int x = 0; x < 80; x += 9) EXPECT_EQ(at(0, x, y), cell(x + 1, y + 1));
  // One twelfth: every twelfth pixel, 7 by 6 of them, at (36, 21) of the frame; ground around.
  EXPECT_EQ(at(11, 36, 21), cell(1, 1));
  EXPECT_EQ(at(11, 42, 26), cell(73, 61));
  EXPECT_EQ(at(11, 43, 26), 7);
  EXPECT_EQ(at(11, 36, 27), 7);
  // One half: the 40 by 34 samples from (20, 11).
  EXPECT_EQ(at(1, 20, 11), cell(1, 1));
  EXPECT_EQ(at(1, 59, 44), cell(79, 67));
}

TEST(Drawing, TheLineFigureIsLeftOutOfTheShortenedIntro) {
  for (int reduced : {0, 1}) {
    Harness h;
    int mast = -1, drawn = -1;
    inGraphics(h, [&](StartProgram& p, GraphicsKit& k) {
      p.reducedEffects = reduced;
      p.drawLineFigure(108);
      mast = k.getPixel(42, 100);
      drawn = static_cast<int>(std::count(k.pixels().begin(), k.pixels().end(), 108));
    });
    EXPECT_EQ(mast, reduced ? 0 : 108);
    EXPECT_EQ(drawn > 0, reduced == 0);
  }
}

}  // namespace
}  // namespace q9::test
