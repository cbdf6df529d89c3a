#pragma once
// The kit's inner state, shared by its source files.

#include <algorithm>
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

  // The rows of the picture that changed since the window last took them (none when top is
  // below bottom).
  int changedTop = 0, changedBottom = kHeight - 1;

  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]; }
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]; }
  // Something changed that every row of what a player sees may show (a mode, the colours).
  void changed() { changedRows(0, kHeight - 1); }
  // Pixels changed in rows top to bottom only.
  void changedRows(int64_t top, int64_t bottom) {
    ++revision;
    top = std::max<int64_t>(top, 0);
    bottom = std::min<int64_t>(bottom, kHeight - 1);
    if (top > bottom) return;
    changedTop = std::min(changedTop, static_cast<int>(top));
    changedBottom = std::max(changedBottom, static_cast<int>(bottom));
  }
  // The cursor changed (shown, hidden, its window): the viewer knows where it was drawn.
  void cursorChanged() { ++revision; }
};

}  // namespace q9
