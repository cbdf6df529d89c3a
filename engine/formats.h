#pragma once
// The formats that cross between the programs: the hand-over line and the memory-probe line on
// the text screen, the settings file, the mouse cursor, the palette bank and the film counter;
// and the language's number conversions that these formats were written and read with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q9 {

class TextScreen;

// ---- the language's conversions ------------------------------------------------------------

// VAL: the number at the start of the text (blanks skipped, "&H" for hexadecimal); 0 for none.
double basicVal(std::string_view text);
// STR$ of a whole number: a leading blank for 0 and above, "-" below.
std::string basicStr(int value);
// CINT: to the nearest whole number, halves to the even one. A value beyond the range of an int
// gives its nearest end, and a value that is no number gives 0.
int roundHalfEven(double value);

// ---- the hand-over line ----------------------------------------------------------------------

// Row 10, column 1, black on black: "[", the marker, drive, ReducedEffects, EntryCode, LoadSlot.
inline constexpr std::string_view kHandOverMarker = "Vonk Software identificatie";
inline constexpr int kHandOverRow = 10;

struct HandOverLine {
  char drive = 0;  // a drive letter, or 0 for the current directory (a blank reads as 0)
  uint8_t reducedEffects = 0;
  uint8_t entryCode = 0;
  char loadSlot = '0';  // "0" none, "1" to "5" a player's slot, "9" the automatic save
};

// The readers' rule: the last row whose column 1 holds "[", its columns 2 to 80 with every
// blank turned into a zero byte; nothing when there is no such row or its first 27 characters
// are not the marker (read the same way).
std::optional<HandOverLine> readHandOverLine(const TextScreen& screen);
// "" for the current directory, else the letter followed by ":\".
std::string drivePathFor(char drive);
// The line as a writer prints it (without the line end).
std::string handOverLineText(char driveByte, int reducedEffects, int entryCode,
                             std::string_view loadSlot);

// ---- the memory-probe line -------------------------------------------------------------------

inline constexpr std::string_view kMemoryProbeLine = "]Vonk Soft: memop";
inline constexpr std::string_view kMemoryProbeWords = "Vonk Soft: memop";
// Columns 2 to 80 of the last row whose column 1 holds "]", without leading and trailing blanks;
// 80 blanks when there is none.
std::string readMemoryProbeLine(const TextScreen& screen);

// ---- the settings file -----------------------------------------------------------------------

inline constexpr std::string_view kSettingsFileName = "Q9.INI";
inline constexpr size_t kSettingsFileSize = 53;
inline constexpr size_t kSlotNameLength = 10;
inline constexpr std::string_view kEmptySlotName = "Leeg      ";
// Whether a name typed for a slot, padded with blanks to its 10 characters, would stand in the
// settings file as the empty slot's marker, in any case ("Leeg", "LEEG  ").
bool readsAsEmptySlot(std::string_view typed);

struct Settings {
  int effectsOn = 1;
  int musicOn = 1;   // 10: no music driver was found (counts as off)
  int speechOn = 1;
  std::array<std::string, 5> slotNames{std::string(kEmptySlotName), std::string(kEmptySlotName),
                                       std::string(kEmptySlotName), std::string(kEmptySlotName),
                                       std::string(kEmptySlotName)};
  // The 53 bytes of the file.
  std::string bytes() const;
};

// ---- the mouse cursor ------------------------------------------------------------------------

inline constexpr size_t kMouseCursorShapeSize = 386;
using MouseCursorShape = std::array<uint8_t, kMouseCursorShapeSize>;

// The game's cursor: a cross of four short arms with a dot in the middle, hot spot (8,12);
// colour 255 lets the screen show through.
constexpr MouseCursorShape makeMouseCursorShape() {
  MouseCursorShape s{};
  for (auto& b : s) b = 255;
  s[0] = 8;
  s[1] = 12;
  auto px = [&s](int row, int col, uint8_t colour) { s[2 + row * 16 + col] = colour; };
  for (int row : {5, 10, 14, 19}) px(row, 8, 248);
  const uint8_t upper[4] = {233, 228, 229, 240};
  const uint8_t lower[4] = {240, 229, 228, 233};
  for (int k = 0; k < 4; ++k) {
    px(6 + k, 7, 248);
    px(6 + k, 8, upper[k]);
    px(6 + k, 9, 248);
    px(15 + k, 7, 248);
    px(15 + k, 8, lower[k]);
    px(15 + k, 9, 248);
  }
  for (int row : {11, 13}) {
    for (int col = 2; col <= 5; ++col) px(row, col, 248);
    for (int col = 11; col <= 14; ++col) px(row, col, 248);
  }
  const uint8_t left[6] = {248, 233, 228, 229, 240, 248};
  const uint8_t right[6] = {248, 240, 229, 228, 233, 248};
  for (int k = 0; k < 6; ++k) {
    px(12, 1 + k, left[k]);
    px(12, 10 + k, right[k]);
  }
  px(12, 8, 240);
  return s;
}
inline constexpr MouseCursorShape kMouseCursorShape = makeMouseCursorShape();

// ---- the palette bank ------------------------------------------------------------------------

inline constexpr std::string_view kPaletteBankFile = "q9_19.dat";
inline constexpr int kPaletteBytes = 768;
inline constexpr int kPaletteBankCount = 5;
// Palette k (1 to 5) starts at this byte offset; the part programs use the third.
constexpr int paletteBankOffset(int k) { return kPaletteBytes * (k - 1); }
inline constexpr int kGamePaletteNumber = 3;

// ---- the film --------------------------------------------------------------------------------

inline constexpr std::string_view kFilmScriptFile = "speelflm.dat";
// The film counter file: the settings file's name with "FLM" in place of its last 3 characters.
std::string filmCounterName(std::string_view iniPath);
// The counter's line as a part program writes it: the number with a leading blank.
std::string filmCounterText(int filmLine);
// The number of script lines that the counter's line says are used: a negative number counts as
// none, a number past any script as the largest there is (the film then ends at once).
int filmCounterValue(std::string_view line);

// ---- the sound card's settings ---------------------------------------------------------------

// The base port from "BLASTER": the (up to) three characters after its first "A" (its first
// three when it has none) read as a decimal number whose digits are then read as hexadecimal;
// 220h when the variable is empty or that gives 0.
int blasterPort(std::string_view blaster);

}  // namespace q9
