#pragma once
// What a run showed between the events of its log: a value sampled at every reading of the
// clock or of input (a piece of the screen, a figure's place), kept with the machine's time (the
// log's `t`) each time it changed. A wait of a set piece is a stretch of readings: what stood on
// the screen during it, and for how long, is one entry of the timeline.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tables.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"

namespace q9::test {

template <class T>
class Timeline {
 public:
  struct Entry {
    double t;  // when it first showed
    T value;
  };

  // Watches the machine from now on; one timeline a machine at a time.
  Timeline(Machine& m, std::function<T()> sample) : m_(m) {
    m.setPollObserver([this, sample = std::move(sample)] {
      T v = sample();
      if (entries_.empty() || !(entries_.back().value == v)) entries_.push_back({m_.clock().elapsed(), std::move(v)});
    });
  }
  ~Timeline() { m_.setPollObserver(nullptr); }
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  // How long entry i stood: until the next one came (the last: until `end`).
  double held(size_t i, double end = 0) const {
    return (i + 1 < entries_.size() ? entries_[i + 1].t : end) - entries_[i].t;
  }

 private:
  Machine& m_;
  std::vector<Entry> entries_;
};

// The pixels of a rectangle of the screen (corners included), row by row.
inline std::vector<uint8_t> screenPixels(const GraphicsKit& k, Rect r) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1)));
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) out.push_back(static_cast<uint8_t>(k.getPixel(x, y)));
  return out;
}

// A sampler of a rectangle of the screen for a timeline: the screen is read again only when it
// changed.
inline std::function<std::vector<uint8_t>()> screenArea(Machine& m, Rect r) {
  struct Cache {
    uint64_t revision = ~uint64_t{0};
    std::vector<uint8_t> pixels;
  };
  auto cache = std::make_shared<Cache>();
  return [&m, r, cache] {
    const uint64_t now = m.kit().revision();
    if (now != cache->revision) {
      cache->revision = now;
      cache->pixels = screenPixels(m.kit(), r);
    }
    return cache->pixels;
  };
}

// Whether a block put with colour 0 transparent at the rectangle's top-left corner shows whole
// in `pixels` (the rectangle's pixels, row by row, as screenPixels gives them).
inline bool showsBlock(const std::vector<uint8_t>& pixels, Rect r, const SpriteBlock& block) {
  const int width = r.x2 - r.x1 + 1;
  if (block.empty() || block.width > width || block.height > r.y2 - r.y1 + 1) return false;
  for (int y = 0; y < block.height; ++y)
    for (int x = 0; x < block.width; ++x) {
      const uint8_t c = block.pixels[static_cast<size_t>(y * block.width + x)];
      if (c != 0 && pixels[static_cast<size_t>(y * width + x)] != c) return false;
    }
  return true;
}

}  // namespace q9::test
