#include "tests/programs/q9_3/compound_run.h"

#include "engine/slot_layout.h"

namespace q9::test {

SaveSlot compoundSlot(int sceneState) {
  using namespace episode_one;
  SaveSlot s(SlotLayout::EpisodeOne);
  kSlotSceneState.write(s, sceneState);
  kSlotPlayerFacing.write(s, 1);  // facing left
  kSlotOtherFacing.write(s, 0);   // the guard's facing
  // The prison's flags in a pattern where most differ from their neighbours (a slot holding
  // what the game cannot write is refused).
  for (const SlotField& f : {kSmokeOn, kSmokeFrame, kCellDoorClosed, kCableState, kLampIntact, kStoneInCell,
                             kShardsInCell, kAshesInCell, kGuardPresent})
    f.write(s, f.byte % 3 == 0);
  kSmokeFrame.write(s, 4);  // the smoke's last frame
  kCableState.write(s, 0);  // the cable taken
  kSlotFirstVisibleItem.write(s, 0);
  kZenderInCorridor.write(s, 1);
  s.playerX = 88;
  s.otherX = Compound::kGuardAtPost;
  s.walkMinX = 109;
  s.walkMaxX = 201;
  s.items = {"KABEL", "KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "SCHROEVENDRAAIER", "RELAIS"};
  for (const SlotField& f : {kOtherCellDoorClosed, kBackRoomDoorClosed, kRoomDoorClosed, kAanstekerInCorridor,
                             kBlusapparaatInCorridor, kWapenInCorridor, kKepiInCorridor})
    f.write(s, f.byte % 3 == 1);
  for (int k = 0; k < 5; ++k) kLockCounters[static_cast<size_t>(k)].write(s, 4385 - 111 * k);
  for (const SlotField& f : {kScrewOutTopLeft, kScrewOutTopRight, kScrewOutBottomLeft, kScrewOutBottomRight,
                             kRelayLoosened, kRelayTaken, kLockCoverOpen})
    f.write(s, f.byte % 2);  // the locks'
  for (int b = 36; b <= 37; ++b) s.setTail(b, 70 + b);  // set by no program, named by none: they travel on as they are
  return s;
}

}  // namespace q9::test
