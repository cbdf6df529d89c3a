// The mouse as the programs see it through the kit: the driver's position clamped into the
// mouse window, the buttons, and the cursor, which is drawn over the picture when it is shown
// and never stored in the framebuffer.
#include <algorithm>

#include "platform/kit/kit.h"
#include "platform/kit/state.h"
#include "platform/machine.h"

namespace q9 {

std::array<uint8_t, GraphicsKit::kCursorShapeSize> GraphicsKit::crossCursor() {
  std::array<uint8_t, kCursorShapeSize> shape;
  shape.fill(kCursorClear);
  shape[0] = 8;
  shape[1] = 12;
  auto px = [&](int row, int col, uint8_t colour) { shape[2 + static_cast<size_t>(row) * kCursorWidth + static_cast<size_t>(col)] = colour; };
  for (int row : {5, 10, 14, 19}) px(row, 8, 248);
  const uint8_t upper[] = {233, 228, 229, 240}, lower[] = {240, 229, 228, 233};
  for (int i = 0; i < 4; ++i) {
    px(6 + i, 7, 248), px(6 + i, 8, upper[i]), px(6 + i, 9, 248);
    px(15 + i, 7, 248), px(15 + i, 8, lower[i]), px(15 + i, 9, 248);
  }
  for (int row : {11, 13})
    for (int col = 2; col <= 5; ++col) px(row, col, 248), px(row, col + 9, 248);
  const uint8_t left[] = {248, 233, 228, 229, 240, 248}, right[] = {248, 240, 229, 228, 233, 248};
  for (int i = 0; i < 6; ++i) px(12, 1 + i, left[i]), px(12, 10 + i, right[i]);
  px(12, 8, 240);
  return shape;
}

int GraphicsKit::mouseReset() {
  State& s = *state_;
  // The driver's reset: cursor hidden, the whole screen as its window, the cursor mid-screen,
  // and the kit's own cursor shape again, as a program that has just started finds them.
  s.cursorShown = false;
  s.cursor = crossCursor();
  s.mouseWindow = ClipRect{};
  s.mouseX = kWidth / 2;
  s.mouseY = kHeight / 2;
  s.changed();
  if (!machine_.profile().mouse) return 0;
  machine_.mouseDevice().x = s.mouseX;
  machine_.mouseDevice().y = s.mouseY;
  return -1;
}

void GraphicsKit::mouseStart() {
  state_->mouseStarted = true;
  state_->cursorChanged();
}

void GraphicsKit::mouseStop() {
  state_->mouseStarted = false;
  state_->cursorShown = false;
  state_->cursorChanged();
}

// A state, not a count: one show after any number of hides shows the cursor again.
void GraphicsKit::mouseShow() {
  state_->cursorShown = true;
  state_->cursorChanged();
}

void GraphicsKit::mouseHide() {
  state_->cursorShown = false;
  state_->cursorChanged();
}

void GraphicsKit::mouseWindow(int x1, int y1, int x2, int y2) {
  State& s = *state_;
  ClipRect w{std::clamp(std::min(x1, x2), 0, kWidth - 1), std::clamp(std::min(y1, y2), 0, kHeight - 1),
             std::clamp(std::max(x1, x2), 0, kWidth - 1), std::clamp(std::max(y1, y2), 0, kHeight - 1)};
  s.mouseWindow = w;
  // The cursor is placed at the window's centre: a click that does not move the mouse lands
  // there, which decides some of the game's questions.
  s.mouseX = (w.x1 + w.x2) / 2;
  s.mouseY = (w.y1 + w.y2) / 2;
  s.cursorChanged();
  if (machine_.profile().mouse) {
    machine_.mouseDevice().x = s.mouseX;
    machine_.mouseDevice().y = s.mouseY;
  }
}

void GraphicsKit::mouseStatus(int& x, int& y, int& buttons) {
  State& s = *state_;
  const MouseDevice d = machine_.readMouse();
  if (!machine_.profile().mouse) {
    x = s.mouseX;
    y = s.mouseY;
    buttons = 0;
    return;
  }
  const int cx = std::clamp(d.x, s.mouseWindow.x1, s.mouseWindow.x2);
  const int cy = std::clamp(d.y, s.mouseWindow.y1, s.mouseWindow.y2);
  // The driver keeps its position inside the window, so motion past the edge is lost.
  if (cx != d.x || cy != d.y) {
    machine_.mouseDevice().x = cx;
    machine_.mouseDevice().y = cy;
  }
  s.mouseX = cx;
  s.mouseY = cy;
  x = cx;
  y = cy;
  buttons = d.buttons & 3;  // a middle button sets no bit
}

void GraphicsKit::mouseNewScreen() { machine_.newScreenForPresses(); }

bool GraphicsKit::setMouseCursor(std::span<const uint8_t> shape) {
  if (shape.size() != kCursorShapeSize || shape[0] > 15 || shape[1] > 23) return false;
  std::copy(shape.begin(), shape.end(), state_->cursor.begin());
  state_->changed();
  return true;
}

void GraphicsKit::cursorPosition(int& x, int& y) const {
  // The driver moves the cursor on its own as the mouse moves, between the program's reads.
  const State& s = *state_;
  if (!machine_.profile().mouse) {
    x = s.mouseX;
    y = s.mouseY;
    return;
  }
  const MouseDevice& d = machine_.mouseDevice();
  x = std::clamp(d.x, s.mouseWindow.x1, s.mouseWindow.x2);
  y = std::clamp(d.y, s.mouseWindow.y1, s.mouseWindow.y2);
}

bool GraphicsKit::cursorShown() const {
  return state_->mouseStarted && state_->cursorShown && state_->mode == kGraphicsMode;
}

}  // namespace q9
