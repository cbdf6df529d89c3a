// Whole runs of the prison from a hand-over line: the way in to the corridor, the lamps while it
// waits, the hand-overs with and without the automatic save, and games saved on the panel.
#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {
namespace {

// The automatic save as another program leaves it for the prison, with the guard down.
void arriveInTheCorridor(PrisonRun& r, int playerX, int facing = 1) {
  Prison& p = r.bench(1);
  p.guardPresent = 0;
  p.otherX = 68;
  p.playerX = playerX;
  p.playerFacing = facing;
  p.walkMinX = p.walkMaxX = 0;  // the corridor sets its own
  p.saveGame(8);
  r.handOver('9');
}

TEST(CorridorScene, TheHeroComesInThroughTheDoorHisXNames) {
  struct Case {
    int arrival;
    int x;  // where he stands when the corridor waits for a click
  };
  const Case cases[] = {{0, 155}, {1, 155}, {2, 155}, {109, 109}, {201, 201}};
  for (const Case& c : cases) {
    PrisonRun r;
    arriveInTheCorridor(r, c.arrival, 1);
    r.run();
    ASSERT_TRUE(r.last.has_value());
    EXPECT_EQ(r.field("scene", "state"), Lines{"1"});
    EXPECT_EQ(r.last->playerX, c.x) << c.arrival;
    EXPECT_EQ(r.last->playerFacing, 1) << c.arrival;  // as the program before left him
    EXPECT_EQ(r.last->walkMinX, 109);
    EXPECT_EQ(r.last->walkMaxX, 201);
  }
}

TEST(CorridorScene, TheTubeLampsFlickerNowAndThenWhileTheCorridorWaits) {
  PrisonRun r;
  r.h.config.idleSeconds = 20;
  arriveInTheCorridor(r, 109);
  r.run();
  // One chance in 1001 at each reading of the mouse, which the machine paces.
  const size_t flickers = r.h.events("lamps").size();
  EXPECT_GE(flickers, 5u);
  EXPECT_LE(flickers, 60u);
}

TEST(PrisonHandOver, ALockClickedInTheCorridorGoesToTheDoorLockProgramWithTheAutomaticSave) {
  PrisonRun r;
  r.h.script("click 102 90\n");  // "LINKER DEURSLOT", the lock of his own cell
  arriveInTheCorridor(r, 155);
  r.run();
  EXPECT_EQ(r.field("sentence", "text"), Lines{"GA NAAR LINKER DEURSLOT"});
  ASSERT_EQ(r.arrivals.size(), 1u);
  const Arrival& a = r.arrivals[0];
  EXPECT_EQ(a.program, "q9_5");
  EXPECT_EQ(a.line, std::string("[Vonk Software identificatie") + raw("\0\0\x03") + "9");
  ASSERT_TRUE(a.autoSave.has_value());
  EXPECT_EQ(a.autoSave->size(), 15u + 9u + 43u);
  EXPECT_EQ((*a.autoSave)[0], 2);                          // the close-up of his own cell lock
  EXPECT_EQ(a.autoSave->substr(15 + 9 + 8, 4), "4385");  // its counter, untouched
  EXPECT_EQ(r.last->playerX, 109);
}

TEST(PrisonHandOver, QuittingGoesToTheStartProgramWithoutASave) {
  PrisonRun r;
  r.h.script(player({"click 200 190", "click 60 138"}));  // "EINDE (J/N)", then the "J"
  arriveInTheCorridor(r, 109);
  const std::string autoSave = r.h.readFile("8.BEW");
  r.run();
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_1");
  EXPECT_EQ(r.arrivals[0].line.back(), '0');  // the slot as the prison read it
  EXPECT_EQ(r.h.readFile("8.BEW"), autoSave);
}

TEST(PrisonSaves, AGameSavedOnThePanelIsLoadedAndSavedAgainByteForByte) {
  for (int scene : {0, 1}) {
    PrisonRun first;
    first.h.script(player({"click 200 160", "click 60 145", "type BEWAARD", "key Enter"}));  // "BEWAAR", slot 2
    Prison& p = first.bench(scene);
    p.stoneInCell = 0;
    p.addItem("STEEN");
    p.addItem("SCHERVEN");
    p.otherPartFlags[3] = 1;  // a flag of the door-lock program, come along from there
    p.saveGame(8);
    first.handOver('9');
    first.run();
    ASSERT_TRUE(first.h.fileExists("1.BEW")) << scene;

    PrisonRun second;
    second.h.script(player({"click 200 160", "click 60 155", "type OPNIEUW", "key Enter"}));  // slot 3
    second.h.writeFile("Q9.INI", first.h.readFile("Q9.INI"));
    second.h.writeFile("1.BEW", first.h.readFile("1.BEW"));
    second.handOver('2');
    second.run();
    EXPECT_EQ(second.field("scene", "state"), Lines{std::to_string(scene)});
    EXPECT_EQ(second.h.readFile("2.BEW"), first.h.readFile("1.BEW")) << scene;
    EXPECT_EQ(second.h.readFile("Q9.INI").substr(13, 20), "BEWAARD   OPNIEUW   ");
  }
}


TEST(PrisonStory, APlayerClicksHisWayFromTheCellToTheLockOfHisCellDoor) {
  PrisonRun r;
  r.h.config.idleSeconds = 5;
  r.h.script(player({
      "click 75 160", "click 76 108",                   // NEEM, the stone
      "click 130 160", "click 240 163", "click 170 58",  // GEBRUIK, the stone carried, the lamp
      "click 75 160", "click 170 108",                   // NEEM, the shards
      "click 130 160", "click 240 163", "click 268 50",  // GEBRUIK, the shards, the cable
      "click 75 160", "click 268 50",                    // NEEM, the cut cable
      "click 130 160", "click 240 163", "click 100 115", // GEBRUIK, the shards, the light spot
      "click 250 100",                                   // the open door
      "click 130 160", "click 240 163", "click 133 90",  // GEBRUIK, the cable, the guard
      "click 75 160", "click 115 108",                   // NEEM, the transmitter
      "click 130 160", "click 264 163", "click 240 163", // GEBRUIK, the transmitter, the cable
      "click 102 90",                                    // the lock of his own cell
  }));
  r.handOver('0', 0, ' ');
  r.run();
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"NEEM ", "NEEM STEEN", "GEBRUIK ", "GEBRUIK STEEN MET ", "GEBRUIK STEEN MET LAMP",
                   "NEEM ", "NEEM SCHERVEN", "GEBRUIK ", "GEBRUIK SCHERVEN MET ", "GEBRUIK SCHERVEN MET KABEL",
                   "NEEM ", "NEEM KABEL", "GEBRUIK ", "GEBRUIK SCHERVEN MET ", "GEBRUIK SCHERVEN MET LICHTVLEK",
                   "GA NAAR GANG", "GEBRUIK ", "GEBRUIK KABEL MET ", "GEBRUIK KABEL MET BEWAKER", "NEEM ",
                   "NEEM ZENDER", "GEBRUIK ", "GEBRUIK ZENDER MET ", "GEBRUIK ZENDER MET KABEL",
                   "GA NAAR LINKER DEURSLOT"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"0", "1"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_5");
  ASSERT_TRUE(r.arrivals[0].autoSave.has_value());
  EXPECT_EQ((*r.arrivals[0].autoSave)[0], 2);
  EXPECT_EQ(r.last->inventoryItems[0], "ZENDER & KABEL");
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// A key while the cell waits for a click is never taken: the run ends as idle, naming the key
// and its line, instead of racing on for ever.
TEST(PrisonRuns, AKeyWhileTheCellWaitsForAClickEndsTheRunAsIdle) {
  PrisonRun r;
  r.h.script("wait 1\nkey x\n");
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("scene", "state"), Lines{"0"});
  EXPECT_EQ(r.field("end", "reason"), Lines{"idle"});
  EXPECT_EQ(r.field("end", "detail"), Lines{"script line 2 (key x) not taken for 2.0 s"});
}

}  // namespace
}  // namespace q9::test
