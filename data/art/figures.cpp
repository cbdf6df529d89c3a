/*
 * Draws small people as jointed stick-and-shape figures. A pose holds the joints in the figure's
 * own coordinates, facing right with y running down, and a place says where, how large, how turned
 * and whether mirrored it appears. drawFigure picks the colours for the person, builds a Rig from
 * the place and paints limbs, body, head and props through it, so that later parts cover earlier
 * ones. The draw functions after it set up a special pose, call drawFigure, then put a dark
 * outline on their own rectangle of the picture.
 */
#include "data/art/figures.h"

#include <cmath>
#include <vector>

namespace q9::data {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Palette colours for one person, filled by position in lookOf, so the order of the fields must
// match the order of the values there. For the guard, hair is also the kepi's colour; trim serves
// as his badge and buttons and as the scientist's glasses.
struct Look {
  int skin, skinShade, hair, top, topShade, legs, legsShade, shoes, belt, trim;
};

Look lookOf(Who who) {
  switch (who) {
    case Who::Hero:  // the prisoner's orange overall
      return {shade(Ramp::Skin, 3), shade(Ramp::Skin, 2), shade(Ramp::Wood, 1),
              shade(Ramp::Orange, 2), shade(Ramp::Orange, 1), shade(Ramp::Orange, 1),
              shade(Ramp::Orange, 0), shade(Ramp::Grey, 2), shade(Ramp::Orange, 0),
              shade(Ramp::Orange, 4)};
    case Who::Guard:  // the federal uniform, kepi and boots
      return {shade(Ramp::Skin, 2), shade(Ramp::Skin, 1), shade(Ramp::Blue, 2),
              shade(Ramp::Blue, 4), shade(Ramp::Blue, 3), shade(Ramp::Blue, 2),
              shade(Ramp::Blue, 1), shade(Ramp::Black, 0), shade(Ramp::Wood, 2),
              shade(Ramp::Gold, 3)};
    case Who::Scientist:  // the white coat, grey trousers, grey hair
      return {shade(Ramp::Skin, 4), shade(Ramp::Skin, 3), shade(Ramp::Grey, 8),
              shade(Ramp::Cream, 2), shade(Ramp::Cream, 0), shade(Ramp::Grey, 3),
              shade(Ramp::Grey, 2), shade(Ramp::Wood, 1), shade(Ramp::Cream, 0),
              shade(Ramp::Teal, 6)};
  }
  return {};
}

int dark() { return shade(Ramp::Black, 0); }

// Turns figure coordinates into pixels. Nothing is clipped or stored here; each call paints at
// once into the painter it was given, which must outlive the rig.
class Rig {
 public:
  Rig(Painter& p, const Place& at) : p_(p), at_(at) {
    double a = at.angle * kPi / 180.0;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
    pivot_ = at.pivot;
    // The pivot is mirrored along with the points. Otherwise a left-facing figure would scale and
    // turn about a spot on the wrong side of its body.
    if (at.left) pivot_.x = at.mirrorAxis - pivot_.x;
  }

  // The order matters: mirror, scale and squash about the pivot, rotate, then move to the place.
  // With axis 26, pivot x 13 and scale 0.5, x 22.2 mirrors to 3.8, lies 9.2 left of the pivot,
  // shrinks to 4.6 and lands at 8.4 before the move. A positive angle turns clockwise on the
  // screen.
  Vec map(Vec v) const {
    if (at_.left) v.x = at_.mirrorAxis - v.x;
    double dx = (v.x - pivot_.x) * at_.scale, dy = (v.y - pivot_.y) * at_.scale * at_.squash;
    return {at_.x + pivot_.x + dx * cos_ - dy * sin_, at_.y + pivot_.y + dx * sin_ + dy * cos_};
  }
  // Floor rather than a plain cast, because a cast cuts towards zero: -2.7 must become -3, but
  // int(-2.7 + 0.5) gives -2. Halves go up, so -2.5 becomes -2.
  static int round(double v) { return int(std::floor(v + 0.5)); }
  // Never below one pixel, so thin limbs stay visible on a tiny figure.
  int size(double v) const { return std::max(1, round(v * at_.scale)); }

  // Joins the points in order with strokes of one width. A single point draws nothing.
  void limb(std::initializer_list<Vec> pts, double width, int colour) {
    const Vec* prev = nullptr;
    int w = size(width);
    for (const Vec& v : pts) {
      if (prev) {
        Vec a = map(*prev), b = map(v);
        p_.thickLine(round(a.x), round(a.y), round(b.x), round(b.y), w, colour);
      }
      prev = &v;
    }
  }
  // The radii are scaled but not rotated, so an oval head stays upright when the figure turns. At
  // scale 1 without squash the head's 3.1 by 3.9 becomes 3 by 4; when both radii round to nothing,
  // one pixel is left.
  void blob(Vec c, double rx, double ry, int colour) {
    Vec m = map(c);
    int ix = round(rx * at_.scale), iy = round(ry * at_.scale * at_.squash);
    if (ix <= 0 && iy <= 0)
      p_.pixel(round(m.x), round(m.y), colour);
    else
      p_.disc(round(m.x), round(m.y), std::max(ix, 0), std::max(iy, 0), colour);
  }
  void shape(std::initializer_list<Vec> pts, int colour) {
    std::vector<Pt> v;
    for (const Vec& q : pts) {
      Vec m = map(q);
      v.push_back({round(m.x), round(m.y)});
    }
    p_.poly(v, colour);
  }
  void dot(Vec c, int colour) {
    Vec m = map(c);
    p_.pixel(round(m.x), round(m.y), colour);
  }
  // Below this scale the eyes, buttons and similar single pixels are left out, since a dot does
  // not shrink with the figure.
  bool small() const { return at_.scale < 0.6; }

 private:
  Painter& p_;
  Place at_;
  Vec pivot_;
  double cos_ = 1, sin_ = 0;
};

// Offsets are added in figure coordinates, before Rig::map, so they are mirrored, scaled and
// turned together with the joint they belong to.
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }

// The skin goes down first and hair or kepi covers part of it. The offsets are taken from the
// centre of the head, and the side view is written facing right only.
void drawHead(Rig& r, Who who, const Look& k, const Pose& pose) {
  Vec h = pose.head;
  r.blob(h, 3.1, 3.9, k.skin);
  if (pose.view == View::Back) {
    // Seen from behind: hair, or the kepi and the back of the neck.
    r.blob(h + Vec{0, -0.4}, 3.1, 3.5, who == Who::Scientist ? k.skinShade : k.hair);
    // The scientist is bald on top: the shaded skin above stays bare and the hair covers just the
    // lower half of the head.
    if (who == Who::Scientist) r.shape({h + Vec{-3.1, 0}, h + Vec{3.1, 0}, h + Vec{2.8, 2.6}, h + Vec{-2.8, 2.6}}, k.hair);
  } else if (pose.view == View::Side) {
    switch (who) {
      case Who::Hero:
        r.shape({h + Vec{-3.4, -0.6}, h + Vec{-2.6, -3.8}, h + Vec{0.2, -4.6}, h + Vec{2.9, -3.7},
                 h + Vec{3.3, -2.2}, h + Vec{0.6, -2.3}, h + Vec{-1.0, -1.2}, h + Vec{-1.6, 1.8},
                 h + Vec{-3.2, 1.6}},
                k.hair);
        break;
      case Who::Guard:
        r.shape({h + Vec{-3.6, -1.2}, h + Vec{-3.2, -4.8}, h + Vec{3.0, -4.8}, h + Vec{3.4, -1.2}},
                k.hair);
        r.limb({h + Vec{0.8, -1.2}, h + Vec{4.2, -0.8}}, 1, dark());
        r.dot(h + Vec{0.8, -3.2}, k.trim);
        r.shape({h + Vec{-3.3, -0.4}, h + Vec{-2.4, -0.6}, h + Vec{-2.0, 2.2}, h + Vec{-3.1, 2.0}}, dark());
        break;
      case Who::Scientist:
        r.shape({h + Vec{-3.4, -0.2}, h + Vec{-3.0, -2.6}, h + Vec{-1.2, -3.0}, h + Vec{-1.4, -0.6},
                 h + Vec{-1.8, 2.2}, h + Vec{-3.2, 2.0}},
                k.hair);
        r.dot(h + Vec{2.9, -0.3}, k.trim);  // his glasses
        r.dot(h + Vec{1.4, -0.3}, k.trim);
        break;
    }
    if (!r.small()) r.dot(h + Vec{1.9, -0.4}, dark());
    // In the side view an open mouth is drawn even on a small figure, unlike the eye and the
    // closed mouth.
    if (pose.mouthOpen) {
      r.limb({h + Vec{1.8, 1.7}, h + Vec{1.8, 2.9}}, 1.6, shade(Ramp::Red, 0));
      r.dot(h + Vec{2.4, 2.4}, dark());
    } else if (!r.small()) {
      r.dot(h + Vec{2.2, 2.4}, k.skinShade);
    }
  } else {  // front
    switch (who) {
      case Who::Hero:
        r.shape({h + Vec{-3.3, -0.6}, h + Vec{-2.8, -3.8}, h + Vec{0, -4.7}, h + Vec{2.8, -3.8},
                 h + Vec{3.3, -0.6}, h + Vec{1.6, -2.2}, h + Vec{-1.6, -2.2}},
                k.hair);
        break;
      case Who::Guard:
        r.shape({h + Vec{-3.6, -1.4}, h + Vec{-3.2, -4.8}, h + Vec{3.2, -4.8}, h + Vec{3.6, -1.4}}, k.hair);
        r.limb({h + Vec{-2.6, -1.2}, h + Vec{2.6, -1.2}}, 1, dark());
        break;
      case Who::Scientist:
        r.limb({h + Vec{-3.0, -1.0}, h + Vec{-3.0, 1.6}}, 1.2, k.hair);
        r.limb({h + Vec{3.0, -1.0}, h + Vec{3.0, 1.6}}, 1.2, k.hair);
        break;
    }
    if (!r.small()) {
      r.dot(h + Vec{-1.3, -0.3}, dark());
      r.dot(h + Vec{1.3, -0.3}, dark());
      r.dot(h + Vec{0, 2.3}, pose.mouthOpen ? dark() : k.skinShade);
    }
  }
}

void drawSprayer(Rig& r, const Pose& pose) {
  Vec h = pose.handNear;
  int red = shade(Ramp::Red, 4), redDark = shade(Ramp::Red, 2);
  r.shape({h + Vec{-1.4, -2.0}, h + Vec{1.6, -2.0}, h + Vec{1.6, 8.0}, h + Vec{-1.4, 8.0}}, red);
  r.limb({h + Vec{-1.0, 8.0}, h + Vec{1.2, 8.0}}, 1, redDark);
  r.limb({h + Vec{0.2, -2.0}, h + Vec{3.0, -4.0}, h + Vec{8.5, -4.6}}, 1, shade(Ramp::Grey, 2));
  r.dot(h + Vec{0.2, -2.8}, shade(Ramp::Grey, 6));
}

void drawGun(Rig& r, const Pose& pose) {
  Vec h = pose.handNear;
  int metal = shade(Ramp::Steel, 2), light = shade(Ramp::Steel, 5);
  r.shape({h + Vec{-0.6, -1.6}, h + Vec{8.4, -1.6}, h + Vec{8.4, 0.2}, h + Vec{-0.6, 0.2}}, metal);
  r.limb({h + Vec{0, -1.6}, h + Vec{7.6, -1.6}}, 1, light);
  r.limb({h + Vec{-0.4, 0}, h + Vec{-0.8, 2.4}}, 1.4, metal);
  r.dot(h + Vec{8.8, -0.8}, shade(Ramp::Red, 5));
}

}  // namespace

Pose standingPose() { return Pose{}; }

// Frames count from 1, as frame 0 would index before the tables. Frames 1 to 4 have the near leg
// in front, 5 to 8 the far leg, with the same four spreads. In frame 1 the spread is 3.4, so the
// front foot is at 4.7 + 1.7 + 0.6 = 7.0 and the back foot at 3.0.
Pose walkingPose(int frame) {
  Pose p;
  int step = (frame - 1) / 4, phase = (frame - 1) % 4;
  static constexpr double kSpread[4] = {3.4, 6.0, 4.4, 1.4};
  static constexpr double kBob[4] = {0, 0, 1, 0};
  double s = kSpread[phase], bob = kBob[phase];
  bool nearFront = step == 0;
  double hip = 4.7;
  double front = hip + s / 2 + 0.6, back = hip - s / 2;
  // Only the body and arms sink with the bob; the feet stay on the ground line at 38.6, so the
  // knees take up half of it.
  Vec bodyDown{0, bob};
  p.head = p.head + bodyDown;
  p.neck = p.neck + bodyDown;
  for (auto& t : p.torso) t = t + bodyDown;
  p.shoulderNear = p.shoulderNear + bodyDown;
  p.shoulderFar = p.shoulderFar + bodyDown;
  p.hipNear = Vec{5.4, 26 + bob};
  p.hipFar = Vec{4.0, 26 + bob};
  Vec& fNear = p.footNear;
  Vec& fFar = p.footFar;
  fNear = {nearFront ? front : back, 38.6};
  fFar = {nearFront ? back : front, 38.6};
  // The back foot comes up as it passes.
  if (phase == 3) (nearFront ? fFar : fNear).y -= 1.6;
  // Halfway between hip and foot, pushed forward, more so for the front leg. It runs after the
  // back foot is lifted, so that knee rises by half the lift.
  auto knee = [&](Vec hipV, Vec foot, bool isFront) {
    return Vec{(hipV.x + foot.x) / 2 + (isFront ? 0.9 : 0.2), (hipV.y + foot.y) / 2};
  };
  p.kneeNear = knee(p.hipNear, fNear, nearFront);
  p.kneeFar = knee(p.hipFar, fFar, !nearFront);
  // The arms swing against the legs.
  double swing = s * 0.5 * (nearFront ? -1 : 1);
  p.handNear = {p.shoulderNear.x + swing, 19.4 + bob};
  p.elbowNear = {p.shoulderNear.x + swing * 0.5, 15.8 + bob};
  p.handFar = {p.shoulderFar.x - swing, 19.4 + bob};
  p.elbowFar = {p.shoulderFar.x - swing * 0.5, 15.8 + bob};
  return p;
}

// Frames 5 to 8 repeat the offsets of 1 to 4, so the value falls from 23 to 6 between frames 4 and
// 5.
int walkOffsetRight(int frame) {
  static constexpr int k[4] = {6, 12, 17, 23};
  return k[(frame - 1) % 4];
}

int walkOffsetLeft(int frame) {
  static constexpr int k[4] = {17, 12, 6, 0};
  return k[(frame - 1) % 4];
}

// Painted from back to front; moving a step changes what covers what. In the side view the near
// leg comes after the body, while in the other views both legs come before it and both arms after
// it.
void drawFigure(Painter& p, Who who, const Pose& pose, const Place& at) {
  Look k = lookOf(who);
  Rig r(p, at);
  bool side = pose.view == View::Side;
  bool coat = who == Who::Scientist;
  // The far arm and leg first, in the shadow shades.
  if (side) {
    r.limb({pose.shoulderFar, pose.elbowFar, pose.handFar}, 2.0, k.topShade);
    r.dot(pose.handFar, k.skinShade);
  }
  // The shoe lies 1.1 below the foot joint, so a foot at 38.6 has its sole at 39.7. In the side
  // view it points forward.
  auto leg = [&](Vec hip, Vec knee, Vec foot, int colour) {
    r.limb({hip, knee, foot}, 2.3, colour);
    if (side)
      r.limb({foot + Vec{-0.9, 1.1}, foot + Vec{2.2, 1.1}}, 2.0, k.shoes);
    else
      r.limb({foot + Vec{-0.8, 1.1}, foot + Vec{0.8, 1.1}}, 2.0, k.shoes);
  };
  leg(pose.hipFar, pose.kneeFar, pose.footFar, k.legsShade);
  if (!side) leg(pose.hipNear, pose.kneeNear, pose.footNear, k.legs);
  // The body.
  const Vec* t = pose.torso;
  // The torso's corners run top left, top right, bottom right, bottom left.
  Vec bottomLeft = t[3], bottomRight = t[2];
  if (coat) bottomLeft = bottomLeft + Vec{-0.3, 5.0}, bottomRight = bottomRight + Vec{0.2, 5.0};
  r.shape({t[0], t[1], bottomRight, bottomLeft}, k.top);
  if (side)
    r.limb({t[0] + Vec{0.9, 0.8}, t[3] + Vec{0.9, -0.4}}, 1, k.topShade);
  // Uses the torso's own corners, not the lowered hem, so the coat does not drag the belt down.
  r.limb({t[3] + Vec{0.2, -1.0}, t[2] + Vec{-0.2, -1.0}}, 1, k.belt);
  if (who == Who::Guard && !r.small()) {
    r.dot(t[0] + (side ? Vec{4.6, 4.0} : Vec{2.9, 3.0}), k.trim);
    r.dot(t[0] + (side ? Vec{4.6, 8.0} : Vec{2.9, 7.0}), k.trim);
  }
  if (coat && !r.small()) r.limb({t[0] + Vec{3.2, 1.0}, t[3] + Vec{3.0, 4.6}}, 1, k.topShade);
  r.limb({pose.neck + Vec{0, -0.6}, pose.neck + Vec{0, 0.8}}, 2.0, k.skinShade);
  drawHead(r, who, k, pose);
  if (side) leg(pose.hipNear, pose.kneeNear, pose.footNear, k.legs);
  if (!side) {
    r.limb({pose.shoulderFar, pose.elbowFar, pose.handFar}, 2.0, k.topShade);
    r.dot(pose.handFar, k.skinShade);
  }
  r.limb({pose.shoulderNear, pose.elbowNear, pose.handNear}, 2.0, k.top);
  r.dot(pose.handNear, k.skin);
  r.dot(pose.handNear + Vec{0, 0.9}, k.skin);
  if (pose.carriesSprayer) drawSprayer(r, pose);
  if (pose.carriesGun) drawGun(r, pose);
}

// Steps run from 0 to 4, the hand rising from 13.2 to -6.4. The last step puts the figure 8 rows
// down instead of 6, to keep the raised hand inside the box, which is then two rows taller.
void drawReach(Painter& p, int x, int y, int step) {
  static constexpr Vec kHands[5] = {{13.6, 13.2}, {11.6, 6.6}, {8.8, 0.4}, {7.2, -4.0}, {7.0, -6.4}};
  Pose pose = standingPose();
  Vec s = pose.shoulderNear, h = kHands[step];
  pose.handNear = h;
  pose.elbowNear = {(s.x + h.x) / 2 + (step < 2 ? 0 : 0.6), (s.y + h.y) / 2 + (step < 2 ? 0.6 : 0)};
  int top = step == 4 ? 8 : 6;
  drawFigure(p, Who::Hero, pose, Place{double(x), double(y + top)});
  p.outline(x, y, x + 15, y + top + 40, dark());
}

// The mirrored counterpart of step 0 of drawReach, with the hand at the same point. The figure
// stands 6 pixels in because the arm now reaches out to the left.
void drawReachLeft(Painter& p, int x, int y) {
  Pose pose = standingPose();
  pose.handNear = {13.6, 13.2};
  pose.elbowNear = {9.7, 12.8};
  Place at{double(x + 6), double(y + 6), true};
  drawFigure(p, Who::Hero, pose, at);
  p.outline(x, y, x + 15, y + 46, dark());
}

namespace {

Pose crouchPose() {
  Pose c;
  c.footFar = {3.0, 26.6};
  c.footNear = {7.4, 26.6};
  c.kneeFar = {8.2, 21.6};
  c.kneeNear = {11.6, 20.6};
  c.hipFar = {4.4, 19.0};
  c.hipNear = {5.8, 18.6};
  c.torso[0] = {10.2, 8.4};
  c.torso[1] = {15.4, 10.6};
  c.torso[2] = {8.0, 19.8};
  c.torso[3] = {3.0, 19.8};
  c.head = {17.6, 6.2};
  c.neck = {15.2, 9.2};
  c.shoulderNear = {13.4, 10.8};
  c.elbowNear = {17.6, 16.2};
  c.handNear = {22.2, 23.8};
  c.shoulderFar = {11.8, 10.0};
  c.elbowFar = {15.0, 16.0};
  c.handFar = {19.4, 22.4};
  return c;
}

}  // namespace

void drawCrouch(Painter& p, Who who, int x, int y, bool left) {
  Place at{double(x), double(y), left};
  // The pose is about 26 wide, so it mirrors within its own box: the hand at 22.2 goes to 3.8. The
  // pivot at 13 is the middle and stays put.
  at.mirrorAxis = 26;
  at.pivot = {13, 28};
  drawFigure(p, who, crouchPose(), at);
  p.outline(x, y, x + 26, y + 28, dark());
}

// The muzzle's dot falls at 11.2 + 8.8 = 20, inside the 23-pixel box. Afterwards the clip window
// is set to the whole 320x200 picture, not to whatever the caller had.
void drawWeaponPose(Painter& p, int x, int y) {
  Pose pose = standingPose();
  pose.handNear = {11.2, 13.4};
  pose.elbowNear = {8.6, 13.0};
  pose.handFar = {10.2, 14.4};
  pose.elbowFar = {7.0, 14.6};
  pose.carriesGun = true;
  // Only the upper body: the legs on the screen are the standing hero's.
  p.kit().setClipWindow(x, y, x + 22, y + 20);
  drawFigure(p, Who::Hero, pose, Place{double(x), double(y)});
  p.outline(x, y, x + 22, y + 20, dark());
  p.kit().setClipWindow(0, 0, 319, 199);
}

void drawGuardSpray(Painter& p, int x, int y) {
  Pose pose = standingPose();
  pose.handNear = {9.4, 17.0};
  pose.elbowNear = {8.2, 14.4};
  pose.handFar = {8.6, 15.6};
  pose.elbowFar = {6.6, 14.6};
  pose.carriesSprayer = true;
  // Shifted 12 to the right, since the mirrored sprayer reaches 9.4 + 8.5 = 17.9 ahead in figure
  // coordinates and needs the space on the left.
  Place at{double(x + 12), double(y), true};
  drawFigure(p, Who::Guard, pose, at);
  p.outline(x, y, x + 21, y + 40, dark());
}

void drawScientistKneel(Painter& p, int x, int y) {
  Pose k;
  k.footNear = {12.6, 26.6};
  k.kneeNear = {12.2, 19.4};
  k.hipNear = {6.2, 18.2};
  // The far knee is level with the far foot, so he rests on it; the near foot is planted with its
  // knee up.
  k.footFar = {2.6, 26.8};
  k.kneeFar = {8.6, 26.8};
  k.hipFar = {5.2, 18.6};
  k.torso[0] = {5.6, 8.2};
  k.torso[1] = {11.0, 9.0};
  k.torso[2] = {8.4, 19.6};
  k.torso[3] = {3.2, 19.6};
  k.head = {10.8, 4.6};
  k.neck = {9.4, 7.8};
  k.shoulderNear = {9.6, 9.8};
  k.elbowNear = {13.2, 15.0};
  k.handNear = {17.2, 22.6};
  k.shoulderFar = {8.0, 9.4};
  k.elbowFar = {11.6, 15.0};
  k.handFar = {15.4, 24.0};
  Place at{double(x), double(y), true};
  at.mirrorAxis = 26;
  at.pivot = {13, 28};
  drawFigure(p, Who::Scientist, k, at);
  p.outline(x, y, x + 26, y + 28, dark());
}

}  // namespace q9::data
