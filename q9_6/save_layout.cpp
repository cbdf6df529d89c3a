// The prison's story in the first episode's slot layout; the engine writes the scene state,
// facings, inventory and positions.
#include "q9_6/prison.h"

namespace q9 {

namespace one = episode_one;

std::span<const StoryByte<Prison>> Prison::storyBytes() {
  // The smoke's frame moves with every picture of the fire and the counters are the door-lock
  // program's to change: neither is logged.
  static const StoryByte<Prison> kStoryBytes[] = {
      {one::kSmokeOn, &Prison::smokeOn},
      {one::kSmokeFrame, &Prison::smokeFrame, false},
      {one::kCellDoorClosed, &Prison::cellDoorClosed},
      {one::kCableState, &Prison::cableState},
      {one::kLampIntact, &Prison::lampIntact},
      {one::kStoneInCell, &Prison::stoneInCell},
      {one::kShardsInCell, &Prison::shardsInCell},
      {one::kAshesInCell, &Prison::ashesInCell},
      {one::kGuardPresent, &Prison::guardPresent},
      {one::kZenderInCorridor, &Prison::zenderInCorridor},
      {one::kRearDoorClosed, &Prison::rearDoorClosed},
      {one::kOtherCellDoorClosed, &Prison::otherCellDoorClosed},
      {one::kBackRoomDoorClosed, &Prison::backRoomDoorClosed},
      {one::kRoomDoorClosed, &Prison::roomDoorClosed},
      {one::kAanstekerInCorridor, &Prison::aanstekerInCorridor},
      {one::kBlusapparaatInCorridor, &Prison::blusapparaatInCorridor},
      {one::kWapenInCorridor, &Prison::wapenInCorridor},
      {one::kKepiInCorridor, &Prison::kepiInCorridor},
      {.field = one::kLockCounters[0], .logged = false, .numbers = &Prison::lockCounters, .index = 0},
      {.field = one::kLockCounters[1], .logged = false, .numbers = &Prison::lockCounters, .index = 1},
      {.field = one::kLockCounters[2], .logged = false, .numbers = &Prison::lockCounters, .index = 2},
      {.field = one::kLockCounters[3], .logged = false, .numbers = &Prison::lockCounters, .index = 3},
      {.field = one::kLockCounters[4], .logged = false, .numbers = &Prison::lockCounters, .index = 4},
  };
  return kStoryBytes;
}

// The door-lock and compound programs' bytes travel in a block of their own, written back as
// they were read (15 zero bytes before the first slot read).
void Prison::writeStory(SaveSlot& slot) const {
  Part::writeStory(slot);
  for (int k = 0; k < one::kOtherPartBytes; ++k)
    slot.setTail(one::kFirstOtherPartByte + k, otherPartFlags[static_cast<size_t>(k)]);
}

void Prison::readStory(const SaveSlot& slot) {
  Part::readStory(slot);
  for (int k = 0; k < one::kOtherPartBytes; ++k)
    otherPartFlags[static_cast<size_t>(k)] = static_cast<uint8_t>(slot.tail(one::kFirstOtherPartByte + k));
}

}  // namespace q9
