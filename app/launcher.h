#pragma once
// What every executable of the game does: set up the machine from the environment and run one
// program in it, with every program that it starts.

#include <string_view>

#include "platform/program.h"

namespace q9 {

// Registers every program of the game that this build holds.
void registerGamePrograms(ProgramRegistry& registry);

// Runs `program` with the command line's arguments joined by blanks; gives the exit status.
int launch(std::string_view program, int argc, char** argv, const ProgramRegistry& registry);

}  // namespace q9
