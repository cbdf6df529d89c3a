// The compound's commands: the drawers and what lies in them, the fishing line, the kepi, the
// dynamite at the gate, the way back to the corridor, and both endings with their hand-overs.
#include "engine/slot_layout.h"
#include "tests/programs/q9_3/compound_run.h"
#include "tests/support/timeline.h"

namespace q9::test {
namespace {

using namespace episode_one;

constexpr std::string_view kUse = "click 130 160";   // "GEBRUIK "
constexpr std::string_view kDynamiteOnTheGround = "click 70 106";
constexpr std::string_view kBracelet = "click 113 110";
// The panel's item places lie in two rows of three, 24 pixels apart from x 240: place 1 gives
// "click 264 163" and place 4 "click 264 187". Only 0 to 5 name a place of their own; 6 would
// click the same spot as 3.
std::string slotClick(int k) {
  return "click " + std::to_string(240 + 24 * (k % 3)) + " " + std::to_string(k < 3 ? 163 : 187);
}

// Only the first itemCount entries are compared, so whatever the array holds past the count does
// not matter.
Lines itemsOf(const Compound& c) {
  return Lines(c.inventoryItems.begin(), c.inventoryItems.begin() + c.itemCount);
}

TEST(OfficeCommands, EachOfficeOpensOnlyItsOwnDrawerAndOnlyOnce) {
  struct Case {
    int state, upper, lower;
    std::string_view sentence;
    Lines said, flags;
    int x;  // where the hero stands afterwards
  };
  const Case cases[] = {
      {7, 0, 0, "OPEN BOVENSTE SCHUIF", {}, {"upperDrawerOpen=1"}, 203},
      {7, 1, 0, "OPEN BOVENSTE SCHUIF", {"hero: Die is al open!"}, {}, 88},
      {7, 0, 0, "OPEN ONDERSTE SCHUIF", {"hero: Het gaat niet open."}, {}, 88},
      {9, 0, 0, "OPEN ONDERSTE SCHUIF", {}, {"lowerDrawerOpen=1"}, 203},
      {9, 0, 1, "OPEN ONDERSTE SCHUIF", {"hero: Die is al open!"}, {}, 88},
      {9, 0, 0, "OPEN BOVENSTE SCHUIF", {"hero: Het gaat niet open."}, {}, 88},
      {7, 0, 0, "SLUIT BOVENSTE SCHUIF", {"hero: Ik kan dat niet sluiten."}, {}, 88},
  };
  for (const Case& c : cases) {
    CompoundRun r;
    SaveSlot s = compoundSlot(c.state);
    kUpperDrawerOpen.write(s, c.upper);
    kLowerDrawerOpen.write(s, c.lower);
    Compound& p = r.bench(s);
    EXPECT_EQ(r.command(c.sentence), c.said) << c.state << " " << c.sentence;
    EXPECT_EQ(r.flags(), c.flags) << c.state << " " << c.sentence;
    EXPECT_EQ(p.playerX, c.x) << c.state << " " << c.sentence;
  }
}

// The cable carried beforehand shows that the thing taken is added behind what the hero has and
// replaces nothing.
TEST(OfficeCommands, TakingTheDynamiteAndTheScrewdriver) {
  const std::tuple<int, std::string_view, std::string_view, std::string_view> cases[] = {
      {7, "NEEM DYNAMIET", "dynamiteTaken=1", "DYNAMIET"},
      {9, "NEEM SCHROEVENDRAAIER", "screwdriverTaken=1", "SCHROEVENDRAAIER"},
  };
  for (const auto& [state, sentence, flag, item] : cases) {
    CompoundRun r;
    SaveSlot s = compoundSlot(state);
    s.items = {"KABEL"};
    Compound& p = r.bench(s);
    EXPECT_TRUE(r.command(sentence).empty());
    EXPECT_EQ(r.flags(), Lines{std::string(flag)});
    EXPECT_EQ(itemsOf(p), (Lines{"KABEL", std::string(item)}));
  }
}

// Both parts go, the others close up in their order and the new item comes last: from KABEL, KEPI,
// ZENDER, RELAIS only KEPI and RELAIS stay in front of it.
TEST(CompoundCommands, TheTransmitterAndTheCableMakeAFishingLineAtTheEnd) {
  CompoundRun r;
  SaveSlot s = compoundSlot(10);
  s.items = {"KABEL", "KEPI", "ZENDER", "RELAIS"};
  Compound& p = r.bench(s);
  EXPECT_EQ(r.command("GEBRUIK KABEL MET ZENDER"),
            (Lines{"hero: Ziezo!", "hero: De kabel is nu vastgebonden...", "hero: ...aan de antenne van de zender.",
                   "hero: Het lijkt nu wel een soort vislijn!"}));
  EXPECT_EQ(itemsOf(p), (Lines{"KEPI", "RELAIS", "ZENDER & KABEL"}));
}

TEST(CompoundCommands, TheCableIsLookedAtFromBesideItWhileThePrisonStillHasIt) {
  for (int cable : {0, 2}) {
    CompoundRun r;
    SaveSlot s = compoundSlot(8);
    kCableState.write(s, cable);
    Compound& p = r.bench(s);
    EXPECT_EQ(r.command("BEKIJK KABEL"), (Lines{"hero: Het is gewoon een...", "hero: ...elektrisch snoer."}));
    EXPECT_EQ(p.playerX, cable == 0 ? 88 : 226) << cable;  // as near 231 as the steps go
  }
}

// The hero at the gate with the kepi given, the dynamite and the four things the blast needs.
SaveSlot atTheGateWithTheBlastsThings(int guardX, int dynamiteAtGate = 0) {
  SaveSlot s = compoundSlot(scene::kGate);
  s.playerX = 206;
  s.otherX = guardX;
  kKepiGiven.write(s, 1);
  kDynamiteAtGate.write(s, dynamiteAtGate);
  s.items = {"KABEL", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "DYNAMIET", "RELAIS"};
  return s;
}

TEST(GateCommands, TheDynamiteIsLaidOnlyWhenTheGuardHasGone) {
  for (int guardX : {Compound::kGuardAtPost, Compound::kGuardGone}) {
    CompoundRun r;
    Compound& p = r.bench(atTheGateWithTheBlastsThings(guardX));
    const Lines said = r.command("GEBRUIK POORT MET DYNAMIET");
    const bool gone = guardX == Compound::kGuardGone;
    EXPECT_EQ(said, gone ? Lines{} : Lines{"hero: Die man zou dat toch zien!"});
    EXPECT_EQ(r.flags(), gone ? Lines{"dynamiteAtGate=1"} : Lines{});
    EXPECT_EQ(p.carries("DYNAMIET"), !gone);
  }
}

TEST(GateCommands, TheKepiMakesTheGuardTakeTheHeroForAColleague) {
  CompoundRun r;
  SaveSlot s = atTheGateWithTheBlastsThings(Compound::kGuardAtPost);
  kKepiGiven.write(s, 0);
  s.items.push_back("KEPI");
  Compound& p = r.bench(s);
  EXPECT_EQ(r.command("GEEF KEPI AAN BEWAKER"),
            (Lines{"hero: Kijk, hier is m'n kepi!", "other: Oeps!", "other: Je bent dus toch...", "other: ...m'n collega!",
                   "other: Het spijt me van daarnet!", "hero: 't Is niets!"}));
  EXPECT_EQ(r.flags(), Lines{"kepiGiven=1"});
  EXPECT_FALSE(p.carries("KEPI"));
  EXPECT_EQ(p.playerX, 91);
}

// The pictures of a reach: each picture of the rectangle that showed the reach frame whole, and
// how long it stood (up to `end`, the command's end, for the last).
std::vector<std::pair<double, std::vector<uint8_t>>> reaches(const Timeline<std::vector<uint8_t>>& shown, Rect r,
                                                             const SpriteBlock& frame, double end) {
  std::vector<std::pair<double, std::vector<uint8_t>>> out;
  for (size_t i = 0; i < shown.entries().size(); ++i)
    if (showsBlock(shown.entries()[i].value, r, frame)) out.emplace_back(shown.held(i, end), shown.entries()[i].value);
  return out;
}

// The hero holds the kepi out to the guard for three tenths of a second before he speaks.
TEST(GateCommands, TheKepiIsHeldOutForThreeTenthsOfASecond) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  SaveSlot s = atTheGateWithTheBlastsThings(Compound::kGuardAtPost);
  kKepiGiven.write(s, 0);
  s.items.push_back("KEPI");
  Compound& p = r.bench(s);
  const Rect reach{85, 65, 100, 111};
  Timeline<std::vector<uint8_t>> shown(r.h.machine(), screenArea(r.h.machine(), reach));
  r.command("GEEF KEPI AAN BEWAKER");
  const auto held = reaches(shown, reach, p.reachFrame, r.h.machine().clock().elapsed());
  ASSERT_EQ(held.size(), 1u);
  EXPECT_GE(held[0].first, 0.3);
  EXPECT_LT(held[0].first, 0.36);
}

// The hero is taken out of the picture before he reaches into the lower drawer: for three tenths
// of a second only the reach stands over the room. The hero is a solid block here and the reach
// an outline, so that a hero left standing under the reach would show through it.
TEST(OfficeCommands, TheScrewdriverIsReachedForWithTheHeroOutOfThePicture) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  SaveSlot s = compoundSlot(scene::kLowerOffice);
  kLowerDrawerOpen.write(s, 1);
  Compound& p = r.bench(s);
  for (auto& frames : p.playerFrames)
    for (SpriteBlock& frame : frames) frame = {10, 41, std::vector<uint8_t>(10 * 41, 201)};
  SpriteBlock outline{16, 47, std::vector<uint8_t>(16 * 47, 0)};
  for (int y = 0; y < 47; ++y)
    for (int x = 0; x < 16; ++x)
      if (x == 0 || x == 15 || y == 0 || y == 46) outline.pixels[static_cast<size_t>(y * 16 + x)] = 202;
  p.reachFrame = outline;
  const Rect reach{203, 65, 218, 111};
  Timeline<std::vector<uint8_t>> shown(r.h.machine(), screenArea(r.h.machine(), reach));
  r.command("NEEM SCHROEVENDRAAIER");
  // The room there before the hero walked up, with the reach over it.
  ASSERT_FALSE(shown.entries().empty());
  std::vector<uint8_t> expected = shown.entries().front().value;
  for (size_t i = 0; i < expected.size(); ++i)
    if (outline.pixels[i] != 0) expected[i] = outline.pixels[i];
  const auto held = reaches(shown, reach, outline, r.h.machine().clock().elapsed());
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].second, expected);
  EXPECT_GE(held[0].first, 0.3);
  EXPECT_LT(held[0].first, 0.36);
}

// The things the blast needs count once each, by name.
TEST(GateCommands, TheBlastCountsTheNamesItNeedsOnceEach) {
  const std::pair<Lines, int> cases[] = {
      {{"WAPEN", "BLUSAPPARAAT", "RELAIS", "ZENDER"}, 4},
      {{"ZENDER & KABEL", "RELAIS", "KEPI", "BLUSAPPARAAT", "WAPEN"}, 4},
      {{"WAPEN", "WAPEN"}, 1},
      {{"RELAIS", "WAPEN", "ZENDER", "RELAIS"}, 3},
      {{"WAPEN", "BLUSAPPARAAT", "RELAIS", "ZENDER", "ZENDER & KABEL"}, 5},
  };
  for (const auto& [items, count] : cases) {
    CompoundRun r;
    SaveSlot s = atTheGateWithTheBlastsThings(Compound::kGuardGone, 1);
    s.items = items;
    Compound& p = r.bench(s);
    EXPECT_EQ(p.blastItemCount(), count) << items.size();
  }
  // Anything but four: the hero will not.
  CompoundRun r;
  SaveSlot s = atTheGateWithTheBlastsThings(Compound::kGuardGone, 1);
  s.items = {"WAPEN", "BLUSAPPARAAT", "RELAIS", "AANSTEKER"};
  Compound& p = r.bench(s);
  EXPECT_EQ(r.command("GEBRUIK AANSTEKER MET DYNAMIET OP GRON"),
            (Lines{"hero: Waarschijnlijk kom ik hier", "hero: ...nooit meer terug.", "hero: Misschien moet ik eerst",
                   "hero: ...nog wat rondkijken!"}));
  EXPECT_EQ(p.leaveScene, 0);
  EXPECT_EQ(p.sceneState, scene::kGate);
}

// The sentence of the lighter and the dynamite is cut by the panel in either click order; the
// blast hands the game to the escape with the automatic save of the chasm, once the hero has
// lit the fuse at the gate and stepped back from it to x 137.
TEST(GateCommands, TheBlastGoesToTheEscapeWithTheChasmSaved) {
  const std::pair<std::vector<std::string>, std::string> orders[] = {
      {{std::string(kUse), slotClick(1), std::string(kDynamiteOnTheGround)}, "GEBRUIK AANSTEKER MET DYNAMIET OP GRON"},
      {{std::string(kUse), std::string(kDynamiteOnTheGround), slotClick(1)}, "GEBRUIK DYNAMIET OP GROND MET AANSTEKE"},
  };
  for (const auto& [clicks, sentence] : orders) {
    CompoundRun r;
    SaveSlot in = atTheGateWithTheBlastsThings(Compound::kGuardGone, 1);
    in.items.erase(std::find(in.items.begin(), in.items.end(), "DYNAMIET"));
    r.save(in);
    r.handOver('9', 3);
    std::string script;
    for (const auto& c : clicks) script += "wait 1\n" + c + "\n";
    r.h.script(script);
    // Where he stands as the screen begins to fade out.
    Machine& m = r.h.machine();
    const Rect at137{137, 71, 169, 111};
    std::optional<bool> standsAt137;
    m.kit().setDacObserver([&] {
      if (standsAt137 || !r.running || r.running->sceneState != scene::kHotChasm) return;
      standsAt137 = showsBlock(screenPixels(m.kit(), at137), at137, r.running->playerFrames[facing::kLeft][0]);
    });
    r.run();
    EXPECT_EQ(r.field("sentence", "text").back(), sentence);
    EXPECT_EQ(standsAt137, true) << sentence;
    ASSERT_EQ(r.arrivals.size(), 1u) << sentence;
    EXPECT_EQ(r.arrivals[0].program, "q9_2");
    EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 1, "9"));
    ASSERT_TRUE(r.arrivals[0].autoSave);
    // Only the compound's bytes differ from the game as it came: the chasm, the hero at its
    // entrance facing left, the gate's walk bounds.
    SaveSlot want = in;
    kSlotSceneState.write(want, scene::kHotChasm);
    kSlotPlayerFacing.write(want, 1);
    want.playerX = 283;
    want.walkMinX = 68;
    want.walkMaxX = 206;
    EXPECT_EQ(*r.arrivals[0].autoSave, want.encode());
  }
}

// The blast hands the game over from inside its command. When the automatic save cannot be
// written the first time, the gate is back as it was before the blast (the dynamite lying at it,
// the entry code as it came), the hero says why, and the blast set off again goes to the escape.
TEST(GateCommands, ABlastThatCannotBeSavedLeavesTheDynamiteAtTheGate) {
  CompoundRun r;
  SaveSlot in = atTheGateWithTheBlastsThings(Compound::kGuardGone, 1);
  in.items.erase(std::find(in.items.begin(), in.items.end(), "DYNAMIET"));
  r.save(in);
  r.handOver('9', 3);
  std::string script;
  for (int time = 0; time < 2; ++time)
    for (const std::string& c : {std::string(kUse), slotClick(1), std::string(kDynamiteOnTheGround)})
      script += "wait 1\n" + c + "\n";
  r.h.script(script);
  refuseToCreate(r.h, "8.$$$", 1);
  r.run();
  EXPECT_EQ(r.field("save", "ok"), (Lines{"false", "true"}));
  EXPECT_EQ(r.field("stay", "program"), Lines{"q9_2"});
  EXPECT_EQ(r.field("scene", "state"), (Lines{"10", "10"}));
  const Lines said = r.lines();
  EXPECT_NE(std::find(said.begin(), said.end(), "hero: Het spel kon niet bewaard worden:"), said.end());
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_2");
  EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 1, "9"));
  SaveSlot want = in;
  kSlotSceneState.write(want, scene::kHotChasm);
  kSlotPlayerFacing.write(want, 1);
  want.playerX = 283;
  want.walkMinX = 68;
  want.walkMaxX = 206;
  EXPECT_EQ(r.arrivals[0].autoSave, want.encode());
}

TEST(ChasmCommands, TheBraceletGoesToTheInterludeWithoutASave) {
  CompoundRun r;
  SaveSlot in = compoundSlot(scene::kHotChasm);
  in.playerX = 283;
  kChasmVisited.write(in, 1);
  in.items = {"ZENDER & KABEL", "WAPEN", "RELAIS", "BLUSAPPARAAT"};
  r.save(in);
  r.handOver('9', 1);
  r.play({"wait 1", std::string(kUse), slotClick(0), std::string(kBracelet)});
  r.run();
  EXPECT_EQ(r.field("sentence", "text").back(), "GEBRUIK ZENDER & KABEL MET ARMBAND");
  const Lines said = r.lines();
  EXPECT_EQ(Lines(said.end() - 4, said.end()), (Lines{"hero: Wat is dat voor een...", "hero: ...vreemd ding?",
                                                       "hero: Een soort armband of zo?",
                                                       "hero: H\u00e9... Wat gebeurt er met me?"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_1");
  EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 1, "0"));
  EXPECT_EQ(r.arrivals[0].autoSave, in.encode());
  EXPECT_TRUE(r.field("save", "index").empty());
}

TEST(CompoundCommands, BackToTheCorridorTheHerosXTellsThePrisonWhichDoorHeComesThrough) {
  struct Case {
    int state, x, facing;
  };
  const Case cases[] = {{8, 1, 0}, {7, 201, 1}, {9, 2, 1}, {10, 0, 0}};
  for (const Case& c : cases) {
    CompoundRun r;
    SaveSlot s = compoundSlot(c.state);
    s.playerX = 150;
    kKepiGiven.write(s, 1);
    s.otherX = Compound::kGuardGone;
    Compound& p = r.bench(s);
    r.command("GA NAAR GANG");
    EXPECT_EQ(p.playerX, c.x) << c.state;
    EXPECT_EQ(p.playerFacing, c.facing) << c.state;  // the office of state 9 keeps his walk's
    EXPECT_EQ(p.sceneState, 1);
    EXPECT_EQ(p.handOverSlot, "9");
    EXPECT_EQ(p.leaveScene, 1);
  }
}

}  // namespace
}  // namespace q9::test
