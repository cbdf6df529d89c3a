// The base's frame: its bytes of the second episode's slot, the sheets it cuts, its tunes, and
// the dispatch of every scene state, also for games that reach it from the start program's
// menu along the chain of programs.
#include <set>

#include "data/inventory.h"
#include "engine/slot_layout.h"
#include "kap2_a/pieces.h"
#include "tests/support/game_programs.h"
#include "tests/programs/kap2_a/base_run.h"
#include "tests/support/story_bytes.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

using namespace scene;

// The ship's flags in the head, and its tail bytes but the one named by none.
constexpr SlotField kShipHeadFlags[] = {episode_two::kScientistArrives, episode_two::kOsnaState,
                                        episode_two::kScientistPresent, episode_two::kLampGiven,
                                        episode_two::kScrewdriverGiven, episode_two::kExtinguisherGiven,
                                        episode_two::kPanelScrewOut1,   episode_two::kPanelScrewOut2};
constexpr SlotField kShipTail[] = {episode_two::kPanelScrewOut3, episode_two::kPanelScrewOut4,
                                   episode_two::kTeleportX,      episode_two::kTeleportY,
                                   episode_two::kTeleportZ,      episode_two::kPanelOpen,
                                   episode_two::kRelayInstalled, episode_two::kCableConnected};

// A slot whose bytes differ from their neighbours as far as the game lets them (flags 0 and 1
// by turns, Osna's state, the teleport's aim and the unused bytes values of their own; the
// numbers as digits): what a save changes shows.
std::string everyByteItsOwn() {
  std::string head;
  for (int b = 1; b <= 16; ++b)
    head += static_cast<char>(b == 1 ? kBaseCorridor : b == 15 ? 2 : b == 5 ? 3 : b == 13 ? 33 : b % 2);
  std::string positions = bytes(std::string_view("\xff\x11\x5a\x00\x21\x00\xd9\x00\x00", 9));
  std::string items = std::string("\x05" "KABEL" "\x06" "AMULET") + '\0';
  std::string tail;
  for (int b = 1; b <= 12; ++b) tail += static_cast<char>(b >= 3 && b <= 6 ? 40 + b : b % 3 == 0);
  tail += "13161720212425282932";  // five numbers
  for (int b = 33; b <= 42; ++b) tail += static_cast<char>(b == 42 ? 60 + b : b % 3 == 0);
  return head + positions + items + tail;
}

TEST(BaseSaves, OnlyTheBasesBytesChangeAndTheFifthNumberTakesTheLaboratorysByte) {
  BaseRun r;
  const std::string slot = everyByteItsOwn();
  r.h.writeFile("0.BEW", slot);
  Base& b = r.bench(kBaseCorridor);
  ASSERT_TRUE(b.loadGame(0));
  EXPECT_EQ(b.leftLockNumber, 1316);
  EXPECT_EQ(b.rightLockNumber, 1720);
  EXPECT_EQ(b.laboratoryByte, 102);  // byte 42, read after the fifth number
  EXPECT_EQ(b.mirrorPlaced, 1);
  EXPECT_EQ(b.relayTaken, 0);        // no part of a slot
  b.saveGame(1);
  std::string want = slot;
  const size_t tail = 16 + 9 + 14;
  want.replace(tail + 28, 4, "0102");  // tail 29 to 32
  EXPECT_EQ(r.h.readFile("1.BEW"), want);

  // Each story byte the base changes lands in its own place.
  b.leftDoorOpen = 1;
  b.lampWorks = 0;
  b.leftLockNumber = 7;
  b.saveGame(2);
  want[10] = 0;               // head 11
  want[tail + 9] = 1;         // tail 10
  want.replace(tail + 12, 4, "0007");
  EXPECT_EQ(r.h.readFile("2.BEW"), want);
}

// Each of the base's story values has its byte of the second episode's layout; one variable keeps
// the fifth number and the laboratory's byte 42 (read last), and is written to both.
TEST(BaseSaves, EveryStoryValueHasItsOwnByteInTheSlot) {
  expectStoryInItsBytes(Base{}, SlotLayout::EpisodeTwo,
                        {{&Base::batteriesOpened, {headByte(10, "batteriesOpened")}},
                         {&Base::lampWorks, {headByte(11, "lampWorks")}},
                         {&Base::batteriesFilled, {headByte(12, "batteriesFilled")}},
                         {&Base::leftDoorOpen, {tailByte(10, "leftDoorOpen")}},
                         {&Base::rightDoorOpen, {tailByte(11, "rightDoorOpen")}},
                         {&Base::mirrorPlaced, {tailByte(12, "mirrorPlaced")}},
                         {&Base::leftLockNumber, {tailNumber(13, "leftLockNumber")}},
                         {&Base::rightLockNumber, {tailNumber(17, "rightLockNumber")}},
                         {&Base::laboratoryByte, {tailNumber(29, "fifthNumber"), tailByte(42, "scientistState")}},
                         {&Base::lockCoverOpen, {tailByte(33, "lockCoverOpen")}},
                         {&Base::screwOutTopLeft, {tailByte(34, "screwOutTopLeft")}},
                         {&Base::screwOutTopRight, {tailByte(35, "screwOutTopRight")}},
                         {&Base::screwOutBottomLeft, {tailByte(36, "screwOutBottomLeft")}},
                         {&Base::screwOutBottomRight, {tailByte(37, "screwOutBottomRight")}},
                         {&Base::relayLoosened, {tailByte(38, "relayLoosened")}},
                         {&Base::batteriesFound, {tailByte(39, "batteriesFound")}},
                         {&Base::lampFound, {tailByte(40, "lampFound")}},
                         {&Base::mirrorFound, {tailByte(41, "mirrorFound")}}});
}

// A game loaded while a lock's relay is out starts without a relay taken: leaving a lock then
// keeps the relay that the loaded game carries.
TEST(BaseSaves, ALoadedGameKeepsItsRelayWhenTheLockIsLeft) {
  BaseRun r;
  SaveSlot saved = shipSlot(kBaseLeftLock);
  saved.items.push_back("RELAIS");
  episode_two::kLockCoverOpen.write(saved, 1);
  r.save(saved, 0);
  Base& b = r.bench(kBaseLeftLock);
  b.lockCoverOpen = b.relayLoosened = 1;
  for (int k = 0; k < 4; ++k) b.takeOutScrew(k);
  r.command("NEEM RELAIS");
  ASSERT_EQ(b.relayTaken, 1);
  ASSERT_TRUE(b.loadGame(0));
  EXPECT_EQ(b.relayTaken, 0);
  r.command("GA NAAR DEUR");
  EXPECT_TRUE(b.carries("RELAIS"));
  EXPECT_EQ(b.sceneState, kBaseCorridor);
}

TEST(BaseSaves, ANewGameWithoutASlotGoesToTheShipAtOnce) {
  BaseRun r;
  r.h.script("");
  TextScreen& t = r.h.machine().text();
  t.locate(kHandOverRow, 1);
  t.color(0);
  t.print(handOverLineText('\0', 0, 3, "0"));
  r.h.run("kap2_a");
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2");
  EXPECT_TRUE(r.field("scene", "state").empty());
  ASSERT_TRUE(r.last.has_value());
  EXPECT_EQ(r.last->sceneState, 12);
  EXPECT_EQ(r.last->itemCount, 8);
}

TEST(BaseDispatch, EveryStateOfAnotherProgramIsHandedOnWithTheGameAsItCame) {
  struct Case {
    int state;
    const char* program;
    int entryCode;  // in the line written
  };
  const Case cases[] = {{0, "q9_6", 1},  {11, "q9_6", 1}, {12, "KAP2", 1}, {14, "KAP2", 1}, {20, "kap2_b", 1},
                        {22, "q9_1", 3}, {255, "q9_1", 3}};
  for (const Case& c : cases) {
    BaseRun r;
    const SaveSlot slot = shipSlot(c.state);
    r.handOver(slot, 1);
    r.run();
    ASSERT_EQ(r.arrivals.size(), 1u) << c.state;
    EXPECT_EQ(r.arrivals[0].program, c.program) << c.state;
    // The start program gets no slot: it shows its menu.
    EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, c.entryCode, c.entryCode == 3 ? "0" : "9")) << c.state;
    EXPECT_TRUE(r.field("scene", "state").empty()) << c.state;
    // A state of another part program goes on with the automatic save as it came; the start
    // program's menu is told to show itself, whatever entry code came.
    if (c.entryCode == 1) {
      EXPECT_EQ(r.arrivals[0].autoSave, slot.encode()) << c.state;
    }
  }
}

// A game saved in the base and loaded from the start program's menu: the menu starts the prison
// with the slot's digit, and each program passes it on by its scene state.
TEST(BaseChain, MenuLoadedGamesReachTheBaseAlongTheChain) {
  for (int state : {kComputerScreen, kBaseCorridor, kBaseLeftLock, kBaseRightLock, kControlRoom, kDesert, 40}) {
    BaseRun r;
    ASSERT_TRUE(useGameProgram(r.h.programs, "q9_6"));
    ASSERT_TRUE(useGameProgram(r.h.programs, "q9_5"));
    ASSERT_TRUE(useGameProgram(r.h.programs, "kap2"));
    SaveSlot slot = shipSlot(state);
    for (const SlotField& f : kShipHeadFlags) f.write(slot, f.byte % 2);  // as the ship has them
    r.save(slot, 0);
    TextScreen& t = r.h.machine().text();
    t.locate(kHandOverRow, 1);
    t.color(0);
    t.print(handOverLineText(' ', 0, 0, "1"));
    r.h.run("q9_6");
    const Lines chain = {"q9_6", "q9_5", "kap2", "KAP2_A"};
    Lines started = r.field("start", "program");
    if (state == 40) {
      // A damaged slot: a state that no program owns holds no game. The prison refuses it
      // and sends the game to the start program's menu instead of going round for ever.
      EXPECT_EQ(started, (Lines{"q9_6", "Q9_1"}));
      EXPECT_EQ(r.field("load", "ok"), Lines{"false"});
      EXPECT_TRUE(r.field("scene", "state").empty());
      continue;
    }
    EXPECT_EQ(started, chain) << state;
    EXPECT_EQ(r.field("scene", "state"), Lines{std::to_string(state)}) << state;
    EXPECT_EQ(r.field("load", "index"), (Lines{"0", "0", "0", "0"})) << state;
    EXPECT_TRUE(r.arrivals.empty()) << state;
  }
}

// The loader's tables hold only pieces of the data set, and what each scene cuts is what the
// data set draws there, the engine's cuts of the icons, the slots and the hero included.
// From the ship's computer room to its computer screen, which the base shows, and back: the
// real ship on either side of the base.
TEST(BaseChain, TheShipsComputersAndBack) {
  BaseRun r;
  ASSERT_TRUE(useGameProgram(r.h.programs, "KAP2"));
  SaveSlot slot = shipSlot(kComputerRoom, 155, 1);
  for (const SlotField& f : kShipHeadFlags) f.write(slot, 0);
  episode_two::kOsnaState.write(slot, 3);  // Osna was sent away
  for (const SlotField& f : kShipTail) f.write(slot, 0);
  slot.setTail(3, 0);  // named by none
  r.handOver(slot);
  // Each click once the scene it is meant for waits (a new program puts the mouse back in the
  // middle of the screen).
  r.h.script(player({"click 50 80", "wait 5", "click 50 80", "wait 8", click({50, 62}), click({50, 62})}));
  r.run();
  EXPECT_EQ(r.field("start", "program"), (Lines{"kap2_a", "KAP2", "KAP2_A", "KAP2"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"14", "15", "14"}));
  EXPECT_EQ(r.sentences(),
            (Lines{"GA NAAR DEZE PLAATS", "GA NAAR COMPUTERS", "GA NAAR KEUZE 2", "GA NAAR COMPUTER"}));
}

TEST(BaseSprites, EachSceneCutsThePiecesTheDataSetDrawsForIt) {
  const std::pair<int, std::set<std::string>> scenes[] = {
      {kComputerScreen, {}},
      {kBaseCorridor, {"base.leftDoorOpen", "base.rightDoorOpen", "base.mirror"}},
      {kBaseLeftLock, {"lock.screwHole", "lock.relayLoose", "lock.socketEmpty"}},
      {kControlRoom, {}},
      {kDesert, {}},
  };
  for (const auto& [scene, own] : scenes) {
    BaseRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    Base& b = r.bench(scene);
    std::set<std::string> want = own;
    for (const char* id : {"hero.mouthRight", "hero.crouchRight", "hero.mouthLeft", "hero.crouchLeft"}) want.insert(id);
    for (int k = 0; k < 6; ++k) want.insert("hero.teleport" + std::to_string(k));
    for (int k = 0; k < 9; ++k) want.insert({"hero.right" + std::to_string(k), "hero.left" + std::to_string(k)});
    EXPECT_EQ(dataPiecesCut(Base::piecesOf(scene)), want) << scene;

    std::vector<std::pair<std::string, const SpriteBlock*>> pieces;
    for (const auto& piece : Base::piecesOf(scene))
      for (const data::Cut& d : data::cuts())
        if (d.sheet == piece.sheet && d.rect == data::Rect{piece.rect.x1, piece.rect.y1, piece.rect.x2, piece.rect.y2})
          pieces.push_back({std::string(d.id), &b.block(piece)});
    for (size_t k = 0; k < 17; ++k) pieces.push_back({"icon" + std::to_string(k), &b.itemIcons[k]});
    for (size_t k = 0; k < 6; ++k) pieces.push_back({"panel.slot" + std::to_string(k), &b.inventorySlotBlanks[k]});
    for (size_t k = 0; k < 9; ++k) {
      pieces.push_back({"hero.right" + std::to_string(k), &b.playerFrames[0][k]});
      pieces.push_back({"hero.left" + std::to_string(k), &b.playerFrames[1][k]});
    }
    GraphicsKit& kit = r.h.machine().kit();
    for (const auto& [id, store] : pieces) {
      const data::Cut& cut = data::cut(id);
      kit.showGif(cut.sheet, 0, cut.sheet == "q9_4.dat" ? 125 : 0);
      SpriteBlock want;
      kit.getBlock(cut.rect.x1, cut.rect.y1, cut.rect.x2, cut.rect.y2, want);
      EXPECT_EQ(store->pixels, want.pixels) << id;
      EXPECT_EQ(store->width, want.width) << id;
    }
  }
}

TEST(BaseTunes, EachSceneItsTuneAndNoneWithTheMusicOff) {
  const std::pair<int, const char*> cases[] = {{kComputerScreen, "R3.DAT"}, {kBaseCorridor, "Q9_40.dat"},
                                               {kBaseLeftLock, "q9_37.dat"},    {kBaseRightLock, "q9_37.dat"},
                                               {kControlRoom, "R4.DAT"},    {kDesert, "q9_41.dat"},
                                               {kComputerRoom, "q9_41.dat"}};
  for (const auto& [scene, tune] : cases) EXPECT_EQ(Base::tuneOf(scene), tune) << scene;
  for (int music : {1, 0}) {
    BaseRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    Settings s;
    s.musicOn = music;
    r.h.writeFile("Q9.INI", s.bytes());
    r.handOver(shipSlot(kBaseCorridor));
    r.run();
    EXPECT_EQ(r.field("fm", "op").size() > 0, music == 1) << music;
  }
}

// A few pieces of each scene cut from the rectangles written out here, where the sheets fix them:
// a rectangle copied wrong into the program and the data set alike shows.
TEST(BaseSprites, PiecesStandWhereTheirSheetsHoldThem) {
  using base_pieces::in;
  using S = PieceStore<Base>;
  using Table = std::vector<Piece<Base>>;
  expectPinnedPieces<Table, S>(Base::piecesOf(kBaseCorridor),
                               {{in<&Base::openDoorPieces>, 1, "q9_1.dat", {286, 41, 304, 98}},
                                {in<&Base::roomPieces>, 2, "q9_1.dat", {114, 111, 121, 119}},
                                {in<&Base::crouchFrames>, 1, "q9_33.dat", {189, 37, 215, 65}},
                                {in<&Base::heroTeleportFrames>, 5, "q9_31.dat", {132, 127, 143, 169}}},
                               "the corridor");
  expectPinnedPieces<Table, S>(Base::piecesOf(kBaseRightLock),
                               {{asPieceOf<Base, kEmptyRelaySocket>.store, 2, "q9_1.dat", {189, 98, 212, 108}}},
                               "the right lock");
}

}  // namespace
}  // namespace q9::test
