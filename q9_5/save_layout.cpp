// This program's story bytes in the first episode's save layout. Everything else in the slot
// (the prison's flags in the head, the objects on the corridor floor, the compound's flags at
// the end of the tail) belongs to the prison and compound programs and travels on unchanged:
// the engine writes the slot over the one it read.
#include "engine/slot_layout.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

namespace one = episode_one;

// None of them is logged as a `flag`: the close-up logs its counters by `counter`, the lock by
// `lock` and a door it opens by `door`.
const StoryByte<DoorLock> kStoryBytes[] = {
    {one::kRearDoorClosed, &DoorLock::rearDoorClosed, false},
    {one::kOtherCellDoorClosed, &DoorLock::otherCellDoorClosed, false},
    {one::kBackRoomDoorClosed, &DoorLock::backRoomDoorClosed, false},
    {one::kRoomDoorClosed, &DoorLock::roomDoorClosed, false},
    {.field = one::kLockCounters[0], .logged = false, .numbers = &DoorLock::lockCounters, .index = 0},
    {.field = one::kLockCounters[1], .logged = false, .numbers = &DoorLock::lockCounters, .index = 1},
    {.field = one::kLockCounters[2], .logged = false, .numbers = &DoorLock::lockCounters, .index = 2},
    {.field = one::kLockCounters[3], .logged = false, .numbers = &DoorLock::lockCounters, .index = 3},
    {.field = one::kLockCounters[4], .logged = false, .numbers = &DoorLock::lockCounters, .index = 4},
    {one::kScrewOutTopLeft, &DoorLock::screwOutTopLeft, false},
    {one::kScrewOutTopRight, &DoorLock::screwOutTopRight, false},
    {one::kScrewOutBottomLeft, &DoorLock::screwOutBottomLeft, false},
    {one::kScrewOutBottomRight, &DoorLock::screwOutBottomRight, false},
    {one::kRelayLoosened, &DoorLock::relayLoosened, false},
    {one::kRelayTaken, &DoorLock::relayTaken, false},
    {one::kLockCoverOpen, &DoorLock::lockCoverOpen, false},
};

}  // namespace

std::span<const StoryByte<DoorLock>> DoorLock::storyBytes() { return kStoryBytes; }

}  // namespace q9
