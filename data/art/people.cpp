// The hero, the guard and the scientist: standing and walking both ways, their open mouths, the
// hero's reaching, stooping and weapon poses, the guard with the extinguisher, the scientist
// kneeling, and everybody (de)materialising.
#include <string>

#include "data/art/figures.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

int dark() { return shade(Ramp::Black, 0); }

const char* kWho[] = {"hero", "guard", "scientist"};

// Removes part of a figure drawn in the box: `keep` of every 12 pixels stay, some of them
// turned to the teleport's light, and a few sparks around it.
void dissolve(Painter& p, const Rect& r, int keep, uint32_t seed) {
  int spark = shade(Ramp::Cyan, 3), light = shade(Ramp::Cyan, 2);
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed;
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      h ^= h >> 15;
      int c = p.get(x, y);
      if (c != 0) {
        if (int(h % 12) >= keep)
          p.pixel(x, y, 0);
        else if (h % 5 == 0 || (keep < 6 && h % 3 == 0))
          p.pixel(x, y, light);
      } else if (keep < 12 && h % 29 == 0) {
        p.pixel(x, y, spark);
      }
    }
}

}  // namespace

void paintFigures(Studio& s) {
  const Who who[] = {Who::Hero, Who::Guard, Who::Scientist};
  for (int f = 0; f < 3; ++f) {
    std::string name = kWho[f];
    for (int left = 0; left < 2; ++left)
      for (int k = 0; k < 9; ++k) {
        std::string id = name + (left ? ".left" : ".right") + std::to_string(k);
        s.sprite(id, [&, k, left](Painter& p, const Rect& r) {
          Pose pose = k == 0 ? standingPose() : walkingPose(k);
          int dx = k == 0 ? 0 : left ? walkOffsetLeft(k) : walkOffsetRight(k);
          drawFigure(p, who[f], pose, Place{double(r.x1 + dx), double(r.y1), left == 1});
          p.outline(r.x1, r.y1, r.x2, r.y2, dark());
        });
      }
    for (int left = 0; left < 2; ++left) {
      std::string id = name + (left ? ".mouthLeft" : ".mouthRight");
      s.sprite(id, [&, left](Painter& p, const Rect& r) {
        // The whole figure is drawn so the head's outline is the standing frame's; the bottom
        // row stays 0, as the saved head box it is put over is only ten rows high.
        p.kit().setClipWindow(0, 0, 319, 199);
        Pose pose = standingPose();
        pose.mouthOpen = true;
        drawFigure(p, who[f], pose, Place{double(r.x1), double(r.y1), left == 1});
        p.outline(r.x1, r.y1, r.x1 + 9, r.y1 + 40, dark());
        p.box(r.x1, r.y1 + 10, r.x1 + 9, r.y1 + 40, 0);
      });
    }
  }
  for (int k = 0; k < 5; ++k)
    s.sprite("hero.reach" + std::to_string(k),
             [k](Painter& p, const Rect& r) { drawReach(p, r.x1, r.y1, k); });
  s.sprite("hero.reachLeft", [](Painter& p, const Rect& r) { drawReachLeft(p, r.x1, r.y1); });
  s.sprite("hero.crouchRight",
           [](Painter& p, const Rect& r) { drawCrouch(p, Who::Hero, r.x1, r.y1, false); });
  s.sprite("hero.crouchLeft",
           [](Painter& p, const Rect& r) { drawCrouch(p, Who::Hero, r.x1, r.y1, true); });
  s.sprite("hero.weapon", [](Painter& p, const Rect& r) { drawWeaponPose(p, r.x1, r.y1); });
  s.sprite("guard.spray", [](Painter& p, const Rect& r) { drawGuardSpray(p, r.x1, r.y1); });
  s.sprite("scientist.kneel", [](Painter& p, const Rect& r) { drawScientistKneel(p, r.x1, r.y1); });

  // (De)materialising: frame 0 the faintest, 5 nearly whole; the figure one pixel in from the
  // frame's corner, as the programs put the frames at (x - 1, y - 1).
  for (int k = 0; k < 6; ++k) {
    int keep = 1 + 2 * k;  // of 12
    s.sprite("hero.teleport" + std::to_string(k), [k, keep](Painter& p, const Rect& r) {
      drawFigure(p, Who::Hero, standingPose(), Place{double(r.x1 + 1), double(r.y1 + 1)});
      p.outline(r.x1, r.y1, r.x2, r.y2, dark());
      dissolve(p, r, keep, 0x1234u + uint32_t(k));
    });
    s.sprite("scientist.teleport" + std::to_string(k), [k, keep](Painter& p, const Rect& r) {
      drawFigure(p, Who::Scientist, standingPose(), Place{double(r.x1 + 1), double(r.y1 + 1)});
      p.outline(r.x1, r.y1, r.x2, r.y2, dark());
      dissolve(p, r, keep, 0x4321u + uint32_t(k));
    });
    // In the chasm the hero goes the other way: frame 0 whole, 5 nearly gone, facing left.
    s.sprite("chasm.teleport" + std::to_string(k), [k](Painter& p, const Rect& r) {
      drawFigure(p, Who::Hero, standingPose(), Place{double(r.x1 + 1), double(r.y1 + 1), true});
      p.outline(r.x1, r.y1, r.x2, r.y2, dark());
      dissolve(p, r, 12 - 2 * k, 0x777u + uint32_t(k));
    });
  }
}

}  // namespace q9::data
