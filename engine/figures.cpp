// The figures: the player and the program's second figure walk sideways in steps of 23 pixels
// with four leg frames a step; where their lines stand and how long their mouths move (the lines
// themselves are speech.h's).
#include <cmath>

#include "engine/part_program.h"
#include "platform/sound/soundblaster.h"

namespace q9 {

namespace {

// Only the low bit picks the row of the frame tables, 0 facing right and 1 facing left, so the
// index stays within two rows for any value.
size_t facingIndex(int facing) { return static_cast<size_t>(facing & 1); }

}  // namespace

// ---- walking ---------------------------------------------------------------------------------

void PartProgram::walkPlayerTo(int x) {
  // Only whole steps are walked: from 100 to 150 with steps of 23 he passes 123 and stops at 146,
  // because the 4 pixels left are less than a step.
  GraphicsKit& k = kit();
  SpriteBlock& under = actorBackgrounds[0];
  int phase = 0;  // legs 1 to 4, then 5 to 8 on the next step
  // The saved background goes back before each leg frame, which wipes the frame before it; the
  // foreground is drawn again last so that it stays in front of him.
  auto frame = [&](int f) {
    k.putBlock(playerX, playerY, under);
    k.putBlockTransparent(playerX, playerY, playerFrames[facingIndex(playerFacing)][static_cast<size_t>(phase ? f + 4 : f)]);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
  };
  if (x > playerX) {
    playerFacing = 0;
    playerPose(0);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
    k.putBlock(playerX, playerY, under);
    while (x - playerX >= kStep) {
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      playerX += kStep;
      // He is wiped from the old place before the new one is saved; where the two overlap, a piece
      // of him would otherwise be kept as background and return at the next restore.
      k.putBlock(playerX - kStep, playerY, under);
      savePlayerBackground();
    }
  }
  if (x < playerX) {
    playerFacing = 1;
    playerPose(0);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
    k.putBlock(playerX, playerY, under);
    while (playerX - x >= kStep) {
      // Going left, the place moves before the frames, so both directions draw a step's frames at
      // its left-hand end. The background there must be saved first, since each frame restores it.
      playerX -= kStep;
      savePlayerBackground();
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      k.putBlock(playerX, playerY, under);
    }
  }
  putPlayerStanding();
  redrawForeground(sceneState);
}

void PartProgram::walkOtherWith(int x, OtherWalk how) {
  GraphicsKit& k = kit();
  SpriteBlock& under = actorBackgrounds[4];
  auto standing = [&] { putOtherStanding(); };
  if (how.startStanding) {
    // This background is saved anew with the player standing in it, so wiping the second figure
    // later leaves the player in the picture.
    k.putBlock(otherX, playerY, under);
    putPlayerStanding();
    saveOtherBackground();
    standing();
  }
  int phase = 0;
  auto frame = [&](int f) {
    k.putBlock(otherX, playerY, under);
    k.putBlockTransparent(otherX, playerY, otherFrames[facingIndex(otherFacing)][static_cast<size_t>(phase ? f + 4 : f)]);
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
  };
  auto turn = [&](int facing) {
    otherFacing = facing;
    k.putBlock(otherX, playerY, under);
    standing();
    redrawForeground(sceneState);
    waitSeconds(kFrameDelay);
    k.putBlock(otherX, playerY, under);
  };
  if (x > otherX) {
    turn(0);
    while (x - otherX >= kStep) {
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      otherX += kStep;
      k.putBlock(otherX - kStep, playerY, under);
      // The player is lifted out of the picture while the new place is saved, so that the saved
      // background does not hold him.
      if (how.liftPlayerOnSteps) k.putBlock(playerX, playerY, actorBackgrounds[0]);
      saveOtherBackground();
      if (how.liftPlayerOnSteps) putPlayerStanding();
    }
  }
  if (x < otherX) {
    turn(1);
    while (otherX - x >= kStep) {
      otherX -= kStep;
      saveOtherBackground();
      for (int f = 1; f <= 4; ++f) frame(f);
      phase ^= 1;
      k.putBlock(otherX, playerY, under);
    }
  }
  standing();
  redrawForeground(sceneState);
}

void PartProgram::playerPose(int pose) {
  GraphicsKit& k = kit();
  switch (pose) {
    case kPoseStand:
      k.putBlock(playerX, playerY, actorBackgrounds[0]);
      putPlayerStanding();
      break;
    case kPoseStandUnderHead:
      k.putBlock(playerX, playerY, actorBackgrounds[0]);
      k.getBlock(playerX, playerY - 8, playerX + 15, playerY - 1, actorBackgrounds[1]);
      putPlayerStanding();
      break;
    default:
      break;
  }
}

// ---- speech ----------------------------------------------------------------------------------

int PartProgram::speechX(int x0, int length) {
  // The line is centred on x0 at 8 pixels a character, then kept on the screen: 10 characters at
  // 300 start at 260, would end at 340, and so move to 231. The right limit is applied last and
  // wins over the left.
  int x = x0 - 4 * length;
  if (x < 8) x = 10;
  if (x + 8 * length > 311) x = 311 - 8 * length;
  return x;
}

// A line's mouth moves once for every two characters, halves going to the even number: 5
// characters give 2 cycles, 7 give 4.
int PartProgram::mouthCycles(int length) { return roundHalfEven(length / 2.0); }

}  // namespace q9
