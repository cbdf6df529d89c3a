// The laboratory's story in the second episode's slot layout. The engine writes the scene state,
// facings, inventory and positions, and every other story byte (the ship's and the base's)
// travels on as the last slot read held it.
#include "kap2_b/lab.h"

namespace q9 {

namespace two = episode_two;

std::span<const StoryByte<Lab>> Lab::storyBytes() {
  static const StoryByte<Lab> kStoryBytes[] = {
      {two::kScientistArrives, &Lab::scientistArrives},
      {two::kScientistPresent, &Lab::scientistPresent},
      {two::kBatteriesOpened, &Lab::batteriesOpened},
      {two::kLampWorks, &Lab::lampWorks},
      {two::kBatteriesFilled, &Lab::batteriesFilled},
      {two::kScientistState, &Lab::scientistState},
  };
  return kStoryBytes;
}

}  // namespace q9
