#pragma once
// The laboratory in a headless machine: a whole run of "kap2_b" from a hand-over line and a slot,
// with stand-ins for the programs it hands the game to.

#include <string_view>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "kap2_b/lab.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The laboratory as the base saves it when the hero walks in through its right-hand door, the
// scientist in `scientistState`. Every byte that is not the laboratory's holds a value of its
// own, so that a test sees whether it travels on.
SaveSlot labSlot(int scientistState, int scientistPresent = 0, int playerX = 94);
// The carried items of that slot, in the panel's slots 0 to 5.
enum LabItem { Armband = 0, Wapen, Zaklamp, Batterijen, Zender, Amulet };

inline constexpr Point kScientistClose{145, 90};  // where he stands while introduced or refused
inline constexpr Point kScientistBack{168, 90};   // at his machine
inline constexpr Point kDoor{66, 90};             // "BUITEN"
inline constexpr Point kMachine{230, 50};
constexpr Point item(LabItem k) { return inventorySlot(k); }
// A row of the dialogue menu, 0 to 5.
constexpr Point choice(int k) { return {60, k < 5 ? 134 + 10 * k : 190}; }

struct LabProgram {
  using Program = Lab;
  static constexpr std::string_view kName = "kap2_b";
  static constexpr const char* kNext[] = {"q9_6", "kap2", "KAP2_A", "Q9_1"};
  static constexpr std::string_view kDataProbe = "c_gwp05.dat";
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeTwo;
  static constexpr char kSlot = '9';
  static Settings settings() { return secondSlotNamed("Labo      "); }
};

using LabRun = PartRun<LabProgram>;

// A file of the data set that the laboratory's runs need.
inline constexpr std::string_view kLabDataProbe = LabProgram::kDataProbe;

}  // namespace q9::test
