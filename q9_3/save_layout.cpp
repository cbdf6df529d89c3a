// The compound's story in the first episode's slot layout. Every other byte of the slot belongs
// to the prison or the door-lock program and travels on as it was read: the engine writes the
// slot over the one it read.
#include "q9_3/save_layout.h"

namespace q9 {

namespace {

constexpr int kCableStateHeadByte = 7;  // the prison's; "BEKIJK KABEL" looks at it

}  // namespace

std::span<const CompoundStoryByte> compoundStoryBytes() {
  // Tail byte 1 is the rear door's lock flag while the story is in the prison; the chasm lies
  // behind that door, which is open (0) when the hero first gets there.
  static constexpr CompoundStoryByte kStoryBytes[] = {
      {"chasmVisited", &Compound::chasmVisited, 1},
      {"lowerDrawerOpen", &Compound::lowerDrawerOpen, 38},
      {"upperDrawerOpen", &Compound::upperDrawerOpen, 39},
      {"dynamiteTaken", &Compound::dynamiteTaken, 40},
      {"screwdriverTaken", &Compound::screwdriverTaken, 41},
      {"dynamiteAtGate", &Compound::dynamiteAtGate, 42},
      {"kepiGiven", &Compound::kepiGiven, 43},
  };
  return kStoryBytes;
}

void Compound::writeStory(SaveSlot& slot) const {
  for (const CompoundStoryByte& b : compoundStoryBytes()) slot.setTail(b.tailByte, this->*b.flag);
}

void Compound::readStory(const SaveSlot& slot) {
  for (const CompoundStoryByte& b : compoundStoryBytes()) this->*b.flag = slot.tail(b.tailByte);
  prisonCableState = slot.head(kCableStateHeadByte);
}

}  // namespace q9
