/*
 * Turns one count of elapsed microseconds, measured from the host's steady clock or advanced by
 * hand, into retrace frames, BIOS ticks, time of day and date. Nothing derived is stored: time of
 * day and date both come from totalTicks(), so they turn over at the same tick.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <thread>

namespace q9 {
namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table directly.
int daysIn(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[m - 1] + (m == 2 && isLeap(y) ? 1 : 0);
}

}  // namespace

Clock::Clock(Kind kind, int startSecondsOfDay, CalendarDate startDate)
    : kind_(kind),
      realStart_(std::chrono::steady_clock::now()),
      startTicks_(static_cast<int64_t>(startSecondsOfDay) * kPitHz / 65536),
      startDate_(startDate) {}

int64_t Clock::elapsedMicros() const {
  if (kind_ == Kind::Virtual) return virtualMicros_;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               realStart_)
      .count();
}

// Zero and negative steps are dropped, so virtual time never runs backwards.
void Clock::advanceMicros(int64_t micros) {
  if (kind_ == Kind::Virtual && micros > 0) virtualMicros_ += micros;
}

// The result is always later than now. At 0 it gives 14286; rounded down, 14285 would still count
// as frame 0, and a virtual wait would stay there forever.
int64_t Clock::nextRetraceMicros() const {
  int64_t now = elapsedMicros();
  int64_t frame = now * kRetraceHz / 1000000 + 1;
  // ceil(frame * 1e6 / 70): the first microsecond of the next frame
  return (frame * 1000000 + kRetraceHz - 1) / kRetraceHz;
}

void Clock::waitRetrace() {
  int64_t next = nextRetraceMicros();
  if (kind_ == Kind::Virtual) {
    virtualMicros_ = next;
    return;
  }
  int64_t now = elapsedMicros();
  if (next > now) std::this_thread::sleep_for(std::chrono::microseconds(next - now));
}

int64_t Clock::tickIndex() const { return elapsedMicros() * kPitHz / 65536 / 1000000; }

// Rounding up makes this the inverse of tickIndex(): tick 1 begins at 54926, while at 54925
// tickIndex() still gives 0.
int64_t Clock::microsOfTick(int64_t index) {
  // The first microsecond at which elapsed * kPitHz / 65536e6 reaches `index`.
  const int64_t perTickNumerator = index * 65536 * 1000000;
  return (perTickNumerator + kPitHz - 1) / kPitHz;
}

int64_t Clock::totalTicks() const { return startTicks_ + tickIndex(); }

uint32_t Clock::ticks() const { return static_cast<uint32_t>(totalTicks() % kTicksPerDay); }

double Clock::timeOfDay() const {
  // DOS works the hundredths out from the tick count; so do we, then round down to them.
  int64_t t = ticks();
  int64_t hundredths = t * 65536 * 100 / kPitHz;
  return static_cast<double>(hundredths) / 100.0;
}

// Walks on from the start date one day per midnight passed, carrying into month and year.
CalendarDate Clock::date() const {
  CalendarDate d = startDate_;
  int64_t days = totalTicks() / kTicksPerDay;
  for (int64_t i = 0; i < days; ++i) {
    if (++d.day > daysIn(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  }
  return d;
}

std::string Clock::dateString() const {
  CalendarDate d = date();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
  return buf;
}

}  // namespace q9
