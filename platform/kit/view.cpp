// What a player sees: the picture with the cursor over it, or the text screen; and screenshots
// of it as palette PNGs.
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/kit/font.h"
#include "platform/kit/kit.h"
#include "platform/kit/state.h"
#include "platform/machine.h"

namespace q9 {
namespace {

// The 16 colours of the text mode.
constexpr uint8_t kTextColours[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Paints each text cell as a glyph into indexed pixels. The cells count rows and columns from 1,
// the pixels from 0, hence the row - 1 and col - 1 below.
void viewText(const TextScreen& text, GraphicsKit::View& out) {
  constexpr int kW = TextScreen::kColumns * font::kWidth, kH = TextScreen::kRows * font::kHeight;
  out.width = kW;
  out.height = kH;
  out.indices.resize(static_cast<size_t>(kW) * kH);
  // Only entries 0 to 15 are set below. Clearing all of them first keeps the colours of an earlier
  // picture out when the caller reuses the same View.
  out.rgb.fill(0);
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) out.rgb[static_cast<size_t>(i) * 3 + static_cast<size_t>(c)] = kTextColours[i][c];
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const TextScreen::Cell& cell = text.at(row, col);
      const uint8_t fg = cell.fg & 15, bg = cell.bg & 7;  // blinking text shows steady
      const uint8_t* glyph = font::kGlyphs[cell.ch];
      for (int y = 0; y < font::kHeight; ++y) {
        uint8_t* dst = &out.indices[static_cast<size_t>(((row - 1) * font::kHeight + y) * kW + (col - 1) * font::kWidth)];
        // The top bit of a glyph byte is the leftmost pixel: 0x80 gives x = 0, 0x40 gives x = 1.
        for (int x = 0; x < font::kWidth; ++x) dst[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

// An 8-bit palette PNG, so the colour indices stay readable in the file.
bool writePng(std::FILE* f, const GraphicsKit::View& v) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng reports a failure by jumping back to this setjmp, so it
  // has to stand before the first call that writes. The info test comes first because creating it
  // can fail by returning null.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(v.width), static_cast<png_uint_32>(v.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (size_t i = 0; i < 256; ++i) colours[i] = png_color{v.rgb[i * 3], v.rgb[i * 3 + 1], v.rgb[i * 3 + 2]};
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  for (int y = 0; y < v.height; ++y)
    png_write_row(png, &v.indices[static_cast<size_t>(y * v.width)]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Builds the picture anew on each call, and the order matters: pixels, then cursor, then the
// blanking of a display that is off.
void GraphicsKit::view(View& out) const {
  const State& s = *state_;
  if (s.mode != kGraphicsMode) {
    viewText(machine_.text(), out);
  } else {
    out.width = kWidth;
    out.height = kHeight;
    // The indices are a copy, so the cursor drawn into them below leaves the kit's own pixels
    // untouched.
    out.indices.assign(s.pixels.begin(), s.pixels.end());
    // Six-bit DAC components to eight bits.
    for (size_t i = 0; i < out.rgb.size(); ++i) out.rgb[i] = static_cast<uint8_t>((s.dac[i] * 255 + 31) / 63);
    if (cursorShown()) {
      int mx = 0, my = 0;
      cursorPosition(mx, my);
      // The first two bytes of a shape are its hot spot, the point that sits on the mouse
      // position. With the cross's 8 and 12, a mouse at (100, 50) puts the shape's corner at (92,
      // 38).
      const int left = mx - s.cursor[0], top = my - s.cursor[1];
      for (int r = 0; r < kCursorHeight; ++r) {
        const int y = top + r;
        if (y < 0 || y >= kHeight) continue;
        for (int c = 0; c < kCursorWidth; ++c) {
          const int x = left + c;
          const uint8_t colour = s.cursor[2 + static_cast<size_t>(r * kCursorWidth + c)];
          if (x < 0 || x >= kWidth || colour == kCursorClear) continue;
          out.indices[static_cast<size_t>(y * kWidth + x)] = colour;
        }
      }
    }
  }
  // This comes last so that it blanks the text screen and the cursor too; width and height keep
  // their values.
  if (!s.displayOn) {
    std::fill(out.indices.begin(), out.indices.end(), 0);
    out.rgb.fill(0);
  }
}

// Returns false when either name is empty or the file cannot be opened, written or closed. A
// failure to make the directory is not reported by itself, since opening the file then fails.
bool GraphicsKit::saveScreenshot(const std::string& dir, const std::string& name) const {
  if (dir.empty() || name.empty()) return false;
  View v;
  view(v);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = writePng(f, v);
  // The file is closed first, even after a failed write, and a close that cannot flush the last
  // bytes counts as a failure.
  return std::fclose(f) == 0 && written;
}

}  // namespace q9
