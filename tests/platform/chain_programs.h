#pragma once
// Two small programs that are not part of the game, for exercising start-by-name: "writer"
// prints a visible greeting and an invisible marked line at row 10 and starts "reader"; "reader"
// finds the last row beginning with "[" and prints it visibly.

#include "platform/program.h"

namespace q9::test {

void registerChainPrograms(ProgramRegistry& registry);

}  // namespace q9::test
