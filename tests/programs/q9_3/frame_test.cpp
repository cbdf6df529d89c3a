// The compound's frame: where each scene state of a loaded game goes, a start-up without a game,
// the story bytes in the slot, and the two endings' hand-overs.
#include "tests/programs/q9_3/compound_run.h"

namespace q9::test {
namespace {

TEST(CompoundDispatch, AGameOfAnotherProgramGoesOnByItsSlotsDigitWithoutAnAutomaticSave) {
  const std::pair<int, const char*> cases[] = {
      {0, "q9_6"}, {1, "q9_6"}, {2, "q9_5"}, {6, "q9_5"}, {12, "vizorap"},
      {13, "KAP2"}, {17, "q9_5"}, {19, "KAP2"}, {21, "KAP2"}, {30, "KAP2"},
  };
  for (const auto& [state, program] : cases) {
    CompoundRun r;
    r.save(compoundSlot(state), 1);  // the player's slot 2
    r.handOver('2', 1);
    r.run();
    EXPECT_TRUE(r.field("scene", "state").empty()) << state;
    EXPECT_FALSE(r.h.fileExists("8.BEW")) << state;
    if (std::string_view(program) == "vizorap") {
      // Not a program of the game: the run ends with the report of a missing program.
      EXPECT_TRUE(r.arrivals.empty());
      EXPECT_EQ(r.field("handover", "program"), Lines{"vizorap"});
      EXPECT_EQ(r.field("end", "reason"), Lines{"error"});
      continue;
    }
    ASSERT_EQ(r.arrivals.size(), 1u) << state;
    EXPECT_EQ(r.arrivals[0].program, program) << state;
    EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 1, "2")) << state;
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
  // Every byte its own value but the locks' counters, which stay digits.
  for (int b = 1; b <= 43; ++b)
    if (b < 9 || b > 28) in.setTail(b, b == 1 ? 0 : 100 + b);
  for (int b = 38; b <= 43; ++b) in.setTail(b, 0);
  Compound& c = r.bench(in);
  EXPECT_EQ(c.prisonCableState, 0);
  c.chasmVisited = 1;
  c.lowerDrawerOpen = c.upperDrawerOpen = c.dynamiteTaken = c.screwdriverTaken = c.dynamiteAtGate = c.kepiGiven = 1;
  c.saveGame(0);
  auto out = SaveSlot::decode(SlotLayout::EpisodeOne, r.h.readFile("0.BEW"));
  ASSERT_TRUE(out);
  SaveSlot want = in;
  for (int b : {1, 38, 39, 40, 41, 42, 43}) want.setTail(b, 1);
  EXPECT_EQ(out->encode(), want.encode());
}

}  // namespace
}  // namespace q9::test
