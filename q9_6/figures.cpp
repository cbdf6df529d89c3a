// The prison's figures: the guard's walk, the player's poses with the small animations in which he
// turns into the corridor's depth and steps to its side doors. The player's speech is the engine's.
#include "q9_6/prison.h"

namespace q9 {

namespace {

size_t at(int i) { return static_cast<size_t>(i); }

// The rear doorway and the stretch of the depth before the side doors.
constexpr Rect kRearDoorway{152, 66, 168, 111};
constexpr Rect kDepthStrip{137, 68, 183, 89};

struct Place {
  int x, y;
};

}  // namespace

// The guard starts from where he stands and passes in front of the player.
void Prison::walkGuardTo(int target) { walkOtherWith(target, {.startStanding = false, .liftPlayerOnSteps = false}); }

void Prison::playerPose(int code) {
  GraphicsKit& screen = kit();
  SpriteBlock& underPlayer = actorBackgrounds[0];
  SpriteBlock& doorway = actorBackgrounds[1];
  SpriteBlock& strip = actorBackgrounds[2];
  auto wait = [&] { waitSeconds(kFrameDelay); };
  auto depth = [&](int set, int frame, Place p) {
    screen.putBlockTransparent(p.x, p.y, depthFrames[at(set)][at(frame)]);
  };
  auto saveDoorway = [&] {
    screen.getBlock(kRearDoorway.x1, kRearDoorway.y1, kRearDoorway.x2, kRearDoorway.y2, doorway);
  };
  auto clearDoorway = [&] { screen.putBlock(kRearDoorway.x1, kRearDoorway.y1, doorway); };
  // Sideways in the depth, four pixels a frame, the two step pictures in turn.
  auto sideStep = [&](int set, int from, int to) {
    screen.getBlock(kDepthStrip.x1, kDepthStrip.y1, kDepthStrip.x2, kDepthStrip.y2, strip);
    const int step = to > from ? 4 : -4;
    int frame = 5;
    for (int x = from;; x += step) {
      screen.putBlock(kDepthStrip.x1, kDepthStrip.y1, strip);
      depth(set, frame, {x, 68});
      wait();
      frame = frame == 5 ? 6 : 5;
      if (x == to) break;
    }
  };

  switch (code) {
    case kPoseReach:
      playerPose(kPoseStandUnderHead);
      for (int k = 0; k <= 3; ++k) {
        armStep(k);
        wait();
      }
      // The arm stays up.
      screen.putBlock(playerX, playerY, underPlayer);
      screen.putBlockTransparent(playerX, playerY - 8, reachFrames[4]);
      break;
    case kPoseTurnToRearDoor: {  // turn to the rear door; the player is not drawn afterwards
      walkPlayerTo(155);
      screen.putBlock(playerX, playerY, underPlayer);
      saveDoorway();
      constexpr std::pair<int, Place> kTurn[] = {{14, {152, 71}}, {12, {154, 70}}, {10, {155, 69}}, {8, {156, 69}}};
      for (auto [k, p] : kTurn) {
        depth(1, k, p);
        wait();
        clearDoorway();
        depth(1, k - 1, p);
        wait();
        clearDoorway();
      }
      depth(1, 6, {157, 68});
      wait();
      clearDoorway();
      break;
    }
    case kPoseTurnFromRearDoor: {  // turn from the rear door to the front, and stand
      screen.putBlock(playerX, playerY, underPlayer);
      saveDoorway();
      constexpr std::pair<int, Place> kTurn[] = {{8, {156, 69}}, {10, {155, 69}}, {12, {154, 70}}, {14, {152, 71}}};
      for (auto [k, p] : kTurn) {
        depth(0, k - 1, p);
        wait();
        clearDoorway();
        depth(0, k, p);
        wait();
        clearDoorway();
      }
      depth(0, 13, {152, 71});
      wait();
      clearDoorway();
      putPlayerStanding();
      break;
    }
    case kPoseIntoRearDoorway: {  // into the rear doorway; the smallest figure stays
      saveDoorway();
      constexpr std::pair<int, Place> kAway[] = {{6, {157, 68}}, {4, {157, 68}}, {2, {158, 67}}};
      for (auto [k, p] : kAway) {
        depth(1, k, p);
        wait();
        clearDoorway();
        // Left on screen: the next, smaller frame is drawn over it.
        depth(1, k - 1, p);
      }
      depth(1, 0, {158, 66});
      wait();
      break;
    }
    case kPoseOutOfRearDoorway: {  // out of the rear doorway; frame 6 stays
      saveDoorway();
      depth(0, 0, {158, 66});
      wait();
      constexpr std::pair<int, Place> kBack[] = {{2, {158, 67}}, {4, {157, 68}}, {6, {157, 68}}};
      for (auto [k, p] : kBack) {
        depth(0, k - 1, p);
        wait();
        clearDoorway();
        depth(0, k, p);
      }
      break;
    }
    case kPoseToLeftDoor:
      sideStep(1, 157, 137);
      break;
    case kPoseBackFromLeftDoor:
      sideStep(0, 137, 157);
      break;
    case kPoseToBackRoomDoor:
      sideStep(1, 157, 177);
      break;
    case kPoseBackFromBackRoomDoor:
      sideStep(0, 177, 157);
      break;
    default:
      PartProgram::playerPose(code);
      break;
  }
}

}  // namespace q9
