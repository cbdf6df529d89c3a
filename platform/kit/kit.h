#pragma once
// The graphics kit: the 320x200x256 screen, pictures, blocks, text in the kit's 8x14 font, the
// palette and its fades, drawing primitives, and the mouse as the programs see it.
//
// Coordinates are pixels, (0,0) top left; a rectangle includes both corners.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q9 {

class Machine;

// 256 colours of red, green and blue, each 0 to 63.
using Palette = std::array<uint8_t, 768>;

// A rectangle of pixels cut from the screen (GetBlock) or rendered (RenderText).
struct SpriteBlock {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row
  bool empty() const { return width <= 0 || height <= 0; }
};

class GraphicsKit {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  static constexpr int kFontWidth = 8;
  static constexpr int kFontHeight = 14;
  static constexpr int kTextMode = 3;
  static constexpr int kGraphicsMode = 0x13;
  static constexpr size_t kCursorShapeSize = 386;  // hot-spot x, y, then 24 rows of 16 colours
  static constexpr int kCursorWidth = 16;
  static constexpr int kCursorHeight = 24;
  static constexpr uint8_t kCursorClear = 255;  // a cursor pixel that is never drawn

  // The cursor a program that sets none shows: a cross of four short arms, hot spot (8,12).
  static std::array<uint8_t, kCursorShapeSize> crossCursor();

  explicit GraphicsKit(Machine& machine);
  ~GraphicsKit();
  GraphicsKit(const GraphicsKit&) = delete;
  GraphicsKit& operator=(const GraphicsKit&) = delete;

  // Modes and display. Setting the text mode clears the text screen, as the BIOS does.
  int getVideoMode() const;
  void setVideoMode(int mode);
  void setGraphicsMode();  // 320x200x256, screen cleared to 0
  void screenOff();
  void screenOn();
  int detectChipset() const;   // 0: no VGA
  int processorClass() const;  // 386, 486, or less for older processors

  // GIF87a at (x, y); the palette is left alone. 1 shown, 0 not opened, -1 not GIF87a,
  // -2 interlaced, -3 no global or a local colour table, -4 read error.
  int showGif(std::string_view name, int x, int y);

  // Copies the rectangle; leaves `block` as it was unless x1 < x2, y1 < y2 and it lies on the
  // screen.
  void getBlock(int x1, int y1, int x2, int y2, SpriteBlock& block) const;
  void putBlock(int x, int y, const SpriteBlock& block);             // opaque, clipped
  void putBlockTransparent(int x, int y, const SpriteBlock& block);  // colour 0 skipped

  // The text in the colour on colour 0, 8 pixels a character by 14.
  void renderText(std::string_view text, int colour, SpriteBlock& block) const;
  void fontMetrics(int& width, int& height) const {
    width = kFontWidth;
    height = kFontHeight;
  }

  // Palette: set at once, fade (step -128..-1 out, 1..128 in, two retraces a write), cross-fade.
  void setPaletteFromString(const Palette& pal, int first, int last);
  void setPaletteRange(const Palette& pal, int first, int last, int step);
  void crossFadePalette(const Palette& from, const Palette& to, int first, int last, int step);
  const Palette& dac() const;
  // Called after every change of the DAC (a paced write calls it twice, once a half), for
  // whoever watches the colours.
  using DacObserver = std::function<void()>;
  void setDacObserver(DacObserver observer);

  void drawLine(int x1, int y1, int x2, int y2, int colour);
  void drawEllipse(int cx, int cy, int rx, int ry, int colour);
  void floodFill(int x, int y, int border, int fill);
  void fillScreen(int colour);
  int getPixel(int x, int y) const;
  void setPixel(int x, int y, int colour);
  // Every drawing operation (blocks, pictures, primitives, fills, scrolls) stays inside the
  // clip window; reads (getBlock, getPixel) do not. A mode set gives the whole screen back.
  void setClipWindow(int x1, int y1, int x2, int y2);
  void scrollUp(int x1, int y1, int x2, int y2, int lines, int colour);
  void scrollDown(int x1, int y1, int x2, int y2, int lines, int colour);
  void scrollRight(int x1, int y1, int x2, int y2, int columns, int colour);

  // Mouse. Show and hide are a state, not a count.
  int mouseReset();  // 0: no mouse driver
  void mouseStart();
  void mouseStop();
  void mouseShow();
  void mouseHide();
  // Keeps the cursor inside the rectangle, and places it at the rectangle's centre.
  void mouseWindow(int x1, int y1, int x2, int y2);
  void mouseStatus(int& x, int& y, int& buttons);  // bit 0 left, bit 1 right
  // A new screen starts to show: a click made before it is not for it (a button held since is
  // not seen until it is released), and every click from now on, however short, is seen by the
  // next mouseStatus, where it was made.
  void mouseNewScreen();
  // Refused (false) unless 386 bytes, hot-spot x 0..15 and y 0..23.
  bool setMouseCursor(std::span<const uint8_t> shape);

  // Writes what a player would see now as DIR/NAME.png (the script's `shot`); false when it
  // cannot (no directory given, or it cannot be written).
  bool saveScreenshot(const std::string& dir, const std::string& name) const;

  // The framebuffer as it is (no cursor).
  const std::array<uint8_t, kWidth * kHeight>& pixels() const;

  // What a player sees now: the graphics screen with the cursor over it (black while the
  // screen is off), or the text screen at 640x350 in the 16 text colours. Colours are 8-bit.
  struct View {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;     // width x height, row by row
    std::array<uint8_t, 768> rgb{};   // the colour of each index
  };
  void view(View& out) const;
  // Counts every change to what view() would give, but for the text screen (which counts on
  // its own) and the cursor following the mouse.
  uint64_t revision() const;
  // The rows of the picture that changed since the last call (none: top above bottom), but for
  // the cursor, whose place the viewer knows; every row after a mode set or a change of colours.
  void takeChangedRows(int& top, int& bottom);
  bool displayOn() const;    // not blanked by screenOff
  bool cursorShown() const;  // drawn over the picture now
  void cursorPosition(int& x, int& y) const;  // the hot spot, inside the mouse window

  struct State;  // inside the kit only

 private:
  Machine& machine_;
  State* state_;
};

}  // namespace q9
