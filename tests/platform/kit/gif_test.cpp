// Pictures: each kind of file the loader meets, made here with giflib.
#include <gtest/gtest.h>

#include "platform/kit/kit.h"
#include "tests/platform/kit/gif_maker.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using test::makeGif;

class Gif : public ::testing::Test {
 protected:
  void SetUp() override { kit().setGraphicsMode(); }
  GraphicsKit& kit() { return h.machine().kit(); }
  int px(int x, int y) { return kit().getPixel(x, y); }
  test::Harness h;
};

// The cases that are not shown are told apart by result code, and each must leave the background
// untouched.
TEST_F(Gif, EachKindOfFileGivesItsResultAndOnlyAShownOneDraws) {
  const std::string good = makeGif({});
  ASSERT_EQ(good.substr(0, 6), "GIF87a");
  std::string gif89 = good;
  // Index 4 is the 7 of "GIF87a", so only the signature changes and the rest stays a good file.
  gif89[4] = '9';
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"87a", good, 1},
      {"89a", gif89, -1},
      {"not a gif", "\x89PNG\r\n\x1a\n....", -1},
      {"interlaced", makeGif({.interlace = true}), -2},
      {"local table", makeGif({.local = true}), -3},
      {"no global table", makeGif({.global = false, .local = true}), -3},
      {"cut in the header", good.substr(0, 9), -4},
      {"cut in the pixels", good.substr(0, good.size() - 6), -4},
      {"shorter than a signature", "GIF8", -4},
  };
  // The small image holds 1 to 24, so a 200 still found at its corners means nothing was drawn.
  // Its last pixel, (3, 2), is 1 + 3 + 20 = 24. The name is written and asked for in different
  // case.
  for (const Case& c : cases) {
    kit().fillScreen(200);
    h.writeFile("PIC.DAT", c.bytes);
    EXPECT_EQ(kit().showGif("pic.dat", 10, 20), c.result) << c.what;
    EXPECT_EQ(px(10, 20), c.result == 1 ? 1 : 200) << c.what;
    EXPECT_EQ(px(13, 22), c.result == 1 ? 24 : 200) << c.what;
  }
  EXPECT_EQ(kit().showGif("missing.dat", 0, 0), 0);
  // Comparing from "ev" onwards leaves out the fields that come before it in the log line.
  EXPECT_EQ(h.events("gif").back().substr(h.events("gif").back().find("\"ev\"")),
            R"("ev":"gif","name":"missing.dat","x":0,"y":0,"result":0})");
}

TEST_F(Gif, AFileCutInsideALaterRowLeavesTheScreenAsItWas) {
  const std::string tall = makeGif({.width = 200, .height = 150});
  kit().fillScreen(200);
  // Three quarters of the bytes hold many complete rows, so a loader that drew while decoding
  // would already have put a 1 at (0, 0).
  h.writeFile("tall.gif", tall.substr(0, tall.size() * 3 / 4));
  EXPECT_EQ(kit().showGif("tall.gif", 0, 0), -4);
  EXPECT_EQ(px(0, 0), 200);
}

TEST_F(Gif, TheImageGoesAtXYClippedAndThePaletteStays) {
  // An image placed at (2,1) inside a larger logical screen still has its top-left at (x, y).
  h.writeFile("q9_4.dat", makeGif({.left = 2, .top = 1}));
  // The colour table that makeGif writes is all zeros, so a DAC still full of 17 shows that the
  // file's colours were not loaded.
  Palette pal;
  pal.fill(17);
  kit().setPaletteFromString(pal, 0, 255);
  EXPECT_EQ(kit().showGif("Q9_4.DAT", 318, 198), 1);
  EXPECT_EQ(px(318, 198), 1);
  EXPECT_EQ(px(319, 199), 12);
  EXPECT_EQ(kit().dac(), pal);
  // Three columns and two rows fall off the screen, which puts image pixel (3, 2) at (0, 0).
  EXPECT_EQ(kit().showGif("q9_4.dat", -3, -2), 1);
  EXPECT_EQ(px(0, 0), 1 + 3 + 20);
  // With a window one row high, the image's second row must not reach row 1.
  kit().setClipWindow(0, 0, 319, 0);
  EXPECT_EQ(kit().showGif("q9_4.dat", 100, 0), 1);
  EXPECT_EQ(px(100, 0), 1);
  EXPECT_EQ(px(100, 1), 0);
}

}  // namespace
}  // namespace q9
