#pragma once
// Code page 437: the character set of the game's texts, the text screen and the font.

#include <cstdint>
#include <string>
#include <string_view>

namespace q9::cp437 {

// The Unicode code point shown for a byte (0x00-0x1F are the graphic symbols of the text screen).
char32_t toUnicode(uint8_t byte);

// The byte for a code point, or -1 when code page 437 has none.
int fromUnicode(char32_t cp);

// Bytes to UTF-8. `controls` keeps bytes 0x00-0x1F and 0x7F as themselves instead of symbols
// (for terminal output, where a line end stays a line end).
std::string toUtf8(std::string_view bytes, bool controls = false);

// UTF-8 to bytes; characters without a byte become '?'.
std::string fromUtf8(std::string_view utf8);

}  // namespace q9::cp437
