#include "tests/programs/kap2_b/lab_run.h"

#include "engine/formats.h"
#include "engine/slot_layout.h"

namespace q9::test {

SaveSlot labSlot(int scientistState, int scientistPresent, int playerX) {
  using namespace episode_two;
  SaveSlot s(SlotLayout::EpisodeTwo);
  // The other programs' bytes: flags in a pattern where most differ from their neighbours
  // (a slot holding what the game cannot write is refused), and Osna's state its last.
  for (const SlotField& f : kStoryFields)
    if (!f.number) f.write(s, f.byte % 3 == (f.record == SlotRecord::Head ? 0 : 1));
  kOsnaState.write(s, 3);
  kSlotSceneState.write(s, Lab::kLabState);
  kSlotPlayerFacing.write(s, 0);  // the hero faces right
  kSlotOtherFacing.write(s, 1);
  kScientistArrives.write(s, 0);  // the scientist has not teleported along
  kScientistPresent.write(s, scientistPresent);
  kBatteriesOpened.write(s, 0);
  kLampWorks.write(s, 0);
  kBatteriesFilled.write(s, 0);  // the batteries are empty
  kSlotFirstVisibleItem.write(s, 0);  // the first item shows in the first slot
  s.playerX = playerX;
  s.otherX = 163;
  s.walkMinX = 94;
  s.walkMaxX = 140;
  s.items = {"ARMBAND", "WAPEN", "ZAKLAMP", "BATTERIJEN", "ZENDER", "AMULET"};
  s.setTail(3, 63);  // named by none
  for (const SlotField& f : {kTeleportX, kTeleportY, kTeleportZ}) f.write(s, 60 + f.byte);  // the teleport's aim
  const SlotField numbers[] = {kLeftLockNumber, kRightLockNumber, kThirdNumber, kFourthNumber, kFifthNumber};
  for (int k = 0; k < 5; ++k) numbers[k].write(s, 1301 + 401 * k);
  kScientistState.write(s, scientistState);
  return s;
}

}  // namespace q9::test
