// A player who clicks and types at random from a new game on: a bounded number of events from a
// fixed seed, and the run ends as idle or by the player's own quit, never in a hang or a crash.
// (A click while the game waits for a key, in the name editor of a save, waits until the run
// ends as idle: the script's events come one after the other.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "tests/support/harness.h"

namespace q9::test {
namespace {

namespace fs = std::filesystem;

std::string randomScript(uint32_t seed, int events) {
  std::mt19937 random(seed);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  static const char* const kKeys[] = {"Esc", "Enter", "Backspace", "1", "2", "3", "4", "5", "6", "8",
                                      "j", "n", "J", "N", "a", "Space", "F1", "Left"};
  // Past the intro, then a new game of the first episode: the trial, then the prison.
  std::string script = "wait 1\nkey Esc\nwait 1\nkey 1\nwait 0.5\nkey 1\nwait 0.5\n";
  for (int i = 0; i < events; ++i) {
    const int kind = below(10);
    if (kind < 6) {
      // Mostly the scene and the panel, where the commands are.
      script += "click " + std::to_string(below(320)) + " " + std::to_string(below(200)) + "\n";
    } else if (kind < 8) {
      // A player does not wait for the program to take a key: it may be reading the mouse.
      script += std::string("press ") + kKeys[below(static_cast<int>(std::size(kKeys)))] + "\n";
    } else if (kind < 9) {
      script += "rclick " + std::to_string(below(320)) + " " + std::to_string(below(200)) + "\n";
    } else {
      script += "wait " + std::to_string(below(30) / 10.0) + "\n";
    }
    script += "wait 0.05\n";
  }
  return script;
}

TEST(RandomPlayer, EveryRunEndsAsIdleOrByTheQuit) {
  const char* data = std::getenv("Q9_TEST_DATA");
  if (!data || !fs::exists(fs::path(data) / "q9_4.dat")) GTEST_SKIP() << "no data set";
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Harness h;
    h.config.idleSeconds = 5;
    registerGamePrograms(h.programs);
    for (const auto& e : fs::directory_iterator(data))
      if (e.is_regular_file() && e.path().filename() != "speelflm.dat")
        fs::copy_file(e.path(), h.config.currentDirectory / e.path().filename());
    h.script(randomScript(seed, 300));
    const int status = h.run("q9_1", std::string("START") + '\xff' + '$');
    const auto reason = h.field("end", "reason");
    ASSERT_EQ(reason.size(), 1u);
    const auto detail = h.field("end", "detail");
    // Every program the game starts is there (the compound's outside program included, whose
    // game goes on to the ship): no way through ends at a missing program.
    EXPECT_TRUE(reason[0] == "idle" || (reason[0] == "exit" && detail[0] == "0")) << reason[0] << ": " << detail[0];
    EXPECT_EQ(status, exit_status::kEnded);
  }
}

}  // namespace
}  // namespace q9::test
