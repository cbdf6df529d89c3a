// The prison's story in the first episode's slot layout. Byte numbers count from 1 within the
// head and the tail; the engine writes the scene state, facings, inventory and positions.
#include "q9_6/save_layout.h"

namespace q9 {

namespace {

constexpr int kLockCountersByte = 9;  // tail 9 to 28: five numbers of four digits
constexpr int kOtherPartsByte = 29;   // tail 29 to 43

}  // namespace

std::span<const StoryByte> storyBytes() {
  static constexpr StoryByte kStoryBytes[] = {
      {"smokeOn", &Prison::smokeOn, StoryByte::Head, 4},
      {"smokeFrame", &Prison::smokeFrame, StoryByte::Head, 5},
      {"cellDoorClosed", &Prison::cellDoorClosed, StoryByte::Head, 6},
      {"cableState", &Prison::cableState, StoryByte::Head, 7},
      {"lampIntact", &Prison::lampIntact, StoryByte::Head, 8},
      {"stoneInCell", &Prison::stoneInCell, StoryByte::Head, 9},
      {"shardsInCell", &Prison::shardsInCell, StoryByte::Head, 10},
      {"ashesInCell", &Prison::ashesInCell, StoryByte::Head, 11},
      {"guardPresent", &Prison::guardPresent, StoryByte::Head, 12},
      {"zenderInCorridor", &Prison::zenderInCorridor, StoryByte::Head, 15},
      {"rearDoorClosed", &Prison::rearDoorClosed, StoryByte::Tail, 1},
      {"otherCellDoorClosed", &Prison::otherCellDoorClosed, StoryByte::Tail, 2},
      {"backRoomDoorClosed", &Prison::backRoomDoorClosed, StoryByte::Tail, 3},
      {"roomDoorClosed", &Prison::roomDoorClosed, StoryByte::Tail, 4},
      {"aanstekerInCorridor", &Prison::aanstekerInCorridor, StoryByte::Tail, 5},
      {"blusapparaatInCorridor", &Prison::blusapparaatInCorridor, StoryByte::Tail, 6},
      {"wapenInCorridor", &Prison::wapenInCorridor, StoryByte::Tail, 7},
      {"kepiInCorridor", &Prison::kepiInCorridor, StoryByte::Tail, 8},
  };
  return kStoryBytes;
}

void Prison::writeStory(SaveSlot& slot) const {
  for (const StoryByte& b : storyBytes()) {
    if (b.record == StoryByte::Head)
      slot.setHead(b.byte, this->*b.flag);
    else
      slot.setTail(b.byte, this->*b.flag);
  }
  for (int k = 0; k < 5; ++k) slot.setTailNumber(kLockCountersByte + 4 * k, lockCounters[static_cast<size_t>(k)]);
  for (int k = 0; k < 15; ++k) slot.setTail(kOtherPartsByte + k, otherPartFlags[static_cast<size_t>(k)]);
}

void Prison::readStory(const SaveSlot& slot) {
  for (const StoryByte& b : storyBytes())
    this->*b.flag = b.record == StoryByte::Head ? slot.head(b.byte) : slot.tail(b.byte);
  for (int k = 0; k < 5; ++k) lockCounters[static_cast<size_t>(k)] = slot.tailNumber(kLockCountersByte + 4 * k);
  for (int k = 0; k < 15; ++k) otherPartFlags[static_cast<size_t>(k)] = static_cast<uint8_t>(slot.tail(kOtherPartsByte + k));
}

}  // namespace q9
