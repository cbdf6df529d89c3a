// This program's story bytes in the first episode's save layout. Everything else in the slot
// (the prison's flags in the head, the objects on the corridor floor, the compound's flags at
// the end of the tail) belongs to the prison and compound programs and travels on unchanged:
// the engine writes the slot over the one it read.
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

// Tail bytes, counting from 1.
struct TailFlag {
  int byte;
  int DoorLock::*flag;
};
constexpr TailFlag kTailFlags[] = {
    {1, &DoorLock::rearDoorClosed},
    {2, &DoorLock::otherCellDoorClosed},
    {3, &DoorLock::backRoomDoorClosed},
    {4, &DoorLock::roomDoorClosed},
    {29, &DoorLock::screwOutTopLeft},
    {30, &DoorLock::screwOutTopRight},
    {31, &DoorLock::screwOutBottomLeft},
    {32, &DoorLock::screwOutBottomRight},
    {33, &DoorLock::relayLoosened},
    {34, &DoorLock::relayTaken},
    {35, &DoorLock::lockCoverOpen},
};
// The counters of rooms 2 to 6, four digits each.
constexpr int kFirstCounterByte = 9;

}  // namespace

void DoorLock::writeStory(SaveSlot& slot) const {
  for (const auto& f : kTailFlags) slot.setTail(f.byte, this->*f.flag);
  for (size_t k = 0; k < lockCounters.size(); ++k)
    slot.setTailNumber(kFirstCounterByte + 4 * static_cast<int>(k), lockCounters[k]);
}

void DoorLock::readStory(const SaveSlot& slot) {
  for (const auto& f : kTailFlags) this->*f.flag = slot.tail(f.byte);
  for (size_t k = 0; k < lockCounters.size(); ++k)
    lockCounters[k] = slot.tailNumber(kFirstCounterByte + 4 * static_cast<int>(k));
}

}  // namespace q9
