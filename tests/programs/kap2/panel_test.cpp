// The teleport's control panel: the grids that aim it (saved, reloaded and drawn again), the
// screws and the cover, the relay and the cable, and what the close-up names where.
#include "engine/save_slot.h"
#include "tests/programs/kap2/ship_run.h"

namespace q9::test {
namespace {

constexpr int kCrosshair = Ship::kCrosshairColour;

// The panel with the hero just come in; the run stops when the script is used up.
Ship& atThePanel(ShipRun& r) {
  Ship& s = r.bench(scene::kControlPanel);
  s.playerX = 160;
  return s;
}

TEST(ControlPanel, AGridClickedIsSavedAndDrawnAgainWhenTheGameIsLoaded) {
  ShipRun r;
  r.h.script(player({"click 70 190", "click 60 80",  // BEKIJK, the X/Y grid
                     "click 130 160", "click 126 50",  // GEBRUIK, the Z grid
                     "click 200 160", "click 100 135", "type Paneel", "key Enter"}));  // BEWAAR in slot 1
  r.arriveWith(atThePanel(r));
  r.run();
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"BEKIJK ", "BEKIJK X/Y-ROOSTER", "GEBRUIK ", "GEBRUIK Z-ROOSTER MET ", "BEWAAR"}));
  EXPECT_TRUE(r.lines().empty());  // no default answer for the look
  EXPECT_EQ(r.field("flag", "name"), (Lines{"teleportX", "teleportY", "teleportZ"}));
  EXPECT_EQ(r.field("flag", "value"), (Lines{"60", "80", "50"}));
  auto saved = SaveSlot::decode(SlotLayout::EpisodeTwo, r.h.readFile("0.BEW"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->tail(4), 60);
  EXPECT_EQ(saved->tail(5), 80);
  EXPECT_EQ(saved->tail(6), 50);

  // Loaded again, the close-up draws the crosshair where it was set, and only there.
  ShipRun again;
  again.h.writeFile("0.BEW", r.h.readFile("0.BEW"));
  again.handOver('1');
  again.run();
  EXPECT_EQ(again.field("scene", "state"), Lines{"13"});
  GraphicsKit& k = again.h.machine().kit();
  EXPECT_EQ(k.getPixel(60, 40), kCrosshair);   // the vertical line
  EXPECT_EQ(k.getPixel(90, 80), kCrosshair);   // the horizontal line
  EXPECT_EQ(k.getPixel(127, 50), kCrosshair);  // the Z mark
  EXPECT_NE(k.getPixel(30, 40), kCrosshair);   // where the start values would have drawn it
  EXPECT_NE(k.getPixel(90, 100), kCrosshair);
  EXPECT_NE(k.getPixel(127, 97), kCrosshair);
}

TEST(ControlPanel, ASentenceNamingAGridFromOffItChangesNothing) {
  ShipRun r;
  Ship& s = atThePanel(r);
  s.drawCrosshair();
  GraphicsKit& k = s.kit();
  SpriteBlock before;
  k.getBlock(0, 0, 319, 124, before);
  // The film's clicks lie on the panel at y 199; a grid named in a sentence made elsewhere.
  for (const char* sentence : {"BEKIJK X/Y-ROOSTER", "DUW Z-ROOSTER", "GEBRUIK SCHROEF 1 MET X/Y-ROOSTER"}) {
    ShipRun::command(s, sentence, 60, 199);
    // The grid's row takes the sentence (no default answer) and leaves the aim as it was.
    EXPECT_EQ(r.newLines(), Lines{}) << sentence;
    EXPECT_EQ(std::tie(s.teleportX, s.teleportY, s.teleportZ), std::make_tuple(30, 100, 97)) << sentence;
  }
  ShipRun::command(s, "BEKIJK X/Y-ROOSTER", 8, 7);  // a click on the first screw
  SpriteBlock after;
  k.getBlock(0, 0, 319, 124, after);
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(s.teleportX, 30);
  EXPECT_EQ(s.teleportY, 100);
  EXPECT_EQ(s.teleportZ, 97);
  EXPECT_TRUE(r.newFlags().empty());
  EXPECT_TRUE(r.newLines().empty());
}

TEST(ControlPanel, FourScrewsOpenTheCoverAndTheRelayAndCableMakeTheBraceletARemote) {
  ShipRun r;
  Ship& s = atThePanel(r);
  for (int screw : {1, 2, 4}) ShipRun::command(s, "GEBRUIK SCHROEVENDRAAIER MET SCHROEF " + std::to_string(screw));
  EXPECT_EQ(r.newFlags(), (Lines{"panelScrewOut1=1", "panelScrewOut2=1", "panelScrewOut4=1"}));
  ShipRun::command(s, "OPEN BEDIENINGSPANEEL");
  EXPECT_EQ(r.newLines(), Lines{"offscreen: Ik krijg het niet open."});
  EXPECT_EQ(s.panelOpen, 0);
  ShipRun::command(s, "GEBRUIK SCHROEF 3 MET SCHROEVENDRAAIER");
  ShipRun::command(s, "OPEN BEDIENINGSPANEEL");
  EXPECT_EQ(r.newFlags(), (Lines{"panelScrewOut3=1", "panelOpen=1"}));
  EXPECT_EQ(r.field("gif", "name").back(), "c_gwp07.dat");

  // The recess names what sits in it.
  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 230, 55), "UITSPARING");
  ShipRun::command(s, "GEBRUIK RELAIS MET UITSPARING");
  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 230, 55), "GEINSTALLEERDE RELAIS");
  // The sentence as the panel cuts it to 38 characters.
  ShipRun::command(s, "GEBRUIK KABEL MET GEINSTALLEERDE RELAI");
  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 230, 55), "");
  EXPECT_EQ(r.newItems(), (Lines{"-RELAIS", "-KABEL"}));
  EXPECT_EQ(r.newFlags(), (Lines{"relayInstalled=1", "cableConnected=1"}));
  const Lines said = r.newLines();
  ASSERT_EQ(said.size(), 10u);
  EXPECT_EQ(said.front(), "offscreen: Slim bekeken!");
  EXPECT_EQ(said.back(), "offscreen: armband te spreken.");

  // Closed again, the screws are back in; the relay and the cable stay and show when it opens.
  ShipRun::command(s, "SLUIT BEDIENINGSPANEEL");
  EXPECT_EQ(r.newFlags(), (Lines{"panelScrewOut1=0", "panelScrewOut2=0", "panelScrewOut3=0", "panelScrewOut4=0",
                                 "panelOpen=0"}));
  ShipRun::command(s, "OPEN BEDIENINGSPANEEL");
  EXPECT_EQ(s.panelOpen, 0);
  EXPECT_EQ(s.relayInstalled + s.cableConnected, 2);

  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 20, 30), "SCHERM");
  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 30, 30), "X/Y-ROOSTER");
  EXPECT_EQ(s.roomHotspotAt(scene::kControlPanel, 300, 60), "BEDIENINGSPANEEL");
}

}  // namespace
}  // namespace q9::test
