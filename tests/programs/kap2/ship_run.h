#pragma once
// The ship in a headless machine: a whole run of "KAP2" from a hand-over line, with stand-ins
// for the programs it hands over to, or a ship on the machine as a bench whose routines the test
// calls itself.

#include <string_view>

#include "engine/formats.h"
#include "kap2/ship.h"
#include "tests/support/part_run.h"

namespace q9::test {

struct ShipProgram {
  using Program = Ship;
  static constexpr std::string_view kName = "kap2";
  static constexpr const char* kNext[] = {"q9_6", "KAP2_A", "q9_1"};
  static constexpr std::string_view kDataProbe = "c_gwp01.dat";
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeTwo;
  static constexpr char kSlot = '0';
  static Settings settings() { return {}; }
  // As a new game starts it in `scene`, in graphics mode, its sprites cut from the data set.
  static void prepare(PartRun<ShipProgram>&, Ship& s, int scene = scene::kTeleportRoom) {
    // As the run's settings file has them: the ship's own saves write them back.
    s.effectsOn = 1;
    s.musicOn = 1;
    s.kit().setGraphicsMode();
    s.setStartValues();
    s.playerY = 63;
    s.sceneState = scene;
    s.loadSprites();
  }
};

using ShipRun = PartRun<ShipProgram>;

}  // namespace q9::test
