#pragma once
// Where each story flag of the prison lies in a slot of the first episode.

#include <span>
#include <string_view>

#include "q9_6/prison.h"

namespace q9 {

struct StoryByte {
  enum Record { Head, Tail };
  std::string_view name;  // as the log names it
  int Prison::*flag;
  Record record;
  int byte;  // from 1 within the record
};

// Head bytes 4 to 12 and 15, tail bytes 1 to 8, in the order of the record.
std::span<const StoryByte> storyBytes();

}  // namespace q9
