/*
 * Keeps the screen, palette, clip and mouse in one struct, where a write is followed by changed(),
 * so a differing revision means the state was touched since it was last read.
 */
#pragma once
// The kit's inner state, shared by its source files.

#include <array>
#include <cstdint>

#include "platform/kit/kit.h"

namespace q9 {

struct ClipRect {
  int x1 = 0, y1 = 0, x2 = GraphicsKit::kWidth - 1, y2 = GraphicsKit::kHeight - 1;
  // Both corners belong to the rectangle, so x1 == x2 is still one pixel wide and not empty.
  bool empty() const { return x1 > x2 || y1 > y2; }
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct GraphicsKit::State {
  int mode = GraphicsKit::kTextMode;
  bool displayOn = true;
  std::array<uint8_t, kWidth * kHeight> pixels{};
  Palette dac{};
  ClipRect clip;
  uint64_t revision = 0;
  GraphicsKit::DacObserver dacObserver;

  // The mouse as the kit keeps it.
  bool mouseStarted = false;
  bool cursorShown = false;
  ClipRect mouseWindow;
  int mouseX = kWidth / 2;
  int mouseY = kHeight / 2;
  std::array<uint8_t, kCursorShapeSize> cursor = GraphicsKit::crossCursor();

  // Rows follow one another without gaps, and nothing checks the range, so callers clip first.
  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]; }
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]; }
  void changed() { ++revision; }
};

}  // namespace q9
