#pragma once
// The game's own programs, as the executables' generated registry holds them, for the runs that
// follow the game along the chain of programs.

#include <functional>
#include <string_view>

#include "platform/program.h"

namespace q9::test {

// Puts the game's program `name` into `registry` in place of whatever stood under that name;
// false when this build does not hold it.
bool useGameProgram(ProgramRegistry& registry, std::string_view name);

// The same, and when the program's run ends (it hands the game over, the run ends, or an error
// stops it) `ended` is given the program as it was then.
bool watchGameProgram(ProgramRegistry& registry, std::string_view name,
                      std::function<void(const Program&)> ended);

}  // namespace q9::test
