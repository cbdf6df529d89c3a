#pragma once
// Runs of the test part program in a headless machine, and what the tests read back.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats.h"
#include "platform/machine.h"
#include "tests/engine/test_part.h"
#include "tests/support/harness.h"

namespace q9::test {

// A game directory with a settings file, the test programs registered, and a way to put the
// hand-over line on the text screen before the run.
class TestPartRun {
 public:
  TestPartRun() {
    registerTestPrograms(h.programs, seen);
    Settings s;
    h.writeFile("Q9.INI", s.bytes());
  }

  // The line as a part program writes it (a zero byte for the current directory).
  void handOver(char drive = '\0', int reducedEffects = 0, int entryCode = 3, char slot = '0') {
    TextScreen& t = h.machine().text();
    t.locate(kHandOverRow, 1);
    t.color(0);
    t.print(handOverLineText(drive, reducedEffects, entryCode, std::string(1, slot)));
    t.color(7);
  }
  int run(std::string_view tail = {}) { return h.run("roompart", tail); }

  // The values of one field in every event `ev` of the log, in order (strings unquoted).
  std::vector<std::string> field(std::string_view ev, std::string_view key) const;
  // The texts of the `say` events, with their speakers: "hero: Kapot!".
  std::vector<std::string> lines() const;

  Harness h;
  Observer seen;
};

}  // namespace q9::test
