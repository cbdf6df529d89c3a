// The laboratory's forms of the figures: the scientist stays in the picture while the hero walks
// and talks in front of him, and nobody draws him once he has left with the hero.
#include "kap2_b/lab.h"

namespace q9 {

void Lab::redrawForeground(int scene) {
  if (heroWalking_) putOtherStanding();
  animateMachineLights(scene);
}

void Lab::walkPlayerTo(int x) {
  heroWalking_ = true;
  PartProgram::walkPlayerTo(x);
  heroWalking_ = false;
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
