// The prison's figures: the guard's walk, the hero's poses with the small animations in which he
// turns into the corridor's depth and steps to its side doors, and the hero's speech.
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

void Prison::walkGuardTo(int target) {
  GraphicsKit& screen = kit();
  SpriteBlock& under = actorBackgrounds[4];
  int phase = 0;  // legs 1 to 4, then 5 to 8 on the next step
  auto frame = [&](int f) {
    screen.putBlock(otherX, playerY, under);
    screen.putBlockTransparent(otherX, playerY, otherFrames[at(otherFacing & 1)][at(phase ? f + 4 : f)]);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
  };
  auto turn = [&](int facing) {
    otherFacing = facing;
    screen.putBlock(otherX, playerY, under);
    putOtherStanding();
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
    screen.putBlock(otherX, playerY, under);
  };
  if (target > otherX) {
    turn(0);
    while (target - otherX >= kStep) {
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      otherX += kStep;
      screen.putBlock(otherX - kStep, playerY, under);
      saveOtherBackground();
    }
  }
  if (target < otherX) {
    turn(1);
    while (otherX - target >= kStep) {
      otherX -= kStep;
      saveOtherBackground();
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      screen.putBlock(otherX, playerY, under);
    }
  }
  putOtherStanding();
  redrawForeground(sceneState);
}

void Prison::prisonPlayerPose(int code) {
  GraphicsKit& screen = kit();
  SpriteBlock& underHero = actorBackgrounds[0];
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
    case 0:
      screen.putBlock(playerX, playerY, underHero);
      putHeroStanding();
      break;
    case 1:
      screen.putBlock(playerX, playerY, underHero);
      screen.getBlock(playerX, playerY - 8, playerX + 15, playerY - 1, actorBackgrounds[1]);
      putHeroStanding();
      break;
    case 2:
      prisonPlayerPose(1);
      for (int k = 0; k <= 3; ++k) {
        armStep(k);
        wait();
      }
      // The arm stays up.
      screen.putBlock(playerX, playerY, underHero);
      screen.putBlockTransparent(playerX, playerY - 8, reachFrames[4]);
      break;
    case 3: {  // turn to the rear door; the hero is not drawn afterwards
      walkPlayerTo(155);
      screen.putBlock(playerX, playerY, underHero);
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
    case 4: {  // turn from the rear door to the front, and stand
      screen.putBlock(playerX, playerY, underHero);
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
      putHeroStanding();
      break;
    }
    case 5: {  // into the rear doorway; the smallest figure stays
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
    case 6: {  // out of the rear doorway; frame 6 stays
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
    case 7:
      sideStep(1, 157, 137);
      break;
    case 8:
      sideStep(0, 137, 157);
      break;
    case 9:
      sideStep(1, 157, 177);
      break;
    case 10:
      sideStep(0, 177, 157);
      break;
    default:
      break;
  }
}

// The engine's speech without its tune restart: in the prison a tune that ended starts again
// only while a scene waits for a click.
void Prison::playerSay(std::string_view text) {
  logSay("hero", text);
  GraphicsKit& screen = kit();
  const int length = static_cast<int>(text.size());
  const int x = speechX(playerX, length);
  const int y = playerY - 15;
  screen.getBlock(playerX, playerY, playerX + 9, playerY + 9, actorBackgrounds[1]);
  screen.putBlock(playerX, playerY, actorBackgrounds[0]);
  screen.getBlock(playerX, playerY, playerX + 9, playerY + 9, actorBackgrounds[2]);
  putHeroStanding();
  drawTextSaved(text, x, y, 14, 254, 0, 1);
  for (int i = 0; i <= mouthCycles(length); ++i) {
    screen.putBlock(playerX, playerY, actorBackgrounds[2]);
    screen.putBlockTransparent(playerX, playerY, playerMouths[at(playerFacing & 1)]);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
    screen.putBlockTransparent(playerX, playerY, actorBackgrounds[1]);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
  }
  redrawForeground(sceneState);
  drawTextSaved(text, x, y, 14, 254, 1, 1);
}

}  // namespace q9
