// The only file that sees the emulator library's headers: they define macros and typedefs at
// global scope that must not leak into the rest of the program.
#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>

#include <memory>
#include <vector>

#include "platform/sound/opl.h"

namespace q9 {
namespace {

// The YM3812 model renders mono; the card's output is the same on both sides.
class EmuChip final : public OplChip {
 public:
  explicit EmuChip(int rate) : rate_(rate) { reset(); }
  // The model's own reset leaves its vibrato and tremolo running where they were; made anew it
  // starts from power-on, so that after a reset the same writes give the same sound.
  void reset() override {
    opl_ = std::make_unique<CEmuopl>(rate_, true, false);
    opl_->init();
  }
  void write(int reg, int value) override { opl_->write(reg, value); }
  void render(int16_t* stereo, int frames) override {
    mono_.resize(static_cast<size_t>(frames));
    opl_->update(mono_.data(), frames);
    for (int i = 0; i < frames; ++i) stereo[2 * i] = stereo[2 * i + 1] = mono_[static_cast<size_t>(i)];
  }
  bool stereo() const override { return false; }

 private:
  int rate_;
  std::unique_ptr<CEmuopl> opl_;
  std::vector<short> mono_;
};

// The cycle-exact model is an OPL3 that starts in OPL2 mode and renders stereo.
class NukedChip final : public OplChip {
 public:
  explicit NukedChip(int rate) : opl_(rate) { opl_.init(); }
  void reset() override { opl_.init(); }
  void write(int reg, int value) override { opl_.write(reg, value); }
  void render(int16_t* stereo, int frames) override { opl_.update(stereo, frames); }

 private:
  CNemuopl opl_;
};

}  // namespace

OplKind oplKindFromName(std::string_view name) { return name == "nuked" ? OplKind::Nuked : OplKind::Emu; }

std::unique_ptr<OplChip> makeOplChip(OplKind kind, int sampleRate) {
  if (kind == OplKind::Nuked) return std::make_unique<NukedChip>(sampleRate);
  return std::make_unique<EmuChip>(sampleRate);
}

}  // namespace q9
