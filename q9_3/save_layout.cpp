// The compound's story in the first episode's slot layout. Every other byte of the slot belongs
// to the prison or the door-lock program and travels on as it was read: the engine writes the
// slot over the one it read.
#include "q9_3/compound.h"

namespace q9 {

namespace one = episode_one;

std::span<const StoryByte<Compound>> Compound::storyBytes() {
  static const StoryByte<Compound> kStory[] = {
      {one::kChasmVisited, &Compound::chasmVisited},
      {one::kLowerDrawerOpen, &Compound::lowerDrawerOpen},
      {one::kUpperDrawerOpen, &Compound::upperDrawerOpen},
      {one::kDynamiteTaken, &Compound::dynamiteTaken},
      {one::kScrewdriverTaken, &Compound::screwdriverTaken},
      {one::kDynamiteAtGate, &Compound::dynamiteAtGate},
      {one::kKepiGiven, &Compound::kepiGiven},
      // The prison's, which "BEKIJK KABEL" looks at: read only, the prison writes it.
      {.field = one::kCableState, .flag = &Compound::prisonCableState, .logged = false, .written = false},
  };
  return kStory;
}

}  // namespace q9
