// The laboratory's story in the second episode's slot layout. Byte numbers count from 1 within
// the head and the tail; the engine writes the scene state, facings, inventory and positions,
// and every other story byte (the ship's and the base's) travels on as the last slot read held
// it.
#include "kap2_b/lab.h"

namespace q9 {

std::span<const LabStoryByte> labStoryBytes() {
  static constexpr LabStoryByte kStoryBytes[] = {
      {"scientistArrives", &Lab::scientistArrives, LabStoryByte::Head, 4},
      {"scientistPresent", &Lab::scientistPresent, LabStoryByte::Head, 6},
      {"batteriesOpened", &Lab::batteriesOpened, LabStoryByte::Head, 10},
      {"lampWorks", &Lab::lampWorks, LabStoryByte::Head, 11},
      {"batteriesFilled", &Lab::batteriesFilled, LabStoryByte::Head, 12},
      {"scientistState", &Lab::scientistState, LabStoryByte::Tail, 42},
  };
  return kStoryBytes;
}

void Lab::writeStory(SaveSlot& slot) const {
  for (const LabStoryByte& b : labStoryBytes()) {
    if (b.record == LabStoryByte::Head)
      slot.setHead(b.byte, this->*b.flag);
    else
      slot.setTail(b.byte, this->*b.flag);
  }
}

void Lab::readStory(const SaveSlot& slot) {
  for (const LabStoryByte& b : labStoryBytes())
    this->*b.flag = b.record == LabStoryByte::Head ? slot.head(b.byte) : slot.tail(b.byte);
}

}  // namespace q9
