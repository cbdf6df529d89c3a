// This program's story bytes in the first episode's save layout. Everything else in the slot
// (the prison's flags in the head, the objects on the corridor floor, the compound's flags at
// the end of the tail) belongs to the prison and compound programs and travels on unchanged:
// the engine writes the slot over the one it read.
#include "engine/slot_layout.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

namespace one = episode_one;

const StoryByte<DoorLock> kStoryBytes[] = {
    {one::kRearDoorClosed, &DoorLock::rearDoorClosed},
    {one::kOtherCellDoorClosed, &DoorLock::otherCellDoorClosed},
    {one::kBackRoomDoorClosed, &DoorLock::backRoomDoorClosed},
    {one::kRoomDoorClosed, &DoorLock::roomDoorClosed},
    {one::kLockCounters[0], nullptr, true, &DoorLock::lockCounters, 0},
    {one::kLockCounters[1], nullptr, true, &DoorLock::lockCounters, 1},
    {one::kLockCounters[2], nullptr, true, &DoorLock::lockCounters, 2},
    {one::kLockCounters[3], nullptr, true, &DoorLock::lockCounters, 3},
    {one::kLockCounters[4], nullptr, true, &DoorLock::lockCounters, 4},
    {one::kScrewOutTopLeft, &DoorLock::screwOutTopLeft},
    {one::kScrewOutTopRight, &DoorLock::screwOutTopRight},
    {one::kScrewOutBottomLeft, &DoorLock::screwOutBottomLeft},
    {one::kScrewOutBottomRight, &DoorLock::screwOutBottomRight},
    {one::kRelayLoosened, &DoorLock::relayLoosened},
    {one::kRelayTaken, &DoorLock::relayTaken},
    {one::kLockCoverOpen, &DoorLock::lockCoverOpen},
};

}  // namespace

void DoorLock::writeStory(SaveSlot& slot) const { writeStoryTable(*this, kStoryBytes, slot); }

void DoorLock::readStory(const SaveSlot& slot) { readStoryTable(*this, kStoryBytes, slot); }

}  // namespace q9
