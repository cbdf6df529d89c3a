#pragma once
// The OPL2 FM chip of the sound card, as the music driver sees it: registers to write and, for
// the emulated chips, samples to take out. The emulators come from a library whose headers
// define global macros, so they stay behind this interface in one adapter file.

#include <cstdint>
#include <memory>
#include <string_view>

namespace q9 {

class OplChip {
 public:
  virtual ~OplChip() = default;
  // Every register back to its power-on value.
  virtual void reset() = 0;
  virtual void write(int reg, int value) = 0;
  // `frames` stereo frames (left, right) at the chip's sample rate.
  virtual void render(int16_t* stereo, int frames) = 0;
  // Whether the two sides can differ (a mono chip renders the same on both).
  virtual bool stereo() const { return true; }
};

enum class OplKind {
  Emu,    // the YM3812 model: fast, the default
  Nuked,  // the cycle-exact model: slower, closer to the real chip
};

// "nuked" gives the cycle-exact model; anything else the default.
OplKind oplKindFromName(std::string_view name);

std::unique_ptr<OplChip> makeOplChip(OplKind kind, int sampleRate);

}  // namespace q9
