// The kit's modes, display and adapter tests. The drawing, palette, picture, mouse and view
// operations live in the files beside this one.
#include "platform/kit/kit.h"

#include "platform/kit/state.h"
#include "platform/machine.h"

namespace q9 {

GraphicsKit::GraphicsKit(Machine& machine) : machine_(machine), state_(new State) {}
GraphicsKit::~GraphicsKit() { delete state_; }

int GraphicsKit::getVideoMode() const { return state_->mode; }

void GraphicsKit::setVideoMode(int mode) {
  if (mode == kGraphicsMode) {
    setGraphicsMode();
    return;
  }
  // A BIOS mode set: the text screen is blank with the cursor at the top left, and the display
  // is on again.
  state_->mode = mode;
  state_->displayOn = true;
  state_->changed();
  machine_.text().clear();
  machine_.log().write("mode", {{"mode", mode}});
}

void GraphicsKit::setGraphicsMode() {
  State& s = *state_;
  s.mode = kGraphicsMode;
  s.displayOn = true;
  s.pixels.fill(0);
  s.clip = ClipRect{};
  // The DAC keeps its colours: a program sets its palette right after, and a fade that ended
  // in black stays black across the mode set.
  s.changed();
  machine_.log().write("mode", {{"mode", kGraphicsMode}});
}

void GraphicsKit::screenOff() {
  state_->displayOn = false;
  state_->changed();
}

void GraphicsKit::screenOn() {
  state_->displayOn = true;
  state_->changed();
}

int GraphicsKit::detectChipset() const { return machine_.profile().vga ? 1 : 0; }
int GraphicsKit::processorClass() const { return machine_.profile().cpu; }

const std::array<uint8_t, GraphicsKit::kWidth * GraphicsKit::kHeight>& GraphicsKit::pixels() const {
  return state_->pixels;
}

uint64_t GraphicsKit::revision() const { return state_->revision; }

void GraphicsKit::takeChangedRows(int& top, int& bottom) {
  top = state_->changedTop;
  bottom = state_->changedBottom;
  state_->changedTop = kHeight;
  state_->changedBottom = -1;
}
bool GraphicsKit::displayOn() const { return state_->displayOn; }

}  // namespace q9
