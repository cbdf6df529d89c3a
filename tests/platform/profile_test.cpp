/*
 * Checks how a machine profile is read from comma-separated key=value text: the defaults, the
 * accepted forms and the refusals.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/profile.h"

namespace q9 {
namespace {

TEST(Profile, DefaultsToAFullMachine) {
  Profile p = Profile::parse("");
  EXPECT_EQ(p.cpu, 486);
  EXPECT_TRUE(p.vga && p.mouse && p.card && p.fmDriver);
  EXPECT_EQ(p.port, 0x220);
  EXPECT_EQ(p.irq, 5);
  EXPECT_EQ(p.memoryKiB, 600);
  EXPECT_FALSE(p.date.has_value());
}

TEST(Profile, ReadsEveryKey) {
  Profile p = Profile::parse(
      "cpu=386, vga=0,mouse=0,card=0,port=240,irq=7,fmdriver=0,memory=420,date=1995-07-11,time=23:59:58");
  EXPECT_EQ(p.cpu, 386);
  EXPECT_FALSE(p.vga || p.mouse || p.card || p.fmDriver);
  // The port is read as hexadecimal, so "240" means 0x240.
  EXPECT_EQ(p.port, 0x240);
  EXPECT_EQ(p.irq, 7);
  EXPECT_EQ(p.memoryKiB, 420);
  EXPECT_EQ(*p.date, (CalendarDate{1995, 7, 11}));
  // Seconds since midnight: 23 * 3600 + 59 * 60 + 58 = 86398.
  EXPECT_EQ(*p.timeOfDay, 86398);
}

// The shape alone is not enough: 30 February, hour 24 and 700 KiB are refused as well.
TEST(Profile, RefusesUnknownKeysAndBadValues) {
  for (const char* bad : {"speed=3", "cpu=586", "vga=yes", "port=xyz", "memory=-1", "memory=700",
                          "date=1995-02-30", "date=11-07-1995", "time=24:00:00", "time=-1:00:00",
                          "time=00:-1:00", "time=00:00:-1", "cpu"}) {
    EXPECT_THROW(Profile::parse(bad), ConfigError) << bad;
  }
}

}  // namespace
}  // namespace q9
