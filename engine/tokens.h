#pragma once
// The words that the old launcher put on a program's command line: a word, the byte 255 and "$".

#include <string_view>

namespace q9 {

// Part programs and the court-and-escape program: only test whether the buffers fit, then end.
inline constexpr std::string_view kMemoryProbeToken{"MEMOP\xFF$", 7};
// The start program: start the game.
inline constexpr std::string_view kLaunchToken{"START\xFF$", 7};

}  // namespace q9
