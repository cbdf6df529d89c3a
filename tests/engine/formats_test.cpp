// The formats that cross between programs, and the language's conversions behind them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/formats.h"
#include "engine/game_program.h"
#include "engine/tokens.h"
#include "platform/textscreen.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

TEST(HandOverLine, EachWriterFormReadsTheSame) {
  struct Case {
    const char* writer;
    std::string line;
    std::string drivePath;
  };
  // Four characters follow the 28-character marker: drive, reduced effects, entry code, slot. So
  // \1\0039 is byte 1, byte 3 and the character 9.
  const Case cases[] = {
      // a part program: a zero byte for the current directory
      {"part program", raw("[Vonk Software identificatie\0\1\0039"), ""},
      // the start and court-and-escape programs: a blank there
      {"start program", raw("[Vonk Software identificatie \1\0039"), ""},
      {"drive C", raw("[Vonk Software identificatieC\1\0039"), "C:\\"},
  };
  for (const auto& c : cases) {
    TextScreen t;
    t.locate(10, 1);
    t.color(0);
    t.print(c.line);
    auto h = readHandOverLine(t);
    // Stops the test here when no line was found, since the checks below dereference h.
    ASSERT_TRUE(h) << c.writer;
    EXPECT_EQ(drivePathFor(h->drive), c.drivePath) << c.writer;
    EXPECT_EQ(h->reducedEffects, 1) << c.writer;
    EXPECT_EQ(h->entryCode, 3) << c.writer;
    EXPECT_EQ(h->loadSlot, '9') << c.writer;
  }
}

TEST(HandOverLine, TheLowestMarkedRowWinsAndOtherWordsAreNoLine) {
  TextScreen t;
  t.locate(3, 1);
  t.print(handOverLineText('\0', 0, 1, "0"));
  t.locate(10, 1);
  t.print(handOverLineText('D', 0, 2, "3"));
  auto h = readHandOverLine(t);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->drive, 'D');
  EXPECT_EQ(h->entryCode, 2);
  EXPECT_EQ(h->loadSlot, '3');

  t.locate(20, 1);
  t.print("[Vonk Software identificati");  // one letter short of the marker, and the lowest
  // Row 20 hides the whole line still standing on row 10: the reader does not go back up to an
  // older row.
  EXPECT_FALSE(readHandOverLine(t));
  EXPECT_FALSE(readHandOverLine(TextScreen{}));
}

TEST(HandOverLine, WrittenBytes) {
  EXPECT_EQ(handOverLineText('\0', 0, 3, "9"), raw("[Vonk Software identificatie\0\0\0039"));
  // The octal escape needs all its three digits: \0020 is byte 2 and the character 0, while \20
  // would be the single byte 16.
  EXPECT_EQ(handOverLineText('C', 1, 2, "0"), raw("[Vonk Software identificatieC\1\0020"));
}

TEST(MemoryProbeLine, TheLastBracketRowIsReadTrimmed) {
  TextScreen t;
  // With no bracket row the result is 80 blanks, not an empty string.
  EXPECT_EQ(readMemoryProbeLine(t), std::string(80, ' '));
  t.locate(4, 1);
  t.print("]  other words ]Vonk Soft: memop  ");
  // Only the bracket that opens the row is dropped; the second one is part of the text.
  EXPECT_EQ(readMemoryProbeLine(t), "other words ]Vonk Soft: memop");
  EXPECT_NE(readMemoryProbeLine(t).find(kMemoryProbeWords), std::string::npos);
}

TEST(Tokens, AWordByte255AndDollar) {
  EXPECT_EQ(kMemoryProbeToken, raw("MEMOP\xff$"));
  EXPECT_EQ(kLaunchToken, raw("START\xff$"));
}

TEST(BlasterPort, FromTheThreeCharactersAfterA) {
  // The characters count as a number first and its digits as hex after that: 1E2 is 100, so the
  // port is 0x100, not 0x1E2. A zero, a negative number or a missing A gives 0x220.
  const std::pair<const char*, int> cases[] = {
      {"A240 I5 D1", 0x240}, {"I5 D1 A220", 0x220}, {"", 0x220},
      {"A0", 0x220},         {"I5 D1", 0x220},      {"A22 I5", 0x22},
      {"A1E2", 0x100},       {"A5D9 I5", 0x220},    {"A-12", 0x220},
  };
  for (auto [text, port] : cases) EXPECT_EQ(blasterPort(text), port) << text;
}

TEST(Settings, FiftyThreeBytesWithNamesPadded) {
  Settings s;
  s.effectsOn = 1;
  s.musicOn = 10;
  s.speechOn = 0;
  s.slotNames[1] = "Piet";
  std::string b = s.bytes();
  ASSERT_EQ(b.size(), kSettingsFileSize);
  // Three option bytes come first (\n is the 10 of musicOn), then names of ten bytes, so name i
  // starts at 3 + 10 * i.
  EXPECT_EQ(b.substr(0, 3), raw("\1\n\0"));
  EXPECT_EQ(b.substr(3, 10), "Leeg      ");
  EXPECT_EQ(b.substr(13, 10), "Piet      ");
}

TEST(MouseCursorShape, TheCrossWithItsHotSpot) {
  const auto& s = kMouseCursorShape;
  EXPECT_EQ(s[0], 8);
  EXPECT_EQ(s[1], 12);
  // The two hot spot bytes come before the rows of 16, so row 12 starts at 2 + 12 * 16 = 194.
  auto px = [&](int row, int col) { return s[static_cast<size_t>(2 + row * 16 + col)]; };
  int drawn = 0;
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 16; ++col) {
      // 255 marks a pixel that is not drawn.
      if (px(row, col) == 255) continue;
      ++drawn;
      EXPECT_TRUE(row >= 5 && row <= 19) << row;
    }
  // 4 single dots, 8 rows of 3, 2 rows of 8, and row 12's 13.
  EXPECT_EQ(drawn, 4 + 24 + 16 + 13);
  // The 240 at column 8, between two undrawn pixels, is the dot under the hot spot (8, 12). The
  // single dots checked below mirror each other around this row: 6 with 18, 9 with 15.
  const uint8_t row12[16] = {255, 248, 233, 228, 229, 240, 248, 255, 240, 255, 248, 240, 229, 228, 233, 248};
  for (int col = 0; col < 16; ++col) EXPECT_EQ(px(12, col), row12[col]) << col;
  EXPECT_EQ(px(6, 8), 233);
  EXPECT_EQ(px(9, 8), 240);
  EXPECT_EQ(px(15, 8), 240);
  EXPECT_EQ(px(18, 8), 233);
}

TEST(Film, CounterNameAndText) {
  // The counter stays in the directory of the settings file.
  EXPECT_EQ(filmCounterName("Q9.INI"), "Q9.FLM");
  EXPECT_EQ(filmCounterName("C:\\Q9.INI"), "C:\\Q9.FLM");
  EXPECT_EQ(filmCounterText(57), " 57");
  EXPECT_EQ(filmCounterText(0), " 0");
  EXPECT_EQ(paletteBankOffset(kGamePaletteNumber), 1536);
}

TEST(BasicConversions, ValStrAndRounding) {
  // Reading stops at the first character that does not fit the number, so "57\r" is 57 and a text
  // without a leading number is 0.
  const std::pair<const char*, double> vals[] = {
      {"1.5", 1.5}, {" 2", 2}, {"57\r", 57}, {"GA NAAR DEUR", 0}, {"3 ", 3}, {"-4", -4}, {"&H220", 544}, {"", 0},
  };
  for (auto [text, v] : vals) EXPECT_DOUBLE_EQ(basicVal(text), v) << text;
  EXPECT_EQ(basicStr(5), " 5");
  EXPECT_EQ(basicStr(-5), "-5");
  // A half goes to the even neighbour, so 2.5 goes down and 3.5 up.
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(0.5), 0);
}

// The chance sequence starts the same at every program start.
class ChanceProgram : public GameProgram {
 protected:
  // Empty because the test draws directly, without a run or a machine.
  void main() override {}
};

TEST(RandomBetween, TheSameSequenceFromEveryStart) {
  ChanceProgram a, b;
  EXPECT_EQ(a.randomBetween(0, 1000), 706);
  EXPECT_EQ(b.randomBetween(0, 1000), 706);
  // The draws after it follow x := (x * 1140671485 + 12820163) mod 2^24 from x 327680, whose
  // r = x / 2^24 is scaled to the range and rounded down.
  uint64_t x = 327680;
  auto next = [&](int low, int high) {
    // The product stays below 2^55, so 64 bits hold it before the modulo.
    x = (x * 1140671485u + 12820163u) % 16777216u;
    // The floor matters below zero: for -3 to 3 an r of 0.1 gives -2.3, which becomes -3, where
    // the cast alone would give -2.
    return static_cast<int>(std::floor(static_cast<double>(x) / 16777216.0 * (high - low + 1) + low));
  };
  // Takes the model past the draw b has already made: x becomes 11837123, r is about 0.70555, and
  // r * 1001 is 706.2. Without this step the loop would compare draws one apart.
  EXPECT_EQ(next(0, 1000), 706);
  // The widest range gives x itself.
  const std::pair<int, int> ranges[] = {{0, 9}, {0, 1}, {1, 6}, {-3, 3}, {0, 1000}, {0, 10}, {0, 16777215}};
  for (int i = 0; i < 40; ++i) {
    auto [low, high] = ranges[i % std::size(ranges)];
    EXPECT_EQ(b.randomBetween(low, high), next(low, high)) << "draw " << i + 2;
  }
  // A range of one value scales r to less than 1, so the floor leaves 5 whatever is drawn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.randomBetween(5, 5), 5);
}

}  // namespace
}  // namespace q9::test
