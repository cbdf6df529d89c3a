// The code lock as both programs show it, one row a program and a case: leaving the close-up
// says the three put-back lines only when something of the lock is disturbed, and each program
// then does with the hero and the lock what is its own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/programs/kap2_a/base_run.h"
#include "tests/programs/q9_5/lock_run.h"

namespace q9::test {
namespace {

enum class LockProgramOf { Prison, Base };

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
