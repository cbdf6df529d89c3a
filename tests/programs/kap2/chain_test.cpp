// The second episode from the start program's menu: a new game reaches the teleport room, and
// the way through the ship's rooms to its computer screen hands the game to the base program.
#include "engine/save_slot.h"
#include "tests/programs/kap2/ship_run.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

TEST(SecondEpisode, ANewGameFromTheMenuStartsInTheTeleportRoom) {
  ShipRun r(false);
  ASSERT_TRUE(useGameProgram(r.h.programs, "q9_1")) << "the start program is not in the build";
  r.h.writeFile("Q9.INI", "");  // the start program makes its own
  // Past the intro, then the new game of the second episode.
  r.h.script(player({"wait 1", "key Esc", "wait 1", "key 1", "key 2"}));
  r.h.run("q9_1", std::string("START") + '\xff' + '$');
  EXPECT_EQ(r.field("start", "program"), (Lines{"q9_1", "KAP2"}));
  EXPECT_EQ(r.field("handover", "program"), Lines{"KAP2"});
  EXPECT_EQ(r.field("scene", "state"), Lines{"12"});
  EXPECT_EQ(r.field("teleport", "who"), Lines{"hero"});
  const Lines said = r.lines();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "osna: Welkom in de Q-9!");
  EXPECT_EQ(r.field("sentence", "text"), Lines{"PRAAT MET OSNA"});
  ASSERT_TRUE(r.last.has_value());
  EXPECT_EQ(r.last->itemCount, 8);
}

TEST(SecondEpisode, ThroughTheShipsRoomsToTheComputerScreenOfTheBaseProgram) {
  ShipRun r(false);  // the base program is not there
  r.h.script(player({
      "click 230 95",   // the console: to the control panel
      "click 300 60",   // off the panel's parts: back to the teleport room
      "click 160 60",   // the corridor: the computer room
      "click 180 60",   // the corridor back to the teleport
      "click 160 60",   // and to the computer room again
      "click 50 80",    // the computers: the ship's computer screen, the base's
  }));
  Ship& s = r.bench();
  s.playerX = 155;
  s.osnaState = 3;
  r.arriveWith(s);
  EXPECT_EQ(r.run(), 2);
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"GA NAAR TELEPORTBEDIENING", "GA NAAR BEDIENINGSPANEEL", "GA NAAR GANG",
                   "GA NAAR GANG NAAR TELEPORT", "GA NAAR GANG", "GA NAAR COMPUTERS"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"12", "13", "12", "14", "12", "14"}));
  // Every scene starts its tune again, the panel's and the computer room's alike.
  EXPECT_EQ(r.field("fm", "instruments").size(), 6u);
  EXPECT_EQ(r.field("handover", "program"), Lines{"KAP2_A"});
  const auto ends = r.field("end", "reason");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back(), "error");
  EXPECT_NE(r.h.events("end").back().find("KAP2_A"), std::string::npos);
  auto saved = SaveSlot::decode(SlotLayout::EpisodeTwo, r.h.readFile("8.BEW"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->head(SaveSlot::kSceneStateByte), scene::kComputerScreen);
  EXPECT_EQ(saved->playerX, 124);
}

}  // namespace
}  // namespace q9::test
