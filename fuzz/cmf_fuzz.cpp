// A tune as the music driver plays it: the header fields the engine reads, the instrument block
// and the music block through the sequencer, for up to a few minutes of clock ticks. The chip
// checks that every write names one of its registers.
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_machine.h"
#include "platform/sound/cmf.h"
#include "platform/sound/opl.h"

namespace {

class CheckedChip final : public q9::OplChip {
 public:
  void reset() override {}
  void write(int reg, int value) override {
    if (reg < 0 || reg > 0xFF || value < 0 || value > 0xFF) std::abort();
  }
  void render(int16_t*, int) override {}
};

int field(const uint8_t* data, size_t size, size_t at) {
  if (at + 1 >= size) return 0;
  return static_cast<int16_t>(data[at] | (data[at + 1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  static CheckedChip chip;
  CmfSequencer sequencer(chip);
  sequencer.reset();
  const int instrumentOffset = field(data, size, 6);
  const int musicOffset = field(data, size, 8);
  const int instruments = field(data, size, 36);
  if (instrumentOffset < 0 || musicOffset < 0) return 0;
  std::vector<FmInstrument> records;
  for (int i = 0; i < instruments && i < 128; ++i) {
    FmInstrument r{};
    for (size_t b = 0; b < r.size(); ++b) {
      const size_t at = static_cast<size_t>(instrumentOffset) + 16 * static_cast<size_t>(i) + b;
      r[b] = at < size ? data[at] : 0;
    }
    records.push_back(r);
  }
  sequencer.setInstruments(records);
  const size_t from = std::min(static_cast<size_t>(musicOffset), size);
  sequencer.start(std::vector<uint8_t>(data + from, data + size));
  for (int t = 0; t < 20000 && sequencer.playing(); ++t) sequencer.tick();
  return 0;
}
