// The guard's walk, the hero's steps in the corridor's depth, and the cell's smoke.
#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {
namespace {

TEST(GuardWalk, StepsOf23PixelsAndNoFurtherThanTheTarget) {
  struct Case {
    int from, facing, to;
    int x, facingAfter;
  };
  const Case cases[] = {
      {231, 1, 162, 162, 1},  // into the cell at the fire: 208, 185, 162
      {162, 1, 254, 254, 0},  // back to the doorway: four steps
      {162, 0, 162, 162, 0},  // to his own place: he stands as he faced
      {162, 0, 150, 162, 1},  // less than a step: he only turns
      {100, 1, 140, 123, 0},  // he stops short rather than overshoot
  };
  for (const Case& c : cases) {
    PrisonRun r;
    Prison& p = r.bench(0);
    p.otherX = c.from;
    p.otherFacing = c.facing;
    p.saveOtherBackground();
    p.walkGuardTo(c.to);
    EXPECT_EQ(p.otherX, c.x) << c.from << " to " << c.to;
    EXPECT_EQ(p.otherFacing, c.facingAfter) << c.from << " to " << c.to;
  }
}

TEST(CellForeground, TheSmokeGoesRoundItsSixPicturesWhileTheFloorSmoulders) {
  PrisonRun r;
  Prison& p = r.bench(0);
  p.smokeFrame = 4;
  p.redrawForeground(0);
  EXPECT_EQ(p.smokeFrame, 4);  // no smoke, no picture
  p.smokeOn = 1;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    p.redrawForeground(0);
    frames.push_back(p.smokeFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{5, 0, 1, 2}));  // never the ashes' picture, 6
}


TEST(HeroPoses, SideStepsInTheDepthEndOnTheSecondStepPictureAtTheDoor) {
  struct Case {
    int code, set, from, to;
  };
  // Six places four pixels apart, the two step pictures in turn, the last one left on screen.
  const Case cases[] = {{7, 1, 157, 137}, {8, 0, 137, 157}, {9, 1, 157, 177}, {10, 0, 177, 157}};
  for (const Case& c : cases) {
    PrisonRun r;
    Prison& p = r.bench(1);
    GraphicsKit& kit = p.kit();
    kit.fillScreen(0);
    for (int frame : {5, 6}) {
      SpriteBlock& step = p.depthFrames[static_cast<size_t>(c.set)][static_cast<size_t>(frame)];
      step = SpriteBlock{2, 1, {static_cast<uint8_t>(frame), static_cast<uint8_t>(frame)}};
    }
    p.playerPose(c.code);
    const int dir = c.to > c.from ? 4 : -4;
    EXPECT_EQ(kit.getPixel(c.to, 68), 6) << c.code;
    for (int x = c.from; x != c.to; x += dir) EXPECT_EQ(kit.getPixel(x, 68), 0) << c.code << " at " << x;
    EXPECT_EQ(p.playerX, 109) << c.code;  // the poses do not move him
  }
}

}  // namespace
}  // namespace q9::test
