#pragma once
// The game's own programs, as the executables' generated registry holds them, for the runs that
// follow the game along the chain of programs.

#include <string_view>

#include "platform/program.h"

namespace q9::test {

// Puts the game's program `name` into `registry` in place of whatever stood under that name;
// false when this build does not hold it.
bool useGameProgram(ProgramRegistry& registry, std::string_view name);

}  // namespace q9::test
