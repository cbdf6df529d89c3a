// A Creative Voice file as the voice drivers read it: the header, the length measured before it
// plays (every block), and the first quarter of a second played out at the card's rate.
#include <vector>

#include "fuzz/fuzz_machine.h"
#include "platform/sound/voc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  BytesSource probe(bytes);
  std::optional<uint64_t> first = voiceFileFirstBlock(probe);
  // The driver in memory plays from the data's first byte, without a header.
  const uint64_t start = first ? *first : 0;
  VoiceLength length = measureVoice(probe, start);
  if (!length.supported) return 0;
  VoicePlayer player(std::make_unique<BytesSource>(bytes), start, 44100);
  std::vector<int16_t> out(2 * 1024);
  for (int chunk = 0; chunk < 11 && !player.ended(); ++chunk) player.render(out.data(), 1024);
  return 0;
}
