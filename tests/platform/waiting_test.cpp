// How long the machine lets the host sleep at each poll: nothing while a program does more than
// look again at what it looked at, until the next thing it waits for while it only looks.
#include <gtest/gtest.h>

#include "platform/kit/kit.h"
#include "platform/sound/audio_out.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

// A backend that notes what each poll allowed.
class NotingBackend final : public Backend {
 public:
  explicit NotingBackend(std::vector<int64_t>& sleeps) : sleeps_(sleeps) {}
  void breathe(Machine&, bool, int64_t sleepMicros) override { sleeps_.push_back(sleepMicros); }
  void retrace(Machine&) override {}
  void finish(Machine&) override {}
  bool windowed() const override { return false; }
  std::unique_ptr<AudioDevice> openAudio(int, AudioRing&) override { return nullptr; }

 private:
  std::vector<int64_t>& sleeps_;
};

class Waiting : public ::testing::Test {
 protected:
  Waiting() {
    h.config.scripted = false;
    h.config.backend = [this] { return std::make_unique<NotingBackend>(sleeps); };
  }
  // What the polls made by `step` allowed.
  std::vector<int64_t> during(const std::function<void()>& step) {
    sleeps.clear();
    step();
    return sleeps;
  }
  Machine& m() { return h.machine(); }
  // Microseconds from now to the next tick of the time of day.
  int64_t untilNextTick() { return Clock::microsOfTick(m().clock().tickIndex() + 1) - m().clock().elapsedMicros(); }

  test::Harness h;
  std::vector<int64_t> sleeps;
};

TEST_F(Waiting, EmptyingTheKeyboardBufferNeverSleepsWaitingForAKeyDoes) {
  using V = std::vector<int64_t>;
  m().keyboard().push(Key{'a', 0});
  m().keyboard().push(Key{'b', 0});
  // Two keys taken and the empty buffer found: the program is not waiting.
  EXPECT_EQ(during([&] { while (!m().inkey().empty()) {} }), (V{0, 0, 0}));
  // Looking again and again: without a sound card, a script or a clock to watch, nothing but a
  // host event can change what it finds.
  EXPECT_EQ(during([&] { m().inkey(); m().inkey(); }), (V{-1, -1}));
  int x, y, b;
  EXPECT_EQ(during([&] { m().kit().mouseStatus(x, y, b); m().kit().mouseStatus(x, y, b); }), (V{0, -1}));
  // A drawing between two looks is something happening.
  EXPECT_EQ(during([&] { m().kit().fillScreen(3); m().inkey(); }), (V{0}));
  // The mouse moves while the program waits: the read that finds it moved was still a wait, and
  // the one after it is a first one again.
  EXPECT_EQ(during([&] { m().kit().mouseStatus(x, y, b); m().kit().mouseStatus(x, y, b); }), (V{0, -1}));
  m().mouseDevice().x += 5;
  EXPECT_EQ(during([&] { for (int i = 0; i < 3; ++i) m().kit().mouseStatus(x, y, b); }), (V{-1, 0, -1}));
}

TEST_F(Waiting, AProgramThatWatchesTheClockSleepsToItsNextTick) {
  // The first two reads in a tick do not sleep: one finds the new time of day, the next is the
  // program's first look since.
  EXPECT_EQ(during([&] { m().timer(); m().timer(); }), (std::vector<int64_t>{0, 0}));
  // The time of day read again in the same tick: it cannot change before the next one.
  const int64_t next = untilNextTick();
  const auto clock = during([&] { m().timer(); });
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_GT(clock[0], 0);
  EXPECT_LE(clock[0], next);
  // A loop that reads the mouse and the clock, as the laboratory's lights do: the mouse's look
  // is bounded by the clock's next tick too.
  int x, y, b;
  const auto loop = during([&] {
    m().kit().mouseStatus(x, y, b);
    m().timer();
    m().kit().mouseStatus(x, y, b);
  });
  ASSERT_EQ(loop.size(), 3u);
  EXPECT_EQ(loop[0], 0);
  EXPECT_GT(loop[2], 0);
  EXPECT_LE(loop[2], 55000);
  // The first read in the next tick does not sleep: the program has a new time of day to see.
  m().clock().advanceMicros(untilNextTick());
  EXPECT_EQ(during([&] { m().timer(); }), (std::vector<int64_t>{0}));
  // Without a clock to watch, the mouse's looks are bounded by nothing.
  EXPECT_EQ(during([&] { m().kit().mouseStatus(x, y, b); m().kit().mouseStatus(x, y, b); }), (std::vector<int64_t>{0, -1}));
}

TEST_F(Waiting, AScriptBoundsTheSleepByItsNextStepAndItsIdleEnd) {
  h.config.scripted = true;
  h.config.idleSeconds = 3;
  h.script("wait 2\nkey x\n");
  m().inkey();
  const auto waiting = during([&] { m().inkey(); });
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_GT(waiting[0], 1900000);
  EXPECT_LE(waiting[0], 2000000);
  int x, y, b;
  while (m().keyboard().empty()) m().kit().mouseStatus(x, y, b);
  // The key is on its way, not yet taken: the script moves on with the program's next reads.
  const auto key = during([&] { m().kit().mouseStatus(x, y, b); m().kit().mouseStatus(x, y, b); });
  ASSERT_EQ(key.size(), 2u);
  EXPECT_GT(key.back(), 0);
  EXPECT_LE(key.back(), 5000);
  // Used up: the run ends at its idle time.
  while (!m().inkey().empty() || m().keyboard().size() != 0) {}
  const auto idle = during([&] { m().inkey(); m().inkey(); });
  EXPECT_GT(idle.back(), 2500000);
  EXPECT_LE(idle.back(), 3000000);
}

}  // namespace
}  // namespace q9
