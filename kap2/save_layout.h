#pragma once
// The ship's story table: where each of its story bytes lies in a slot of the second episode.

#include <span>

#include "engine/slot_layout.h"
#include "kap2/ship.h"

namespace q9 {

// Head bytes 4 to 12, 14 and 16, tail bytes 1, 2 and 4 to 9, in the order of the records.
std::span<const StoryByte<Ship>> shipStoryBytes();

}  // namespace q9
