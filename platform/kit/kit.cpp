// Placeholder kit: modes, the framebuffer and the mouse device only, until the real kit lands.
#include "platform/kit/kit.h"

#include <algorithm>

#include "platform/machine.h"

namespace q9 {

struct GraphicsKit::State {
  int mode = GraphicsKit::kTextMode;
  std::array<uint8_t, kWidth * kHeight> pixels{};
  Palette dac{};
};

GraphicsKit::GraphicsKit(Machine& machine) : machine_(machine), state_(new State) {}
GraphicsKit::~GraphicsKit() { delete state_; }

int GraphicsKit::getVideoMode() const { return state_->mode; }
void GraphicsKit::setVideoMode(int mode) {
  state_->mode = mode;
  if (mode == kTextMode) machine_.text().clear();
}
void GraphicsKit::setGraphicsMode() {
  state_->mode = kGraphicsMode;
  state_->pixels.fill(0);
}
void GraphicsKit::screenOff() {}
void GraphicsKit::screenOn() {}
int GraphicsKit::detectChipset() const { return machine_.profile().vga ? 1 : 0; }
int GraphicsKit::processorClass() const { return machine_.profile().cpu; }
int GraphicsKit::showGif(std::string_view, int, int) { return 0; }
void GraphicsKit::getBlock(int, int, int, int, SpriteBlock&) const {}
void GraphicsKit::putBlock(int, int, const SpriteBlock&) {}
void GraphicsKit::putBlockTransparent(int, int, const SpriteBlock&) {}
void GraphicsKit::renderText(std::string_view, int, SpriteBlock&) const {}
void GraphicsKit::setPaletteFromString(const Palette&, int, int) {}
void GraphicsKit::setPaletteRange(const Palette&, int, int, int) {}
void GraphicsKit::crossFadePalette(const Palette&, const Palette&, int, int, int) {}
const Palette& GraphicsKit::dac() const { return state_->dac; }
void GraphicsKit::drawLine(int, int, int, int, int) {}
void GraphicsKit::drawEllipse(int, int, int, int, int) {}
void GraphicsKit::floodFill(int, int, int, int) {}
void GraphicsKit::fillScreen(int) {}
int GraphicsKit::getPixel(int, int) const { return 0; }
void GraphicsKit::setPixel(int, int, int) {}
void GraphicsKit::setClipWindow(int, int, int, int) {}
void GraphicsKit::scrollUp(int, int, int, int, int, int) {}
void GraphicsKit::scrollDown(int, int, int, int, int, int) {}
void GraphicsKit::scrollRight(int, int, int, int, int, int) {}
int GraphicsKit::mouseReset() { return machine_.profile().mouse ? -1 : 0; }
void GraphicsKit::mouseStart() {}
void GraphicsKit::mouseStop() {}
void GraphicsKit::mouseShow() {}
void GraphicsKit::mouseHide() {}
void GraphicsKit::mouseWindow(int, int, int, int) {}
void GraphicsKit::mouseStatus(int& x, int& y, int& buttons) {
  MouseDevice d = machine_.readMouse();
  x = d.x;
  y = d.y;
  buttons = d.buttons;
}
bool GraphicsKit::setMouseCursor(std::span<const uint8_t> shape) { return shape.size() == 386; }
bool GraphicsKit::saveScreenshot(const std::string&, const std::string&) const { return false; }
const std::array<uint8_t, GraphicsKit::kWidth * GraphicsKit::kHeight>& GraphicsKit::pixels() const {
  return state_->pixels;
}

}  // namespace q9
