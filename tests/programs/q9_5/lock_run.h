#pragma once
// The door-lock program in a headless machine. A run starts it the way the prison does: a
// hand-over line on the text screen and the automatic save "8.BEW" holding the corridor as the
// prison left it. The programs it hands over to are stand-ins that note the line and the save
// they find. A bench drives the command handler directly on a program bound to the machine.

#include <string>
#include <string_view>
#include <vector>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "q9_5/door_lock.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The corridor as the prison program saves it when the hero goes to a lock: the guard down,
// his objects taken, the doors locked, the own cell's counter at the code. The prison's and the
// compound's bytes hold values of their own, so that a test sees whether they travel on.
SaveSlot corridorSlot(int sceneState);

// What the hero says when he leaves a lock he has taken apart.
inline const std::vector<std::string> kPutBackLines = {
    "Ik zal eerst dit deurslot weer...", "...in zijn oorspronkelijke staat...", "...brengen!"};

// Clicks on the close-up.
inline constexpr Point kUnitsUp{175, 25};    // "EEN HOGER"
inline constexpr Point kLeftSide{50, 60};    // "MUUR" or "DEUR"
inline constexpr Point kRightSide{270, 60};  // "DEUR" or "MUUR"

struct LockProgram {
  using Program = DoorLock;
  static constexpr std::string_view kName = "q9_5";
  static constexpr const char* kNext[] = {"q9_6", "q9_3", "kap2", "Q9_1", "q9_1"};
  static constexpr std::string_view kDataProbe = {};  // its runs go without the data set
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeOne;
  static constexpr char kSlot = '9';
  static Settings settings() { return secondSlotNamed("Kompleks   "); }
  // In `room`, the story read from the corridor's slot, carrying the cable, the transmitter and
  // the screwdriver.
  static void prepare(PartRun<LockProgram>&, DoorLock& lock, int room) {
    lock.readStory(corridorSlot(room));
    lock.sceneState = room;
    for (const char* item : {"KABEL", "ZENDER", "SCHROEVENDRAAIER"})
      lock.inventoryItems[static_cast<size_t>(lock.itemCount++)] = item;
  }
};

using LockRun = PartRun<LockProgram>;

}  // namespace q9::test
