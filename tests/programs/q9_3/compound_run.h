#pragma once
// The compound in a headless machine: a whole run of "q9_3" from a hand-over line and a slot,
// with stand-ins for the programs it hands over to, or a compound on the machine as a bench
// whose command handler the test calls sentence by sentence.

#include <string_view>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "q9_3/compound.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The game as the door-lock program leaves it at a compound door: every byte that is not the
// compound's holds a value of its own, so that a test sees whether it travels on.
SaveSlot compoundSlot(int sceneState);

struct CompoundProgram {
  using Program = Compound;
  static constexpr std::string_view kName = "q9_3";
  static constexpr const char* kNext[] = {"q9_6", "q9_5", "q9_2", "q9_1", "KAP2"};
  static constexpr std::string_view kDataProbe = "q9_24.dat";
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeOne;
  static constexpr char kSlot = '9';
  static Settings settings() { return secondSlotNamed("Kompleks   "); }
  // In graphics mode, the game read from `slot`, its sprites cut and its room drawn as the
  // room's set-up does (without the entry sequence).
  static void prepare(PartRun<CompoundProgram>& r, Compound& c, const SaveSlot& slot) {
    r.save(slot);
    c.kit().setGraphicsMode();
    c.loadGame(kAutoSaveIndex);
    c.playerY = 71;
    c.loadSprites();
    c.kit().showGif(PartProgram::kPanelPicture, 0, PartProgram::kPanelTop);
  }
};

using CompoundRun = PartRun<CompoundProgram>;

}  // namespace q9::test
