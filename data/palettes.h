#pragma once
// The palette bank "q9_19.dat" and the game palette's colour ramps.
//
// Palette 3 is the game's: the sixteen text colours first, the entries the programs draw with
// where the programs want them (stars, lock digits, the sentence, the cursor, the outline), and
// between them ramps of shades, dark to light, that the pictures are painted in.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/kit/kit.h"

namespace q9::data {

enum class Ramp {
  Grey, Stone, Wood, Skin, Blue, Steel, Teal, Green, Red, Orange, Sand, Purple, Night, Cream,
  Olive, Tan, Gold, Cyan, Black,
  Count
};

// Number of shades of a ramp.
int rampSize(Ramp r);
// The palette index of shade k of ramp r (k is clamped to the ramp).
int shade(Ramp r, int k);

// The five palettes of the bank.
Palette bankPalette(int number);  // 1..5
std::vector<uint8_t> paletteBank();  // 3840 bytes

}  // namespace q9::data
