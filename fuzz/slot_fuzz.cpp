// A slot file as LoadGame reads it: the first episode's through the prison, the second's through
// the laboratory (each with its own story bytes); a game that loads is saved again, as the next
// hand-over would.
#include "fuzz/fuzz_machine.h"
#include "kap2_b/lab.h"
#include "q9_6/prison.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  Machine& m = fuzz::machine();
  static Prison prison;
  static Lab episodeTwo;
  static const bool attached = [&] {
    for (PartProgram* p : {static_cast<PartProgram*>(&prison), static_cast<PartProgram*>(&episodeTwo)}) {
      p->attach(m);
      p->iniPath = "Q9.INI";
      for (auto& name : p->saveSlotNames) name = kEmptySlotName;
    }
    return true;
  }();
  (void)attached;
  if (size == 0) return 0;
  PartProgram& p = (data[0] & 1) ? static_cast<PartProgram&>(episodeTwo) : static_cast<PartProgram&>(prison);
  fuzz::writeFile("0.BEW", fuzz::asText(data + 1, size - 1));
  if (p.loadGame(0)) p.saveGame(1);
  return 0;
}
