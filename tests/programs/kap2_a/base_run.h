#pragma once
// The base in a headless machine: a whole run of "kap2_a" from a hand-over line and a slot, with
// stand-ins for the programs it hands over to, or a base on the machine as a bench whose command
// handler the test calls sentence by sentence.

#include <string_view>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "kap2_a/base.h"
#include "tests/support/part_run.h"

namespace q9::test {

// A slot of the second episode as the ship leaves it when the hero goes to the base: every
// byte that is not the base's holds a value of its own, so that a test sees whether it travels
// on.
SaveSlot shipSlot(int sceneState, int playerX = 148, int facing = 0);

struct BaseProgram {
  using Program = Base;
  static constexpr std::string_view kName = "kap2_a";
  static constexpr const char* kNext[] = {"q9_6", "KAP2", "kap2_b", "q9_1"};
  static constexpr std::string_view kDataProbe = "c_gwp03.dat";
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeTwo;
  static constexpr char kSlot = '9';
  static Settings settings() { return secondSlotNamed("Basis     "); }
  // In graphics mode in `scene`, with its sheets cut and the scene's picture shown.
  static void prepare(PartRun<BaseProgram>& r, Base& b, int scene);
};

using BaseRun = PartRun<BaseProgram>;

}  // namespace q9::test
