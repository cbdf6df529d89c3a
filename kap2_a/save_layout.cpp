// The base's story in the second episode's slot layout. The engine writes the scene state,
// facings, inventory and positions; the ship's and the laboratory's bytes travel on as they came.
#include "kap2_a/base.h"

namespace q9 {

namespace two = episode_two;

std::span<const StoryByte<Base>> Base::storyBytes() {
  static const StoryByte<Base> kStoryBytes[] = {
      {two::kBatteriesOpened, &Base::batteriesOpened},
      {two::kLampWorks, &Base::lampWorks},
      {two::kBatteriesFilled, &Base::batteriesFilled},
      {two::kLeftDoorOpen, &Base::leftDoorOpen},
      {two::kRightDoorOpen, &Base::rightDoorOpen},
      {two::kMirrorPlaced, &Base::mirrorPlaced},
      {two::kLeftLockNumber, &Base::leftLockNumber, false},
      {two::kRightLockNumber, &Base::rightLockNumber, false},
      // One variable: read as the fifth number and then as byte 42, so byte 42's value is what
      // it holds, and written to both. The laboratory's byte thus passes through unchanged.
      {two::kFifthNumber, &Base::laboratoryByte, false},
      {two::kLockCoverOpen, &Base::lockCoverOpen, false},
      {two::kScrewOutTopLeft, &Base::screwOutTopLeft, false},
      {two::kScrewOutTopRight, &Base::screwOutTopRight, false},
      {two::kScrewOutBottomLeft, &Base::screwOutBottomLeft, false},
      {two::kScrewOutBottomRight, &Base::screwOutBottomRight, false},
      {two::kRelayLoosened, &Base::relayLoosened, false},
      {two::kBatteriesFound, &Base::batteriesFound},
      {two::kLampFound, &Base::lampFound},
      {two::kMirrorFound, &Base::mirrorFound},
      {two::kScientistState, &Base::laboratoryByte, false},
  };
  return kStoryBytes;
}

// A relay taken in the close-up is no part of a slot: the loaded game's inventory does not hold
// it, and leaving a lock would take a relay of the loaded game instead.
void Base::readStory(const SaveSlot& slot) {
  Part::readStory(slot);
  relayTaken = 0;
}

}  // namespace q9
