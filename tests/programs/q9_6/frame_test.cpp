// The prison's frame: where a new game starts, a loaded game of another program's scene, and
// the story flags in the slot files.
#include "tests/programs/q9_6/prison_run.h"
#include "tests/support/story_bytes.h"

namespace q9::test {
namespace {

TEST(PrisonFrame, ANewGameStartsInTheCellWithEverythingInItsPlace) {
  PrisonRun r;
  r.handOver('0', 0);
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.field("scene", "state"), Lines{"0"});
  ASSERT_TRUE(r.last.has_value());
  const Prison& p = *r.last;
  EXPECT_EQ(p.playerX, 208);
  EXPECT_EQ(p.playerFacing, 1);
  EXPECT_EQ(p.otherX, 231);
  EXPECT_EQ(p.otherFacing, 1);
  EXPECT_EQ(p.walkMinX, 70);
  EXPECT_EQ(p.walkMaxX, 231);
  EXPECT_EQ(p.itemCount, 0);
  EXPECT_EQ(p.handOverSlot, "");
  EXPECT_EQ(p.cellDoorClosed, 1);
  EXPECT_EQ(p.lampIntact, 1);
  EXPECT_EQ(p.cableState, 1);
  EXPECT_EQ(p.stoneInCell, 1);
  EXPECT_EQ(p.guardPresent, 1);
  for (int closed : {p.rearDoorClosed, p.otherCellDoorClosed, p.backRoomDoorClosed, p.roomDoorClosed})
    EXPECT_EQ(closed, 1);
  EXPECT_EQ(p.lockCounters, (std::array<int, 5>{4385, 0, 0, 0, 0}));
}

TEST(PrisonFrame, AGameSavedAtALockGoesStraightOnToTheDoorLockProgram) {
  PrisonRun r;
  // A player's slot 1, written at the lock of the rear door.
  std::string slot(15, '\0');
  slot[0] = 4;
  slot += raw("\x9b\0\0\0\x6d\0\xc9\0\0");
  slot += std::string(8, '\1') + "43850000000000000000" + std::string(15, '\0');
  r.h.writeFile("0.BEW", slot);
  r.handOver('1');
  r.run();
  EXPECT_TRUE(r.h.events("scene").empty());
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_5");
  // The same slot travels on by its digit; no automatic save is written for it.
  EXPECT_EQ(r.arrivals[0].line.back(), '1');
  EXPECT_FALSE(r.arrivals[0].autoSave.has_value());
}

// Every story flag gets a value of its own, so that a flag in the wrong byte shows.
void giveEveryFlagItsOwnValue(Prison& p) {
  p.smokeOn = 11, p.smokeFrame = 12, p.cellDoorClosed = 13, p.cableState = 14, p.lampIntact = 15;
  p.stoneInCell = 16, p.shardsInCell = 17, p.ashesInCell = 18, p.guardPresent = 19, p.zenderInCorridor = 20;
  p.rearDoorClosed = 21, p.otherCellDoorClosed = 22, p.backRoomDoorClosed = 23, p.roomDoorClosed = 24;
  p.aanstekerInCorridor = 25, p.blusapparaatInCorridor = 26, p.wapenInCorridor = 27, p.kepiInCorridor = 28;
  p.lockCounters = {4385, 7, 120, 9999, 0};
}

TEST(PrisonSaves, TheStoryFlagsLieInTheFirstEpisodesLayout) {
  PrisonRun r;
  Prison& p = r.bench(1);
  giveEveryFlagItsOwnValue(p);
  p.playerX = 300;
  p.otherX = 68;
  p.walkMaxX = 201;
  p.addItem("KABEL");
  p.saveGame(3);

  std::string want = raw("\x01\x00\x01\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x00\x01\x14");  // head
  want += raw("\xff\x2d\x44\x00\x6d\x00\xc9\x00\x00");                                   // positions
  want += raw("\x05KABEL\x00");                                                           // items
  want += raw("\x15\x16\x17\x18\x19\x1a\x1b\x1c") + "43850007012099990000";              // tail
  want += std::string(15, '\0');  // the other programs' bytes: none read yet
  EXPECT_EQ(r.h.readFile("3.BEW"), want);
}

// A game that can be played: every flag a value it can hold, in a pattern where most flags
// differ from their neighbours, so that a flag read from the wrong byte shows.
void giveEveryFlagAPossibleValue(Prison& p) {
  p.smokeOn = 1, p.smokeFrame = 3, p.cellDoorClosed = 0, p.cableState = 2, p.lampIntact = 0;
  p.stoneInCell = 1, p.shardsInCell = 1, p.ashesInCell = 0, p.guardPresent = 0, p.zenderInCorridor = 1;
  p.rearDoorClosed = 0, p.otherCellDoorClosed = 1, p.backRoomDoorClosed = 1, p.roomDoorClosed = 0;
  p.aanstekerInCorridor = 1, p.blusapparaatInCorridor = 0, p.wapenInCorridor = 0, p.kepiInCorridor = 1;
  p.lockCounters = {4385, 7, 120, 9999, 0};
}

TEST(PrisonSaves, ALoadedSlotComesBackByteForByteWithTheOtherProgramsFlags) {
  PrisonRun r;
  Prison& first = r.bench(1);
  giveEveryFlagAPossibleValue(first);
  // Tail bytes 36 and 37 are set by no program: whatever they hold travels on too.
  first.otherPartFlags = {1, 0, 1, 1, 0, 0, 1, 9, 10, 1, 0, 1, 1, 0, 1};
  first.saveGame(0);

  Prison& second = r.bench(0);
  ASSERT_TRUE(second.loadGame(0));
  EXPECT_EQ(second.sceneState, 1);
  EXPECT_EQ(second.kepiInCorridor, 1);
  EXPECT_EQ(second.smokeFrame, 3);
  EXPECT_EQ(second.cableState, 2);
  EXPECT_EQ(second.lockCounters, (std::array<int, 5>{4385, 7, 120, 9999, 0}));
  second.saveGame(1);
  EXPECT_EQ(r.h.readFile("1.BEW"), r.h.readFile("0.BEW"));
}

// Each of the prison's story values has its byte of the first episode's layout, and the block of
// the door-lock and compound programs' fifteen bytes travels in its own place.
TEST(PrisonSaves, EveryStoryValueHasItsOwnByteInTheSlot) {
  std::vector<StoryVariable<Prison>> variables = {
      {&Prison::smokeOn, {headByte(4, "smokeOn")}},
      {&Prison::smokeFrame, {headByte(5, "smokeFrame")}},
      {&Prison::cellDoorClosed, {headByte(6, "cellDoorClosed")}},
      {&Prison::cableState, {headByte(7, "cableState")}},
      {&Prison::lampIntact, {headByte(8, "lampIntact")}},
      {&Prison::stoneInCell, {headByte(9, "stoneInCell")}},
      {&Prison::shardsInCell, {headByte(10, "shardsInCell")}},
      {&Prison::ashesInCell, {headByte(11, "ashesInCell")}},
      {&Prison::guardPresent, {headByte(12, "guardPresent")}},
      {&Prison::zenderInCorridor, {headByte(15, "zenderInCorridor")}},
      {&Prison::rearDoorClosed, {tailByte(1, "rearDoorClosed")}},
      {&Prison::otherCellDoorClosed, {tailByte(2, "otherCellDoorClosed")}},
      {&Prison::backRoomDoorClosed, {tailByte(3, "backRoomDoorClosed")}},
      {&Prison::roomDoorClosed, {tailByte(4, "roomDoorClosed")}},
      {&Prison::aanstekerInCorridor, {tailByte(5, "aanstekerInCorridor")}},
      {&Prison::blusapparaatInCorridor, {tailByte(6, "blusapparaatInCorridor")}},
      {&Prison::wapenInCorridor, {tailByte(7, "wapenInCorridor")}},
      {&Prison::kepiInCorridor, {tailByte(8, "kepiInCorridor")}},
  };
  for (size_t k = 0; k < 5; ++k)
    variables.push_back({[k](const Prison& p) { return p.lockCounters[k]; },
                         [k](Prison& p, int v) { p.lockCounters[k] = v; },
                         {tailNumber(9 + 4 * static_cast<int>(k), "lockCounter")}});
  for (size_t k = 0; k < 15; ++k)
    variables.push_back({[k](const Prison& p) { return static_cast<int>(p.otherPartFlags[k]); },
                         [k](Prison& p, int v) { p.otherPartFlags[k] = static_cast<uint8_t>(v); },
                         {tailByte(29 + static_cast<int>(k), "otherPartFlags")}});
  expectStoryInItsBytes(Prison{}, SlotLayout::EpisodeOne, variables);
}

// The smoke's frame steps on from the one a slot gives: a frame past the last would show a
// picture that is not there. The automatic save, the menu's slot and the panel's load all
// refuse such a slot whole; at the start the game goes to the start program's menu, as for
// every slot that holds no game, and the slot stays as it was.
TEST(PrisonSaves, ASlotWithASmokeFrameTheGameCannotWriteIsRefusedWhole) {
  PrisonRun r;
  SaveSlot s;
  kSlotSceneState.write(s, scene::kPrisonCorridor);
  episode_one::kSmokeOn.write(s, 1);
  episode_one::kSmokeFrame.write(s, 6);
  r.h.writeFile("8.BEW", s.encode());
  r.handOver('9');
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.field("load", "ok"), Lines{"false"});
  EXPECT_TRUE(r.field("scene", "state").empty());
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_1");
  EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 3, "0"));
  EXPECT_EQ(r.arrivals[0].autoSave, s.encode());
}

}  // namespace
}  // namespace q9::test
