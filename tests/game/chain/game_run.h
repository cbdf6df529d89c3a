#pragma once
// The game's own programs in a headless machine, from the start program on along the chain of
// programs: the data set in the game's directory, and what the log says about the run.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/harness.h"

namespace q9::test {

using Lines = std::vector<std::string>;

class GameRun {
 public:
  Harness h;

  // Puts each of the game's programs named into the run; gives the names this build does not
  // hold (empty when it holds them all).
  std::string useGamePrograms(std::initializer_list<const char*> names);
  // Copies the generated data set into the game directory; false when there is none.
  bool copyData();

  // Each hand-over's line as the log writes it (its JSON string, control bytes escaped).
  Lines handOverLines() const;
  // The story flags as the log gave them, "name=value".
  Lines flags() const;
  // The pictures shown since the program last started.
  Lines gifsSinceTheLastStartOf(std::string_view program) const;
};

// The names of the game's programs among `names` that this build does not hold, joined.
std::string missingGamePrograms(const Lines& names);

// The hand-over line (no reduced effects) as the log writes it.
std::string handOverJson(char driveByte, int entryCode, std::string_view loadSlot);

}  // namespace q9::test
