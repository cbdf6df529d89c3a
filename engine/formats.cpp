/*
 * Turns screen rows, file text and an environment string into values, and values back into the
 * exact bytes that the programs exchange. Nothing here keeps state: each function works from its
 * arguments alone. Both screen readers find their row through one search for a marker in column 1,
 * and the film counter and the port both go through basicVal. Bad input mostly gives a default or
 * an empty result rather than an error, so callers must check for those.
 */
#include "engine/formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/textscreen.h"

namespace q9 {

double basicVal(std::string_view text) {
  // VAL reads past blanks anywhere in the number and stops at the first character that cannot
  // continue it.
  std::string clean;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  };
  skipBlanks();
  if (i + 1 < text.size() && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    i += 2;
    long value = 0;
    // Unlike the decimal digits below, these may not have blanks between them, and "&H" with no
    // digit after it gives 0.
    for (; i < text.size(); ++i) {
      char c = text[i];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                     : -1;
      if (d < 0) break;
      value = value * 16 + d;
      // Stopping here keeps the value within 28 bits, so the multiplication cannot overflow a long
      // of 32 bits; further digits are left unread.
      if (value > 0xFFFFFFL) break;
    }
    return static_cast<double>(value);
  }
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean += text[i++];
  bool point = false, exponent = false, digits = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (c >= '0' && c <= '9') {
      clean += c;
      digits = true;
    } else if (c == '.' && !point && !exponent) {
      clean += c;
      point = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exponent) {
      // An exponent counts only when a digit follows its letter or sign directly; otherwise the
      // number ends before it, so "12E" is 12. "D" is written as "e" because strtod does not know
      // it.
      exponent = true;
      std::string sign;
      size_t j = i + 1;
      if (j < text.size() && (text[j] == '-' || text[j] == '+')) sign = text[j++];
      if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        clean += 'e';
        clean += sign;
        // The loop's own step then lands on the first exponent digit, which the digit branch
        // appends.
        i = j - 1;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  if (!digits) return 0;
  return std::strtod(clean.c_str(), nullptr);
}

std::string basicStr(int value) {
  return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

int roundHalfEven(double value) {
  // This comes first because a NaN fails both range tests below and would reach the cast, which is
  // undefined for it, as it is for values out of range.
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

// ---- the hand-over line ----------------------------------------------------------------------

namespace {

// Columns 2 to 80 of the last row whose column 1 holds `marker`.
std::optional<std::string> lastMarkedRow(const TextScreen& screen, char marker) {
  // Rows count from 1, so 0 can mean that none was found.
  int found = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row)
    if (screen.at(row, 1).ch == static_cast<uint8_t>(marker)) found = row;
  if (!found) return std::nullopt;
  return screen.rowText(found).substr(1);
}

}  // namespace

std::optional<HandOverLine> readHandOverLine(const TextScreen& screen) {
  std::string line = lastMarkedRow(screen, '[').value_or(std::string(80, ' '));
  for (char& c : line)
    if (c == ' ') c = '\0';
  // The marker holds blanks itself, so it needs the same change to zero bytes before the two can
  // be compared.
  std::string marker(kHandOverMarker);
  for (char& c : marker)
    if (c == ' ') c = '\0';
  if (line.compare(0, marker.size(), marker) != 0) return std::nullopt;
  std::string rest = line.substr(marker.size());
  // The four fields are single bytes at fixed places; any that the row lacks read as zero. A blank
  // load slot therefore gives a zero byte, not the character "0".
  rest.resize(4, '\0');
  HandOverLine h;
  h.drive = rest[0];
  h.reducedEffects = static_cast<uint8_t>(rest[1]);
  h.entryCode = static_cast<uint8_t>(rest[2]);
  h.loadSlot = rest[3];
  return h;
}

std::string drivePathFor(char drive) {
  if (drive == '\0' || drive == ' ') return {};
  return std::string(1, drive) + ":\\";
}

std::string handOverLineText(char driveByte, int reducedEffects, int entryCode,
                             std::string_view loadSlot) {
  std::string line = "[" + std::string(kHandOverMarker);
  // Each number travels as one character, so only its low 8 bits survive: 300 would arrive as 44.
  // The reader takes just the first character of loadSlot.
  line += driveByte;
  line += static_cast<char>(reducedEffects);
  line += static_cast<char>(entryCode);
  line += loadSlot;
  return line;
}

std::string readMemoryProbeLine(const TextScreen& screen) {
  auto row = lastMarkedRow(screen, ']');
  if (!row) return std::string(80, ' ');
  std::string line = *row;
  size_t first = line.find_first_not_of(' ');
  // A row with nothing but blanks after its marker gives an empty string, which differs from the
  // 80 blanks for no row at all.
  if (first == std::string::npos) return {};
  size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

// ---- the settings file -----------------------------------------------------------------------

bool readsAsEmptySlot(std::string_view typed) {
  // Longer names are turned down before the resize, which would cut "Leeg" with six blanks and an
  // "x" down to the empty marker.
  if (typed.size() > kSlotNameLength) return false;
  std::string padded(typed);
  padded.resize(kSlotNameLength, ' ');
  return std::equal(padded.begin(), padded.end(), kEmptySlotName.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string Settings::bytes() const {
  std::string out;
  out += static_cast<char>(effectsOn);
  out += static_cast<char>(musicOn);
  out += static_cast<char>(speechOn);
  // Names are cut or padded to 10 bytes, so slot i starts at 3 + 10 * i, where the settings reader
  // looks for it, and the total is 3 + 5 * 10 = 53.
  for (const auto& name : slotNames) {
    std::string n = name.substr(0, kSlotNameLength);
    n.resize(kSlotNameLength, ' ');
    out += n;
  }
  return out;
}

// ---- the film --------------------------------------------------------------------------------

std::string filmCounterName(std::string_view iniPath) {
  // "C:\Q9.INI" becomes "C:\Q9.FLM"; a path shorter than 3 characters gives just "FLM".
  std::string name(iniPath.substr(0, iniPath.size() >= 3 ? iniPath.size() - 3 : 0));
  return name + "FLM";
}

std::string filmCounterText(int filmLine) { return basicStr(filmLine); }

int filmCounterValue(std::string_view line) { return std::max(0, roundHalfEven(basicVal(line))); }

// ---- the sound card's settings ---------------------------------------------------------------

int blasterPort(std::string_view blaster) {
  if (blaster.empty()) return 0x220;
  size_t a = blaster.find('A');
  // With no character after the "A" the field is empty, reads as 0 and falls back to 220h below.
  std::string_view field = a == std::string_view::npos ? blaster.substr(0, 3) : blaster.substr(a + 1, 3);
  // Three characters hold at most 999, unless they are a number with an exponent ("5D9"): such
  // a number is no port either.
  const double value = basicVal(field);
  if (!(value >= 1) || value > 999) return 0x220;
  const int decimal = static_cast<int>(value);
  // The decimal digits are read again as hexadecimal: "A220 I5" gives the field "220", the number
  // 220, then "&H220", which is 544.
  int port = static_cast<int>(basicVal("&H" + std::to_string(decimal)));
  return port == 0 ? 0x220 : port;
}

}  // namespace q9
