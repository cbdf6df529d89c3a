// The corridor: the guard who keeps the hero at his cell door, his fall and what he drops, the
// locks and doors, the exits.
#include "tests/programs/q9_6/prison_run.h"
#include "tests/support/scene_look.h"
#include "tests/support/timeline.h"

namespace q9::test {
namespace {

// The corridor once the guard lies knocked down.
Prison& guardDown(PrisonRun& r) {
  Prison& p = r.bench(1);
  p.guardPresent = 0;
  p.walkMaxX = 201;
  p.otherX = 68;
  p.zenderInCorridor = p.kepiInCorridor = p.aanstekerInCorridor = p.wapenInCorridor = p.blusapparaatInCorridor = 1;
  return p;
}

TEST(CorridorHotspots, TheStandingGuardCoversTheLeftDoorsLock) {
  PrisonRun r;
  Prison& p = r.bench(1);
  struct Case {
    int x, y;
    const char* standing;
    const char* down;  // the guard down, his objects about him, every door open
  };
  const Case cases[] = {
      {130, 75, "BEWAKER", "LINKER DEURSLOT."},
      {160, 15, "", ""},  // the ceiling between the lamps
      {160, 24, "BUISLAMP", "BUISLAMP"},
      {185, 9, "BUISLAMP", "BUISLAMP"},
      {128, 115, "", "KEPI"},
      {135, 113, "", "AANSTEKER"},
      {115, 108, "CEL", "ZENDER"},
      {160, 70, "ACHTERSTE DEUR", "ACHTERAAN"},
      {150, 69, "ACHTERSTE DEURSLOT", "ACHTERSTE DEURSLOT"},
      {133, 85, "BEWAKER", "ANDERE CEL"},  // he stands before that door too
      {134, 62, "LINKER DEUR", "ANDERE CEL"},
      {102, 90, "LINKER DEURSLOT", "LINKER DEURSLOT"},
      {110, 60, "CEL", "CEL"},
      {188, 75, "RECHTER DEURSLOT.", "RECHTER DEURSLOT."},
      {185, 85, "RECHTER DEUR.", "KAMER ACHTERAAN"},
      {216, 90, "RECHTER DEURSLOT", "RECHTER DEURSLOT"},
      {208, 100, "RECHTER DEUR", "KAMER"},
  };
  for (const Case& c : cases) EXPECT_EQ(p.roomHotspotAt(scene::kPrisonCorridor, c.x, c.y), c.standing) << c.x << "," << c.y;
  Prison& q = guardDown(r);
  q.rearDoorClosed = q.otherCellDoorClosed = q.backRoomDoorClosed = q.roomDoorClosed = 0;
  for (const Case& c : cases) EXPECT_EQ(q.roomHotspotAt(scene::kPrisonCorridor, c.x, c.y), c.down) << c.x << "," << c.y;
}

TEST(CorridorGuard, WhileHeStandsEveryLockAndDoorIsRefused) {
  struct Case {
    const char* sentence;
    Lines lines;
  };
  const Case cases[] = {
      {"GA NAAR ACHTERSTE DEURSLOT", {"hero: Ik durf niet!"}},
      {"GEBRUIK ACHTERSTE DEURSLOT MET ", {"hero: Ik durf niet!"}},
      {"BEKIJK LINKER DEURSLOT.", {}},  // only the film can name it: nothing happens
      {"GA NAAR LINKER DEURSLOT", {"hero: Ik wordt nog steeds...", "hero: ...in het oog gehouden!"}},
      {"BEKIJK RECHTER DEURSLOT.", {"hero: Maar ik kan hier toch...", "hero: ...niet weg!"}},
      {"GEBRUIK RECHTER DEURSLOT MET ", {"hero: Eerst moet ik zorgen dat...", "hero: ...ik hier weg kan!"}},
      {"OPEN ACHTERSTE DEUR", {"hero: En de bewaker?"}},
      {"GA NAAR LINKER DEUR", {"hero: Eerst die bewaker wegkrijgen!"}},
      {"OPEN RECHTER DEUR.", {"hero: Als die bewaker hier staat...", "hero: ...kan ik niet veel doen!"}},
      {"BEKIJK RECHTER DEUR",
       {"hero: Zolang deze man...", "hero: ...mij hier tegenhoudt...", "hero: ...kan ik niets doen!"}},
      {"BEKIJK BEWAKER", {"hero: Tja...", "hero: Die mens moet ook...", "hero: ...z'n brood verdienen!"}},
  };
  for (const Case& c : cases) {
    PrisonRun r;
    Prison& p = r.bench(1);
    // Clicked in the scene: the walk of "GA NAAR" is held to his cell door.
    PrisonRun::command(p, c.sentence, 150, 69);
    EXPECT_EQ(r.newLines(), c.lines) << c.sentence;
    EXPECT_EQ(p.playerX, 109) << c.sentence;
    EXPECT_EQ(p.leaveScene, 0) << c.sentence;
    EXPECT_EQ(p.sentence, "GA NAAR ") << c.sentence;
  }
}

TEST(CorridorGuard, TheThrownCableKnocksHimDownAndFreesTheCorridor) {
  PrisonRun r;
  Prison& p = r.bench(1);
  p.addItem("KABEL");
  r.newItems();
  PrisonRun::command(p, "GEBRUIK KABEL MET BEWAKER");
  EXPECT_EQ(r.newLines(), Lines{"other: Aargh..."});
  EXPECT_EQ(r.newFlags(), (Lines{"guardPresent=0", "zenderInCorridor=1", "aanstekerInCorridor=1",
                                 "blusapparaatInCorridor=1", "wapenInCorridor=1", "kepiInCorridor=1"}));
  EXPECT_TRUE(r.newItems().empty());  // the cable stays with the hero
  EXPECT_EQ(p.walkMaxX, 201);
  EXPECT_EQ(p.otherX, 68);
  EXPECT_EQ(p.otherFacing, 0);
  EXPECT_EQ(p.playerX, 109);
}

// Each object the guard dropped, its flag, and the piece of floor that covers it once taken,
// with its place in the corridor.
struct Dropped {
  const char* name;
  int Prison::*lying;
  size_t patch;
  int x, y;
};
const Dropped kDropped[] = {
    {"KEPI", &Prison::kepiInCorridor, 5, 124, 113},
    {"AANSTEKER", &Prison::aanstekerInCorridor, 6, 133, 112},
    {"WAPEN", &Prison::wapenInCorridor, 7, 133, 110},
    {"BLUSAPPARAAT", &Prison::blusapparaatInCorridor, 8, 108, 113},
    {"ZENDER", &Prison::zenderInCorridor, 9, 113, 107},
};
Rect patchRect(const Prison& p, const Dropped& d) {
  const SpriteBlock& piece = p.roomPieces[d.patch];
  return {d.x, d.y, d.x + piece.width - 1, d.y + piece.height - 1};
}

TEST(CorridorGuard, EachObjectHeDroppedIsPickedUpFromBesideHim) {
  for (const Dropped& d : kDropped) {
    PrisonRun r;
    Prison& p = guardDown(r);
    p.kit().fillScreen(0);  // so that a floor patch put anywhere else shows
    PrisonRun::command(p, std::string("NEEM ") + d.name);
    EXPECT_EQ(r.newItems(), Lines{std::string("+") + d.name});
    EXPECT_EQ(p.*d.lying, 0) << d.name;
    EXPECT_EQ(p.playerX, 155) << d.name;
    EXPECT_EQ(p.playerFacing, 1) << d.name;
    const Rect at = patchRect(p, d);
    EXPECT_TRUE(showsBlock(screenPixels(p.kit(), at), at, p.roomPieces[d.patch])) << d.name;
  }
}

// The corridor drawn with the guard lying and everything he dropped taken: a piece of floor
// over each object, where it lay.
TEST(CorridorGuard, TheFloorIsPatchedWhereEveryTakenObjectLay) {
  const SceneLook<Prison> look = lookAtScene<Prison>("q9_6", [](Prison& p) {
    p.sceneState = 1;
    p.playerX = 160;
    p.guardPresent = 0;
    for (const Dropped& d : kDropped) p.*d.lying = 0;
  });
  ASSERT_TRUE(look.program);
  for (const Dropped& d : kDropped) {
    const Rect at = patchRect(*look.program, d);
    EXPECT_TRUE(showsBlock(look.area(at), at, look.program->roomPieces[d.patch])) << d.name;
  }
}

// Joining the two needs both in the hero's hands. With the transmitter on the floor he only asks a
// question and no item changes; after NEEM ZENDER it works, here with the two named the other way
// round.
TEST(CorridorGuard, TheTransmitterAndTheCableMakeAFishingLine) {
  PrisonRun r;
  Prison& p = guardDown(r);
  p.addItem("KABEL");
  r.newItems();
  PrisonRun::command(p, "GEBRUIK KABEL MET ZENDER");  // it still lies on the floor
  EXPECT_EQ(r.newLines(), Lines{"hero: Welke zender?"});
  EXPECT_TRUE(r.newItems().empty());

  PrisonRun::command(p, "NEEM ZENDER");
  r.newItems();
  const size_t before = r.h.log.size();
  PrisonRun::command(p, "GEBRUIK ZENDER MET KABEL");
  EXPECT_EQ(r.newItems(), (Lines{"-KABEL", "-ZENDER", "+ZENDER & KABEL"}));
  EXPECT_EQ(r.newLines(), (Lines{"hero: Ziezo!", "hero: De kabel is nu vastgebonden...",
                                 "hero: ...aan de antenne van de zender.", "hero: Het lijkt nu wel een soort vislijn!"}));
  // The new icon is on the panel while he speaks: the inventory changed first.
  const std::vector<std::string> after(r.h.log.begin() + static_cast<std::ptrdiff_t>(before), r.h.log.end());
  // firstSay starts at the length of the list, a place no event can have, which marks that no line
  // has been found yet. lastItem is overwritten by each item event, so it ends on the last of the
  // three, and even that one must come before the first spoken line.
  size_t lastItem = 0, firstSay = after.size();
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i].find("\"ev\":\"item\"") != std::string::npos) lastItem = i;
    if (after[i].find("\"ev\":\"say\"") != std::string::npos && firstSay == after.size()) firstSay = i;
  }
  EXPECT_LT(lastItem, firstSay);
  EXPECT_EQ(p.inventoryItems[0], "ZENDER & KABEL");
  EXPECT_EQ(p.itemCount, 1);
}

TEST(CorridorDoors, ADoorOpensOnlyWhenItsLockShowsTheDoorCode) {
  struct Case {
    const char* sentence;
    int closeUp;
    int Prison::*closed;
    int x;  // where the hero ends
  };
  const Case cases[] = {
      {"OPEN ACHTERSTE DEUR", 4, &Prison::rearDoorClosed, 155},
      {"GA NAAR LINKER DEUR", 3, &Prison::otherCellDoorClosed, 155},
      {"BEKIJK RECHTER DEUR.", 5, &Prison::backRoomDoorClosed, 155},  // looking tries it too
      {"GA NAAR RECHTER DEUR", 6, &Prison::roomDoorClosed, 201},
  };
  for (const Case& c : cases) {
    for (int counter : {4384, 4385}) {
      PrisonRun r;
      Prison& p = guardDown(r);
      // Close-ups 2 to 6 have their counters at places 0 to 4, so the rear door, close-up 4, reads
      // lockCounters[2]. Place 0 belongs to the hero's own cell, which a new game already sets to
      // 4385.
      p.lockCounters[static_cast<size_t>(c.closeUp - 2)] = counter;
      PrisonRun::command(p, c.sentence);
      // Of the two numbers tried only 4385 opens; 4384, one short, must leave the door closed.
      const bool opens = counter == Prison::kDoorCode;
      EXPECT_EQ(r.newLines(), opens ? Lines{} : Lines{"hero: Die deur is op slot!"}) << c.sentence;
      EXPECT_EQ(p.*c.closed, opens ? 0 : 1) << c.sentence;
      // He walks to the door whether it opens or not, and opening it does not yet take him
      // through: that needs another sentence, naming the room behind.
      EXPECT_EQ(p.playerX, c.x) << c.sentence;
      EXPECT_EQ(p.leaveScene, 0) << c.sentence;
    }
  }
}

TEST(CorridorDoors, LocksAndOpenDoorsLeadOutOfTheCorridor) {
  struct Case {
    const char* sentence;
    int state;
    int x, facing;  // where the next scene takes the hero in
  };
  const Case cases[] = {
      // The close-ups: the door-lock program places him on his way back.
      {"GEBRUIK ACHTERSTE DEURSLOT MET ", 4, 155, 0},
      {"BEKIJK LINKER DEURSLOT.", 3, 155, 0},
      {"GA NAAR LINKER DEURSLOT", 2, 109, 0},
      {"GA NAAR RECHTER DEURSLOT.", 5, 155, 0},
      {"BEKIJK RECHTER DEURSLOT", 6, 201, 0},
      // The rooms behind the open doors, and his own cell.
      {"GA NAAR ACHTERAAN", 10, 206, 1},
      {"GA NAAR ANDERE CEL", 8, 208, 1},
      {"GA NAAR KAMER ACHTERAAN", 9, 88, 0},
      {"GA NAAR KAMER", 7, 88, 0},
      {"GA NAAR CEL", 0, 208, 1},
  };
  for (const Case& c : cases) {
    PrisonRun r;
    // The doors are still closed here, yet GA NAAR KAMER leads out: the sentence alone decides. It
    // is the hotspots that keep the name KAMER back until the door's flag is 0.
    Prison& p = guardDown(r);
    PrisonRun::command(p, c.sentence);
    // leaveScene asks to end the corridor and sceneState names what follows, while playerX and
    // playerFacing already hold his place there. CEL gives 208 and 1, the same as the start of a
    // new game.
    EXPECT_EQ(p.leaveScene, 1) << c.sentence;
    EXPECT_EQ(p.sceneState, c.state) << c.sentence;
    EXPECT_EQ(p.handOverSlot, "9") << c.sentence;
    EXPECT_EQ(p.playerX, c.x) << c.sentence;
    EXPECT_EQ(p.playerFacing, c.facing) << c.sentence;
  }
}

}  // namespace
}  // namespace q9::test
