// The close-up's command handler, given sentences directly: the counter's display, the doors,
// the relay, the looks, and the sentence after each command (the counter's range, the screws and
// the cover, and the lines over the close-up are the code lock's table, shared with the base).
#include <gtest/gtest.h>

#include "tests/programs/q9_5/lock_run.h"

namespace q9::test {
namespace {

using Lines = std::vector<std::string>;

// The display shows four digits, padded with zeros, over the display's own background: a step
// leaves nothing of the digits before it, and the sentence on the panel keeps its own saved
// background through it.
TEST(LockCounter, TheDisplayShowsFourDigits) {
  struct Case {
    int start, step;
    const char* shows;
  };
  const Case cases[] = {{7, 1, "0008"}, {0, 0, "0000"}, {4385, 0, "4385"}, {10, -1, "0009"}, {9999, 1, "9999"}};
  for (const auto& c : cases) {
    LockRun b;
    DoorLock& lock = b.bench(3);
    GraphicsKit& k = lock.kit();
    k.setGraphicsMode();
    SpriteBlock background;  // the display's own
    background.width = 41;
    background.height = 23;
    background.pixels.assign(41 * 23, 7);
    auto panel = [&] {
      k.fillScreen(5);
      k.putBlock(140, 26, background);
    };
    panel();
    k.getBlock(140, 26, 180, 48, lock.lockSprites[3]);
    k.fillScreen(5);
    lock.sentence = "DUW EEN HOGER";
    lock.drawSentence();
    lock.lockCounters[1] = c.start;
    lock.stepLockCounter(0);
    lock.stepLockCounter(c.step);
    lock.sentence = "GA NAAR ";
    lock.drawSentence();
    SpriteBlock shown, row;
    k.getBlock(140, 26, 180, 48, shown);
    k.getBlock(0, 128, 319, 150, row);

    panel();
    SpriteBlock text;
    k.renderText(c.shows, 80, text);
    k.putBlockTransparent(145, 31, text);  // the shadow one pixel right and down
    k.renderText(c.shows, 108, text);
    k.putBlockTransparent(144, 30, text);
    k.renderText("GA NAAR ", 230, text);
    k.putBlockTransparent(7, 133, text);
    k.renderText("GA NAAR ", 228, text);
    k.putBlockTransparent(6, 132, text);
    SpriteBlock expected, expectedRow;
    k.getBlock(140, 26, 180, 48, expected);
    k.getBlock(0, 128, 319, 150, expectedRow);
    EXPECT_EQ(shown.pixels, expected.pixels) << c.shows;
    EXPECT_EQ(row.pixels, expectedRow.pixels) << c.shows;
  }
}

TEST(LockDoors, ADoorOpensOnlyAtTheCodeAndTheHeroReturnsThroughIt) {
  struct Case {
    int room;
    int counter;
    bool wasOpen;
    Lines lines;
    bool leaves;
    int facing, x;  // in the corridor
  };
  const Case cases[] = {
      {2, 4385, true, {"Deze deur is toch al open!"}, false, 0, 0},
      {3, 4385, false, {}, true, 1, 1},
      {3, 4384, false, {"Ze gaat nog steeds niet open!"}, false, 0, 0},
      {4, 4385, false, {}, true, 1, 0},
      {4, 4384, false, {"Het gaat niet!"}, false, 0, 0},
      {5, 4385, false, {}, true, 0, 2},
      {5, 0, false, {"Ze is nog altijd op slot!"}, false, 0, 0},
      {6, 4385, false, {}, true, 0, 201},
      {6, 4386, false, {"Ik krijg ze niet open!"}, false, 0, 0},
      {6, 4385, true, {}, true, 0, 201},  // opened before: again, without a word
      {4, 4385, true, {}, true, 1, 0},
  };
  int DoorLock::*const flags[] = {nullptr, &DoorLock::otherCellDoorClosed, &DoorLock::rearDoorClosed,
                                  &DoorLock::backRoomDoorClosed, &DoorLock::roomDoorClosed};
  for (const auto& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " counter " + std::to_string(c.counter));
    LockRun b;
    DoorLock& lock = b.bench(c.room);
    lock.lockCounters[static_cast<size_t>(c.room - 2)] = c.counter;
    lock.playerX = 155;
    lock.playerFacing = 1;
    int DoorLock::*flag = flags[c.room - 2];
    if (flag && c.wasOpen) lock.*flag = 0;
    EXPECT_EQ(texts(b.command("OPEN DEUR")), c.lines);
    if (flag) {
      EXPECT_EQ(lock.*flag, c.leaves || c.wasOpen ? 0 : 1);
    }
    EXPECT_EQ(lock.leaveScene, c.leaves ? 1 : 0);
    EXPECT_EQ(b.field("door", "room"), c.leaves ? Lines{std::to_string(c.room)} : Lines{});
    if (c.leaves) {
      EXPECT_EQ(lock.sceneState, 1);
      EXPECT_EQ(lock.handOverSlot, "9");
      EXPECT_EQ(lock.playerFacing, c.facing);
      EXPECT_EQ(lock.playerX, c.x);
    } else {
      EXPECT_EQ(lock.sceneState, c.room);
    }
  }
}

TEST(LockRelay, LoosenedThenTakenAndKeptFromOneLockToTheNext) {
  LockRun b;
  DoorLock& lock = b.bench(4);
  for (const auto& screw : CodeLockProgram::kScrewPlaces) lock.*screw.out = 1;
  lock.lockCoverOpen = 1;
  EXPECT_EQ(texts(b.command("NEEM RELAIS")), Lines{"Die relais hangt vast!"});
  EXPECT_FALSE(lock.carries("RELAIS"));
  EXPECT_EQ(texts(b.command("GEBRUIK SCHROEVENDRAAIER MET RELAIS")), Lines{});
  EXPECT_EQ(lock.relayLoosened, 1);
  EXPECT_EQ(texts(b.command("NEEM RELAIS")), Lines{});
  EXPECT_EQ(lock.relayTaken, 1);
  EXPECT_TRUE(lock.carries("RELAIS"));
  EXPECT_EQ(b.field("item", "name"), Lines{"RELAIS"});

  EXPECT_EQ(texts(b.command("GA NAAR DEUR")), kPutBackLines);
  EXPECT_EQ(lock.lockCoverOpen + lock.relayLoosened + lock.screwOutTopLeft + lock.screwOutTopRight +
                lock.screwOutBottomLeft + lock.screwOutBottomRight,
            0);
  EXPECT_EQ(lock.relayTaken, 1);
  EXPECT_EQ(lock.sceneState, 1);

  // At the next lock the screws still come out, but no cover opens any more, and loosening the
  // relay named from the inventory does nothing.
  lock.sceneState = 6;
  lock.leaveScene = 0;
  for (const char* screw : {"LINKSBOVEN", "RECHTSBOVEN", "LINKSONDER", "RECHTSONDER"})
    b.command(std::string("GEBRUIK SCHROEVENDRAAIER MET SCHROEF ") + screw);
  const Lines notNeeded = {"Dat is niet meer nodig!", "Die relais is toch het enige...",
                           "...waar ik iets van begrijp."};
  EXPECT_EQ(texts(b.command("OPEN DEURSLOT")), notNeeded);
  EXPECT_EQ(lock.lockCoverOpen, 0);
  EXPECT_EQ(texts(b.command("GEBRUIK RELAIS MET SCHROEVENDRAAIER")), Lines{});
  EXPECT_EQ(lock.relayLoosened, 0);
}

TEST(LockCommands, LooksTheFishingLineAndTheMakersName) {
  LockRun b;
  DoorLock& lock = b.bench(3);
  EXPECT_EQ(texts(b.command("BEKIJK ZENDER")), (Lines{"Het is een deel van...", "...de Federale uitrusting."}));
  EXPECT_EQ(texts(b.command("GEBRUIK KABEL MET ZENDER")),
            (Lines{"Ziezo!", "De kabel is nu vastgebonden...", "...aan de antenne van de zender.",
                   "Het lijkt nu wel een soort vislijn!"}));
  EXPECT_FALSE(lock.carries("KABEL"));
  EXPECT_FALSE(lock.carries("ZENDER"));
  EXPECT_TRUE(lock.carries("ZENDER & KABEL"));
  EXPECT_EQ(texts(b.command("BEKIJK ZENDER & KABEL")), Lines{"Het lijkt een beetje op een vislijn!"});
  // "één" is written with code page 437's byte 130; the log shows it as UTF-8.
  EXPECT_EQ(texts(b.command("BEKIJK MERKNAAM")),
            (Lines{"Vonk... Vonk...", "Waar ken ik die naam van?", "Is dat ook niet de naam...",
                   "...van de \xc3\xa9\xc3\xa9n of andere...", "...softwarefabrikant uit Vlaanderen?"}));
}

TEST(LockCommands, UnknownSentencesGetTheDefaultAnswerOrWaitForTheirObject) {
  LockRun b;
  DoorLock& lock = b.bench(3);
  EXPECT_EQ(texts(b.command("TREK DEURSLOT")), Lines{"Het beweegt geen centimeter!"});
  EXPECT_EQ(texts(b.command("PRAAT MET DEUR")), (Lines{"Hallo?...", "Ik krijg geen antwoord!"}));
  // A plain click on the lock says nothing and only resets the sentence.
  EXPECT_EQ(texts(b.command("GA NAAR DEURSLOT")), Lines{});
  EXPECT_EQ(lock.sentence, "GA NAAR ");
  // Waiting for the second object: the sentence stays on the panel.
  EXPECT_EQ(texts(b.command("GEBRUIK SCHROEVENDRAAIER MET ")), Lines{});
  EXPECT_EQ(lock.sentence, "GEBRUIK SCHROEVENDRAAIER MET ");
}

}  // namespace
}  // namespace q9::test
