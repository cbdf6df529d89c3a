#include "tests/programs/q9_5/lock_run.h"

#include "engine/formats.h"
#include "engine/slot_layout.h"

namespace q9::test {

SaveSlot corridorSlot(int sceneState) {
  namespace one = episode_one;
  SaveSlot s(SlotLayout::EpisodeOne);
  kSlotSceneState.write(s, sceneState);
  kSlotPlayerFacing.write(s, 1);  // facing left
  kSlotOtherFacing.write(s, 0);   // the guard's
  // The prison's head: the fire is out, the cable cut, the lamp broken, the guard knocked down.
  const std::pair<SlotField, int> prisonHead[] = {
      {one::kSmokeOn, 0},     {one::kSmokeFrame, 3},   {one::kCellDoorClosed, 0},
      {one::kCableState, 2},  {one::kLampIntact, 0},   {one::kStoneInCell, 1},
      {one::kShardsInCell, 0}, {one::kAshesInCell, 1}, {one::kGuardPresent, 0},
      {one::kZenderInCorridor, 0}};  // the transmitter was taken
  for (const auto& [field, value] : prisonHead) field.write(s, value);
  kSlotFirstVisibleItem.write(s, 3);
  s.playerX = 155;
  s.otherX = 68;
  s.walkMinX = 109;
  s.walkMaxX = 201;
  s.items = {"KABEL", "KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "SCHROEVENDRAAIER"};
  for (const SlotField& door : {one::kRearDoorClosed, one::kOtherCellDoorClosed, one::kBackRoomDoorClosed,
                                one::kRoomDoorClosed})
    door.write(s, 1);  // every door locked
  one::kLockCounters[0].write(s, DoorLock::kDoorCode);
  for (int b = 36; b <= 37; ++b) s.setTail(b, b - 30);  // set by no program, named by none: they travel on as they are
  for (const SlotField& f : {one::kLowerDrawerOpen, one::kUpperDrawerOpen, one::kDynamiteTaken,
                             one::kScrewdriverTaken, one::kDynamiteAtGate, one::kKepiGiven})
    f.write(s, f.byte % 3 == 0);  // the compound's flags
  return s;
}

}  // namespace q9::test
