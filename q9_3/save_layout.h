#pragma once
// The compound's story table: where each of its flags lies in a slot of the first episode.

#include <span>

#include "engine/slot_layout.h"
#include "q9_3/compound.h"

namespace q9 {

// Tail byte 1 and 38 to 43, in the order of the record.
std::span<const StoryByte<Compound>> compoundStory();

}  // namespace q9
