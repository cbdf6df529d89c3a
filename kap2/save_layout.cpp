// The ship's story in the second episode's slot layout; the engine writes the scene state,
// facings, inventory and positions. The base's and the laboratory's bytes (tail 10 to 42), and
// tail byte 3 that nobody uses, travel on as the last slot read held them.
#include "kap2/ship.h"

namespace q9 {

std::span<const StoryByte<Ship>> Ship::storyBytes() {
  namespace two = episode_two;
  static const StoryByte<Ship> kBytes[] = {
      {two::kScientistArrives, &Ship::scientistArrives},
      {two::kOsnaState, &Ship::osnaState},
      {two::kScientistPresent, &Ship::scientistPresent},
      {two::kLampGiven, &Ship::lampGiven},
      {two::kScrewdriverGiven, &Ship::screwdriverGiven},
      {two::kExtinguisherGiven, &Ship::extinguisherGiven},
      {two::kBatteriesOpened, &Ship::batteriesOpened},
      {two::kLampWorks, &Ship::lampWorks},
      {two::kBatteriesFilled, &Ship::batteriesFilled},
      {two::kPanelScrewOut1, &Ship::panelScrewOut1},
      {two::kPanelScrewOut2, &Ship::panelScrewOut2},
      {two::kPanelScrewOut3, &Ship::panelScrewOut3},
      {two::kPanelScrewOut4, &Ship::panelScrewOut4},
      {two::kTeleportX, &Ship::teleportX},
      {two::kTeleportY, &Ship::teleportY},
      {two::kTeleportZ, &Ship::teleportZ},
      {two::kPanelOpen, &Ship::panelOpen},
      {two::kRelayInstalled, &Ship::relayInstalled},
      {two::kCableConnected, &Ship::cableConnected},
  };
  return kBytes;
}


}  // namespace q9
