// The program as the corridor starts it: a hand-over line and the automatic save; scripted
// clicks on the close-up and the panel; the hand-over back and the save it leaves.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/slot_layout.h"
#include "engine/tokens.h"
#include "tests/programs/q9_5/lock_run.h"
#include "tests/support/story_bytes.h"

namespace q9::test {
namespace {

using Lines = std::vector<std::string>;

// The counter of the lock of the room's door, the last of the corridor's.
constexpr const SlotField& kRightDoorCounter = episode_one::kLockCounters[4];

std::string lineFor(int reducedEffects, int entryCode, char slot) {
  return handOverLineText('\0', reducedEffects, entryCode, std::string(1, slot));
}

TEST(CloseUp, FromTheCorridorToTheDoorCodeAndBackWithOnlyTheLocksBytesChanged) {
  LockRun r;
  SaveSlot corridor = corridorSlot(6);
  kRightDoorCounter.write(corridor, 4380);
  r.save(corridor);
  r.handOver('9', 2, '\0', 1);
  r.clicks({kUnitsUp, kUnitsUp, kUnitsUp, kUnitsUp, kVerbOpen, kLeftSide /* the door: not yet */, kUnitsUp,
            kVerbOpen, kLeftSide});
  r.run();

  EXPECT_EQ(r.field("counter", "value"), (Lines{"4380", "4381", "4382", "4383", "4384", "4385"}));
  EXPECT_EQ(r.texts(), Lines{"Ik krijg ze niet open!"});
  EXPECT_EQ(r.sentences().back(), "OPEN DEUR");
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_6");
  // ReducedEffects and EntryCode go on as they came.
  EXPECT_EQ(r.arrivals[0].line, lineFor(1, 2, '9'));

  SaveSlot expected = corridor;
  kSlotSceneState.write(expected, scene::kPrisonCorridor);
  kSlotPlayerFacing.write(expected, 0);  // facing right, at the door of the room
  expected.playerX = 201;
  episode_one::kRoomDoorClosed.write(expected, 0);  // that door is open
  kRightDoorCounter.write(expected, DoorLock::kDoorCode);
  EXPECT_EQ(r.arrivals[0].autoSave, expected.encode());
}

// The door opened, the corridor cannot be reached once: the automatic save could not be
// written. The close-up comes back with the door shut as it was, the hero says why (at the top
// of the close-up, which does not show him), and the door opened again leads out with the game
// as the first time.
TEST(CloseUp, AnAutomaticSaveThatCannotBeWrittenKeepsTheDoorShutAndTheHeroAtTheLock) {
  LockRun r;
  SaveSlot corridor = corridorSlot(6);
  kRightDoorCounter.write(corridor, DoorLock::kDoorCode);
  r.save(corridor);
  r.handOver();
  r.clicks({kVerbOpen, kLeftSide, kVerbOpen, kLeftSide});
  refuseToCreate(r.h, "8.$$$", 1);
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.field("save", "ok"), (Lines{"false", "true"}));
  EXPECT_EQ(r.field("stay", "program"), Lines{"q9_6"});
  EXPECT_EQ(r.field("scene", "state"), (Lines{"6", "6"}));
  EXPECT_EQ(r.texts(), (Lines{"Het spel kon niet bewaard worden:", "ik blijf nog even hier!"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_6");
  SaveSlot expected = corridor;
  kSlotSceneState.write(expected, scene::kPrisonCorridor);
  kSlotPlayerFacing.write(expected, 0);
  expected.playerX = 201;
  episode_one::kRoomDoorClosed.write(expected, 0);
  EXPECT_EQ(r.arrivals[0].autoSave, expected.encode());
}

TEST(CloseUp, HotspotsFollowTheCoverAndTheDoorsSide) {
  struct Case {
    const char* what;
    int room;
    bool coverOpen;
    std::vector<std::pair<Point, std::string>> clicks;  // the last one leaves
  };
  const Case cases[] = {
      {"room 4, cover on", 4, false,
       {{{140, 36}, "DEURSLOT"},  // between the two rows of buttons
        {{152, 35}, "DUIZEND HOGER"},
        {{153, 20}, "HONDERD HOGER"},
        {{180, 54}, "EEN LAGER"},
        {{203, 9}, "SCHROEF RECHTSBOVEN"},
        {{160, 110}, "MERKNAAM"},
        {{160, 80}, "DEURSLOT"},
        {{105, 124}, "MUUR"}}},
      {"room 5, cover off", 5, true,
       {{{160, 37}, "DIT"},
        {{110, 80}, "DIT"},  // beside the board
        {{117, 9}, "DIT"},   // the screws are out
        {{130, 65}, "RELAIS"},
        {{200, 100}, "PRINTPLAAT"},
        {{160, 110}, "DIT"},
        {{170, 50}, "EEN LAGER"},
        {{219, 60}, "MUUR"}}},
      {"room 6, cover on", 6, false, {{{214, 1}, "DEURSLOT"}, {{105, 0}, "DEUR"}}},
  };
  for (const auto& c : cases) {
    LockRun r;
    SaveSlot slot = corridorSlot(c.room);
    if (c.coverOpen)
      for (const SlotField& f : {episode_one::kScrewOutTopLeft, episode_one::kScrewOutTopRight,
                                 episode_one::kScrewOutBottomLeft, episode_one::kScrewOutBottomRight,
                                 episode_one::kLockCoverOpen})
        f.write(slot, 1);
    r.save(slot);
    r.handOver();
    std::vector<Point> points;
    Lines expected;
    for (const auto& [point, name] : c.clicks) {
      points.push_back(point);
      expected.push_back("GA NAAR " + name);
    }
    r.clicks(points);
    r.run();
    EXPECT_EQ(r.sentences(), expected) << c.what;
    EXPECT_EQ(r.arrivals.size(), 1u) << c.what;
  }
}

// The screw sentences are 47 and 48 characters long: the panel shows 38 of them, the handler
// gets them whole, and the next click starts afresh.
TEST(CloseUp, LongSentencesBuiltFromClicksReachTheHandlerWhole) {
  LockRun r;
  r.save(corridorSlot(4));  // the screwdriver is in the fourth inventory slot
  r.handOver();
  const Point screwTopLeft{117, 9}, screwTopRight{203, 9};
  r.clicks({kVerbUse, inventorySlot(3), screwTopLeft, kVerbUse, screwTopRight, inventorySlot(3), kUnitsUp,
            kRightSide});
  r.run();
  EXPECT_EQ(r.sentences(), (Lines{"GEBRUIK ",
                                  "GEBRUIK SCHROEVENDRAAIER MET ",
                                  "GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN",
                                  "GEBRUIK ",
                                  "GEBRUIK SCHROEF RECHTSBOVEN MET ",
                                  "GEBRUIK SCHROEF RECHTSBOVEN MET SCHROEVENDRAAIER",
                                  "GA NAAR EEN HOGER",
                                  "GA NAAR DEUR"}));
  EXPECT_EQ(r.field("lock", "screwTopLeft"), (Lines{"1", "1", "0"}));
  EXPECT_EQ(r.field("lock", "screwTopRight"), (Lines{"0", "1", "0"}));
  EXPECT_EQ(r.texts(), kPutBackLines);
  // Back in the corridor, through the rear door.
  const SaveSlot back = r.autoSaveFound();
  EXPECT_EQ(back.head(1), 1);
  EXPECT_EQ(back.playerX, 0);
  EXPECT_EQ(back.tail(29) + back.tail(30), 0);
}

TEST(CloseUp, StatesOfOtherProgramsAreHandedOnWithTheGameAsItCame) {
  const std::pair<int, const char*> cases[] = {
      {0, "q9_6"},  {1, "q9_6"},  {7, "q9_3"},  {11, "q9_3"},
      {12, "kap2"}, {16, "kap2"}, {17, "kap2"}, {18, "kap2"}, {19, "kap2"}, {21, "kap2"},
  };
  for (const auto& [state, program] : cases) {
    LockRun r;
    SaveSlot slot = corridorSlot(state);
    episode_one::kRelayTaken.write(slot, 1);
    episode_one::kLockCounters[3].write(slot, 1234);  // the back room's
    r.save(slot);
    r.handOver('9', 1);
    r.run();
    ASSERT_EQ(r.arrivals.size(), 1u) << state;
    EXPECT_EQ(r.arrivals[0].program, program) << state;
    EXPECT_EQ(r.arrivals[0].line, lineFor(0, 1, '9')) << state;
    EXPECT_EQ(r.arrivals[0].autoSave, slot.encode()) << state;
    EXPECT_TRUE(r.field("scene", "state").empty()) << state;
  }
}

// A player's slot of another program's state is handed over by its digit: that program loads
// the same slot, and no automatic save is written.
TEST(CloseUp, LoadingACompoundGameFromThePanelHandsOverByTheSlotsDigit) {
  LockRun r;
  const SaveSlot corridor = corridorSlot(3);
  r.save(corridor);
  r.save(corridorSlot(7), 1);  // the player's slot 2
  r.handOver();
  r.clicks({kLoad, {100, 145}});
  r.run();
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_3");
  EXPECT_EQ(r.arrivals[0].line, lineFor(0, 3, '2'));
  EXPECT_EQ(r.arrivals[0].autoSave, corridor.encode());
  EXPECT_EQ(r.field("load", "index"), (Lines{"8", "1"}));
}

// Without the game the line names there is nothing to show: back to the menu, and the automatic
// save is not written over with an empty game.
TEST(CloseUp, AGameThatCannotBeLoadedGoesBackToTheMenuWritingNothing) {
  LockRun r;
  r.handOver('9', 1);
  r.run();
  EXPECT_EQ(r.field("load", "ok"), Lines{"false"});
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_1");
  EXPECT_EQ(r.arrivals[0].line, lineFor(0, 3, '0'));
  EXPECT_FALSE(r.arrivals[0].autoSave.has_value());
  EXPECT_TRUE(r.field("save", "index").empty());
}

TEST(CloseUp, TheMemoryProbeEndsSilentlyOrLeavesItsLine) {
  {
    LockRun r;
    r.h.run("q9_5", kMemoryProbeToken);
    EXPECT_EQ(r.h.machine().text().rowText(10).substr(0, 17), std::string(17, ' '));
    EXPECT_TRUE(r.h.terminal.empty());
  }
  {
    LockRun r;
    r.h.profile("memory=100");
    r.h.run("q9_5", kMemoryProbeToken);
    EXPECT_EQ(readMemoryProbeLine(r.h.machine().text()), std::string(kMemoryProbeLine).substr(1));
  }
}

// Each of the program's story values has a byte of its own in the slot: a distinct value in
// every one comes back in its own flag, and goes back into its own byte.
TEST(CloseUp, EveryStoryValueHasItsOwnByteInTheSlot) {
  std::vector<StoryVariable<DoorLock>> variables = {
      {&DoorLock::rearDoorClosed, {tailByte(1, "rearDoorClosed")}},
      {&DoorLock::otherCellDoorClosed, {tailByte(2, "otherCellDoorClosed")}},
      {&DoorLock::backRoomDoorClosed, {tailByte(3, "backRoomDoorClosed")}},
      {&DoorLock::roomDoorClosed, {tailByte(4, "roomDoorClosed")}},
      {&DoorLock::screwOutTopLeft, {tailByte(29, "screwOutTopLeft")}},
      {&DoorLock::screwOutTopRight, {tailByte(30, "screwOutTopRight")}},
      {&DoorLock::screwOutBottomLeft, {tailByte(31, "screwOutBottomLeft")}},
      {&DoorLock::screwOutBottomRight, {tailByte(32, "screwOutBottomRight")}},
      {&DoorLock::relayLoosened, {tailByte(33, "relayLoosened")}},
      {&DoorLock::relayTaken, {tailByte(34, "relayTaken")}},
      {&DoorLock::lockCoverOpen, {tailByte(35, "lockCoverOpen")}},
  };
  for (size_t k = 0; k < 5; ++k)
    variables.push_back({[k](const DoorLock& d) { return d.lockCounters[k]; },
                         [k](DoorLock& d, int v) { d.lockCounters[k] = v; },
                         {tailNumber(9 + 4 * static_cast<int>(k), "lockCounter")}});
  expectStoryInItsBytes(DoorLock{}, SlotLayout::EpisodeOne, variables);
}

// The lock's three pieces where the item sheet holds them, written out here: a rectangle
// copied wrong into the program and the data set alike shows.
TEST(CloseUp, TheLocksPiecesStandWhereTheSheetHoldsThem) {
  struct Pin {
    size_t element;  // of the lock's sprites: 0 the screw hole, 1 the loosened relay, 2 the empty socket
    Rect rect;
  };
  const Pin pins[] = {
      {0, {123, 111, 133, 119}},
      {1, {135, 111, 139, 115}},
      {2, {189, 98, 212, 108}},
  };
  const auto pieces = DoorLock::piecesOf(scene::kOwnCellLock);
  ASSERT_EQ(pieces.size(), std::size(pins));
  DoorLock d;
  for (const Pin& pin : pins) {
    const Piece<DoorLock>* found = nullptr;
    for (const auto& piece : pieces)
      if (&d.block(piece) == &d.lockSprites[pin.element]) found = &piece;
    ASSERT_NE(found, nullptr) << pin.element;
    EXPECT_EQ(found->sheet, "q9_1.dat");
    EXPECT_EQ(std::tie(found->rect.x1, found->rect.y1, found->rect.x2, found->rect.y2),
              std::tie(pin.rect.x1, pin.rect.y1, pin.rect.x2, pin.rect.y2))
        << pin.element;
  }
}

}  // namespace
}  // namespace q9::test
