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

// The lights step once before the line and once after it; the mouth frames go by without them.
void Lab::playerSay(std::string_view text) {
  restartTuneIfEnded();
  animateMachineLights(sceneState);
  PartProgram::playerSay(text);
  animateMachineLights(sceneState);
}

void Lab::putOtherStanding() {
  if (scientistHere()) PartProgram::putOtherStanding();
}

// The hero's background put back may have taken a piece out of the scientist beside him.
void Lab::playerLiftedForLine() { putOtherStanding(); }

void Lab::playerPose(int pose) {
  if (pose != ScientistRedrawn) {
    PartProgram::playerPose(pose);
    return;
  }
  kit().putBlock(otherX, playerY, actorBackgrounds[4]);
  putOtherStanding();
}

}  // namespace q9
