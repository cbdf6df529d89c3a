// The ship's forms of the figures: the small player of the computer room, the two poses that
// give the scientist his gifts and send him to the hatch, and Osna's lines.
#include <algorithm>

#include "kap2/pieces.h"
#include "platform/kit/kit.h"

namespace q9 {

namespace {

using namespace ship_pieces;

// The stretch of the computer room's walkway where the small figure is drawn.
constexpr int kSmallFigureFirstX = 124, kSmallFigureLastX = 203;
constexpr int kSmallStep = 3;

}  // namespace

void Ship::walkPlayerTo(int x) {
  if (sceneState != scene::kComputerRoom) {
    PartProgram::walkPlayerTo(x);
    return;
  }
  // Seen from afar the player is a small figure that moves 3 pixels a frame, switching between
  // its two images, behind the pieces that stand in front of the walkway.
  const int step = x < playerX ? -kSmallStep : kSmallStep;
  for (int at = playerX; step > 0 ? at <= x : at >= x; at += step) {
    if (at < kSmallFigureFirstX || at > kSmallFigureLastX) continue;
    playerFacing = playerFacing == 0 ? 1 : 0;
    put(kWalkway);
    put(kSmallFigure[static_cast<size_t>(playerFacing & 1)], {at, kWalkwayY});
    redrawForeground(scene::kComputerRoom);
    waitSeconds(kFrameDelay);
  }
  playerX = x;
}

void Ship::playerPose(int code) {
  GraphicsKit& k = kit();
  switch (static_cast<ShipPose>(code)) {
    case ShipPose::ScientistKneels:
      k.putBlock(otherX, playerY, actorBackgrounds[4]);
      put(kScientistKneeling);
      break;
    case ShipPose::HandToScientist:
      walkPlayerTo(132);
      face(1);
      pose(ShipPose::Standing);
      k.getBlock(126, 70, 141, 87, actorBackgrounds[1]);
      put(kReach);
      waitSeconds(1.0);
      k.putBlock(126, 70, actorBackgrounds[1]);
      otherSay("Dank je.");
      break;
    default:
      PartProgram::playerPose(code);
      break;
  }
}

void Ship::osnaSays(std::string_view text) { say(*this, kOsnaSpeaker, text); }

}  // namespace q9
