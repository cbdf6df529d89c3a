#pragma once
// Where each story flag of the prison lies in a slot of the first episode.

#include <span>

#include "engine/slot_layout.h"
#include "q9_6/prison.h"

namespace q9 {

// Head bytes 4 to 12 and 15, tail bytes 1 to 28, in the order of the record.
std::span<const StoryByte<Prison>> storyBytes();

}  // namespace q9
