#pragma once
// Where each story byte of the ship lies in a slot of the second episode.

#include <span>
#include <string_view>

#include "kap2/ship.h"

namespace q9 {

struct ShipStoryByte {
  enum Record { Head, Tail };
  std::string_view name;  // as the log names it
  int Ship::*flag;
  Record record;
  int byte;  // from 1 within the record
};

// Head bytes 4 to 12, 14 and 16, tail bytes 1 to 9, in the order of the records.
std::span<const ShipStoryByte> shipStoryBytes();

}  // namespace q9
