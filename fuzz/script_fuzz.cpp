// An input script (Q9_INPUT) as the machine reads it before the run: refused with a line
// number, or events the machine can play.
#include "fuzz/fuzz_machine.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  try {
    for (const ScriptEvent& e : parseScript(fuzz::asText(data, size))) {
      if (e.kind == ScriptEvent::Kind::Wait && !(e.seconds >= 0 && e.seconds <= kMaxWaitSeconds)) std::abort();
      if (e.kind == ScriptEvent::Kind::Shot && e.name.size() > kMaxShotName) std::abort();
    }
  } catch (const ConfigError&) {
  }
  return 0;
}
