// The room: the scientist by his state and presence, the hotspots, the way in and out, the
// machine's lights, the slot's bytes, the start without a slot, and the sheets.
#include <cmath>
#include <set>

#include "engine/slot_layout.h"
#include "kap2_b/pieces.h"
#include "tests/programs/kap2_b/lab_run.h"
#include "tests/support/sheet_pieces.h"
#include "tests/support/story_bytes.h"
#include "tests/support/timeline.h"

namespace q9::test {
namespace {

TEST(LabRoom, TheScientistIsFoundWhereHisStateSetsHimAndNotOnceHeLeft) {
  struct Case {
    int state, present;
    Point at;
    const char* sentence;
  } cases[] = {
      {Lab::NotMet, 0, kScientistBack, "BEKIJK GELEERDE"},
      {Lab::NotMet, 0, kScientistClose, "BEKIJK DIT"},
      {Lab::Refused, 0, kScientistClose, "BEKIJK GELEERDE"},
      {Lab::Refused, 0, kScientistBack, "BEKIJK DIT"},
      {Lab::Threatened, 0, {163, 71}, "BEKIJK GELEERDE"},
      {Lab::Threatened, 0, {174, 111}, "BEKIJK DIT"},
      {Lab::Threatened, 0, kScientistClose, "BEKIJK DIT"},
      {Lab::Threatened, 1, kScientistBack, "BEKIJK DIT"},
      {Lab::Introduced, 1, kScientistClose, "BEKIJK DIT"},
      {Lab::NotMet, 0, kDoor, "BEKIJK BUITEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.present) + " at " + std::to_string(c.at.x));
    LabRun r;
    r.handOver();
    r.save(labSlot(c.state, c.present));
    r.clicks({kVerbLook, c.at});
    r.run();
    EXPECT_EQ(r.field("sentence", "text").back(), c.sentence);
  }
}

// Where the room puts the scientist, and which way he looks, in each state of his story: busy at
// his machine, close to the hero, or backed away from the weapon and facing it.
TEST(LabRoom, TheScientistStandsAndFacesAsHisStateSays) {
  const std::tuple<int, int, int> places[] = {{Lab::NotMet, 163, facing::kRight},
                                              {Lab::Introduced, 140, facing::kLeft},
                                              {Lab::Refused, 140, facing::kLeft},
                                              {Lab::Threatened, 163, facing::kLeft}};
  for (auto [state, x, facing] : places) {
    SCOPED_TRACE(state);
    LabRun r;
    r.handOver();
    r.save(labSlot(state));
    r.run();
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.last->otherX, x);
    EXPECT_EQ(r.last->otherFacing, facing);
    const Rect scientist{x, 71, x + 32, 111};
    EXPECT_TRUE(showsBlock(screenPixels(r.h.machine().kit(), scientist), scientist,
                           r.last->otherFrames[static_cast<size_t>(facing)][0]));
  }
}

TEST(LabRoom, ThePlayerTalksToHimWithTheMouse) {
  LabRun r;
  r.handOver();
  r.save(labSlot(Lab::Introduced));
  // The menu puts the cursor in its middle as it opens: the row is clicked once it is open.
  r.play({click(kVerbTalk), click(kScientistClose), "wait 5", click(choice(2))});
  r.run();
  const Lines lines = r.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "hero: Kan jij m'n ruimteschip herstellen?");
  EXPECT_EQ(r.field("sentence", "text"), Lines({"PRAAT MET ", "PRAAT MET GELEERDE"}));
}

// The scientist's place in the picture once the room is drawn, against the bare room.
int pixelsDrawnOver(LabRun& r, int x) {
  GraphicsKit& k = r.h.machine().kit();
  std::vector<int> shown;
  for (int y = 71; y <= 111; ++y)
    for (int dx = 0; dx <= 32; ++dx) shown.push_back(k.getPixel(x + dx, y));
  k.showGif("c_gwp05.dat", 0, 0);
  int differ = 0, i = 0;
  for (int y = 71; y <= 111; ++y)
    for (int dx = 0; dx <= 32; ++dx) differ += shown[static_cast<size_t>(i++)] != k.getPixel(x + dx, y);
  return differ;
}

TEST(LabRoom, WhileTheScientistStandsCloseTheHeroStopsOneStepShortOfHim) {
  const std::pair<int, int> limits[] = {
      {Lab::NotMet, 140}, {Lab::Introduced, 117}, {Lab::Refused, 117}, {Lab::Threatened, 140}};
  for (auto [state, limit] : limits) {
    SCOPED_TRACE(state);
    LabRun r;
    r.handOver();
    r.save(labSlot(state));
    r.clicks({{250, 100}});
    r.run();
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.last->walkMaxX, limit);
    EXPECT_EQ(r.last->playerX, limit);  // from 94 in steps of 23
  }
}

TEST(LabRoom, NoRoutineDrawsTheScientistOnceHeHasLeft) {
  for (int present : {0, 1}) {
    SCOPED_TRACE(present);
    LabRun r;
    r.handOver();
    r.save(labSlot(Lab::Threatened, present));
    // He would be redrawn by the talk, his turns and his lines.
    r.clicks({kVerbTalk, {168, 90}, kVerbLook, kMachine});
    r.run();
    if (present) {
      EXPECT_EQ(pixelsDrawnOver(r, 163), 0);
      EXPECT_EQ(r.field("sentence", "text")[1], "PRAAT MET DIT");
    } else {
      EXPECT_GT(pixelsDrawnOver(r, 163), 50);
    }
  }
}

TEST(LabRoom, TheHeroWalksInFromTheDoorAndOutToTheBaseCorridor) {
  // In at the door as the base leaves him there, or wherever a slot put him.
  for (int x : {71, 72}) {
    LabRun in;
    in.handOver();
    in.save(labSlot(Lab::Introduced, 0, x));
    in.run();
    ASSERT_TRUE(in.last);
    EXPECT_EQ(in.last->playerX, x == 71 ? 94 : 72);
  }
  LabRun r;
  r.handOver();
  r.save(labSlot(Lab::Introduced));
  r.clicks({kDoor});
  r.run();
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2_A");
  EXPECT_EQ(r.arrivals[0].line.substr(28), std::string("\0\0\x03" "9", 4));
  const SaveSlot s = r.autoSaveFound();
  EXPECT_EQ(s.head(1), 16);
  EXPECT_EQ(s.playerX, 240);
  EXPECT_EQ(s.head(2), 1);  // facing left, into the corridor
  EXPECT_EQ(r.field("sentence", "text"), Lines({"GA NAAR BUITEN"}));
}

TEST(LabRoom, AGameLoadedHereLeavesThroughTheDoorWithTheAutomaticSave) {
  LabRun r;
  r.handOver();
  r.save(labSlot(Lab::NotMet));
  SaveSlot player = labSlot(Lab::Refused);
  episode_two::kOsnaState.write(player, 2);  // the ship's, as that game left it (Osna on the pad)
  r.save(player, 1);      // the player's slot 2, "Labo"
  r.play({click({200, 175}), "key 2", click(kDoor)});
  r.run();
  EXPECT_EQ(r.field("load", "index"), Lines({"8", "1"}));
  EXPECT_EQ(r.field("scene", "state"), Lines({"20", "20"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2_A");
  EXPECT_EQ(r.arrivals[0].line.back(), '9');
  const SaveSlot s = r.autoSaveFound();
  EXPECT_EQ(s.head(1), 16);
  EXPECT_EQ(s.head(5), 2);
  EXPECT_EQ(s.tail(42), Lab::Refused);
}

TEST(LabRoom, AStartWithoutASlotGoesOnToTheBase) {
  LabRun r;
  r.handOver('0');
  r.run();
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2_A");
  EXPECT_FALSE(r.arrivals[0].autoSave);
  EXPECT_TRUE(r.field("scene", "state").empty());
}

TEST(LabRoom, ALoadedSlotOfAnotherProgramIsHandedOnWithItsDigit) {
  for (int state : {0, 13, 16}) {
    SCOPED_TRACE(state);
    LabRun r;
    SaveSlot s = labSlot(0);
    kSlotSceneState.write(s, state);
    r.save(s, 1);
    r.handOver('2');
    r.run();
    ASSERT_EQ(r.arrivals.size(), 1u);
    EXPECT_EQ(r.arrivals[0].program, state == 0 ? "q9_6" : state == 13 ? "kap2" : "KAP2_A");
    EXPECT_EQ(r.arrivals[0].line.back(), '2');
    EXPECT_FALSE(r.arrivals[0].autoSave);
    for (const auto& op : r.field("fm", "op")) EXPECT_NE(op, "play");  // no tune outside the laboratory
  }
}

// Each of the laboratory's story values has its byte of the second episode's layout.
TEST(LabSlot, EveryStoryValueHasItsOwnByteInTheSlot) {
  expectStoryInItsBytes(Lab{}, SlotLayout::EpisodeTwo,
                        {{&Lab::scientistArrives, {headByte(4, "scientistArrives")}},
                         {&Lab::scientistPresent, {headByte(6, "scientistPresent")}},
                         {&Lab::batteriesOpened, {headByte(10, "batteriesOpened")}},
                         {&Lab::lampWorks, {headByte(11, "lampWorks")}},
                         {&Lab::batteriesFilled, {headByte(12, "batteriesFilled")}},
                         {&Lab::scientistState, {tailByte(42, "scientistState")}}});
}

TEST(LabSlot, OnlyTheLaboratorysBytesChange) {
  LabRun r;
  r.handOver();
  const SaveSlot in = labSlot(Lab::NotMet);
  r.save(in);
  r.clicks({kVerbOpen, item(Batterijen), kDoor});
  r.run();
  const SaveSlot out = r.autoSaveFound();
  EXPECT_EQ(r.field("flag", "name"), Lines({"batteriesOpened"}));
  for (int b = 1; b <= 16; ++b) {
    SCOPED_TRACE("head " + std::to_string(b));
    if (b == 1) {
      EXPECT_EQ(out.head(b), 16);  // the base corridor
    } else if (b == 2) {
      EXPECT_EQ(out.head(b), 1);  // facing left
    } else if (b == 3) {
      EXPECT_EQ(out.head(b), 0);  // the scientist at his machine faces it
    } else if (b == 10) {
      EXPECT_EQ(out.head(b), 1);  // the batteries opened
    } else if (b == 15) {
      EXPECT_EQ(out.head(b), 6);  // the item count
    } else {
      EXPECT_EQ(out.head(b), in.head(b));
    }
  }
  for (int b = 1; b <= 42; ++b) {
    SCOPED_TRACE("tail " + std::to_string(b));
    EXPECT_EQ(out.tail(b), in.tail(b));
  }
  EXPECT_EQ(out.items, in.items);
  EXPECT_EQ(out.otherX, in.otherX);
}

TEST(LabSlot, TheFlashlightWorksOnlyWithFilledBatteries) {
  for (int filled : {0, 1}) {
    SCOPED_TRACE(filled);
    LabRun r;
    r.handOver();
    SaveSlot s = labSlot(Lab::NotMet);
    episode_two::kBatteriesFilled.write(s, filled);
    episode_two::kLampWorks.write(s, 0);
    r.save(s);
    r.clicks({kVerbUse, item(Zaklamp), item(Batterijen), kVerbLook, item(Zaklamp)});
    r.run();
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.lines(), Lines({filled ? "hero: Zo. De zaklamp kan nu werken!" : "hero: De batterijen zijn leeg.",
                                "hero: Ze werkt niet eens!"}));
    EXPECT_EQ(r.field("item", "op"), filled ? Lines{"remove"} : Lines{});
    EXPECT_EQ(r.last->lampWorks, filled);
  }
}

// ---- the machine's lights ----

struct LightStep {
  int frame;
  double time;
};
std::vector<LightStep> lightSteps(const LabRun& r) {
  std::vector<LightStep> out;
  const auto frames = r.field("lights", "frame"), times = r.field("lights", "time");
  for (size_t i = 0; i < frames.size(); ++i) out.push_back({std::stoi(frames[i]), std::stod(times[i])});
  return out;
}

// The cycle 0, 1, 2, 1, 0, ... from the first step on, and never two steps within 0.1 seconds
// of the time of day, counted across midnight.
void expectTheCycle(const std::vector<LightStep>& steps) {
  constexpr int kCycle[] = {0, 1, 2, 1};
  for (size_t i = 0; i < steps.size(); ++i) {
    ASSERT_EQ(steps[i].frame, kCycle[i % 4]) << "step " << i;
    if (i == 0) continue;
    double gap = steps[i].time - steps[i - 1].time;
    if (gap < 0) gap += 86400;
    ASSERT_GE(gap, 0.1 - 1e-6) << "step " << i;
  }
}

TEST(LabLights, TheyBlinkWhileIdlingWalkingAndTalkingAtTheirOwnPace) {
  LabRun r;
  r.handOver();
  r.save(labSlot(Lab::Threatened));
  r.play({"wait 1.5", click({250, 100}), click(kVerbLook), click(kMachine), "wait 9"});
  r.run();
  const auto steps = lightSteps(r);
  expectTheCycle(steps);
  // Steps in each stretch of the log: before the walk, during it, between the lines.
  std::vector<std::string> order;
  for (const auto& line : r.h.log)
    for (const char* ev : {"\"lights\"", "\"sentence\"", "\"say\""})
      if (line.find(std::string("\"ev\":") + ev) != std::string::npos) order.push_back(ev);
  std::vector<int> stretch(1, 0);
  for (const auto& ev : order) {
    if (ev == "\"lights\"") ++stretch.back();
    else stretch.push_back(0);
  }
  // idle, walk, verb, the look's three lines, idle at the end.
  ASSERT_EQ(stretch.size(), 7u);
  EXPECT_GE(stretch[0], 8);  // about a second of idling: nine steps or so
  EXPECT_GE(stretch[1], 8);  // the walk of two steps, about a second
  // A line steps them once before and once after it, not between its mouth frames: the step
  // before the next line comes too soon after the one after the last.
  EXPECT_EQ(stretch[4], 1);
  EXPECT_EQ(stretch[5], 1);
  EXPECT_GE(stretch[6], 15);  // the idle seconds after the lines
}

TEST(LabLights, TheyGoOnBlinkingAcrossMidnight) {
  LabRun r;
  r.h.config.profile.timeOfDay = 86399;  // 23:59:59
  r.handOver();
  r.save(labSlot(Lab::NotMet));
  r.play({"wait 4"});
  r.run();
  const auto steps = lightSteps(r);
  expectTheCycle(steps);
  int afterMidnight = 0;
  for (const auto& s : steps) afterMidnight += s.time < 10;
  EXPECT_GE(afterMidnight, 25);
}

// ---- the sheets ----

TEST(LabSheets, TheLoaderCutsThePiecesOfTheDataSet) {
  const std::set<std::string> cut = dataPiecesCut(Lab::piecesOf(scene::kLaboratory));
  for (const char* id : {"lab.lights1", "lab.lights2", "hero.weapon", "hero.teleport5", "scientist.teleport5",
                         "scientist.mouthRight", "scientist.mouthLeft", "hero.mouthLeft"})
    EXPECT_TRUE(cut.count(id)) << id;
}

// A few pieces cut from the rectangles written out here, where the sheets fix them: a rectangle
// copied wrong into the program and the data set alike shows.
TEST(LabSheets, PiecesStandWhereTheirSheetsHoldThem) {
  using lab_pieces::in;
  using S = PieceStore<Lab>;
  expectPinnedPieces<std::vector<Piece<Lab>>, S>(Lab::piecesOf(scene::kLaboratory),
                                                 {{in<&Lab::machineLightFrames>, 2, "q9_1.dat", {90, 165, 177, 191}},
                                                  {in<&Lab::weaponPose>, 0, "q9_31.dat", {272, 61, 294, 101}},
                                                  {in<&Lab::scientistTeleportFrames>, 4, "q9_31.dat", {193, 127, 203, 169}},
                                                  {in<&Lab::heroTeleportFrames>, 0, "q9_31.dat", {67, 127, 78, 169}}},
                                                 "the laboratory");
}

}  // namespace
}  // namespace q9::test
