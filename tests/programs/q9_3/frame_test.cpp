// The compound's frame: where each scene state of a loaded game goes, a start-up without a game,
// the story bytes in the slot, and the two endings' hand-overs.
#include "engine/slot_layout.h"
#include "tests/programs/q9_3/compound_run.h"
#include "tests/support/story_bytes.h"

namespace q9::test {
namespace {

// The compound's tail bytes after the door-lock program's.
constexpr SlotField kCompoundsBytes[] = {episode_one::kLowerDrawerOpen, episode_one::kUpperDrawerOpen,
                                         episode_one::kDynamiteTaken,   episode_one::kScrewdriverTaken,
                                         episode_one::kDynamiteAtGate,  episode_one::kKepiGiven};

TEST(CompoundDispatch, AGameOfAnotherProgramGoesOnByItsSlotsDigitWithoutAnAutomaticSave) {
  // The hand-overs the log shows, and the program that takes the game.
  struct Case {
    int state;
    Lines handOvers;
    const char* program;
  };
  const Case cases[] = {
      {0, {"q9_6"}, "q9_6"},
      {1, {"q9_6"}, "q9_6"},
      {2, {"q9_5"}, "q9_5"},
      {6, {"q9_5"}, "q9_5"},
      // The program outside the game that the teleport room names is not there: the ship, which
      // owns the state, takes the game with the same line.
      {12, {"vizorap", "KAP2"}, "KAP2"},
      {13, {"KAP2"}, "KAP2"},
      {17, {"q9_5"}, "q9_5"},
      {19, {"KAP2"}, "KAP2"},
      {21, {"KAP2"}, "KAP2"},
  };
  for (const Case& c : cases) {
    CompoundRun r;
    r.save(compoundSlot(c.state), 1);  // the player's slot 2
    r.handOver('2', 1);
    r.run();
    EXPECT_TRUE(r.field("scene", "state").empty()) << c.state;
    EXPECT_FALSE(r.h.fileExists("8.BEW")) << c.state;
    EXPECT_EQ(r.field("handover", "program"), c.handOvers) << c.state;
    const Lines logged = r.field("handover", "line");
    for (const std::string& line : logged) EXPECT_EQ(line, logged.front()) << c.state;
    EXPECT_EQ(r.field("end", "reason"), Lines{"exit"}) << c.state;
    ASSERT_EQ(r.arrivals.size(), 1u) << c.state;
    EXPECT_EQ(r.arrivals[0].program, c.program) << c.state;
    EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 1, "2")) << c.state;
  }
}

// A second episode's game reaches this program only through its slot; passed on, it is not
// written back in the first episode's layout, not even as the automatic save.
TEST(CompoundDispatch, ASecondEpisodesAutomaticSaveIsHandedOnAsItCame) {
  CompoundRun r;
  SaveSlot slot = compoundSlot(14);
  r.save(slot);
  r.handOver('9', 3);
  r.run();
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "KAP2");
  EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 3, "9"));
  EXPECT_EQ(r.arrivals[0].autoSave, slot.encode());
}

// Without a game this program has nothing to show: it goes back to the menu and leaves the
// files as they were, instead of writing an empty game over the automatic save.
TEST(CompoundStartUp, ASlotThatCannotBeLoadedGoesBackToTheMenuWritingNothing) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt},
      {"not a game", std::string(15, '\x07') + std::string(13, 'x')},  // 7 items, named past the end
  };
  for (const auto& [what, file] : cases) {
    CompoundRun r;
    if (file) r.h.writeFile("8.BEW", *file);
    r.handOver('9', 1);
    r.run();
    EXPECT_EQ(r.field("load", "ok"), Lines{"false"}) << what;
    ASSERT_EQ(r.arrivals.size(), 1u) << what;
    EXPECT_EQ(r.arrivals[0].program, "q9_1") << what;
    EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 3, "0")) << what;
    EXPECT_EQ(r.arrivals[0].autoSave, file) << what;
    EXPECT_TRUE(r.field("save", "index").empty()) << what;
  }
}

// Every byte of the slot holds its own value; the compound writes back what it read, but for
// its own bytes.
TEST(CompoundSaves, EveryByteThatIsNotTheCompoundsTravelsOn) {
  CompoundRun r;
  SaveSlot in = compoundSlot(7);
  // Every byte its own value but the locks' counters, which stay digits: a sweep over the
  // tail's bytes by number, named or not. Then the compound's own start at zero.
  for (int b = 1; b <= 43; ++b)
    if (b < 9 || b > 28) in.setTail(b, b == 1 ? 0 : 100 + b);
  for (const SlotField& f : kCompoundsBytes) f.write(in, 0);
  Compound& c = r.bench(in);
  EXPECT_EQ(c.prisonCableState, 0);
  c.chasmVisited = 1;
  c.lowerDrawerOpen = c.upperDrawerOpen = c.dynamiteTaken = c.screwdriverTaken = c.dynamiteAtGate = c.kepiGiven = 1;
  c.saveGame(0);
  auto out = SaveSlot::decode(SlotLayout::EpisodeOne, r.h.readFile("0.BEW"));
  ASSERT_TRUE(out);
  SaveSlot want = in;
  for (const SlotField& f : kCompoundsBytes) f.write(want, 1);
  episode_one::kChasmVisited.write(want, 1);
  EXPECT_EQ(out->encode(), want.encode());
}

// Each of the compound's flags has its byte of the first episode's tail; the prison's cable state
// is read from head byte 7 and left to the prison to write.
TEST(CompoundSaves, EveryStoryValueHasItsOwnByteInTheSlot) {
  expectStoryInItsBytes(Compound{}, SlotLayout::EpisodeOne,
                        {{&Compound::chasmVisited, {tailByte(1, "chasmVisited")}},
                         {&Compound::lowerDrawerOpen, {tailByte(38, "lowerDrawerOpen")}},
                         {&Compound::upperDrawerOpen, {tailByte(39, "upperDrawerOpen")}},
                         {&Compound::dynamiteTaken, {tailByte(40, "dynamiteTaken")}},
                         {&Compound::screwdriverTaken, {tailByte(41, "screwdriverTaken")}},
                         {&Compound::dynamiteAtGate, {tailByte(42, "dynamiteAtGate")}},
                         {&Compound::kepiGiven, {tailByte(43, "kepiGiven")}},
                         {&Compound::prisonCableState, {headByte(7, "cableState")}, false}});
}

}  // namespace
}  // namespace q9::test
