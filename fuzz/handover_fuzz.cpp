// The text screen as the next program finds it: the hand-over line and the memory-probe line
// read from it, and the settings file looked for on the drive that the line names.
#include "engine/formats.h"
#include "fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  Machine& m = fuzz::machine();
  static fuzz::BarePart p;
  static const bool attached = (p.attach(m), true);
  (void)attached;
  TextScreen& t = m.text();
  t.clear();
  // The input fills the screen from row 1 on, character by character; a short input leaves
  // the rest blank, so that one row can carry a line.
  size_t i = 0;
  for (int row = 1; row <= TextScreen::kRows && i < size; ++row)
    for (int col = 1; col <= 80 && i < size; ++col) t.at(row, col).ch = data[i++];
  readMemoryProbeLine(t);
  if (p.takeHandOverLine()) {
    p.readSettingsFile();
    filmCounterName(p.iniPath);
  }
  return 0;
}
