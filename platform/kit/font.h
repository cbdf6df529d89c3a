#pragma once
// The kit's font: 256 glyphs of code page 437, 8 pixels wide and 14 high, one byte a row with
// the leftmost pixel in the top bit. Generated at build time from the system's console font.

#include <cstdint>

namespace q9::font {

inline constexpr int kWidth = 8;
inline constexpr int kHeight = 14;

extern const uint8_t kGlyphs[256][kHeight];

}  // namespace q9::font
