#pragma once
// The game's people, drawn from one rig: the hero, the guard and the scientist standing,
// walking, reaching, stooping and talking, and smaller or turned for the corridor's depth and
// the guard's fall.
//
// A figure's box is 10 pixels wide and 41 high with its feet on the bottom row; the head is the
// 10x10 box at its top-left corner.

#include "data/art/painter.h"

namespace q9::data {

enum class Who { Hero, Guard, Scientist };
enum class View { Side, Front, Back };

struct Vec {
  double x = 0, y = 0;
};

// Joint positions in the figure's own box (facing right for the side view).
struct Pose {
  View view = View::Side;
  Vec head{4.8, 5.2};
  Vec neck{4.6, 10};
  Vec shoulderNear{5.8, 12.2}, elbowNear{6.0, 16.0}, handNear{6.1, 19.6};
  Vec shoulderFar{3.5, 12.2}, elbowFar{3.3, 16.0}, handFar{3.2, 19.6};
  Vec hipNear{5.6, 26}, kneeNear{5.7, 32.5}, footNear{5.7, 38.6};
  Vec hipFar{3.8, 26}, kneeFar{3.8, 32.5}, footFar{3.8, 38.6};
  Vec torso[4] = {{1.9, 11.2}, {7.7, 11.2}, {7.4, 26}, {2.1, 26}};
  bool mouthOpen = false;
  bool carriesGun = false;      // the weapon in the near hand
  bool carriesSprayer = false;  // the fire extinguisher, sprayed forward
};

// Where a pose lands on the screen.
struct Place {
  double x = 0, y = 0;      // screen position of the box's top-left corner
  bool left = false;        // facing left: the box mirrored
  double scale = 1;         // about the feet
  double angle = 0;         // degrees, clockwise, about the pivot
  Vec pivot{4.8, 40};
  double squash = 1;        // extra height scale about the pivot (a body tipping away)
  double mirrorAxis = 9;    // facing left: local x becomes mirrorAxis - x
};

Pose standingPose();
// Frame 1..8 of the walk: 1-4 the first step, 5-8 the second (the other leg in front).
Pose walkingPose(int frame);

// Draws the figure and outlines it (on a black screen) inside the clip window.
void drawFigure(Painter& p, Who who, const Pose& pose, const Place& at);

// Offsets of the body inside the walking frames (frame 1..8), facing right and facing left.
int walkOffsetRight(int frame);
int walkOffsetLeft(int frame);

// The hero's special poses, each drawn with the frame's top-left at (x, y).
void drawReach(Painter& p, int x, int y, int step);       // facing right, arm going up 0..4
void drawReachLeft(Painter& p, int x, int y);             // facing left, arm out, 16x47
void drawCrouch(Painter& p, Who who, int x, int y, bool left);  // 27x29
void drawWeaponPose(Painter& p, int x, int y);            // 23x41, only rows 0-20 drawn
void drawGuardSpray(Painter& p, int x, int y);            // 22x41
void drawScientistKneel(Painter& p, int x, int y);        // 27x29, facing left

}  // namespace q9::data
