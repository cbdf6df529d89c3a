// The ship's story in the second episode's slot layout. Byte numbers count from 1 within the
// head and the tail; the engine writes the scene state, facings, inventory and positions. The
// base's and the laboratory's bytes (tail 10 to 42) travel on as the last slot read held them.
#include "kap2/save_layout.h"

namespace q9 {

std::span<const ShipStoryByte> shipStoryBytes() {
  using B = ShipStoryByte;
  static constexpr ShipStoryByte kBytes[] = {
      {"scientistArrives", &Ship::scientistArrives, B::Head, 4},
      {"osnaState", &Ship::osnaState, B::Head, 5},
      {"scientistPresent", &Ship::scientistPresent, B::Head, 6},
      {"lampGiven", &Ship::lampGiven, B::Head, 7},
      {"screwdriverGiven", &Ship::screwdriverGiven, B::Head, 8},
      {"extinguisherGiven", &Ship::extinguisherGiven, B::Head, 9},
      {"batteriesOpened", &Ship::batteriesOpened, B::Head, 10},
      {"lampWorks", &Ship::lampWorks, B::Head, 11},
      {"batteriesFilled", &Ship::batteriesFilled, B::Head, 12},
      {"panelScrewOut1", &Ship::panelScrewOut1, B::Head, 14},
      {"panelScrewOut2", &Ship::panelScrewOut2, B::Head, 16},
      {"panelScrewOut3", &Ship::panelScrewOut3, B::Tail, 1},
      {"panelScrewOut4", &Ship::panelScrewOut4, B::Tail, 2},
      {"unusedTail3", &Ship::unusedTail3, B::Tail, 3},
      {"teleportX", &Ship::teleportX, B::Tail, 4},
      {"teleportY", &Ship::teleportY, B::Tail, 5},
      {"teleportZ", &Ship::teleportZ, B::Tail, 6},
      {"panelOpen", &Ship::panelOpen, B::Tail, 7},
      {"relayInstalled", &Ship::relayInstalled, B::Tail, 8},
      {"cableConnected", &Ship::cableConnected, B::Tail, 9},
  };
  return kBytes;
}

void Ship::writeStory(SaveSlot& slot) const {
  for (const ShipStoryByte& b : shipStoryBytes()) {
    if (b.record == ShipStoryByte::Head)
      slot.setHead(b.byte, this->*b.flag);
    else
      slot.setTail(b.byte, this->*b.flag);
  }
}

void Ship::readStory(const SaveSlot& slot) {
  for (const ShipStoryByte& b : shipStoryBytes())
    this->*b.flag = b.record == ShipStoryByte::Head ? slot.head(b.byte) : slot.tail(b.byte);
}

}  // namespace q9
