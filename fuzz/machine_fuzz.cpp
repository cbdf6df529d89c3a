// What the machine is told about itself: Q9_MACHINE, refused or taken whole, and the sound
// card's BLASTER setting.
#include "engine/formats.h"
#include "fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  const std::string_view text = fuzz::asText(data, size);
  try {
    Profile p = Profile::parse(text);
    if (p.memoryKiB < 0 || p.memoryKiB > 640) std::abort();
  } catch (const ConfigError&) {
  }
  const int port = blasterPort(text);
  if (port <= 0) std::abort();
  return 0;
}
