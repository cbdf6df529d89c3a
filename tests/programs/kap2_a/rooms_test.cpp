// The computer screen, the corridor with its alarm and the mirror, the control room's chairs,
// the desert, and the ways in and out of each, in whole runs and sentence by sentence.
#include "engine/slot_layout.h"
#include "tests/programs/kap2_a/base_run.h"

namespace q9::test {
namespace {

using namespace scene;

// The pictures a run showed after its sheets, in order.
Lines picturesShown(const BaseRun& r) {
  Lines out;
  for (const std::string& name : r.field("gif", "name"))
    if (name != "q9_4.dat" && name != "q9_1.dat" && name != "q9_31.dat" && name != "q9_33.dat") out.push_back(name);
  return out;
}

TEST(ComputerScreen, TheIntroductionOnEveryEntryAndTheChoicesUntilAPageIsShown) {
  BaseRun r;
  r.handOver(shipSlot(kComputerScreen));
  r.save(shipSlot(kComputerScreen), 1);  // the player's slot 2, named on the menu
  const Point choice2{50, 62}, choice3{50, 75};
  r.h.script(player({click(kVerbLook), click(choice3), click(kLoad), click({100, 145}), click(choice2),
                     click(choice2)}));
  r.run();
  EXPECT_EQ(r.sentences(), (Lines{"BEKIJK ", "BEKIJK KEUZE 3", "LAAD", "GA NAAR KEUZE 2",
                                  "GA NAAR COMPUTER"}));  // no choice once a page is shown
  EXPECT_EQ(picturesShown(r), (Lines{"c_gwp09.dat", "scherm1.dat", "scherm2.dat", "scherm3.dat", "q9_20.dat",
                                     "c_gwp09.dat", "scherm1.dat", "scherm2.dat", "scherm4.dat"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"15", "15"}));
  // On each visit the first page comes a second after the screen has faded in, and the second
  // two and a half seconds after the first.
  const Lines names = r.field("gif", "name"), times = r.field("gif", "t");
  int visits = 0;
  for (size_t i = 0; i + 2 < names.size(); ++i) {
    if (names[i] != "c_gwp09.dat") continue;
    ++visits;
    ASSERT_EQ(names[i + 1], "scherm1.dat");
    ASSERT_EQ(names[i + 2], "scherm2.dat");
    const double screen = std::stod(times[i]), first = std::stod(times[i + 1]), second = std::stod(times[i + 2]);
    // The fade in takes three quarters of a second; the waits end at a tick of the DOS clock.
    EXPECT_GE(first - screen, 1.0 + 0.7);
    EXPECT_LT(first - screen, 1.0 + 0.85);
    EXPECT_GE(second - first, 2.5);
    EXPECT_LT(second - first, 2.6);
  }
  EXPECT_EQ(visits, 2);
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2");
  EXPECT_EQ(r.autoSaveFound().head(1), kComputerRoom);
}

// The infrared alarm stops the hero at 217 until the mirror stands on it; then the right lock
// and door are within reach, and the corridor lets him walk to 240.
TEST(Alarm, TheMirrorOnTheAlarmOpensTheWayToTheRightLock) {
  BaseRun r;
  Base& b = r.bench(kBaseCorridor);
  b.addItem("SPIEGEL");
  const Lines stopped = {"Oei!", "Er staat hier een soort...", "...anti-inbraak systeem.",
                         "Ik kan hier niet voorbij...", "...zonder opgemerkt te worden."};
  EXPECT_EQ(texts(r.command("GA NAAR RECHTER DEURSLOT", 270, 90)), stopped);  // the click is held to 217
  EXPECT_EQ(b.playerX, 217);
  EXPECT_EQ(b.sceneState, kBaseCorridor);
  EXPECT_EQ(b.leaveScene, 0);
  EXPECT_EQ(texts(r.command("OPEN RECHTSE DEUR")),
            (Lines{"Verdorie!", "Dat toestel zou alarm slaan...", "...als ik hier voorbij liep."}));
  EXPECT_EQ(texts(r.command("BEKIJK BEVEILIGING")),
            (Lines{"Het systeem werkt met...", "...infraroodstralen,", "die weerkaatsen op die...", "...reflector."}));

  EXPECT_EQ(texts(r.command("GEBRUIK SPIEGEL MET BEVEILIGING")), Lines{});
  EXPECT_EQ(b.mirrorPlaced, 1);
  EXPECT_FALSE(b.carries("SPIEGEL"));
  EXPECT_EQ(r.field("flag", "name"), Lines{"mirrorPlaced"});
  // The mirror stands on the alarm in the picture.
  SpriteBlock there;
  b.kit().getBlock(238, 106, 238 + b.roomPieces[2].width - 1, 106 + b.roomPieces[2].height - 1, there);
  for (size_t i = 0; i < there.pixels.size(); ++i)
    if (b.roomPieces[2].pixels[i] != 0) {
      ASSERT_EQ(there.pixels[i], b.roomPieces[2].pixels[i]) << i;
    }
  EXPECT_EQ(texts(r.command("BEKIJK BEVEILIGING")),
            (Lines{"De infraroodstralen...", "...worden nu weerkaatst...", "...door de spiegel."}));
  EXPECT_EQ(texts(r.command("OPEN RECHTSE DEUR")), Lines{"Gesloten natuurlijk..."});
  EXPECT_EQ(b.playerX, 240);
  EXPECT_EQ(texts(r.command("BEKIJK RECHTER DEURSLOT")), Lines{});
  EXPECT_EQ(b.sceneState, kBaseRightLock);
  EXPECT_EQ(b.leaveScene, 1);
}

TEST(Alarm, TheCorridorAndTheControlRoomLetHimWalkTo240OnceTheMirrorStands) {
  struct Case {
    int scene;
    int mirror;
    int maxX;
  };
  const Case cases[] = {{kBaseCorridor, 0, 217}, {kBaseCorridor, 1, 240}, {kControlRoom, 0, 230}, {kControlRoom, 1, 240}};
  for (const Case& c : cases) {
    BaseRun r;
    SaveSlot slot = shipSlot(c.scene, 148, 1);
    episode_two::kMirrorPlaced.write(slot, c.mirror);
    r.handOver(slot);
    r.clicks({{319, 60}});
    r.run();
    ASSERT_TRUE(r.last.has_value());
    EXPECT_EQ(r.last->walkMaxX, c.maxX) << c.scene;
    // He walks in steps of 23 pixels as far as the limit lets him.
    EXPECT_EQ(r.last->playerX, 148 + (c.maxX - 148) / 23 * 23) << c.scene;
  }
}

TEST(ControlRoom, EachChairGivesItsThingOnce) {
  BaseRun r;
  Base& b = r.bench(kControlRoom);
  b.playerX = 230;
  b.walkMinX = 92;
  b.walkMaxX = 230;
  EXPECT_EQ(texts(r.command("BEKIJK LINKSE STOEL")),
            (Lines{"Hmm...", "Ziet er comfortabel uit!", "H\xc3\xa9! Ik zie daar een paar...", "batterijtjes liggen.",
                   "Ik zal ze meenemen."}));
  EXPECT_EQ(b.playerX, 92);
  EXPECT_EQ(b.playerFacing, 1);
  EXPECT_EQ(texts(r.command("GEBRUIK LINKSE STOEL MET ")), (Lines{"Hmm...", "Ziet er comfortabel uit!"}));
  EXPECT_EQ(b.sentence, "GA NAAR ");  // acted on without a second object
  EXPECT_EQ(texts(r.command("TREK MIDDELSTE STOEL")),
            (Lines{"Ik ben helemaal niet moe!", "Och, ik zal even gaan zitten.", "Oeps!", "Er ligt een spiegeltje...",
                   "...op die stoel!", "Ik zal het maar meenemen zeker."}));
  EXPECT_EQ(texts(r.command("TREK MIDDELSTE STOEL")), Lines{"Ik ben niet moe!"});
  EXPECT_EQ(texts(r.command("GEBRUIK RECHTSE STOEL MET ")),
            (Lines{"Ik zal die zetel eens...", "...uitproberen!", "H\xc3\xa9!", "Die mensen zouden wat...",
                   "...ordelijker moeten worden.", "Hier slingert een zaklamp rond.", "Ik zal ze maar meenemen!"}));
  EXPECT_EQ(b.playerX, 184);
  EXPECT_EQ(texts(r.command("TREK RECHTSE STOEL")), Lines{"Ik ben niet moe!"});
  EXPECT_EQ(r.field("flag", "name"), (Lines{"batteriesFound", "mirrorFound", "lampFound"}));
  Lines added;
  for (const std::string& name : r.field("item", "name")) added.push_back(name);
  EXPECT_EQ(Lines(added.end() - 3, added.end()), (Lines{"BATTERIJEN", "SPIEGEL", "ZAKLAMP"}));

  // The batteries go into the flashlight only once the ship has filled them.
  EXPECT_EQ(texts(r.command("GEBRUIK BATTERIJEN MET ZAKLAMP")), Lines{"De batterijen zijn leeg."});
  EXPECT_TRUE(b.carries("BATTERIJEN"));
  EXPECT_EQ(texts(r.command("OPEN BATTERIJEN")), (Lines{"H\xc3\xa9!", "Ik kan die batterijen openschroeven!"}));
  b.batteriesFilled = 1;
  EXPECT_EQ(texts(r.command("GEBRUIK ZAKLAMP MET BATTERIJEN")), Lines{"Zo. De zaklamp kan nu werken!"});
  EXPECT_FALSE(b.carries("BATTERIJEN"));
  EXPECT_EQ(b.lampWorks, 1);
}

// Where each exit leads and where the hero stands when he comes in, by his x.
TEST(BaseExits, EachWayOutAndInByTheHerosX) {
  struct Case {
    const char* what;
    int scene, x, facing;
    int leftDoor, rightDoor, mirror;
    std::vector<std::string> events;
    Lines scenes;           // the scenes the base ran
    Lines teleports;        // "from:to"
    const char* program;    // handed over to, or "" for none
    int state, endX, endFacing;  // in the automatic save, or the base as it ended
  };
  const Point leftDoor{150, 80}, rightDoor{255, 100}, outside{250, 80};
  const Case cases[] = {
      {"teleported into the corridor and back by the bracelet", kBaseCorridor, 10, 1, 0, 0, 0,
       {click(kVerbUse), click(inventorySlot(5))}, {"16"}, {"-1:16", "16:12"}, "KAP2",
       kTeleportRoom, 40, 0},
      {"into the control room, walked in, and out again", kBaseCorridor, 148, 1, 1, 0, 0,
       {click(leftDoor), click(outside)}, {"16", "19", "16"}, {}, "", kBaseCorridor, 148, 0},
      {"through the right door to the laboratory", kBaseCorridor, 240, 1, 1, 1, 1, {click(rightDoor)}, {"16"}, {},
       "kap2_b", kLaboratory, 71, 0},
      {"the desert by a wrong teleport, and back by the bracelet", kDesert, 40, 0, 0, 0, 0,
       {click(kVerbUse), click(inventorySlot(5))}, {"21"}, {"-1:21", "21:12"}, "KAP2",
       kTeleportRoom, 40, 0},
      {"a game loaded in the desert", kDesert, 40, 1, 0, 0, 0, {}, {"21"}, {}, "", kDesert, 40, 1},
      {"a game loaded in the corridor", kBaseCorridor, 100, 1, 0, 0, 0, {}, {"16"}, {}, "", kBaseCorridor, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseRun r;
    SaveSlot slot = shipSlot(c.scene, c.x, c.facing);
    episode_two::kLeftDoorOpen.write(slot, c.leftDoor);
    episode_two::kRightDoorOpen.write(slot, c.rightDoor);
    episode_two::kMirrorPlaced.write(slot, c.mirror);
    r.handOver(slot);
    r.h.script(player(c.events));
    r.run();
    EXPECT_EQ(r.field("scene", "state"), c.scenes);
    Lines teleports;
    const auto from = r.field("teleport", "from"), to = r.field("teleport", "to");
    for (size_t i = 0; i < from.size(); ++i) teleports.push_back(from[i] + ":" + to[i]);
    EXPECT_EQ(r.field("teleport", "who"), Lines(from.size(), "hero"));
    EXPECT_EQ(teleports, c.teleports);
    if (std::string_view(c.program).empty()) {
      EXPECT_TRUE(r.arrivals.empty());
      ASSERT_TRUE(r.last.has_value());
      EXPECT_EQ(r.last->sceneState, c.state);
      EXPECT_EQ(r.last->playerX, c.endX);
      EXPECT_EQ(r.last->playerFacing, c.endFacing);
    } else {
      ASSERT_EQ(r.arrivals.size(), 1u);
      EXPECT_EQ(r.arrivals[0].program, c.program);
      const SaveSlot saved = r.autoSaveFound();
      EXPECT_EQ(saved.head(1), c.state);
      EXPECT_EQ(saved.playerX, c.endX);
      EXPECT_EQ(saved.head(2), c.endFacing);
    }
  }
}

// The walk into the control room: clicked at 150 he walks there, then to the door at 148, and
// comes in at the doorway, from where the room walks him in to 230.
TEST(BaseExits, IntoTheControlRoomThroughItsDoorway) {
  BaseRun r;
  SaveSlot slot = shipSlot(kBaseCorridor, 104, 0);
  episode_two::kLeftDoorOpen.write(slot, 1);
  r.handOver(slot);
  r.clicks({{150, 80}});
  r.run();
  EXPECT_EQ(r.sentences(), Lines{"GA NAAR KAMER"});
  ASSERT_TRUE(r.last.has_value());
  EXPECT_EQ(r.last->sceneState, kControlRoom);
  EXPECT_EQ(r.last->playerX, 230);
  EXPECT_EQ(r.last->playerFacing, 1);  // walked in from the right
  EXPECT_EQ(r.last->walkMinX, 92);
}

// What a click names in each room, by its place and the doors' state.
TEST(BaseRooms, HotspotsByPlaceAndByTheDoors) {
  struct Case {
    const char* what;
    int scene;
    int leftDoor, rightDoor;
    std::vector<std::pair<Point, std::string>> clicks;
    Lines scenes = {};  // the scenes run, when not only the first
  };
  const Case cases[] = {
      {"corridor, doors shut", kBaseCorridor, 0, 0,
       {{{150, 80}, "LINKSE DEUR"},
        {{267, 85}, "RECHTER DEURSLOT"},  // the lock before the door
        {{260, 60}, "RECHTSE DEUR"},
        {{235, 100}, "REFLECTOR"},
        {{280, 110}, "BEVEILIGING"},
        {{60, 40}, "DIT"}}},
      // The right door names the laboratory only while its flag is exactly 1; the left door
      // names the control room while its flag is not 0.
      {"corridor, doors open", kBaseCorridor, 2, 2, {{{260, 60}, "DIT"}, {{150, 80}, "KAMER"}}, {"16", "19"}},
      {"corridor, the lock's edge", kBaseCorridor, 0, 0, {{{162, 76}, "LINKER DEURSLOT"}}, {"16", "17"}},
      {"control room", kControlRoom, 0, 0,
       {{{150, 50}, "SCHERMEN"}, {{70, 100}, "LINKSE STOEL"}, {{110, 90}, "MIDDELSTE STOEL"},
        {{200, 90}, "RECHTSE STOEL"}, {{20, 20}, "DIT"}}},
  };
  for (const Case& c : cases) {
    BaseRun r;
    SaveSlot slot = shipSlot(c.scene, 148, 0);
    episode_two::kLeftDoorOpen.write(slot, c.leftDoor);
    episode_two::kRightDoorOpen.write(slot, c.rightDoor);
    r.handOver(slot);
    std::vector<Point> points;
    Lines expected;
    for (const auto& [point, name] : c.clicks) {
      points.push_back(point);
      expected.push_back("GA NAAR " + name);
    }
    r.clicks(points);
    r.run();
    EXPECT_EQ(r.sentences(), expected) << c.what;
    EXPECT_TRUE(r.arrivals.empty()) << c.what;
    EXPECT_EQ(r.field("scene", "state"), c.scenes.empty() ? Lines{std::to_string(c.scene)} : c.scenes) << c.what;
  }
}

// In film mode the script's lines are the clicks: from the corridor into the left lock, a
// screw and back, and the film's end goes to the start program's menu.
TEST(BaseFilm, TheFilmsLinesDriveTheCorridorAndTheLock) {
  BaseRun r;
  r.h.writeFile("speelflm.dat",
                "GA NAAR KEUZE 9\r\nBEKIJK BEVEILIGING\r\nGA NAAR LINKER DEURSLOT\r\n"
                "GEBRUIK SCHROEVENDRAAIER MET SCHROEF 2\r\nGA NAAR DEUR\r\n");
  r.h.writeFile("Q9.FLM", " 1\r\n");  // the first line was played by the program before
  r.handOver(shipSlot(kBaseCorridor, 148, 0));
  r.run();
  EXPECT_EQ(r.sentences(), (Lines{"BEKIJK BEVEILIGING", "GA NAAR LINKER DEURSLOT",
                                  "GEBRUIK SCHROEVENDRAAIER MET SCHROEF 2", "GA NAAR DEUR"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"16", "17", "16"}));
  EXPECT_EQ(r.field("lock", "screwBottomLeft"), (Lines{"1", "0"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_1");
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " 5\r\n");
}

// The desert lets the hero walk to 303, where his 33-pixel box reaches past the screen's right
// edge; walking there and back must leave the sand as it was.
TEST(Desert, AWalkToTheRightEdgeAndBackLeavesTheSandClean) {
  BaseRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  r.handOver(shipSlot(kDesert, 40, 1));  // loaded there: no teleport
  r.clicks({{319, 80}, {0, 80}});
  r.run();
  ASSERT_TRUE(r.last.has_value());
  EXPECT_EQ(r.field("sentence", "text"), (Lines{"GA NAAR WOESTIJN", "GA NAAR WOESTIJN"}));
  EXPECT_EQ(r.last->playerX, 17);  // 40 + 11 steps of 23 = 293, and back 12 steps
  GraphicsKit& k = r.h.machine().kit();
  const auto shown = k.pixels();
  k.showGif("C_gwp10.dat", 0, 0);
  const auto sand = k.pixels();
  int smeared = 0;
  for (int y = 0; y < PartProgram::kPanelTop; ++y)
    for (int x = 17 + 33; x < 320; ++x)  // right of where he stands now
      smeared += shown[static_cast<size_t>(y * 320 + x)] != sand[static_cast<size_t>(y * 320 + x)];
  EXPECT_EQ(smeared, 0);
}

}  // namespace
}  // namespace q9::test
