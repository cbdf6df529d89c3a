#pragma once
// Where each story flag of the compound lies in a slot of the first episode.

#include <span>
#include <string_view>

#include "q9_3/compound.h"

namespace q9 {

struct CompoundStoryByte {
  std::string_view name;  // as the log names it
  int Compound::*flag;
  int tailByte;  // from 1
};

// Tail byte 1 and 38 to 43, in the order of the record.
std::span<const CompoundStoryByte> compoundStoryBytes();

}  // namespace q9
