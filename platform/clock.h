#pragma once
// The machine's clock: the BIOS tick count behind DOS's time of day, the date, and the 70 Hz
// vertical retrace of the VGA.
//
// Two kinds: the real clock follows the host's steady clock; the virtual clock moves only when
// the machine advances it (a fixed step per poll, to the next frame per retrace wait), so a run
// on it is deterministic.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/profile.h"

namespace q9 {

class Clock {
 public:
  enum class Kind { Real, Virtual };

  // BIOS timer: 1193180 / 65536 ticks a second, 0x1800B0 ticks a day.
  static constexpr int64_t kPitHz = 1193180;
  static constexpr int64_t kTicksPerDay = 0x1800B0;
  static constexpr int kRetraceHz = 70;
  // How far the virtual clock moves on each poll of time or input.
  static constexpr int64_t kPollStepMicros = 1000;
  // Where the virtual clock starts when the machine's profile gives no date or time: always the
  // same moment, so that two runs of one script give the same log (a wait on the time of day
  // ends at a tick, and where the first tick falls depends on the time the run began).
  static constexpr int kVirtualStartSecondsOfDay = 10 * 3600;
  static constexpr CalendarDate kVirtualStartDate{1994, 3, 15};
  // Data that would hold the game longer than this (a wait of the film, a voice the game waits
  // for, a pause in a tune) is broken: nothing the game plays comes anywhere near it, and a run
  // must not hang on a damaged file for days.
  static constexpr double kLongestDataWait = 3600;

  Clock(Kind kind, int startSecondsOfDay, CalendarDate startDate);

  Kind kind() const { return kind_; }

  // Seconds since the machine started (monotonic; virtual or real).
  double elapsed() const { return static_cast<double>(elapsedMicros()) / 1e6; }
  int64_t elapsedMicros() const;

  // Virtual clock only: move time on. The real clock ignores both.
  void advanceMicros(int64_t micros);
  void poll() { advanceMicros(kPollStepMicros); }
  // Moves to the start of the next display frame (virtual); the real clock waits for it.
  void waitRetrace();
  // Virtual: the instant of the next frame start; used by the backend to pace presentation.
  int64_t nextRetraceMicros() const;

  // BIOS ticks since the machine started (monotonic), and the moment, in microseconds since the
  // start, at which tick `index` of them begins: the time of day changes only there.
  int64_t tickIndex() const;
  static int64_t microsOfTick(int64_t index);

  // BIOS ticks since midnight now.
  uint32_t ticks() const;
  // DOS's time of day: seconds since midnight, to the hundredth, moving a tick at a time.
  double timeOfDay() const;
  // The date as MM-DD-YYYY; it turns over at midnight.
  std::string dateString() const;
  CalendarDate date() const;

 private:
  int64_t totalTicks() const;  // ticks since the start day's midnight

  Kind kind_;
  int64_t virtualMicros_ = 0;
  std::chrono::steady_clock::time_point realStart_;
  int64_t startTicks_;  // ticks since midnight at machine start
  CalendarDate startDate_;
};

}  // namespace q9
