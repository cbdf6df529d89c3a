#pragma once
// The game's tunes as CMF 1.1 files: a 40-byte header, 16-byte FM instrument records and a
// music block of delta times and channel events ending with an end-of-track event.

#include <cstdint>
#include <vector>

namespace q9::data {

// The file of tune `index` of tunes() (inventory order).
std::vector<uint8_t> tuneFile(int index);

// How long the music block of a CMF file lasts, in seconds (from its header and delta times).
double cmfSeconds(const std::vector<uint8_t>& file);

}  // namespace q9::data
