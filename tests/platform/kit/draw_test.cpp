// Blocks, text and the drawing primitives on a headless machine.
#include <gtest/gtest.h>

#include <set>

#include "platform/kit/kit.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

class Draw : public ::testing::Test {
 protected:
  void SetUp() override { kit().setGraphicsMode(); }
  GraphicsKit& kit() { return h.machine().kit(); }
  int px(int x, int y) { return kit().getPixel(x, y); }
  // How many screen pixels hold the colour.
  int count(int colour) {
    int n = 0;
    for (uint8_t p : kit().pixels()) n += p == colour;
    return n;
  }
  static SpriteBlock block(int w, int hgt, std::vector<uint8_t> pixels) { return SpriteBlock{w, hgt, std::move(pixels)}; }

  test::Harness h;
};

TEST_F(Draw, GetBlockRefusalsKeepTheOldBlock) {
  kit().fillScreen(5);
  SpriteBlock old = block(2, 1, {1, 2});
  struct Case {
    int x1, y1, x2, y2;
  } refused[] = {
      {10, 10, 10, 20},  {10, 10, 20, 10},   {20, 10, 10, 20}, {-1, 0, 32, 40},
      {288, 0, 320, 40}, {100, 160, 132, 200}, {10, -1, 20, 5},
  };
  for (const Case& c : refused) {
    SpriteBlock b = old;
    kit().getBlock(c.x1, c.y1, c.x2, c.y2, b);
    EXPECT_EQ(b.width, 2) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(b.pixels, old.pixels);
  }
  kit().setPixel(319, 199, 9);
  SpriteBlock b = old;
  kit().getBlock(287, 158, 319, 199, b);  // the hero's box at the corner: still on the screen
  EXPECT_EQ(b.width, 33);
  EXPECT_EQ(b.height, 42);
  EXPECT_EQ(b.pixels.back(), 9);
  EXPECT_EQ(b.pixels.front(), 5);
}

TEST_F(Draw, PutsClipAtEveryEdgeAndUnderTheClipWindow) {
  // 3x2 with distinct pixels; each corner case shows exactly the part on the screen.
  const SpriteBlock b = block(3, 2, {1, 2, 3, 4, 5, 6});
  struct Case {
    int x, y;
    std::vector<std::tuple<int, int, int>> shown;  // x, y, colour
  } cases[] = {
      {-2, -1, {{0, 0, 6}}},
      {318, -1, {{318, 0, 4}, {319, 0, 5}}},
      {-1, 199, {{0, 199, 2}, {1, 199, 3}}},
      {319, 198, {{319, 198, 1}, {319, 199, 4}}},
      {-3, 0, {}},
      {320, 10, {}},
      {10, -2, {}},
      {10, 200, {}},
      {-2000000000, 5, {}},
      {2000000000, 5, {}},
  };
  for (const Case& c : cases) {
    kit().fillScreen(0);
    kit().putBlock(c.x, c.y, b);
    for (auto [x, y, colour] : c.shown) EXPECT_EQ(px(x, y), colour) << c.x << "," << c.y;
    EXPECT_EQ(count(0), 320 * 200 - static_cast<int>(c.shown.size())) << c.x << "," << c.y;
  }
  // A zoom frame put at y 132 under the window from row 135 shows only its rows from 135 on.
  kit().fillScreen(0);
  kit().setClipWindow(0, 135, 319, 199);
  const SpriteBlock tall = block(1, 6, {1, 2, 3, 4, 5, 6});
  kit().putBlock(50, 132, tall);
  kit().putBlockTransparent(60, 132, tall);
  for (int x : {50, 60}) {
    EXPECT_EQ(px(x, 134), 0);
    EXPECT_EQ(px(x, 135), 4);
    EXPECT_EQ(px(x, 137), 6);
  }
}

TEST_F(Draw, TransparencySkipsOnlyColourZeroAndABlockNeverCutDrawsNothing) {
  kit().fillScreen(7);
  const SpriteBlock b = block(4, 1, {0, 1, 255, 0});
  kit().putBlockTransparent(10, 10, b);
  EXPECT_EQ(px(10, 10), 7);
  EXPECT_EQ(px(11, 10), 1);
  EXPECT_EQ(px(12, 10), 255);
  EXPECT_EQ(px(13, 10), 7);
  kit().putBlock(10, 11, b);
  EXPECT_EQ(px(10, 11), 0);
  kit().putBlock(0, 0, SpriteBlock{});
  kit().putBlockTransparent(0, 0, SpriteBlock{});
  EXPECT_EQ(px(0, 0), 7);
}

TEST_F(Draw, RenderTextIsTheFontInOneColourOnZero) {
  SpriteBlock e, eAcute;
  kit().renderText("e", 14, e);
  kit().renderText("\x82", 14, eAcute);  // é in code page 437
  ASSERT_EQ(e.width, 8);
  ASSERT_EQ(e.height, 14);
  std::set<uint8_t> colours(e.pixels.begin(), e.pixels.end());
  EXPECT_EQ(colours, (std::set<uint8_t>{0, 14}));
  // é is the e with an accent above it: the same lower rows, ink in the rows the e leaves empty.
  int accent = 0;
  for (int i = 0; i < 8 * 14; ++i) {
    if (i >= 8 * 5) {
      EXPECT_EQ(e.pixels[i], eAcute.pixels[i]) << i;
    } else {
      accent += (eAcute.pixels[i] != 0) - (e.pixels[i] != 0);
    }
  }
  EXPECT_GT(accent, 0);

  SpriteBlock text;
  kit().renderText("H\x82\x82\x82lp!!!", 9, text);
  EXPECT_EQ(text.width, 8 * 9);
  // Every character of the code page has a glyph (the blank ones aside).
  for (int c = 1; c < 256; ++c) {
    if (c == ' ' || c == 0xFF) continue;
    SpriteBlock g;
    kit().renderText(std::string(1, static_cast<char>(c)), 1, g);
    EXPECT_GT(std::count(g.pixels.begin(), g.pixels.end(), 1), 0) << "byte " << c;
  }
  SpriteBlock none = eAcute;
  kit().renderText("", 14, none);
  EXPECT_TRUE(none.empty());
  kit().putBlockTransparent(0, 0, none);
  EXPECT_EQ(count(0), 320 * 200);
}

TEST_F(Draw, LinesDrawBothEndsAndStayInTheClipWindow) {
  kit().drawLine(266, 81, 266, 103, 248);
  EXPECT_EQ(count(248), 23);
  EXPECT_EQ(px(266, 81), 248);
  EXPECT_EQ(px(266, 103), 248);
  kit().drawLine(166, 52, 159, 45, 108);
  kit().drawLine(159, 45, 153, 51, 108);
  EXPECT_EQ(count(108), 8 + 7 - 1);
  EXPECT_EQ(px(160, 46), 108);
  kit().drawLine(5, 5, 5, 5, 3);
  EXPECT_EQ(px(5, 5), 3);
  kit().setClipWindow(1, 0, 318, 199);
  kit().drawLine(-10, 150, 330, 150, 96);
  EXPECT_EQ(count(96), 318);
  EXPECT_EQ(px(0, 150), 0);
  EXPECT_EQ(px(319, 150), 0);
}

TEST_F(Draw, EllipsesAreClosedOutlinesThroughTheirExtremePoints) {
  // The intro's zoom radii and the line figure's ellipse: filled from the centre, the fill never
  // leaks out of the outline's box.
  std::vector<std::pair<int, int>> radii = {{73, 61}, {0, 5}, {5, 0}, {2, 30}, {30, 2}, {150, 3}, {3, 95}};
  const int ry[] = {1, 7, 13, 20, 26, 32, 38, 45, 51, 57};
  for (int i = 0; i < 10; ++i) radii.emplace_back(1 + 8 * i, ry[i]);
  for (auto [rx, ry] : radii) {
    kit().fillScreen(0);
    kit().drawEllipse(160, 100, rx, ry, 97);
    for (auto [x, y] : {std::pair{160 - rx, 100}, {160 + rx, 100}, {160, 100 - ry}, {160, 100 + ry}})
      EXPECT_EQ(px(x, y), 97) << rx << "x" << ry << " at " << x << "," << y;
    if (rx > 1 && ry > 1) {
      kit().floodFill(160, 100, 97, 89);
      EXPECT_EQ(px(160 + rx / 2, 100), 89) << rx << "x" << ry;
    }
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (std::abs(x - 160) > rx || std::abs(y - 100) > ry) {
          ASSERT_EQ(px(x, y), 0) << rx << "x" << ry << " at " << x << "," << y;
        }
  }
}

TEST_F(Draw, FloodFillPassesThroughEverythingButTheBorder) {
  // A new outline around an old fill, an erased outline and stars: all of it takes the fill.
  kit().drawEllipse(160, 100, 41, 32, 97);
  kit().drawEllipse(160, 100, 33, 26, 0);
  kit().setPixel(170, 100, 22);
  kit().setPixel(160, 95, 89);
  kit().floodFill(160, 100, 97, 89);
  EXPECT_EQ(px(170, 100), 89);
  EXPECT_EQ(px(160 + 33, 100), 89);
  EXPECT_EQ(px(160 + 41, 100), 97);
  EXPECT_EQ(px(160 + 42, 100), 0);

  // Four-connected: a diagonal line is a wall. A seed on the border colour fills nothing.
  kit().fillScreen(0);
  kit().drawLine(0, 10, 10, 0, 5);
  kit().floodFill(0, 0, 5, 6);
  EXPECT_EQ(count(6), 55);
  kit().floodFill(5, 5, 5, 6);
  EXPECT_EQ(count(6), 55);
  // The clip window bounds the fill.
  kit().setClipWindow(100, 100, 109, 104);
  kit().floodFill(105, 102, 5, 7);
  EXPECT_EQ(count(7), 50);
}

TEST_F(Draw, ScrollsMoveTheRectangleAndFillWhatIsFreed) {
  kit().fillScreen(3);
  kit().setPixel(10, 10, 9);
  kit().scrollUp(0, 0, 319, 199, 1, 0);
  EXPECT_EQ(px(10, 9), 9);
  EXPECT_EQ(px(10, 10), 3);
  EXPECT_EQ(count(0), 320);
  EXPECT_EQ(px(0, 199), 0);
  kit().scrollDown(0, 0, 319, 199, 2, 4);
  EXPECT_EQ(px(10, 11), 9);
  EXPECT_EQ(count(4), 640);
  EXPECT_EQ(px(0, 1), 4);
  EXPECT_EQ(px(0, 199), 3);  // the freed bottom row went down off the rectangle

  // The flight's scroll: columns 1 to 319, but the window from 1 to 318 keeps column 319.
  kit().setClipWindow(0, 0, 319, 199);
  kit().fillScreen(3);
  kit().setPixel(0, 50, 8);
  kit().setPixel(318, 50, 8);
  kit().setPixel(100, 50, 9);
  kit().setClipWindow(1, 0, 318, 199);
  kit().scrollRight(1, 0, 319, 199, 1, 0);
  EXPECT_EQ(px(0, 50), 8);
  EXPECT_EQ(px(1, 50), 0);
  EXPECT_EQ(px(101, 50), 9);
  EXPECT_EQ(px(319, 50), 3);
  EXPECT_EQ(count(0), 200);

  // A count past the rectangle's size fills it all; a count of 0 does nothing.
  kit().setClipWindow(0, 0, 319, 199);
  kit().scrollUp(10, 10, 19, 14, 50, 1);
  EXPECT_EQ(count(1), 50);
  kit().scrollDown(10, 10, 19, 14, 0, 2);
  EXPECT_EQ(count(2), 0);
}

TEST_F(Draw, TheClipWindowLimitsDrawingButNotReading) {
  kit().setPixel(0, 0, 1);
  kit().setPixel(319, 199, 1);
  kit().setClipWindow(318, 135, 1, 199);  // corners in either order
  kit().fillScreen(2);
  EXPECT_EQ(count(2), 318 * 65);
  kit().setPixel(0, 0, 5);
  EXPECT_EQ(px(0, 0), 1);
  SpriteBlock b;
  kit().getBlock(0, 0, 1, 1, b);
  EXPECT_EQ(b.pixels[0], 1);
  EXPECT_EQ(px(-1, 0), 0);
  EXPECT_EQ(px(320, 0), 0);
  // A mode set gives the whole screen back.
  kit().setGraphicsMode();
  kit().fillScreen(2);
  EXPECT_EQ(count(2), 64000);
}

}  // namespace
}  // namespace q9
