#pragma once
// An indexed picture in memory: what the generator takes off the kit's screen and writes out.

#include <cstdint>
#include <vector>

#include "data/inventory.h"

namespace q9::data {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row

  Image() = default;
  Image(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint8_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  Image crop(const Rect& r) const {
    Image out(r.width(), r.height());
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) out.at(x, y) = at(r.x1 + x, r.y1 + y);
    return out;
  }
  // Copies `src` with its top-left at (x, y); colour 0 is skipped when `transparent`.
  void blit(const Image& src, int x, int y, bool transparent = false) {
    for (int sy = 0; sy < src.height; ++sy)
      for (int sx = 0; sx < src.width; ++sx) {
        int dx = x + sx, dy = y + sy;
        if (!inside(dx, dy)) continue;
        uint8_t c = src.at(sx, sy);
        if (transparent && c == 0) continue;
        at(dx, dy) = c;
      }
  }
  bool operator==(const Image&) const = default;
};

}  // namespace q9::data
