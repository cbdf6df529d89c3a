// The prison: the hero's cell and the corridor, with the pieces cut for them.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/figures.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

// ---------------------------------------------------------------------------------------------
// The cell. The back wall runs from the window on the left (far) to the door on the right
// (near): its foot goes from (35,95) down to (283,115).

double cellBase(double x) { return 95 + (x - 35) * 0.08; }

struct CellLook {
  bool lamp = true;        // the lamp and the cable it hangs on below the ceiling rose
  bool stone = true;
};

int cellWallShade(int x) {
  // Lighter near the window, darker towards the door; the corner by the door is the wall
  // colour that also paints out the cable's end.
  if (x >= 262) return colour::kCellWall;
  int k = 5 - (x - 35) * 3 / 227;
  return shade(Ramp::Stone, k);
}

void drawCell(Painter& p, const CellLook& o) {
  p.box(0, 0, 319, 124, shade(Ramp::Tan, 2));
  // The back wall, block by block.
  for (int x = 35; x <= 283; ++x) p.vline(x, 0, 124, cellWallShade(x));
  blocks(p, 35, 11, 283, 116, 22, 9, shade(Ramp::Stone, 1), [](int x, int y) {
    return (x >= 262 && x <= 269 && y >= 74 && y <= 110);  // the cable's strip stays plain
  });
  for (int x = 35; x <= 261; x += 1)
    for (int y = 11; y <= 116; ++y)
      if (p.get(x, y) == shade(Ramp::Stone, 1)) p.pixel(x, y, shade(Ramp::Stone, std::max(1, 4 - (x - 35) * 3 / 227)));
  // Ceiling, side walls, floor.
  p.poly({{0, 0}, {319, 0}, {283, 8}, {35, 11}}, shade(Ramp::Stone, 1));
  p.poly({{0, 0}, {35, 11}, {35, 95}, {0, 124}}, shade(Ramp::Stone, 3));
  p.line(35, 11, 35, 95, shade(Ramp::Stone, 2));
  p.poly({{283, 8}, {319, 0}, {319, 124}, {283, 115}}, shade(Ramp::Stone, 1));
  // The floor: planks running across the cell, lighter towards the front.
  for (int x = 0; x <= 319; ++x) {
    double top = x < 35 ? 124 - x * 29.0 / 35 : x <= 283 ? cellBase(x) : 115 + (x - 283) * 0.25;
    int t = int(std::lround(top)) + 1;
    for (int y = t; y <= 124; ++y) {
      int k = y < 104 ? 1 : y < 114 ? 2 : 3;
      int c = (y % 5 == 0) ? shade(Ramp::Tan, k - 1) : shade(Ramp::Tan, k);
      if ((x * 3 + (y / 5) * 17) % 41 == 0) c = shade(Ramp::Tan, k - 1);
      p.pixel(x, y, c);
    }
  }
  for (int x = 35; x <= 283; ++x) p.pixel(x, int(std::lround(cellBase(x))), shade(Ramp::Stone, 1));
  // The sunlight on the floor (LICHTVLEK) and the stone lying in it.
  p.poly({{86, 105}, {157, 105}, {149, 122}, {77, 122}}, shade(Ramp::Sand, 5));
  p.polyline({{86, 105}, {157, 105}, {149, 122}, {77, 122}, {86, 105}}, shade(Ramp::Sand, 3));
  if (o.stone) {
    p.disc(77, 108, 2, 2, shade(Ramp::Grey, 4));
    p.pixel(76, 107, shade(Ramp::Grey, 7));
    p.hline(75, 79, 110, shade(Ramp::Grey, 2));
  }
  // The window (RAAM) with its bars and the sky behind.
  p.box(33, 41, 72, 85, shade(Ramp::Stone, 1));
  p.bands(37, 44, 68, 81, Ramp::Blue, 7, 5);
  p.disc(60, 52, 3, 3, shade(Ramp::Cream, 3));  // a pale sun
  for (int bx = 42; bx <= 64; bx += 7) {
    p.box(bx, 44, bx + 1, 81, shade(Ramp::Grey, 3));
    p.vline(bx, 44, 81, shade(Ramp::Grey, 6));
  }
  p.box(33, 82, 72, 85, shade(Ramp::Stone, 6));
  p.hline(33, 72, 85, shade(Ramp::Stone, 3));
  // The door (DEUR): its frame, the doorway's left side in shadow, the steel leaf.
  p.box(237, 54, 265, 117, shade(Ramp::Stone, 1));
  p.box(238, 56, 245, 116, shade(Ramp::Stone, 2));
  p.line(245, 56, 245, 116, shade(Ramp::Stone, 3));
  p.bevel(246, 57, 264, 114, shade(Ramp::Steel, 3), shade(Ramp::Steel, 5), shade(Ramp::Steel, 1));
  p.box(250, 64, 260, 74, shade(Ramp::Night, 0));
  for (int bx = 252; bx <= 258; bx += 3) p.vline(bx, 64, 74, shade(Ramp::Steel, 4));
  for (int ry = 60; ry <= 112; ry += 13) {
    p.pixel(248, ry, shade(Ramp::Steel, 6));
    p.pixel(262, ry, shade(Ramp::Steel, 6));
  }
  p.box(248, 84, 249, 89, shade(Ramp::Steel, 1));
  // The cable: from the socket up the wall, along the ceiling, down to the lamp.
  int cable = shade(Ramp::Wood, 0);
  p.box(264, 104, 269, 109, shade(Ramp::Grey, 4));
  p.frame(264, 104, 269, 109, shade(Ramp::Grey, 2));
  p.pixel(266, 106, shade(Ramp::Black, 0));
  p.vline(266, 9, 103, cable);
  p.hline(176, 266, 9, cable);
  p.hline(176, 265, 10, shade(Ramp::Stone, 0));
  p.box(170, 8, 175, 13, shade(Ramp::Grey, 3));
  p.hline(170, 175, 13, shade(Ramp::Grey, 1));
  p.vline(171, 14, 15, cable);
  if (o.lamp) {
    p.vline(171, 16, 53, cable);
    p.box(169, 54, 173, 56, shade(Ramp::Grey, 2));
    p.hline(169, 173, 54, shade(Ramp::Grey, 5));
    p.box(170, 57, 172, 61, shade(Ramp::Cream, 1));
    p.pixel(170, 58, shade(Ramp::Cream, 3));
  }
  // No names: the other cell of the compound shows this picture too, with none of its hotspots.
}

// The lamp swung: the cable from its pivot under the ceiling rose, the lamp at its end.
void drawSwungLamp(Painter& p, double degrees) {
  double a = degrees * 3.14159265358979 / 180.0;
  double px = 171, py = 16, length = 38;
  double ex = px + length * std::sin(a), ey = py + length * std::cos(a);
  p.line(171, 16, int(std::lround(ex)), int(std::lround(ey)), shade(Ramp::Wood, 0));
  // The lamp: a small socket and bulb, tilted with the cable.
  auto at = [&](double along, double across) {
    return Pt{int(std::lround(ex + along * std::sin(a) + across * std::cos(a))),
              int(std::lround(ey + along * std::cos(a) - across * std::sin(a)))};
  };
  Pt s1 = at(0.5, -2), s2 = at(0.5, 2), s3 = at(2.5, 2), s4 = at(2.5, -2);
  p.poly({s1, s2, s3, s4}, shade(Ramp::Grey, 2));
  Pt b = at(5.2, 0);
  p.disc(b.x, b.y, 1, 2, shade(Ramp::Cream, 1));
}

// ---------------------------------------------------------------------------------------------
// The corridor, seen down its length: vanishing point (160,62), the rear wall (141,50)-(179,80).

constexpr double kVx = 160, kVy = 62;
double wallTop(double x) { return std::max(0.0, kVy - std::abs(x - kVx) * 0.62); }
double wallFoot(double x) { return std::min(124.0, kVy + std::abs(x - kVx) * 0.964); }
double dado(double x) { return kVy + std::abs(x - kVx) * 0.22; }

void sideDoor(Painter& p, int xNear, int xFar, int topNear, int topFar, int footNear, int footFar,
              int leaf, bool cellDoor) {
  int frame = shade(Ramp::Grey, 1);
  p.poly({{xNear, topNear}, {xFar, topFar}, {xFar, footFar}, {xNear, footNear}}, leaf);
  p.polyline({{xNear, topNear}, {xFar, topFar}, {xFar, footFar}, {xNear, footNear}, {xNear, topNear}},
             frame);
  int dir = xFar > xNear ? 1 : -1;
  int w = std::abs(xFar - xNear);
  if (cellDoor && w >= 8) {
    int wx = xNear + dir * w / 4, wy = topNear + (footNear - topNear) / 6;
    int ww = w / 2, wh = (footNear - topNear) / 7;
    for (int i = 0; i <= ww; ++i) p.vline(wx + dir * i, wy, wy + wh, shade(Ramp::Night, 0));
  }
  // The handle, on the side away from the hinge.
  int hx = xNear + dir * std::max(1, w - 2);
  int hy = (topNear + footNear) / 2;
  p.pixel(hx, hy, shade(Ramp::Grey, 7));
}

void lockBox(Painter& p, int x1, int y1, int x2, int y2) {
  p.box(x1, y1, x2, y2, shade(Ramp::Steel, 2));
  p.frame(x1, y1, x2, y2, shade(Ramp::Steel, 0));
  if (x2 - x1 >= 3 && y2 - y1 >= 5) {
    p.hline(x1 + 1, x2 - 1, y1 + 2, shade(Ramp::Green, 5));
    p.pixel(x1 + 1, y2 - 2, shade(Ramp::Red, 5));
  } else {
    p.pixel(x1, y1 + 1, shade(Ramp::Green, 5));
  }
}

void drawCorridor(Painter& p) {
  p.box(0, 0, 319, 124, shade(Ramp::Grey, 3));
  // Walls, column by column: lit paint above the dado, dark paint below, lighter further in.
  for (int x = 0; x <= 319; ++x) {
    if (x >= 141 && x <= 179) continue;
    int top = int(std::lround(wallTop(x))), foot = int(std::lround(wallFoot(x)));
    int d = int(std::lround(dado(x)));
    double depth = 1.0 - std::abs(x - kVx) / 160.0;  // 0 at the front, 1 at the rear
    int up = 3 + int(depth * 4), low = 1 + int(depth * 3);
    p.vline(x, top, std::min(d - 1, foot), shade(Ramp::Grey, up));
    if (d <= foot) p.vline(x, d, foot, shade(Ramp::Teal, low));
    p.pixel(x, d, shade(Ramp::Teal, low + 2));
  }
  // The rear wall.
  p.box(141, 50, 179, 80, shade(Ramp::Grey, 7));
  p.box(141, 70, 179, 80, shade(Ramp::Teal, 4));
  p.frame(141, 50, 179, 80, shade(Ramp::Grey, 4));
  // Ceiling and floor.
  p.poly({{60, 0}, {260, 0}, {179, 50}, {141, 50}}, shade(Ramp::Grey, 2));
  p.poly({{62, 0}, {258, 0}, {200, 36}, {120, 36}}, shade(Ramp::Grey, 3));
  p.poly({{141, 80}, {179, 80}, {224, 124}, {96, 124}}, shade(Ramp::Tan, 3));
  for (int i = 0; i < 7; ++i) {
    double y = kVy + 18 * std::pow(1.3, i);
    if (y > 124) break;
    int yy = int(std::lround(y));
    double half = (y - kVy) / 0.964;
    p.hline(int(kVx - half), int(kVx + half), yy, shade(Ramp::Tan, 2));
  }
  for (int xb = 96; xb <= 224; xb += 16) {
    double t = 18.0 / 62.0;
    p.line(int(std::lround(kVx + (xb - kVx) * t)), 80, xb, 124, shade(Ramp::Tan, 2));
  }
  // The doors and their locks (left: the own cell CEL and the other cell; right: the room and
  // the back room; the rear door in the rear wall).
  int steel = shade(Ramp::Steel, 3), steelFar = shade(Ramp::Steel, 4);
  sideDoor(p, 104, 116, 56, 57, 116, 104, steel, true);
  sideDoor(p, 130, 136, 59, 60, 91, 85, steelFar, true);
  sideDoor(p, 214, 202, 56, 57, 114, 102, shade(Ramp::Wood, 3), false);
  sideDoor(p, 188, 182, 59, 60, 89, 83, shade(Ramp::Wood, 4), false);
  p.bevel(152, 61, 167, 79, shade(Ramp::Steel, 4), shade(Ramp::Steel, 6), shade(Ramp::Steel, 1));
  p.box(156, 64, 163, 68, shade(Ramp::Night, 1));
  lockBox(p, 99, 82, 103, 95);     // LINKER DEURSLOT
  lockBox(p, 128, 72, 129, 79);    // LINKER DEURSLOT.
  lockBox(p, 148, 67, 151, 71);    // ACHTERSTE DEURSLOT
  lockBox(p, 189, 72, 190, 79);    // RECHTER DEURSLOT.
  lockBox(p, 215, 82, 219, 95);    // RECHTER DEURSLOT
  // The two tube lamps (BUISLAMP), lit.
  p.box(132, 7, 187, 11, shade(Ramp::Steel, 1));
  p.box(133, 8, 186, 10, shade(Ramp::Cream, 3));
  p.box(140, 22, 179, 26, shade(Ramp::Steel, 1));
  p.box(141, 23, 178, 25, shade(Ramp::Cream, 3));
  // No names: the doors, locks and lamps seen down the corridor are narrower than any name.
}

// What the open doors show: the doorway dark, a strip of the room's floor, the leaf's edge.
void openDoorway(Painter& p, int x1, int y1, int x2, int y2) {
  p.box(x1, y1, x2, y2, shade(Ramp::Night, 1));
  p.box(x1, y2 - (y2 - y1) / 5, x2, y2, shade(Ramp::Tan, 1));
  p.vline(x1, y1, y2, shade(Ramp::Night, 0));
}

// The hero small in the corridor's depth: `front` seen from the front (coming back) or from
// behind (going away); `stride` 0 feet together, 1 and 2 the two steps.
void depthFigure(Painter& p, const Rect& r, bool front, int stride, bool turning) {
  Pose pose = standingPose();
  pose.view = front ? View::Front : View::Back;
  pose.head = {4.5, 5.2};
  pose.torso[0] = {1.6, 11.2};
  pose.torso[1] = {7.4, 11.2};
  pose.torso[2] = {7.0, 26};
  pose.torso[3] = {2.0, 26};
  pose.shoulderNear = {7.0, 12.4};
  pose.elbowNear = {7.6, 16};
  pose.handNear = {7.8, 19.6};
  pose.shoulderFar = {2.0, 12.4};
  pose.elbowFar = {1.4, 16};
  pose.handFar = {1.2, 19.6};
  pose.hipNear = {5.8, 26};
  pose.hipFar = {3.2, 26};
  double spread = stride == 0 ? 0 : 1.2;
  pose.footNear = {5.8 + (stride == 1 ? spread : 0), stride == 2 ? 37.4 : 38.6};
  pose.footFar = {3.2 - (stride == 2 ? spread : 0), stride == 1 ? 37.4 : 38.6};
  pose.kneeNear = {(pose.hipNear.x + pose.footNear.x) / 2, 32.4};
  pose.kneeFar = {(pose.hipFar.x + pose.footFar.x) / 2, 32.4};
  if (turning) pose.view = View::Side;
  double scale = double(r.height()) / 41.0;
  Place at;
  at.scale = scale;
  at.pivot = {4.5, 40};
  at.x = r.x1 + (r.width() - 1) / 2.0 - 4.5;
  at.y = r.y2 - 40;
  drawFigure(p, Who::Hero, pose, at);
  p.outline(r.x1, r.y1, r.x2, r.y2, black());
}

// The guard, hit by the cable: he staggers, tips over to the left and lies on the floor, a
// little further back, his things falling out in front of him.
struct FallStep {
  double angle, scale, footX, footY;
  double armUp;  // 0 arms down, 1 flung up
  bool cable;
};
constexpr FallStep kFall[14] = {
    {-4, 1.0, 133.8, 111, 0.6, true},    {-8, 1.0, 133.8, 111, 1.0, true},
    {-14, 0.96, 134, 110, 1.0, true},    {-20, 0.92, 134, 110, 1.0, true},
    {-28, 0.88, 134, 109, 0.9, true},    {-36, 0.84, 134, 109, 0.8, true},
    {-44, 0.8, 134, 108, 0.7, true},     {-52, 0.76, 134, 108, 0.6, false},
    {-60, 0.72, 134, 107, 0.5, false},   {-70, 0.68, 134, 107, 0.4, false},
    {-80, 0.65, 134, 106, 0.3, false},   {-86, 0.63, 134, 106, 0.2, false},
    {-90, 0.62, 134, 106, 0.1, false},   {-90, 0.62, 134, 106, 0, false},
};

Image fallingGuard(Studio& s, const FallStep& f) {
  return s.scratch(120, 90, [&](Painter& p) {
    Pose pose = standingPose();
    pose.handNear = {6.5 + 3 * f.armUp, 19.6 - 16 * f.armUp};
    pose.elbowNear = {6.4 + 2.5 * f.armUp, 16 - 8 * f.armUp};
    pose.handFar = {2.0 - 2 * f.armUp, 19.6 - 15 * f.armUp};
    pose.elbowFar = {2.6 - 2 * f.armUp, 16 - 7 * f.armUp};
    // The feet at (60, 80) of the scratch box.
    Place at{60 - 4.8, 80 - 40.0};
    at.angle = f.angle;
    at.scale = f.scale;
    drawFigure(p, Who::Guard, pose, at);
    if (f.cable) {
      // The cable that hit him, wound round his shoulders.
      double a = f.angle * 3.14159265 / 180.0;
      int nx = int(std::lround(60 + 28 * f.scale * std::sin(a))), ny = int(std::lround(80 - 28 * f.scale * std::cos(a)));
      p.ellipse(nx, ny, 4, 2, shade(Ramp::Wood, 1));
      p.line(nx - 4, ny, nx - 12, ny + 10, shade(Ramp::Wood, 1));
    }
    p.outline(0, 0, 119, 89, black());
  });
}

// The guard's things, dropped on the floor when he fell, each inside the floor patch that
// covers it once it is taken.
void droppedThings(Painter& p) {
  // The kepi at (124..132, 113..117).
  p.poly({{125, 116}, {126, 113}, {131, 113}, {132, 116}}, shade(Ramp::Blue, 3));
  p.hline(124, 132, 117, black());
  p.pixel(128, 114, shade(Ramp::Gold, 3));
  // The lighter at (133..136, 112..113).
  p.box(133, 112, 136, 113, shade(Ramp::Red, 4));
  p.pixel(133, 112, shade(Ramp::Grey, 6));
  // The weapon at (133..139, 110..111).
  p.hline(133, 139, 110, shade(Ramp::Steel, 4));
  p.hline(133, 136, 111, shade(Ramp::Steel, 1));
  // The extinguisher at (108..122, 113..117), lying on its side.
  p.box(110, 113, 121, 117, shade(Ramp::Red, 4));
  p.hline(110, 121, 113, shade(Ramp::Red, 5));
  p.box(108, 114, 109, 116, shade(Ramp::Grey, 3));
  p.pixel(122, 115, black());
  // The transmitter at (113..117, 107..111).
  p.box(113, 108, 117, 111, shade(Ramp::Steel, 2));
  p.pixel(115, 109, shade(Ramp::Green, 5));
  p.line(117, 108, 117, 107, shade(Ramp::Grey, 6));
}

}  // namespace

void paintPrison(Studio& s) {
  Painter& p = s.p;
  // --- The cell and its pieces.
  s.picture("q9_14.dat", shade(Ramp::Tan, 2), [](Painter& pp, const Rect&) { drawCell(pp, CellLook{}); });
  auto cellWithout = [&](bool lamp, bool stone) {
    return [&p, lamp, stone] { drawCell(p, CellLook{lamp, stone}); };
  };
  // The swinging lamp: everything but the lamp and its cable is the cell as it is; the lamp
  // keeps inside the box (158,16)-(184,61) that is put back after the swing.
  const double kSwing[4] = {-16, -9, 9, 16};
  for (int k = 0; k < 4; ++k)
    s.over("cell.lamp" + std::to_string(k), cellWithout(false, true),
           [k, &kSwing](Painter& pp, const Rect&) { drawSwungLamp(pp, kSwing[k]); });
  s.over("cell.brokenLamp", [&] {
           drawCell(p, CellLook{false, true});
           p.box(169, 54, 173, 56, shade(Ramp::Grey, 2));
           p.hline(169, 173, 54, shade(Ramp::Grey, 5));
           p.vline(171, 16, 53, shade(Ramp::Wood, 0));
         },
         [](Painter& pp, const Rect&) {
           pp.pixel(170, 57, shade(Ramp::Cream, 1));
           pp.pixel(172, 58, shade(Ramp::Cream, 2));
           pp.pixel(171, 57, shade(Ramp::Cyan, 2));
         });
  s.sprite("cell.shard", [](Painter& pp, const Rect& r) {
    pp.poly({{r.x1 + 1, r.y1}, {r.x1 + 3, r.y1 + 2}, {r.x1 + 2, r.y1 + 5}}, shade(Ramp::Cyan, 2));
    pp.pixel(r.x1 + 2, r.y1 + 1, shade(Ramp::Cream, 3));
  });
  s.sprite("cell.shards", [](Painter& pp, const Rect& r) {
    pp.poly({{r.x1, r.y2}, {r.x1 + 2, r.y1 + 2}, {r.x1 + 3, r.y2}}, shade(Ramp::Cyan, 2));
    pp.poly({{r.x1 + 3, r.y2}, {r.x1 + 5, r.y1}, {r.x1 + 6, r.y2}}, shade(Ramp::Cyan, 3));
    pp.pixel(r.x1 + 5, r.y1 + 2, shade(Ramp::Cream, 3));
    pp.hline(r.x1, r.x2, r.y2, shade(Ramp::Cyan, 1));
  });
  s.over("cell.bareFloor", cellWithout(true, false), nullptr);
  s.sprite("cell.flyingStone", [](Painter& pp, const Rect& r) {
    pp.disc(r.x1 + 3, r.y1 + 2, 2, 2, shade(Ramp::Grey, 4));
    pp.pixel(r.x1 + 2, r.y1 + 1, shade(Ramp::Grey, 7));
    pp.outline(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 1));
  });
  // Smoke from the shards laid on the light spot, six frames and then the ashes.
  for (int k = 0; k < 7; ++k)
    s.over("cell.smoke" + std::to_string(k),
           [&, k] {
             drawCell(p, CellLook{true, false});
             if (k < 6) s.place("cell.shards");
             (void)k;
           },
           [k](Painter& pp, const Rect& r) {
             if (k == 6) {
               // ASSEN: the burnt patch where the shards lay.
               pp.disc(127, 109, 16, 3, shade(Ramp::Grey, 1));
               pp.disc(125, 109, 10, 2, shade(Ramp::Black, 0));
               pp.dither(111, 107, 142, 111, shade(Ramp::Grey, 2), 0);
               return;
             }
             for (int i = 0; i < 5; ++i) {
               int rise = (k * 6 + i * 7) % 30;
               int cx = 121 + int(std::lround(3 * std::sin((k + i) * 1.3))) + i - 2;
               int cy = 106 - rise;
               int rad = 2 + rise / 8;
               int c = shade(Ramp::Grey, rise < 12 ? 6 : 5);
               for (int y = cy - rad; y <= cy + rad; ++y)
                 for (int x = cx - rad; x <= cx + rad; ++x)
                   if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= rad * rad && (x + y + k) % 2 == 0 &&
                       r.contains(x, y))
                     pp.pixel(x, y, c);
             }
           });
  // The cell door standing open: the corridor through the doorway, the leaf swung in.
  s.spriteAtPut("cell.doorOpen", [](Painter& pp, const Rect&) {
    pp.box(246, 57, 264, 114, shade(Ramp::Grey, 5));
    pp.box(246, 57, 264, 64, shade(Ramp::Grey, 3));
    pp.box(246, 100, 264, 114, shade(Ramp::Tan, 3));
    pp.line(246, 100, 264, 97, shade(Ramp::Tan, 2));
    pp.vline(246, 57, 114, shade(Ramp::Grey, 2));
    pp.box(252, 66, 262, 94, shade(Ramp::Teal, 2));  // a door across the corridor
    pp.frame(252, 66, 262, 94, shade(Ramp::Grey, 2));
    pp.poly({{270, 55}, {297, 48}, {297, 124}, {270, 118}}, shade(Ramp::Steel, 3));
    pp.line(270, 55, 297, 48, shade(Ramp::Steel, 5));
    pp.line(297, 48, 297, 124, shade(Ramp::Steel, 1));
    pp.line(270, 55, 270, 118, shade(Ramp::Steel, 2));
    pp.poly({{276, 64}, {290, 61}, {290, 75}, {276, 77}}, shade(Ramp::Night, 0));
    // In the doorway, below the rows of the lines, where both cells name the way out.
    nameNarrow(pp, 241, 76, "GANG");
  });
  const int foamX[5] = {134, 133, 127, 121, 121};
  for (int k = 0; k < 5; ++k)
    s.sprite("cell.foam" + std::to_string(k), [k, &foamX](Painter& pp, const Rect& r) {
      (void)foamX;
      int w = r.width(), h = r.height();
      int blobs = 3 + 2 * k;
      for (int i = 0; i < blobs; ++i) {
        int bx = r.x1 + w - 3 - (i * (w - 4)) / std::max(1, blobs - 1);
        int by = r.y1 + 3 + (i * 7 + k * 3) % std::max(1, h - 5);
        int rad = 2 + (i + k) % 3;
        pp.disc(bx, by, rad, rad, shade(Ramp::Cream, 2 + (i % 2)));
      }
      pp.outline(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 6));
      // The last cloud stays on screen when the fire is out, and the ashes drawn over it start
      // two rows lower: its top two rows stay clear, so nothing of it is left above the ashes.
      if (k == 4) pp.box(r.x1, r.y1, r.x2, r.y1 + 1, 0);
    });

  // --- The corridor and its pieces.
  s.picture("q9_9.dat", shade(Ramp::Grey, 3), [](Painter& pp, const Rect&) { drawCorridor(pp); });
  s.sprite("corridor.upperLampDark",
           [](Painter& pp, const Rect& r) { pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 2)); });
  s.sprite("corridor.lowerLampDark",
           [](Painter& pp, const Rect& r) { pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 2)); });
  for (const char* id : {"corridor.kepiFloor", "corridor.lighterFloor", "corridor.weaponFloor",
                         "corridor.extinguisherFloor", "corridor.transmitterFloor"}) {
    s.show("q9_9.dat");
    s.takeAtPut(id);
  }
  s.over("corridor.rightDoorOpen", [&] { s.show("q9_9.dat"); }, [](Painter& pp, const Rect&) {
    for (int x = 203; x <= 213; ++x) {
      int top = 57 - (x - 202) / 12, foot = 102 + (x - 202);
      pp.vline(x, top + 1, foot, x < 206 ? shade(Ramp::Wood, 2) : shade(Ramp::Night, 1));
      if (x >= 206) pp.vline(x, foot - 6, foot, shade(Ramp::Tan, 1));
    }
  });
  s.over("corridor.leftDoorOpen", [&] { s.show("q9_9.dat"); },
         [](Painter& pp, const Rect&) { openDoorway(pp, 131, 61, 135, 86); });
  s.over("corridor.backRightDoorOpen", [&] { s.show("q9_9.dat"); },
         [](Painter& pp, const Rect&) { openDoorway(pp, 183, 61, 187, 84); });
  s.over("corridor.rearDoorOpen", [&] { s.show("q9_9.dat"); }, [](Painter& pp, const Rect&) {
    openDoorway(pp, 153, 62, 166, 78);
    pp.box(153, 62, 154, 78, shade(Ramp::Steel, 4));  // the leaf, opened inwards
  });

  // The guard's fall, over the corridor with the hero standing at his cell door, and lying.
  for (int k = 0; k < 14; ++k) {
    const Cut& c = cut("corridor.fall" + std::to_string(k));
    bool lying = k == 13;
    const FallStep& f = kFall[k];
    Image guard = fallingGuard(s, f);
    s.over(c.id,
           [&, lying] {
             s.show("q9_9.dat");
             if (!lying) s.placeAt("hero.right0", 109, 71);
           },
           [&guard, &f, lying](Painter& pp, const Rect&) {
             // The guard stood at (129,71), his feet at (133.8, 111).
             pp.putTransparent(guard, int(std::lround(f.footX - 60)), int(std::lround(f.footY - 80)));
             if (lying) droppedThings(pp);
           });
  }
  // The hero in the corridor's depth: going away (seen from behind) and coming back.
  for (int k = 0; k <= 14; ++k) {
    std::string away = "depth1." + std::to_string(k), back = "depth0." + std::to_string(k);
    int stride = (k == 5 || k == 6) ? (k == 5 ? 1 : 0) : (k % 2 ? 1 : 2);
    s.sprite(away, [k, stride](Painter& pp, const Rect& r) { depthFigure(pp, r, false, stride, k == 14); });
    s.sprite(back, [k, stride](Painter& pp, const Rect& r) { depthFigure(pp, r, true, stride, k == 14); });
  }
  // The small walking hero of the ship's computer room is the top of depth frame 0.7.
  s.keepPiece("ship.smallHero1", s.piece("depth0.7").crop({0, 0, 7, 20}));
}

}  // namespace q9::data
