// The teleport: where its three settings send the hero, what keeps him from going, and the body
// on the pad that goes first.
#include "engine/save_slot.h"
#include "tests/programs/kap2/ship_run.h"

namespace q9::test {
namespace {

constexpr const char* kUse = "click 130 160";       // GEBRUIK
constexpr const char* kTeleport = "click 40 60";    // the teleport
constexpr const char* kBracelet = "click 240 187";  // ARMBAND, the fourth slot from item 3 on

// One aim of the teleport with the state of the ship around it, and what must follow. Rows where
// the hero stays leave state and playerX at 0, since these are compared only when a program is
// named.
struct Case {
  const char* what;
  int x, y, z;
  int relay = 1, cable = 1, osna = 3;
  Lines lines;
  const char* program;  // handed to, or nullptr when he stays
  int state = 0, playerX = 0;  // of "8.BEW"
};

const Lines kGoes{"hero: Daar gaan we weer!"};
const Lines kRefuses{"hero: Ik kan me wel wegteleporteren.", "hero: Maar wie zou me terughalen?"};

// State 16 needs x in 92 to 96, y in 62 to 66 and z in 63 to 67, ends included, all at once. One
// coordinate outside, such as x 91 with y 64 and z 65, sends him to state 21 at x 40 instead. The
// last three rows aim inside the windows, so what holds him back there is the missing relay, the
// missing cable or the body.
const Case kCases[] = {
    {"the start values", 30, 100, 97, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"every window's low edge", 92, 62, 63, 1, 1, 3, kGoes, "KAP2_A", 16, 10},
    {"every window's high edge", 96, 66, 67, 1, 1, 3, kGoes, "KAP2_A", 16, 10},
    {"x below", 91, 64, 65, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"x above", 97, 64, 65, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"y below", 94, 61, 65, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"y above", 94, 67, 65, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"z below", 94, 64, 62, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"z above", 94, 64, 68, 1, 1, 3, kGoes, "KAP2_A", 21, 40},
    {"no relay", 94, 64, 65, 0, 1, 3, kRefuses, nullptr},
    {"no cable", 94, 64, 65, 1, 0, 3, kRefuses, nullptr},
    {"the body on the pad", 94, 64, 65, 1, 1, 2, {}, nullptr},
};

TEST(Teleport, TheSettingsTheRelayTheCableAndThePadDecideWhereTheHeroGoes) {
  for (const Case& c : kCases) {
    ShipRun r;
    r.h.script(player({kUse, kTeleport}));
    Ship& s = r.bench();
    s.playerX = 132;
    s.playerFacing = 1;
    s.osnaState = c.osna;
    s.relayInstalled = c.relay;
    s.cableConnected = c.cable;
    s.teleportX = c.x;
    s.teleportY = c.y;
    s.teleportZ = c.z;
    // Writes the bench to the automatic save, so the values above must be set before this; later
    // changes to the bench would not reach the run.
    r.arriveWith(s);
    r.run();
    EXPECT_EQ(r.field("sentence", "text"), (Lines{"GEBRUIK ", "GEBRUIK TELEPORT MET "})) << c.what;
    EXPECT_EQ(r.lines(), c.lines) << c.what;
    // When he stays, no other program may have started, and so there is no handed-over save to
    // examine.
    if (c.program == nullptr) {
      EXPECT_TRUE(r.arrivals.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(r.arrivals.size(), 1u) << c.what;
    EXPECT_EQ(r.arrivals[0].program, c.program) << c.what;
    EXPECT_EQ(r.arrivals[0].line.back(), '9') << c.what;
    auto saved = SaveSlot::decode(SlotLayout::EpisodeTwo, r.arrivals[0].autoSave.value_or(""));
    ASSERT_TRUE(saved.has_value()) << c.what;
    EXPECT_EQ(saved->head(SaveSlot::kSceneStateByte), c.state) << c.what;
    EXPECT_EQ(saved->playerX, c.playerX) << c.what;
    EXPECT_EQ(r.field("teleport", "to"), Lines{std::to_string(c.state)}) << c.what;
  }
}

// With osnaState 2 the teleport does not take the hero, as the table's last row shows. Here the
// bracelet is used first, which moves the state to 3, and the click on the teleport then sends him
// off in the same run.
TEST(Teleport, TheBodyGoesFirstAndTheHeroAfterIt) {
  ShipRun r;
  r.h.script(player({kUse, kBracelet, kUse, kTeleport}));
  Ship& s = r.bench();
  s.playerX = 86;
  s.firstVisibleItem = 3;
  s.osnaState = 2;
  s.relayInstalled = s.cableConnected = 1;
  r.arriveWith(s);
  r.run();
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"GEBRUIK ", "GEBRUIK ARMBAND MET ", "GEBRUIK ", "GEBRUIK TELEPORT MET "}));
  EXPECT_EQ(r.field("teleport", "who"), (Lines{"osna", "hero"}));
  // The list must match whole, so osnaState is the one flag logged as changed in the run, and it
  // changes once.
  EXPECT_EQ(r.field("flag", "name"), Lines{"osnaState"});
  EXPECT_EQ(r.field("flag", "value"), Lines{"3"});
  EXPECT_EQ(r.lines(), kGoes);  // the body goes without a word
  ASSERT_EQ(r.arrivals.size(), 1u);
  auto saved = SaveSlot::decode(SlotLayout::EpisodeTwo, r.arrivals[0].autoSave.value_or(""));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->head(5), 3);  // no body aboard any more
  // Elsewhere than the teleport room the bracelet waits for its second object.
  Ship& panel = r.bench(scene::kControlPanel);
  // Set directly, not through ShipRun::command, which would also write sentenceComplete. The text
  // must come out unchanged: the sentence stays open.
  panel.sentence = "GEBRUIK ARMBAND MET ";
  panel.handleCommand({panel.sentence, 160, 199});
  EXPECT_EQ(panel.sentence, "GEBRUIK ARMBAND MET ");
}

}  // namespace
}  // namespace q9::test
