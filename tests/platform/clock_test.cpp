/*
 * Drives a virtual clock by hand and checks the time of day, the date and the wait for the next
 * frame against exact values.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace q9 {
namespace {

TEST(Clock, TimeOfDayMovesInTicks) {
  Clock c(Clock::Kind::Virtual, 0, {1994, 3, 15});
  EXPECT_EQ(c.timeOfDay(), 0.0);
  c.advanceMicros(54000);  // just short of one tick (54925 us)
  EXPECT_EQ(c.timeOfDay(), 0.0);
  c.advanceMicros(1000);
  EXPECT_EQ(c.ticks(), 1u);
  EXPECT_DOUBLE_EQ(c.timeOfDay(), 0.05);
  c.advanceMicros(54925);
  // Two ticks are 0.10985 s, cut and not rounded to hundredths.
  EXPECT_DOUBLE_EQ(c.timeOfDay(), 0.10);
}

TEST(Clock, WrapsAtMidnightAndTurnsTheDate) {
  Clock c(Clock::Kind::Virtual, 86399, {1994, 12, 31});
  EXPECT_EQ(c.dateString(), "12-31-1994");
  EXPECT_GT(c.timeOfDay(), 86398.9);
  // Starting one second before midnight, two seconds cross it and also turn the year.
  c.advanceMicros(2000000);
  EXPECT_LT(c.timeOfDay(), 2.0);
  EXPECT_EQ(c.dateString(), "01-01-1995");
}

TEST(Clock, RetraceWaitsAdvanceToTheNextFrame) {
  Clock c(Clock::Kind::Virtual, 0, {});
  for (int i = 0; i < 70; ++i) c.waitRetrace();
  EXPECT_EQ(c.elapsedMicros(), 1000000);
  c.advanceMicros(1);
  c.waitRetrace();
  // One microsecond into frame 71, the wait ends at 71/70 s, not a whole frame later.
  EXPECT_EQ(c.elapsedMicros(), 1014286);
}

}  // namespace
}  // namespace q9
