// The ship's frame: a new game of the second episode, the dispatch of every scene state, the
// slot layout with the bytes of the other programs carried through, games of the first episode
// handed on, and the pieces cut from the data set's sheets.
#include <set>

#include "data/inventory.h"
#include "engine/save_slot.h"
#include "engine/slot_layout.h"
#include "kap2/ship.h"
#include "kap2/pieces.h"
#include "tests/programs/kap2/ship_run.h"
#include "tests/support/story_bytes.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

TEST(ShipFrame, ANewGameArrivesOnThePadAndOsnaGreetsHimBeforeTheFirstClick) {
  ShipRun r;
  r.handOver('0', 0, ' ');  // as the start program's new game leaves the line
  r.run();
  EXPECT_EQ(r.field("scene", "state"), Lines{"12"});
  EXPECT_EQ(r.field("teleport", "who"), Lines{"hero"});
  EXPECT_EQ(r.field("teleport", "to"), Lines{"12"});
  EXPECT_EQ(r.lines(), (Lines{"osna: Welkom in de Q-9!", "osna: Wees toch niet bang.", "osna: Kom eens wat dichter!",
                              "osna: Zo, ja.", "osna: Ik ben Osna.", "osna: *kreun*"}));
  // His conversation is open without a click: the menu of choices waits.
  EXPECT_EQ(r.field("sentence", "text"), Lines{"PRAAT MET OSNA"});
  EXPECT_EQ(r.field("fm", "instruments").size(), 1u);  // the teleport room's tune
  ASSERT_TRUE(r.last.has_value());
  EXPECT_EQ(r.last->playerX, 132);  // he came closer
  EXPECT_EQ(r.last->itemCount, 8);
  EXPECT_EQ(r.last->inventoryItems[7], "ZENDER");
  EXPECT_EQ(r.last->osnaState, 0);
}

TEST(ShipFrame, EveryStateOfAnotherProgramIsHandedOnWithTheSlotAndNoTune) {
  const std::pair<int, const char*> cases[] = {{0, "q9_6"},    {11, "q9_6"},   {15, "KAP2_A"},
                                               {16, "KAP2_A"}, {20, "KAP2_A"}, {21, "KAP2_A"}};
  for (auto [state, program] : cases) {
    ShipRun r;
    SaveSlot slot(*slotLayoutOfState(state));
    kSlotSceneState.write(slot, state);
    r.h.writeFile("2.BEW", slot.encode());
    r.handOver('3');
    r.run();
    ASSERT_EQ(r.arrivals.size(), 1u) << state;
    EXPECT_EQ(r.arrivals[0].program, program) << state;
    EXPECT_EQ(r.arrivals[0].line.back(), '3') << state;  // the slot goes on, not an automatic save
    EXPECT_FALSE(r.arrivals[0].autoSave.has_value()) << state;
    EXPECT_TRUE(r.h.events("scene").empty()) << state;
    EXPECT_TRUE(r.field("fm", "instruments").empty()) << state;
  }
}

// A slot with a value the game can write in every byte, most of them unlike their neighbours:
// the flags alternate, Osna lies on the pad, the bytes that may hold anything (the teleport's
// aim, the unused byte, the laboratory's byte) distinct values; the five numbers are digits, the
// head's count is the items'.
std::string everyByteDistinct() {
  SaveSlot slot(SlotLayout::EpisodeTwo);
  using namespace episode_two;
  kSlotSceneState.write(slot, scene::kControlPanel);
  kSlotPlayerFacing.write(slot, 0);
  kSlotOtherFacing.write(slot, 1);
  for (const SlotField& f : kStoryFields)
    if (!f.number) f.write(slot, f.byte % 2);
  kOsnaState.write(slot, 2);
  kSlotFirstVisibleItem.write(slot, 3);
  slot.playerX = 201;
  slot.otherX = 300;
  slot.walkMinX = 63;
  slot.walkMaxX = 256;
  slot.items = {"KABEL", "AMULET", "ZAKLAMP"};
  slot.setTail(3, 153);  // named by none
  for (const SlotField& f : {kTeleportX, kTeleportY, kTeleportZ, kScientistState}) f.write(slot, 150 + f.byte);
  const std::pair<SlotField, int> numbers[] = {{kLeftLockNumber, 1234}, {kRightLockNumber, 5678},
                                               {kThirdNumber, 9012},    {kFourthNumber, 3456},
                                               {kFifthNumber, 7890}};
  for (const auto& [field, value] : numbers) field.write(slot, value);
  return slot.encode();
}

TEST(ShipSaves, ASlotComesOutAsItWentInButForTheBytesTheShipChanged) {
  ShipRun r;
  Ship& s = r.bench(scene::kControlPanel);
  r.h.writeFile("1.BEW", everyByteDistinct());
  ASSERT_TRUE(s.loadGame(1));
  EXPECT_EQ(s.osnaState, 2);
  EXPECT_EQ(s.panelScrewOut2, 0);
  EXPECT_EQ(s.panelScrewOut3, 1);
  EXPECT_EQ(s.teleportZ, 156);
  EXPECT_EQ(s.cableConnected, 1);
  s.saveGame(2);
  EXPECT_EQ(r.h.readFile("2.BEW"), everyByteDistinct());

  // A screw taken out changes its byte alone.
  ShipRun::command(s, "GEBRUIK SCHROEVENDRAAIER MET SCHROEF 1", 8, 7);
  EXPECT_EQ(r.newFlags(), Lines{"panelScrewOut1=1"});
  s.saveGame(2);
  std::string expected = everyByteDistinct();
  expected[13] = 1;  // head byte 14
  EXPECT_EQ(r.h.readFile("2.BEW"), expected);
}

// Each of the ship's story values has its byte of the second episode's layout.
TEST(ShipSaves, EveryStoryValueHasItsOwnByteInTheSlot) {
  expectStoryInItsBytes(Ship{}, SlotLayout::EpisodeTwo,
                        {{&Ship::scientistArrives, {headByte(4, "scientistArrives")}},
                         {&Ship::osnaState, {headByte(5, "osnaState")}},
                         {&Ship::scientistPresent, {headByte(6, "scientistPresent")}},
                         {&Ship::lampGiven, {headByte(7, "lampGiven")}},
                         {&Ship::screwdriverGiven, {headByte(8, "screwdriverGiven")}},
                         {&Ship::extinguisherGiven, {headByte(9, "extinguisherGiven")}},
                         {&Ship::batteriesOpened, {headByte(10, "batteriesOpened")}},
                         {&Ship::lampWorks, {headByte(11, "lampWorks")}},
                         {&Ship::batteriesFilled, {headByte(12, "batteriesFilled")}},
                         {&Ship::panelScrewOut1, {headByte(14, "panelScrewOut1")}},
                         {&Ship::panelScrewOut2, {headByte(16, "panelScrewOut2")}},
                         {&Ship::panelScrewOut3, {tailByte(1, "panelScrewOut3")}},
                         {&Ship::panelScrewOut4, {tailByte(2, "panelScrewOut4")}},
                         {&Ship::teleportX, {tailByte(4, "teleportX")}},
                         {&Ship::teleportY, {tailByte(5, "teleportY")}},
                         {&Ship::teleportZ, {tailByte(6, "teleportZ")}},
                         {&Ship::panelOpen, {tailByte(7, "panelOpen")}},
                         {&Ship::relayInstalled, {tailByte(8, "relayInstalled")}},
                         {&Ship::cableConnected, {tailByte(9, "cableConnected")}}});
}

// A game of the prison's corridor with the objects of the guard: the ship's own layout would read
// its positions and names a byte out of place and refuse it.
std::string aPrisonGame() {
  SaveSlot slot(SlotLayout::EpisodeOne);
  kSlotSceneState.write(slot, scene::kPrisonCorridor);
  episode_one::kZenderInCorridor.write(slot, 1);
  slot.playerX = 109;
  slot.otherX = 68;
  slot.walkMinX = 109;
  slot.walkMaxX = 201;
  slot.items = {"KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER & KABEL"};
  for (const SlotField& counter : episode_one::kLockCounters) counter.write(slot, episode_one::kDoorCode);
  return slot.encode();
}

TEST(ShipSaves, AGameOfTheFirstEpisodeLoadedOnThePanelGoesToThePrisonWithItsSlot) {
  ASSERT_FALSE(SaveSlot::decode(SlotLayout::EpisodeTwo, aPrisonGame()).has_value());
  ShipRun r;
  r.h.script(player({"click 200 175", "click 100 145"}));  // "LAAD", the second slot
  Ship& s = r.bench(scene::kComputerRoom);
  s.playerX = 178;
  s.saveSlotNames[1] = "Gang      ";
  r.arriveWith(s);
  r.h.writeFile("1.BEW", aPrisonGame());
  r.run();
  EXPECT_EQ(r.field("load", "ok"), (Lines{"true", "true"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_6");
  EXPECT_EQ(r.arrivals[0].line.back(), '2');
  EXPECT_TRUE(r.h.events("flag").empty());  // nothing of the ship's story was read from it
  // A slot that no layout can read is refused, and the game goes on.
  std::string broken = aPrisonGame();
  broken[13] = 60;  // more items than the list can hold
  r.h.writeFile("1.BEW", broken);
  EXPECT_FALSE(s.loadGame(1));
}

TEST(ShipSprites, TheShipCutsThePiecesOfTheDataSetThatAreItsOwn) {
  for (int scene : {scene::kTeleportRoom, scene::kComputerRoom}) {
    const std::set<std::string> cut = dataPiecesCut(Ship::piecesOf(scene));
    for (const data::Cut& d : data::cuts()) {
      const std::string id(d.id);
      if (id.starts_with("ship.smallHero") && scene != scene::kComputerRoom) continue;
      if (id.starts_with("ship.") || id.starts_with("osna.")) {
        EXPECT_TRUE(cut.count(id)) << id << " is never cut in scene " << scene;
      }
    }
  }
  // The small figure's first image is a frame of the prison corridor's depth.
  EXPECT_TRUE(dataPiecesCut(Ship::piecesOf(scene::kComputerRoom)).count("depth0.6"));
}

// A few pieces cut from the rectangles written out here, where the sheets fix them: a rectangle
// copied wrong into the program and the data set alike shows.
TEST(ShipSprites, PiecesStandWhereTheirSheetsHoldThem) {
  using ship_pieces::in;
  using S = PieceStore<Ship>;
  using Table = std::vector<Piece<Ship>>;
  expectPinnedPieces<Table, S>(Ship::piecesOf(scene::kTeleportRoom),
                               {{in<&Ship::shipBackgrounds>, 1, "q9_1.dat", {233, 1, 297, 39}},
                                {in<&Ship::shipPieces>, 1, "q9_1.dat", {189, 86, 213, 96}},
                                {in<&Ship::scientistKneeling>, 0, "q9_31.dat", {272, 31, 298, 59}},
                                {in<&Ship::reachFrame>, 0, "q9_33.dat", {189, 67, 204, 113}},
                                {in<&Ship::osnaImages>, 2, "q9_32.dat", {143, 120, 180, 136}}},
                               "the teleport room");
  // In the computer room the small figure's second image takes the relay's place.
  expectPinnedPieces<Table, S>(Ship::piecesOf(scene::kComputerRoom),
                               {{in<&Ship::shipPieces>, 1, "q9_32.dat", {266, 151, 273, 171}}}, "the computer room");
}

}  // namespace
}  // namespace q9::test
