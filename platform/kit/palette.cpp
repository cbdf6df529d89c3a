// The palette DAC: set at once, the fades, the cross-fade. Every paced write lands half during
// one vertical retrace and half during the next, so each step of a fade stays on screen for
// two display frames and a fade's length comes from the retrace, not from a clock.
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/state.h"
#include "platform/machine.h"

namespace q9 {
namespace {

bool validRange(int first, int last) { return first >= 0 && first <= last && last <= 255; }

// The DAC holds six bits a component and ignores the rest, as the hardware did.
void store(GraphicsKit::State& s, int offset, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) s.dac[static_cast<size_t>(offset) + i] = bytes[i] & 0x3F;
  s.changed();
  if (s.dacObserver) s.dacObserver();
}

}  // namespace

void GraphicsKit::setPaletteFromString(const Palette& pal, int first, int last) {
  if (!validRange(first, last)) return;
  const size_t offset = static_cast<size_t>(first) * 3, count = static_cast<size_t>(last - first + 1) * 3;
  store(*state_, static_cast<int>(offset), pal.data() + offset, count);
}

// One write of the colours first.. from `bytes`, paced by two retraces.
static void pacedWrite(Machine& machine, GraphicsKit::State& s, int first, const std::vector<uint8_t>& bytes) {
  const size_t half = (bytes.size() + 1) / 2;
  machine.waitRetrace();
  store(s, first * 3, bytes.data(), half);
  machine.waitRetrace();
  store(s, first * 3 + static_cast<int>(half), bytes.data() + half, bytes.size() - half);
}

void GraphicsKit::setPaletteRange(const Palette& pal, int first, int last, int step) {
  if (!validRange(first, last) || step == 0 || step < -128 || step > 128) return;
  const size_t offset = static_cast<size_t>(first) * 3, count = static_cast<size_t>(last - first + 1) * 3;
  std::vector<uint8_t> bytes(count);
  auto writeScaled = [&](int f) {
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(pal[offset + i] * f / 256);
    pacedWrite(machine_, *state_, first, bytes);
  };
  if (step > 0) {
    for (int f = step; f < 256; f += step) writeScaled(f);
    bytes.assign(pal.begin() + static_cast<std::ptrdiff_t>(offset),
                 pal.begin() + static_cast<std::ptrdiff_t>(offset + count));
    pacedWrite(machine_, *state_, first, bytes);
  } else {
    for (int f = 256 + step;; f += step) {
      writeScaled(f < 0 ? 0 : f);
      if (f <= 0) break;
    }
  }
}

void GraphicsKit::crossFadePalette(const Palette& from, const Palette& to, int first, int last, int step) {
  if (!validRange(first, last) || step <= 0) return;
  const size_t offset = static_cast<size_t>(first) * 3, count = static_cast<size_t>(last - first + 1) * 3;
  std::vector<uint8_t> bytes(count);
  // to + f x (from - to) / 256, the division rounding down, for f = 256, 256 - step, ... and a
  // last write at f = 0 that lands exactly on `to`.
  for (int f = 256;; f -= step) {
    if (f < 0) f = 0;
    for (size_t i = 0; i < count; ++i) {
      const int t = to[offset + i], d = from[offset + i] - t;
      bytes[i] = static_cast<uint8_t>(t + ((f * d) >> 8));
    }
    pacedWrite(machine_, *state_, first, bytes);
    if (f == 0) break;
  }
}

const Palette& GraphicsKit::dac() const { return state_->dac; }

void GraphicsKit::setDacObserver(DacObserver observer) { state_->dacObserver = std::move(observer); }

}  // namespace q9
