// The laboratory's forms of the figures: the scientist stays in the picture while the player walks
// and talks in front of him, and nobody draws him once he has left with the player.
#include "kap2_b/lab.h"

namespace q9 {

void Lab::redrawForeground(int scene) {
  if (playerWalking_) putOtherStanding();
  animateMachineLights(scene);
}

void Lab::walkPlayerTo(int x) {
  playerWalking_ = true;
  PartProgram::walkPlayerTo(x);
  playerWalking_ = false;
}

void Lab::putOtherStanding() {
  if (scientistHere()) PartProgram::putOtherStanding();
}

void Lab::playerPose(int pose) {
  if (pose != ScientistRedrawn) {
    PartProgram::playerPose(pose);
    return;
  }
  kit().putBlock(otherX, playerY, actorBackgrounds[4]);
  putOtherStanding();
}

}  // namespace q9
