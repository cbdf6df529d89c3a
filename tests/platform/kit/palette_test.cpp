// The DAC: set at once, the fades with their factors and retrace pacing, the cross-fade.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/kit/kit.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

// A palette whose components differ, so every factor shows.
Palette rainbow() {
  Palette p;
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>((i * 7 + 63) % 64);
  p[0] = 63;
  return p;
}

class Fade : public ::testing::Test {
 protected:
  void SetUp() override {
    kit().setDacObserver([this] { snapshots.push_back(kit().dac()); });
    h.machine().waitRetrace();  // start on a frame boundary
  }
  GraphicsKit& kit() { return h.machine().kit(); }
  // Display frames since the start of the test.
  int framesSince(int64_t micros) {
    return static_cast<int>(std::lround((h.machine().clock().elapsedMicros() - micros) * 70.0 / 1e6));
  }
  test::Harness h;
  std::vector<Palette> snapshots;  // after each half write
};

TEST_F(Fade, FactorListsAndTwoRetracesAWrite) {
  struct Case {
    int step;
    int first, factorStep, last;  // factors first, first + factorStep, ... last; 256 is unscaled
  } cases[] = {
      {10, 10, 10, 250},   {-10, 246, -10, 6},   {20, 20, 20, 240},
      {-20, 236, -20, 16}, {128, 128, 128, 128}, {-128, 128, -128, 128},
  };
  const Palette pal = rainbow();
  for (const Case& c : cases) {
    std::vector<int> factors;
    for (int f = c.first; c.factorStep > 0 ? f <= c.last : f >= c.last; f += c.factorStep) factors.push_back(f);
    factors.push_back(c.step > 0 ? 256 : 0);
    snapshots.clear();
    Palette before;
    before.fill(33);
    kit().setPaletteFromString(before, 0, 255);
    snapshots.clear();
    const int64_t start = h.machine().clock().elapsedMicros();
    kit().setPaletteRange(pal, 0, 255, c.step);
    ASSERT_EQ(snapshots.size(), 2 * factors.size()) << "step " << c.step;
    EXPECT_EQ(framesSince(start), static_cast<int>(2 * factors.size())) << "step " << c.step;
    Palette previous = before;
    for (size_t k = 0; k < factors.size(); ++k) {
      Palette want;
      for (size_t i = 0; i < want.size(); ++i) want[i] = static_cast<uint8_t>(pal[i] * factors[k] / 256);
      // Half of the bytes in one retrace, the rest in the next.
      const Palette& half = snapshots[2 * k];
      EXPECT_TRUE(std::equal(half.begin(), half.begin() + 384, want.begin())) << c.step << " write " << k;
      EXPECT_TRUE(std::equal(half.begin() + 384, half.end(), previous.begin() + 384)) << c.step << " write " << k;
      EXPECT_EQ(snapshots[2 * k + 1], want) << "step " << c.step << " factor " << factors[k];
      previous = want;
    }
  }
}

TEST_F(Fade, AFullComponentAtTheFirstFactorOf10Gives2) {
  Palette pal{};
  pal[0] = 63;
  kit().setPaletteRange(pal, 0, 0, 10);
  EXPECT_EQ(snapshots.at(1)[0], 2);
  EXPECT_EQ(kit().dac()[0], 63);
}

TEST_F(Fade, RefusedStepsAndRangesDoNothingAndTakeNoTime) {
  const Palette pal = rainbow();
  struct Case {
    int first, last, step;
  } cases[] = {{0, 255, 0}, {0, 255, 129}, {0, 255, -129}, {5, 4, 10}, {-1, 10, 10}, {0, 256, -10}};
  for (const Case& c : cases) {
    const int64_t start = h.machine().clock().elapsedMicros();
    kit().setPaletteRange(pal, c.first, c.last, c.step);
    kit().crossFadePalette(pal, pal, c.first, c.last, c.step == 10 ? 10 : 0);
    EXPECT_TRUE(snapshots.empty()) << c.first << ".." << c.last << " step " << c.step;
    EXPECT_EQ(h.machine().clock().elapsedMicros(), start);
  }
}

TEST_F(Fade, ASubRangeWritesOnlyItsEntriesEvenAsOddHalves) {
  Palette pal;
  pal.fill(40);
  Palette start;
  start.fill(1);
  kit().setPaletteFromString(start, 0, 255);
  snapshots.clear();
  kit().setPaletteRange(pal, 7, 7, 128);
  ASSERT_EQ(snapshots.size(), 4u);
  // Entry 7 is 3 bytes: two in the first retrace, one in the second.
  EXPECT_EQ(snapshots[0][21], 20);
  EXPECT_EQ(snapshots[0][22], 20);
  EXPECT_EQ(snapshots[0][23], 1);
  EXPECT_EQ(snapshots[1][23], 20);
  for (size_t i = 0; i < 768; ++i) {
    if (i < 21 || i > 23) {
      EXPECT_EQ(kit().dac()[i], 1) << i;
    }
  }
  EXPECT_EQ(kit().dac()[22], 40);
}

TEST_F(Fade, SetPaletteFromStringIsAtOnceAndOnlyTheRange) {
  const Palette pal = rainbow();
  const int64_t start = h.machine().clock().elapsedMicros();
  kit().setPaletteFromString(pal, 1, 255);
  EXPECT_EQ(h.machine().clock().elapsedMicros(), start);
  EXPECT_EQ(kit().dac()[0], 0);
  EXPECT_TRUE(std::equal(pal.begin() + 3, pal.end(), kit().dac().begin() + 3));
}

TEST_F(Fade, CrossFadeRoundsDownAndEndsExactlyOnTo) {
  Palette from{}, to{};
  from[0] = 0, to[0] = 63;   // a negative difference
  from[1] = 63, to[1] = 0;
  from[2] = 10, to[2] = 11;
  const int64_t start = h.machine().clock().elapsedMicros();
  kit().crossFadePalette(from, to, 0, 255, 10);
  // f = 256, 246, ..., 6 and then 0: 27 writes, two retraces each.
  ASSERT_EQ(snapshots.size(), 54u);
  EXPECT_EQ(framesSince(start), 54);
  EXPECT_EQ(snapshots[1][0], 0);
  EXPECT_EQ(snapshots[1][1], 63);
  EXPECT_EQ(snapshots[3][0], 2);   // 63 + floor(246 x -63 / 256) = 63 - 61
  EXPECT_EQ(snapshots[3][1], 60);  // floor(246 x 63 / 256)
  EXPECT_EQ(snapshots[3][2], 10);  // 11 + floor(-246 / 256)
  EXPECT_EQ(snapshots[51][2], 10);  // f = 6 still rounds down
  EXPECT_EQ(kit().dac(), to);
}

}  // namespace
}  // namespace q9
