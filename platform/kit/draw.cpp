// Blocks, text, the clip window, the drawing primitives and the scrolls.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/kit/font.h"
#include "platform/kit/kit.h"
#include "platform/kit/state.h"

namespace q9 {
namespace {

uint8_t colourByte(int colour) { return static_cast<uint8_t>(colour & 0xFF); }

// The rectangle given by two corners in either order, cut to the clip window.
ClipRect cutToClip(int x1, int y1, int x2, int y2, const ClipRect& clip) {
  ClipRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  r.x1 = std::max(r.x1, clip.x1);
  r.y1 = std::max(r.y1, clip.y1);
  r.x2 = std::min(r.x2, clip.x2);
  r.y2 = std::min(r.y2, clip.y2);
  return r;
}

template <bool kTransparent>
void put(GraphicsKit::State& s, int x, int y, const SpriteBlock& block) {
  if (block.empty() || s.clip.empty()) return;
  if (block.pixels.size() < static_cast<size_t>(block.width) * static_cast<size_t>(block.height)) return;
  // Work in 64 bits: a block far off the screen must not wrap around onto it.
  const int64_t left = std::max<int64_t>(x, s.clip.x1);
  const int64_t right = std::min<int64_t>(int64_t{x} + block.width - 1, s.clip.x2);
  const int64_t top = std::max<int64_t>(y, s.clip.y1);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + block.height - 1, s.clip.y2);
  if (left > right || top > bottom) return;
  for (int64_t sy = top; sy <= bottom; ++sy) {
    const uint8_t* src = &block.pixels[static_cast<size_t>((sy - y) * block.width + (left - x))];
    uint8_t* dst = &s.at(static_cast<int>(left), static_cast<int>(sy));
    const int64_t n = right - left + 1;
    if constexpr (kTransparent) {
      for (int64_t i = 0; i < n; ++i)
        if (src[i] != 0) dst[i] = src[i];
    } else {
      std::copy(src, src + n, dst);
    }
  }
  s.changedRows(top, bottom);
}

}  // namespace

void GraphicsKit::getBlock(int x1, int y1, int x2, int y2, SpriteBlock& block) const {
  // A refused cut keeps the block's old contents: a later put shows what was cut before.
  if (!(x1 < x2 && y1 < y2) || x1 < 0 || y1 < 0 || x2 >= kWidth || y2 >= kHeight) return;
  block.width = x2 - x1 + 1;
  block.height = y2 - y1 + 1;
  block.pixels.resize(static_cast<size_t>(block.width) * static_cast<size_t>(block.height));
  for (int row = 0; row < block.height; ++row) {
    const uint8_t* src = &state_->at(x1, y1 + row);
    std::copy(src, src + block.width, &block.pixels[static_cast<size_t>(row) * static_cast<size_t>(block.width)]);
  }
}

void GraphicsKit::putBlock(int x, int y, const SpriteBlock& block) { put<false>(*state_, x, y, block); }

void GraphicsKit::putBlockTransparent(int x, int y, const SpriteBlock& block) {
  put<true>(*state_, x, y, block);
}

void GraphicsKit::renderText(std::string_view text, int colour, SpriteBlock& block) const {
  const int length = static_cast<int>(text.size());
  block.width = kFontWidth * length;
  block.height = kFontHeight;
  block.pixels.assign(static_cast<size_t>(block.width) * kFontHeight, 0);
  const uint8_t ink = colourByte(colour);
  for (int i = 0; i < length; ++i) {
    const uint8_t* glyph = font::kGlyphs[static_cast<uint8_t>(text[static_cast<size_t>(i)])];
    for (int row = 0; row < kFontHeight; ++row) {
      uint8_t* dst = &block.pixels[static_cast<size_t>(row * block.width + i * kFontWidth)];
      for (int col = 0; col < kFontWidth; ++col)
        if (glyph[row] & (0x80 >> col)) dst[col] = ink;
    }
  }
}

void GraphicsKit::setClipWindow(int x1, int y1, int x2, int y2) {
  state_->clip = cutToClip(x1, y1, x2, y2, ClipRect{});
}

void GraphicsKit::fillScreen(int colour) {
  const ClipRect& c = state_->clip;
  if (c.empty()) return;
  for (int y = c.y1; y <= c.y2; ++y) std::fill_n(&state_->at(c.x1, y), c.x2 - c.x1 + 1, colourByte(colour));
  state_->changedRows(c.y1, c.y2);
}

int GraphicsKit::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return state_->at(x, y);
}

void GraphicsKit::setPixel(int x, int y, int colour) {
  if (!state_->clip.contains(x, y)) return;
  state_->at(x, y) = colourByte(colour);
  state_->changedRows(y, y);
}

void GraphicsKit::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham, both end points drawn.
  const uint8_t c = colourByte(colour);
  const ClipRect& clip = state_->clip;
  int64_t x = x1, y = y1;
  const int64_t dx = std::llabs(int64_t{x2} - x1), dy = -std::llabs(int64_t{y2} - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t err = dx + dy;
  while (true) {
    if (clip.contains(static_cast<int>(x), static_cast<int>(y))) state_->at(static_cast<int>(x), static_cast<int>(y)) = c;
    if (x == x2 && y == y2) break;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  state_->changedRows(std::min(y1, y2), std::max(y1, y2));
}

void GraphicsKit::drawEllipse(int cx, int cy, int rx, int ry, int colour) {
  const uint8_t c = colourByte(colour);
  const int64_t a = std::llabs(rx), b = std::llabs(ry);
  if (a == 0 || b == 0) {  // flat: a line through the centre
    drawLine(static_cast<int>(cx - a), static_cast<int>(cy - b), static_cast<int>(cx + a),
             static_cast<int>(cy + b), colour);
    return;
  }
  const ClipRect& clip = state_->clip;
  auto plot4 = [&](int64_t x, int64_t y) {
    const int64_t px[2] = {cx + x, cx - x}, py[2] = {cy + y, cy - y};
    for (int64_t X : px)
      for (int64_t Y : py)
        if (X >= clip.x1 && X <= clip.x2 && Y >= clip.y1 && Y <= clip.y2)
          state_->at(static_cast<int>(X), static_cast<int>(Y)) = c;
  };
  // An integer midpoint outline in two runs, from (a,0) while the curve is steep and from (0,b)
  // while it is flat; each run moves one pixel at a time. The runs can stop a pixel short of
  // each other on a thin ellipse, so a short line joins their ends: the outline is closed and a
  // fill inside it cannot leak.
  const int64_t twoA2 = 2 * a * a, twoB2 = 2 * b * b;
  int64_t x = a, y = 0;
  int64_t xChange = b * b * (1 - 2 * a), yChange = a * a, error = 0;
  int64_t stopX = twoB2 * a, stopY = 0;
  int64_t end1x = x, end1y = y, end2x = 0, end2y = b;
  while (stopX >= stopY) {
    plot4(x, y);
    end1x = x, end1y = y;
    ++y;
    stopY += twoA2;
    error += yChange;
    yChange += twoA2;
    if (2 * error + xChange > 0) {
      --x;
      stopX -= twoB2;
      error += xChange;
      xChange += twoB2;
    }
  }
  x = 0;
  y = b;
  xChange = b * b;
  yChange = a * a * (1 - 2 * b);
  error = 0;
  stopX = 0;
  stopY = twoA2 * b;
  while (stopX <= stopY) {
    plot4(x, y);
    end2x = x, end2y = y;
    ++x;
    stopX += twoB2;
    error += xChange;
    xChange += twoB2;
    if (2 * error + yChange > 0) {
      --y;
      stopY -= twoA2;
      error += yChange;
      yChange += twoA2;
    }
  }
  // The join, Bresenham from one run's end to the other's, in all four quadrants.
  const int64_t dx = std::llabs(end2x - end1x), dy = -std::llabs(end2y - end1y);
  const int64_t sx = end1x < end2x ? 1 : -1, sy = end1y < end2y ? 1 : -1;
  int64_t err = dx + dy;
  for (x = end1x, y = end1y;;) {
    plot4(x, y);
    if (x == end2x && y == end2y) break;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  state_->changed();
}

void GraphicsKit::floodFill(int x, int y, int border, int fill) {
  // Four-connected, inside the clip window, up to the border colour. Pixels already in the fill
  // colour are passed through, not stopped at: a new outline around an old fill fills it all.
  const ClipRect& clip = state_->clip;
  const uint8_t stop = colourByte(border), paint = colourByte(fill);
  if (!clip.contains(x, y) || state_->at(x, y) == stop) return;
  std::vector<uint8_t> seen(static_cast<size_t>(kWidth) * kHeight, 0);
  std::vector<std::pair<int, int>> todo{{x, y}};
  seen[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = 1;
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    state_->at(px, py) = paint;
    const std::pair<int, int> next[4] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
    for (auto [nx, ny] : next) {
      if (!clip.contains(nx, ny)) continue;
      uint8_t& mark = seen[static_cast<size_t>(ny) * kWidth + static_cast<size_t>(nx)];
      if (mark || state_->at(nx, ny) == stop) continue;
      mark = 1;
      todo.emplace_back(nx, ny);
    }
  }
  state_->changed();
}

// The scrolls move the rectangle's content (cut to the clip window) by `count`; what leaves the
// rectangle is lost and the rows or columns freed take the colour.
void GraphicsKit::scrollUp(int x1, int y1, int x2, int y2, int lines, int colour) {
  const ClipRect r = cutToClip(x1, y1, x2, y2, state_->clip);
  if (r.empty() || lines <= 0) return;
  const int width = r.x2 - r.x1 + 1, height = r.y2 - r.y1 + 1, n = std::min(lines, height);
  for (int y = r.y1; y <= r.y2 - n; ++y) std::copy_n(&state_->at(r.x1, y + n), width, &state_->at(r.x1, y));
  for (int y = r.y2 - n + 1; y <= r.y2; ++y) std::fill_n(&state_->at(r.x1, y), width, colourByte(colour));
  state_->changedRows(r.y1, r.y2);
}

void GraphicsKit::scrollDown(int x1, int y1, int x2, int y2, int lines, int colour) {
  const ClipRect r = cutToClip(x1, y1, x2, y2, state_->clip);
  if (r.empty() || lines <= 0) return;
  const int width = r.x2 - r.x1 + 1, height = r.y2 - r.y1 + 1, n = std::min(lines, height);
  for (int y = r.y2; y >= r.y1 + n; --y) std::copy_n(&state_->at(r.x1, y - n), width, &state_->at(r.x1, y));
  for (int y = r.y1; y < r.y1 + n; ++y) std::fill_n(&state_->at(r.x1, y), width, colourByte(colour));
  state_->changedRows(r.y1, r.y2);
}

void GraphicsKit::scrollRight(int x1, int y1, int x2, int y2, int columns, int colour) {
  const ClipRect r = cutToClip(x1, y1, x2, y2, state_->clip);
  if (r.empty() || columns <= 0) return;
  const int width = r.x2 - r.x1 + 1, n = std::min(columns, width);
  for (int y = r.y1; y <= r.y2; ++y) {
    uint8_t* row = &state_->at(r.x1, y);
    std::copy_backward(row, row + width - n, row + width);
    std::fill_n(row, n, colourByte(colour));
  }
  state_->changedRows(r.y1, r.y2);
}

}  // namespace q9
