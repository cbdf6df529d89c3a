// The base's two lock close-ups, given sentences directly: the numbers, the relay, the amulet on
// the recess, and leaving, with the lines said offscreen (the counter's range, the screws and the
// cover, the lines over the close-up and the close-up's hotspot edges are the code lock's table,
// shared with the prison).
#include "engine/slot_layout.h"
#include "tests/programs/kap2_a/base_run.h"

namespace q9::test {
namespace {

using namespace scene;

// The range's edges (not below 0, a thousand up from 9500 refused) are rows of the code lock's
// table, shared with the prison.
TEST(BaseLocks, EachLockKeepsItsOwnNumber) {
  struct Step {
    int room;
    const char* sentence;
    int left, right;  // the numbers afterwards
  };
  const Step steps[] = {
      {kBaseLeftLock, "DUW DUIZEND HOGER", 1000, 0},
      {kBaseLeftLock, "GEBRUIK HONDERD HOGER MET ", 1100, 0},  // acts at once
      {kBaseRightLock, "GA NAAR TIEN HOGER", 1100, 10},
      {kBaseRightLock, "DUW EEN LAGER", 1100, 9},
      {kBaseLeftLock, "DUW TIEN LAGER", 1090, 9},
  };
  BaseRun r;
  Base& b = r.bench(kBaseLeftLock);
  for (const Step& s : steps) {
    b.sceneState = s.room;
    EXPECT_EQ(texts(r.command(s.sentence)), Lines{}) << s.sentence;
    EXPECT_EQ(b.leftLockNumber, s.left) << s.sentence;
    EXPECT_EQ(b.rightLockNumber, s.right) << s.sentence;
    // The close-up shows the lock's number as it stands now.
    EXPECT_EQ(r.field("counter", "room").back(), std::to_string(s.room)) << s.sentence;
    EXPECT_EQ(r.field("counter", "value").back(), std::to_string(s.room == kBaseLeftLock ? s.left : s.right))
        << s.sentence;
  }
  EXPECT_EQ(r.field("counter", "room"), (Lines{"17", "17", "18", "18", "17"}));
  EXPECT_EQ(b.leaveScene, 0);
}

// The puzzle of a lock from its opened cover on (the screws and the cover are the code lock's
// table, shared with the prison): the relay, the amulet on its recess, and the way back to the
// corridor with the lock put together again and the relay given back.
TEST(BaseLocks, TheAmuletOnTheRecessOpensTheDoorAndTheLockIsLeftWhole) {
  BaseRun r;
  Base& b = r.bench(kBaseLeftLock);
  for (const auto& screw : CodeLockProgram::kScrewPlaces) b.*screw.out = 1;
  b.lockCoverOpen = 1;
  EXPECT_EQ(texts(r.command("NEEM RELAIS")), Lines{"Die relais hangt vast!"});
  EXPECT_EQ(texts(r.command("GEBRUIK SCHROEVENDRAAIER MET RELAIS")), Lines{});
  EXPECT_EQ(texts(r.command("NEEM RELAIS")), Lines{});
  EXPECT_TRUE(b.carries("RELAIS"));
  EXPECT_EQ(b.relayTaken, 1);

  b.playerX = 148;
  const Lines opened = {"Dat is een goed idee!", "Ik zal dat metalen amulet...", "...tegen die twee contactpunten...",
                        "...aandrukken! Dan kan ik de deur...", "...opendoen!", "Even proberen..."};
  EXPECT_EQ(texts(r.command("GEBRUIK AMULET MET UITSPARING")), opened);  // no put-back lines
  EXPECT_EQ(b.leftDoorOpen, 1);
  EXPECT_EQ(b.rightDoorOpen, 0);
  EXPECT_EQ(r.field("door", "room"), Lines{"17"});
  EXPECT_EQ(b.lockCoverOpen + b.screwOutTopLeft + b.screwOutTopRight + b.screwOutBottomLeft +
                b.screwOutBottomRight + b.relayLoosened + b.relayTaken,
            0);
  EXPECT_FALSE(b.carries("RELAIS"));
  EXPECT_TRUE(b.carries("AMULET"));
  EXPECT_EQ(b.sceneState, kBaseCorridor);
  EXPECT_EQ(b.leaveScene, 1);
  EXPECT_EQ(b.handOverSlot, "9");
  EXPECT_EQ(b.playerX, 148);  // where he stood before the lock, though he spoke
  EXPECT_EQ(b.playerFacing, 0);
  EXPECT_EQ(r.field("say", "who"), Lines(opened.size() + 1, "offscreen"));
  EXPECT_EQ(r.field("flag", "name"), Lines{"leftDoorOpen"});
}

TEST(BaseLocks, TheAmuletAgainAndAtTheOtherLock) {
  struct Case {
    int room;
    int leftOpen, rightOpen;  // before
    Lines lines;
  };
  const Case cases[] = {
      {kBaseLeftLock, 1, 0, {"Dat heb ik toch al gedaan!"}},
      {kBaseRightLock, 1, 0, {"Dezelfde truc dan maar!"}},
      {kBaseRightLock, 1, 1, {"De deur is toch al open?"}},
  };
  for (const Case& c : cases) {
    BaseRun r;
    Base& b = r.bench(c.room);
    b.leftDoorOpen = c.leftOpen;
    b.rightDoorOpen = c.rightOpen;
    b.playerX = 240;
    b.lockCoverOpen = 1;  // disturbed, and still put back without a word
    EXPECT_EQ(texts(r.command("GEBRUIK UITSPARING MET AMULET")), c.lines) << c.room;
    EXPECT_EQ(b.leftDoorOpen, 1);
    EXPECT_EQ(b.rightDoorOpen, c.room == kBaseRightLock ? 1 : c.rightOpen);
    EXPECT_EQ(b.lockCoverOpen, 0);
    EXPECT_EQ(b.sceneState, kBaseCorridor);
    EXPECT_EQ(b.playerX, 240);
  }
  // Anywhere else the amulet on the recess does nothing, and gets no default answer.
  BaseRun r;
  Base& b = r.bench(kBaseCorridor);
  EXPECT_EQ(texts(r.command("GEBRUIK AMULET MET UITSPARING")), Lines{});
  EXPECT_EQ(b.leftDoorOpen + b.rightDoorOpen + b.leaveScene, 0);
}

TEST(BaseLocks, HotspotsFollowTheCoverAndTheRelay) {
  struct Case {
    const char* what;
    int cover, relayTaken;
    std::vector<std::pair<Point, std::string>> clicks;  // the last one leaves
  };
  const Case cases[] = {
      {"cover on", 0, 0,
       {{{117, 9}, "SCHROEF 1"},
        {{203, 9}, "SCHROEF 3"},
        {{117, 115}, "SCHROEF 2"},
        {{203, 115}, "SCHROEF 4"},
        {{110, 80}, "DEURSLOT"},
        {{160, 110}, "MERKNAAM"},
        {{175, 25}, "EEN HOGER"},
        {{50, 60}, "DEUR"}}},
      {"cover off", 1, 0, {{{110, 80}, "DIT"}, {{140, 70}, "RELAIS"}, {{200, 100}, "PRINTPLAAT"}, {{250, 60}, "MUUR"}}},
      {"relay taken", 1, 1, {{{140, 70}, "UITSPARING"}, {{117, 9}, "DIT"}, {{250, 60}, "MUUR"}}},
  };
  for (const Case& c : cases) {
    BaseRun r;
    SaveSlot slot = shipSlot(kBaseLeftLock);
    using namespace episode_two;
    for (const SlotField& f : {kLockCoverOpen, kScrewOutTopLeft, kScrewOutTopRight, kScrewOutBottomLeft,
                               kScrewOutBottomRight, kRelayLoosened})
      f.write(slot, c.cover);
    r.handOver(slot);
    std::vector<Point> points;
    Lines expected;
    for (const auto& [point, name] : c.clicks) {
      points.push_back(point);
      expected.push_back("GA NAAR " + name);
    }
    r.clicks(points);
    if (c.relayTaken) {
      // Taken in this visit: a loaded slot never holds a taken relay.
      r.h.script(player({click({70, 160}), click({140, 70}), click(points[0]), click(points[1]), click(points[2])}));
      expected.insert(expected.begin(), {"NEEM ", "NEEM RELAIS"});
    }
    r.run();
    EXPECT_EQ(r.sentences(), expected) << c.what;
    EXPECT_EQ(r.arrivals.size(), 0u) << c.what;  // the corridor is the base's own
    EXPECT_EQ(r.field("scene", "state").back(), "16") << c.what;
  }
}

}  // namespace
}  // namespace q9::test
