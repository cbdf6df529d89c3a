// A new game from the start program's menu: the trial plays, then the prison program starts.
#include <gtest/gtest.h>

#include "q9_1rv/start_program.h"
#include "tests/programs/q9_2r/court_run.h"

namespace q9::test {
namespace {

TEST(Chain, ANewGameOfTheFirstEpisodePlaysTheTrialThenStartsThePrison) {
  CourtRun r;
  r.h.programs = ProgramRegistry();
  registerStartProgram(r.h.programs);
  registerCourtProgram(r.h.programs);
  r.h.programs.add("q9_6", [&r] { return std::make_unique<NextProgram>("q9_6", r.arrived); });
  r.settings(0, 0, 0);
  // Past the intro, then the menu's new game of the first episode.
  r.h.script("wait 3\nkey Space\nwait 8\nkey 1\nwait 1\nkey 1\n");
  r.h.config.idleSeconds = 5;
  r.h.run("q9_1", std::string("START") + '\xff' + '$');

  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"q9_1", "q9_2", "q9_6"}));
  EXPECT_EQ(r.said(), kTrialSubtitles);
  ASSERT_EQ(r.arrived.size(), 1u);
  ASSERT_TRUE(r.arrived[0].handOver.has_value());
  EXPECT_EQ(r.arrived[0].handOver->entryCode, 0);
  EXPECT_EQ(r.arrived[0].handOver->loadSlot, '0');
}

}  // namespace
}  // namespace q9::test
