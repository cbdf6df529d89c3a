// A settings file as the programs read it at their start: the sound bytes and the slot names,
// with the defaults for what it lacks, and the file as a save writes it back.
#include "fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  Machine& m = fuzz::machine();
  static fuzz::BarePart p;
  static const bool attached = (p.attach(m), p.iniPath = "Q9.INI", true);
  (void)attached;
  fuzz::writeFile("Q9.INI", fuzz::asText(data, size));
  p.effectsOn = p.musicOn = p.speechOn = 0;
  for (auto& name : p.saveSlotNames) name = kEmptySlotName;
  const size_t read = p.readSettingsFile();
  p.fillMissingSoundSettings(read);
  if (p.settingsBytes().size() != kSettingsFileSize) std::abort();
  return 0;
}
