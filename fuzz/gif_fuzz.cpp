// A picture file as the kit's GIF loader reads it, shown at a corner that the first byte picks
// (the top left, or near the bottom right so that the picture runs off the screen).
#include "fuzz/fuzz_machine.h"
#include "platform/kit/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  Machine& m = fuzz::machine();
  static const bool graphics = (m.kit().setGraphicsMode(), true);
  (void)graphics;
  fuzz::writeFile("f.gif", fuzz::asText(data, size));
  const bool corner = size > 0 && (data[size - 1] & 1);
  m.kit().showGif("f.gif", corner ? 300 : 0, corner ? 190 : 0);
  return 0;
}
