// Modes, the display, the mouse and what a player sees: the view and its screenshots.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "platform/kit/kit.h"
#include "tests/platform/kit/gif_maker.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

// A decoded screenshot: one palette index a pixel, row after row from the top.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;
  std::vector<png_color> palette;
};

// Gives false when the file can't be opened or is not an 8-bit palette image, so a test's single
// check covers both. The row reads rely on one byte a pixel.
bool readPng(const std::filesystem::path& path, Png& out) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
  png_colorp colours = nullptr;
  int n = 0;
  // Without a palette chunk n stays 0 and the palette comes out empty.
  png_get_PLTE(png, info, &colours, &n);
  out.palette.assign(colours, colours + n);
  out.indices.resize(static_cast<size_t>(out.width * out.height));
  for (int y = 0; y < out.height; ++y) png_read_row(png, &out.indices[static_cast<size_t>(y * out.width)], nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return indexed;
}

class Screen : public ::testing::Test {
 protected:
  GraphicsKit& kit() { return h.machine().kit(); }
  GraphicsKit::View view() {
    GraphicsKit::View v;
    kit().view(v);
    return v;
  }
  // Uses the view's own width, so it serves the 320-wide picture and the 640-wide text screen
  // alike.
  static int at(const GraphicsKit::View& v, int x, int y) { return v.indices[static_cast<size_t>(y * v.width + x)]; }
  test::Harness h;
};

TEST_F(Screen, ModeSetsClearTheirScreenAndAreLogged) {
  EXPECT_EQ(kit().getVideoMode(), 3);
  kit().setGraphicsMode();
  kit().fillScreen(9);
  h.machine().text().print("hand-over");
  // Setting the mode already in force must clear too: the 9s are gone afterwards. The text printed
  // meanwhile is cleared only by the change to mode 3, which also takes the cursor back to row 1.
  kit().setGraphicsMode();
  EXPECT_EQ(kit().getVideoMode(), 0x13);
  EXPECT_EQ(kit().getPixel(100, 100), 0);
  kit().setVideoMode(3);
  EXPECT_EQ(kit().getVideoMode(), 3);
  EXPECT_EQ(h.machine().text().at(1, 1).ch, ' ');
  EXPECT_EQ(h.machine().text().row(), 1);
  // Three entries for three sets: the mode 3 found at the start is not logged. The log writes 0x13
  // in decimal, as 19.
  auto modes = h.events("mode");
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_NE(modes[0].find(R"("ev":"mode","mode":19})"), std::string::npos);
  EXPECT_NE(modes[2].find(R"("ev":"mode","mode":3})"), std::string::npos);
}

TEST_F(Screen, TheViewIsThePictureInEightBitColoursBlackWhileOff) {
  kit().setGraphicsMode();
  Palette pal{};
  // DAC components run from 0 to 63 and the view scales them to 0 to 255: 63 gives 255, 32 gives
  // 130 and 1 gives 4. Entry 5 starts at byte 15.
  pal[3 * 5] = 63, pal[3 * 5 + 1] = 32, pal[3 * 5 + 2] = 1;
  kit().setPaletteFromString(pal, 0, 255);
  kit().setPixel(3, 4, 5);
  GraphicsKit::View v = view();
  ASSERT_EQ(v.width, 320);
  EXPECT_EQ(at(v, 3, 4), 5);
  EXPECT_EQ(v.rgb[15], 255);
  EXPECT_EQ(v.rgb[16], 130);
  EXPECT_EQ(v.rgb[17], 4);
  kit().screenOff();
  kit().setPixel(5, 5, 5);  // drawing goes on while the display is blank
  // While the display is off, both the indices and the colours of the view are zero, but the
  // framebuffer keeps taking pixels; the one set here appears once the display is on again.
  v = view();
  EXPECT_EQ(at(v, 3, 4), 0);
  EXPECT_EQ(v.rgb[15], 0);
  kit().screenOn();
  EXPECT_EQ(at(view(), 5, 5), 5);
}

// 80 columns of 8 pixels by 25 rows of 14 make 640 by 350. An inked glyph pixel takes the
// foreground, 14, and the others the background, 1; the cell to the right was not printed on and
// stays 0.
TEST_F(Screen, TheTextScreenIsShownInTheFontAndTheSixteenColours) {
  h.machine().text().color(14, 1);
  h.machine().text().print("H");
  GraphicsKit::View v = view();
  ASSERT_EQ(v.width, 640);
  ASSERT_EQ(v.height, 350);
  SpriteBlock glyph;
  kit().renderText("H", 14, glyph);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(v, x, y), glyph.pixels[static_cast<size_t>(y * 8 + x)] ? 14 : 1);
  EXPECT_EQ(at(v, 8, 0), 0);
  EXPECT_EQ(v.rgb[14 * 3 + 2], 0x55);  // yellow
}

TEST_F(Screen, MouseResetAndTheWindowPlaceTheCursor) {
  // Starts away from the centre, so that 160, 100 can only come from the reset.
  h.machine().mouseDevice() = MouseDevice{3, 4, 0};
  EXPECT_EQ(kit().mouseReset(), -1);
  int x, y, b;
  kit().mouseStatus(x, y, b);
  EXPECT_EQ(x, 160);
  EXPECT_EQ(y, 100);
  // A window places the cursor at its centre, so a click that does not move the mouse lands
  // there; motion is clamped into it.
  struct Case {
    int x1, y1, x2, y2, cx, cy;
  } windows[] = {
      {56, 134, 92, 143, 74, 138}, {174, 94, 201, 104, 187, 99}, {50, 41, 269, 175, 159, 108},
      {2, 128, 317, 197, 159, 162}, {0, 0, 319, 199, 159, 99},   {92, 143, 56, 134, 74, 138},
  };
  // The centre is half the sum of the corners, rounded down: 134 and 143 give 138. The full screen
  // therefore gives 159, 99, not the 160, 100 of a reset. The last case has its corners swapped
  // and must give the same place as the first.
  for (const Case& w : windows) {
    kit().mouseWindow(w.x1, w.y1, w.x2, w.y2);
    kit().mouseStatus(x, y, b);
    EXPECT_EQ(x, w.cx) << w.x1;
    EXPECT_EQ(y, w.cy) << w.x1;
  }
  kit().mouseWindow(56, 134, 92, 143);
  // Outside the window on both axes: 300 is pulled back to the right edge, 92, and 10 to the top
  // edge, 134. All three buttons are down, but only bits 1 and 2 are reported.
  h.machine().mouseDevice() = MouseDevice{300, 10, 7};
  kit().mouseStatus(x, y, b);
  EXPECT_EQ(x, 92);
  EXPECT_EQ(y, 134);
  EXPECT_EQ(b, 3);  // the middle button sets no bit
  EXPECT_EQ(h.machine().mouseDevice().x, 92);  // the driver keeps its position inside

  test::Harness none;
  // The profile is set before this harness is first asked for its machine. With no mouse the reset
  // gives 0 instead of -1.
  none.profile("mouse=0");
  EXPECT_EQ(none.machine().kit().mouseReset(), 0);
}

// Were hiding counted, two hides and one show would leave the cursor hidden. Here the last call
// decides, in the other direction too: two shows and one hide leave it hidden.
TEST_F(Screen, ShowAndHideAreAStateAndTheCursorIsNeverInTheFramebuffer) {
  kit().setGraphicsMode();
  kit().mouseReset();
  kit().mouseStart();
  auto shownAt = [&](int x, int y) { return at(view(), x, y) != 0; };
  // The default cross: its centre dot at the hot spot.
  kit().mouseHide();
  kit().mouseHide();
  kit().mouseShow();
  EXPECT_TRUE(kit().cursorShown());
  // The view has the cursor drawn over the picture, while getPixel at the same spot still reads
  // the 0 underneath.
  EXPECT_EQ(at(view(), 160, 100), 240);
  EXPECT_EQ(at(view(), 160 - 8 + 1, 100), 248);
  EXPECT_FALSE(shownAt(160 - 8, 100 - 12));  // colour 255 is never drawn
  EXPECT_EQ(kit().getPixel(160, 100), 0);
  kit().mouseShow();
  kit().mouseShow();
  kit().mouseHide();
  EXPECT_FALSE(shownAt(160, 100));
  kit().mouseShow();
  // Stopping takes a shown cursor away without a call to mouseHide.
  kit().mouseStop();
  EXPECT_FALSE(shownAt(160, 100));
  // Clipped at the screen edge.
  kit().mouseStart();
  kit().mouseShow();
  // With the hot spot in the bottom left corner, much of the shape lies off the screen; the part
  // that remains must still be drawn.
  h.machine().mouseDevice() = MouseDevice{0, 199, 0};
  EXPECT_EQ(at(view(), 0, 199), 240);
}

TEST_F(Screen, SetMouseCursorRefusesBadShapesAndKeepsTheOldOne) {
  kit().setGraphicsMode();
  kit().mouseReset();
  // A shape is 386 bytes: the hot spot's x and y, then 16 by 24 pixels. 255 is transparent, so
  // only the pixel set below shows.
  std::vector<uint8_t> shape(386, 255);
  shape[0] = 15, shape[1] = 23;
  // Index 2 + 23 * 16 + 15 = 385 is the last byte, the pixel under the furthest hot spot allowed,
  // (15, 23).
  shape[2 + 23 * 16 + 15] = 7;  // the hot-spot pixel
  EXPECT_TRUE(kit().setMouseCursor(shape));
  std::vector<uint8_t> other(386, 1);
  // One byte short, one byte over, then a hot spot just past the last column and one just past the
  // last row. These shapes are filled with 1, so had one been taken, the 7 expected below would
  // not appear.
  std::vector<std::vector<uint8_t>> refused = {std::vector<uint8_t>(385, 1), std::vector<uint8_t>(387, 1), other, other};
  refused[2][0] = 16;
  refused[3][1] = 24;
  for (const auto& bad : refused) EXPECT_FALSE(kit().setMouseCursor(bad));
  kit().mouseStart();
  kit().mouseShow();
  EXPECT_EQ(at(view(), 160, 100), 7);
  EXPECT_EQ(at(view(), 159, 99), 0);
  // A reset brings the kit's cross back.
  kit().mouseReset();
  kit().mouseShow();
  EXPECT_EQ(at(view(), 160, 100), 240);
}

// A program that shows a picture, fades it in, draws text and waits for a click with the
// cursor shown: the script's shot and the run's last screen are what a player saw.
TEST_F(Screen, ShotsAreWhatThePlayerSaw) {
  h.config.shotsDir = (h.dir() / "shots").string();
  h.writeFile("scene.gif", test::makeGif({.width = 4, .height = 3}));
  struct Shows : Program {
    void run(Machine& m) override {
      GraphicsKit& kit = m.kit();
      kit.setGraphicsMode();
      Palette pal{};
      // Only red is set, at a quarter of the index, which keeps it within 63: colour 100 gets red
      // 25.
      for (int c = 0; c < 256; ++c) pal[static_cast<size_t>(c) * 3] = static_cast<uint8_t>(c / 4);
      kit.fillScreen(100);
      kit.showGif("SCENE.GIF", 300, 190);
      kit.setPaletteRange(pal, 0, 255, 10);
      SpriteBlock text;
      kit.renderText("Hallo", 14, text);
      kit.putBlockTransparent(20, 30, text);
      kit.mouseReset();
      kit.mouseStart();
      kit.mouseShow();
      // The loop ends at the script's click, so the graphics screen and the cursor stay up until
      // then.
      int x = 0, y = 0, b = 0;
      while (b == 0) kit.mouseStatus(x, y, b);
      kit.mouseHide();
      kit.setVideoMode(3);
    }
  };
  h.programs.add("shows", [] { return std::make_unique<Shows>(); });
  // The shot comes before the click, while the program still waits with its cursor at 200, 150.
  // After the click it goes back to text mode, which is why the last screen is 640 by 350.
  h.script("wait 1\nmove 200 150\nshot scene\nclick 200 150\n");
  EXPECT_EQ(h.run("shows"), 0);
  Png scene, last;
  ASSERT_TRUE(readPng(h.dir() / "shots" / "scene.png", scene));
  ASSERT_EQ(scene.width, 320);
  ASSERT_EQ(scene.height, 200);
  ASSERT_EQ(scene.palette.size(), 256u);
  auto sceneAt = [&](int x, int y) { return scene.indices[static_cast<size_t>(y * 320 + x)]; };
  EXPECT_EQ(sceneAt(0, 0), 100);
  // Image pixel (3, 2) of the picture placed at (300, 190): 1 + 3 + 20.
  EXPECT_EQ(sceneAt(303, 192), 24);
  EXPECT_EQ(sceneAt(200, 150), 240);  // the cursor's centre
  EXPECT_EQ(scene.palette[100].red, (25 * 255 + 31) / 63);
  // Five characters of 8 by 14 pixels put at (20, 30) fill just this box; their ink is colour 14.
  int ink = 0;
  for (int y = 30; y < 44; ++y)
    for (int x = 20; x < 60; ++x) ink += sceneAt(x, y) == 14;
  EXPECT_GT(ink, 30);
  ASSERT_TRUE(readPng(h.dir() / "shots" / "last.png", last));
  EXPECT_EQ(last.width, 640);
  EXPECT_EQ(last.height, 350);
}

}  // namespace
}  // namespace q9
