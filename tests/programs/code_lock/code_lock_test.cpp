// The code lock as both programs show it, one row a program and a case: the counter's range,
// the lines centred over the close-up, and leaving the close-up, which says the three put-back
// lines only when something of the lock is disturbed, and each program then does with the hero
// and the lock what is its own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/programs/kap2_a/base_run.h"
#include "tests/programs/q9_5/lock_run.h"

namespace q9::test {
namespace {

enum class LockProgramOf { Prison, Base };

// ---- the counter: a step that would leave 0 to 9999 is refused whole ----

// What a step of the counter did: the lines said, the number of the lock in view, whether the
// program's other numbers stayed as they were, what the counter's log shows, the sentence after.
struct CounterOutcome {
  Lines said;
  int number;
  bool othersKept;
  Lines values, rooms;
  std::string sentence;
  int leaveScene;
};

// The prison's five counters, one a lock close-up; every one but the lock's own at the code.
CounterOutcome prisonCounter(int room, int start, const char* sentence) {
  LockRun r;
  DoorLock& lock = r.bench(room);
  const size_t k = static_cast<size_t>(room - 2);
  lock.lockCounters[k] = start;
  const auto before = lock.lockCounters;
  CounterOutcome o{texts(r.command(sentence)), lock.lockCounters[k], true, r.field("counter", "value"),
                   r.field("counter", "room"), lock.sentence, lock.leaveScene};
  for (size_t i = 0; i < before.size(); ++i)
    if (i != k && lock.lockCounters[i] != before[i]) o.othersKept = false;
  return o;
}

// The base's two numbers, the left lock's and the right lock's.
CounterOutcome baseCounter(int room, int start, const char* sentence) {
  BaseRun r;
  Base& b = r.bench(room);
  int& number = room == scene::kBaseLeftLock ? b.leftLockNumber : b.rightLockNumber;
  const int& other = room == scene::kBaseLeftLock ? b.rightLockNumber : b.leftLockNumber;
  number = start;
  const int otherBefore = other;
  Lines said = texts(r.command(sentence));
  return {said, number, other == otherBefore, r.field("counter", "value"), r.field("counter", "room"), b.sentence,
          b.leaveScene};
}

struct CounterCase {
  const char* name;
  CounterOutcome (*program)(int room, int start, const char* sentence);
  int room, start;
  const char* sentence;
  int after;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class CounterRange : public testing::TestWithParam<CounterCase> {};

// Nothing is said, only the lock in view changes, its display shows the number once as it now
// stands, and the sentence goes back to the start.
TEST_P(CounterRange, AStepThatWouldLeaveTheRangeIsRefusedWhole) {
  const CounterCase& c = GetParam();
  const CounterOutcome o = c.program(c.room, c.start, c.sentence);
  EXPECT_EQ(o.said, Lines{});
  EXPECT_EQ(o.number, c.after);
  EXPECT_TRUE(o.othersKept);
  EXPECT_EQ(o.values, Lines{std::to_string(c.after)});
  EXPECT_EQ(o.rooms, Lines{std::to_string(c.room)});
  EXPECT_EQ(o.sentence, "GA NAAR ");
  EXPECT_EQ(o.leaveScene, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, CounterRange,
    testing::Values(
        CounterCase{"PrisonNotAbove9999", prisonCounter, 3, 9999, "DUW EEN HOGER", 9999},
        CounterCase{"PrisonNotBelow0", prisonCounter, 3, 0, "DUW EEN LAGER", 0},
        CounterCase{"PrisonAThousandUpFrom9500NotStoppedAt9999", prisonCounter, 4, 9500, "DUW DUIZEND HOGER", 9500},
        CounterCase{"PrisonAThousandDownFrom500", prisonCounter, 4, 500, "DUW DUIZEND LAGER", 500},
        CounterCase{"PrisonAThousandUpTo9999", prisonCounter, 5, 8999, "DUW DUIZEND HOGER", 9999},
        CounterCase{"PrisonAThousandDownTo0ByAClick", prisonCounter, 5, 1000, "GA NAAR DUIZEND LAGER", 0},
        CounterCase{"PrisonAHundredUpAtOnce", prisonCounter, 6, 4385, "GEBRUIK HONDERD HOGER MET ", 4485},
        CounterCase{"PrisonTenDownByAClick", prisonCounter, 6, 4385, "GA NAAR TIEN LAGER", 4375},
        CounterCase{"PrisonTenUpOverAHundred", prisonCounter, 6, 99, "DUW TIEN HOGER", 109},
        CounterCase{"PrisonTenDownFrom5", prisonCounter, 6, 5, "DUW TIEN LAGER", 5},
        CounterCase{"BaseNotBelow0", baseCounter, scene::kBaseLeftLock, 0, "DUW EEN LAGER", 0},
        CounterCase{"BaseAThousandUpFrom9500", baseCounter, scene::kBaseRightLock, 9500, "DUW DUIZEND HOGER", 9500}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the lines: centred over the close-up at y 35, whatever the hero's x ----

struct SpeechCase {
  const char* name;
  // Says `line` with the hero at `heroX` in `room` over a picture whose every point is
  // colourAt's; gives the hero's x afterwards, the box saved under the line, what the log
  // says of the speaker, and whether the picture was whole again.
  int (*say)(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased);
  int room;
  const char* line;
  int heroX;
  int heroXAfter;  // the prison puts him under the line, the base leaves him where he was
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

int colourAt(int x, int y) { return 1 + (x + 13 * y) % 250; }

// A picture in which every point differs from its neighbours, so that the box saved under the
// line tells where the line stood.
void paintDistinct(GraphicsKit& k) {
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 320; ++x) k.setPixel(x, y, colourAt(x, y));
}

bool pictureDistinct(GraphicsKit& k) {
  SpriteBlock now;
  k.getBlock(0, 0, 319, 124, now);
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 320; ++x)
      if (now.pixels[static_cast<size_t>(y * 320 + x)] != colourAt(x, y)) return false;
  return true;
}

// The prison's hero speaks offscreen from the lock.
int prisonSays(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased) {
  LockRun r;
  DoorLock& lock = r.bench(room);
  lock.kit().setGraphicsMode();
  paintDistinct(lock.kit());
  lock.playerX = heroX;
  lock.playerSayOffscreen(line);
  EXPECT_EQ(lock.playerY, 50);
  box = lock.textBackgrounds[1];
  who = r.field("say", "who");
  erased = pictureDistinct(lock.kit());
  return lock.playerX;
}

// The base's hero answers a look at the relay.
int baseSays(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased) {
  BaseRun r;
  Base& b = r.bench(room);
  paintDistinct(b.kit());
  b.playerX = heroX;
  EXPECT_EQ(texts(r.command("BEKIJK RELAIS")), Lines{line});
  box = b.textBackgrounds[1];
  who = r.field("say", "who");
  erased = pictureDistinct(b.kit());
  return b.playerX;
}

class CentredLines : public testing::TestWithParam<SpeechCase> {};

TEST_P(CentredLines, EveryLineStandsCentredOverTheTopOfTheCloseUp) {
  const SpeechCase& c = GetParam();
  SpriteBlock box;
  Lines who;
  bool erased = false;
  EXPECT_EQ(c.say(c.room, c.heroX, c.line, box, who, erased), c.heroXAfter);
  const int length = static_cast<int>(std::string(c.line).size());
  ASSERT_EQ(box.width, 8 * length + 3);
  ASSERT_EQ(box.height, 17);
  const int left = 160 - 4 * length - 1, top = 35 - 1;
  EXPECT_EQ(box.pixels[0], colourAt(left, top));
  EXPECT_EQ(box.pixels.back(), colourAt(left + box.width - 1, top + box.height - 1));
  EXPECT_TRUE(erased);
  EXPECT_EQ(who, Lines{"offscreen"});
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, CentredLines,
    testing::Values(SpeechCase{"PrisonRightDoor", prisonSays, 6, "Ik krijg ze niet open!", 201, 160},
                    SpeechCase{"BaseComputerScreen", baseSays, scene::kComputerScreen, "Weer hetzelfde ding zeker?", 240, 240},
                    SpeechCase{"BaseLeftLock", baseSays, scene::kBaseLeftLock, "Weer hetzelfde ding zeker?", 240, 240},
                    SpeechCase{"BaseRightLock", baseSays, scene::kBaseRightLock, "Weer hetzelfde ding zeker?", 240, 240}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- leaving the close-up ----

struct LeavingCase {
  const char* name;
  LockProgramOf program;
  int CodeLockProgram::*flag;  // what was disturbed, if anything
  const char* sentence;        // the way out
  bool says;                   // the three put-back lines
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingALock : public testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingALock, TheThreeLinesOnlyWhenSomethingOfItIsDisturbed) {
  const LeavingCase& c = GetParam();
  const bool relayTakenEarlier = c.flag == &CodeLockProgram::relayTaken;
  if (c.program == LockProgramOf::Prison) {
    LockRun r;
    DoorLock& lock = r.bench(scene::kBackRoomLock);
    if (c.flag) lock.*c.flag = 1;
    EXPECT_EQ(texts(r.command(c.sentence)), c.says ? kPutBackLines : Lines{});
    EXPECT_EQ(lock.leaveScene, 1);
    EXPECT_EQ(lock.playerX, 2);  // out of the back room's doorway
  } else {
    BaseRun r;
    Base& b = r.bench(scene::kBaseRightLock);
    b.playerX = 240;
    if (c.flag) b.*c.flag = 1;
    if (relayTakenEarlier) b.addItem("RELAIS");
    EXPECT_EQ(texts(r.command(c.sentence)), c.says ? kPutBackLines : Lines{});
    EXPECT_EQ(b.lockDisturbed(), false);
    // The base never lets him keep a relay of its locks.
    EXPECT_EQ(b.relayTaken, 0);
    EXPECT_FALSE(b.carries("RELAIS"));
    EXPECT_EQ(b.sceneState, scene::kBaseCorridor);
    EXPECT_EQ(b.playerX, 240);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, LeavingALock,
    testing::Values(
        LeavingCase{"PrisonNothing", LockProgramOf::Prison, nullptr, "GA NAAR MUUR", false},
        LeavingCase{"PrisonRelayLoosened", LockProgramOf::Prison, &CodeLockProgram::relayLoosened, "GA NAAR MUUR", true},
        LeavingCase{"PrisonOneScrewOut", LockProgramOf::Prison, &CodeLockProgram::screwOutBottomLeft, "GA NAAR MUUR", true},
        LeavingCase{"PrisonCoverOpen", LockProgramOf::Prison, &CodeLockProgram::lockCoverOpen, "GA NAAR MUUR", true},
        LeavingCase{"PrisonOnlyTheRelayTakenEarlier", LockProgramOf::Prison, &CodeLockProgram::relayTaken, "GA NAAR MUUR", false},
        LeavingCase{"BaseNothing", LockProgramOf::Base, nullptr, "GA NAAR DEUR", false},
        LeavingCase{"BaseOneScrewOut", LockProgramOf::Base, &CodeLockProgram::screwOutBottomRight, "GA NAAR MUUR", true},
        LeavingCase{"BaseRelayLoosened", LockProgramOf::Base, &CodeLockProgram::relayLoosened, "GA NAAR DEUR", true},
        LeavingCase{"BaseCoverOpen", LockProgramOf::Base, &CodeLockProgram::lockCoverOpen, "GA NAAR MUUR", true},
        LeavingCase{"BaseRelayTakenAndTheLockPutBack", LockProgramOf::Base, &CodeLockProgram::relayTaken, "GA NAAR DEUR", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q9::test
