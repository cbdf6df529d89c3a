// The door locks' close-ups: the same lock face in four pictures (the prison's with the door on
// the right and on the left, the base's), the lock with its cover off, and its small pieces.
#include <string>

#include "data/art/common.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

int cover() { return shade(Ramp::Steel, 4); }

// The wall's and the door's names, below the rows 34 to 49 of the hero's lines (spoken
// offscreen, at y 35).
constexpr int kSideNameY = 70;

// Screws of the cover and the places of their holes.
constexpr Pt kScrews[4] = {{117, 9}, {203, 9}, {117, 115}, {203, 115}};

void screwHead(Painter& p, int cx, int cy) {
  p.roundDisc(cx, cy, 4, shade(Ramp::Grey, 6));
  p.roundRing(cx, cy, 4, shade(Ramp::Grey, 2));
  p.line(cx - 3, cy - 3, cx + 3, cy + 3, shade(Ramp::Grey, 2));  // the slot, slanted
  p.pixel(cx - 2, cy - 3, shade(Ramp::Grey, 8));
}

void screwHole(Painter& p, int cx, int cy) {
  p.disc(cx, cy, 2, 2, shade(Ramp::Black, 0));
  p.pixel(cx + 1, cy + 2, shade(Ramp::Steel, 6));
}

// The eight buttons over and under the display: thousands, hundreds, tens and units.
constexpr int kColumns[4][2] = {{140, 152}, {153, 160}, {161, 168}, {169, 180}};

void buttons(Painter& p) {
  for (const auto& c : kColumns) {
    int cx = (c[0] + c[1]) / 2;
    p.bevel(c[0] + 1, 18, c[1] - 1, 24, shade(Ramp::Grey, 5), shade(Ramp::Grey, 7), shade(Ramp::Grey, 2));
    p.poly({{cx, 19}, {cx + 2, 22}, {cx - 2, 22}}, shade(Ramp::Green, 6));
    p.bevel(c[0] + 1, 50, c[1] - 1, 56, shade(Ramp::Grey, 5), shade(Ramp::Grey, 7), shade(Ramp::Grey, 2));
    p.poly({{cx, 55}, {cx + 2, 52}, {cx - 2, 52}}, shade(Ramp::Red, 4));
  }
}

void display(Painter& p) {
  p.box(138, 25, 182, 49, shade(Ramp::Black, 0));
  p.box(140, 26, 180, 48, shade(Ramp::Green, 0));
  p.hline(140, 180, 26, shade(Ramp::Green, 1));
}

// The lock as it is closed (the cover on, four screws in).
void lockFace(Painter& p) {
  p.box(106, 0, 214, 124, shade(Ramp::Steel, 1));  // the mounting frame
  p.bevel(106, 1, 214, 123, cover(), shade(Ramp::Steel, 6), shade(Ramp::Steel, 2));
  p.frame(108, 3, 212, 121, shade(Ramp::Steel, 3));
  for (const Pt& s : kScrews) screwHead(p, s.x, s.y);
  display(p);
  buttons(p);
  // The maker's name plate (MERKNAAM).
  p.bevel(124, 105, 196, 117, shade(Ramp::Gold, 2), shade(Ramp::Gold, 3), shade(Ramp::Gold, 0));
  p.labelCentred(160, 106, "VONK", shade(Ramp::Black, 0), 0);
  nameCentred(p, 160, 78, "DEURSLOT");
}

void prisonWall(Painter& p, int x1, int x2) {
  p.box(x1, 0, x2, 124, shade(Ramp::Grey, 5));
  p.box(x1, 96, x2, 124, shade(Ramp::Teal, 3));
  p.hline(x1, x2, 95, shade(Ramp::Teal, 5));
  specks(p, x1, 0, x2, 94, shade(Ramp::Grey, 4), 17);
  nameCentred(p, (x1 + x2) / 2, kSideNameY, "MUUR");
}

void door(Painter& p, int x1, int x2, int leaf, int light, int dark, bool base) {
  p.box(x1, 0, x2, 124, leaf);
  for (int x = x1 + 6; x < x2; x += 18) p.vline(x, 0, 124, dark);
  if (base) {
    for (int y = 10; y < 124; y += 24) p.box(x1, y, x2, y + 3, shade(Ramp::Gold, 2));
  } else {
    for (int y = 8; y < 124; y += 30) p.hline(x1, x2, y, light);
  }
  p.box(x1 + (x2 - x1) / 2 - 3, 60, x1 + (x2 - x1) / 2 + 3, 66, shade(Ramp::Grey, 6));
  nameCentred(p, (x1 + x2) / 2, kSideNameY, "DEUR");
}

void baseWall(Painter& p, int x1, int x2) {
  p.box(x1, 0, x2, 124, shade(Ramp::Steel, 2));
  for (int y = 0; y < 124; y += 31) {
    p.hline(x1, x2, y, shade(Ramp::Steel, 0));
    p.hline(x1, x2, y + 1, shade(Ramp::Steel, 4));
  }
  for (int x = x1 + 20; x < x2; x += 40) p.vline(x, 0, 124, shade(Ramp::Steel, 0));
  nameCentred(p, (x1 + x2) / 2, kSideNameY, "MUUR");
}

void edges(Painter& p) {
  // The gaps between the lock and what is beside it.
  p.box(215, 0, 218, 124, shade(Ramp::Black, 0));
  p.vline(105, 0, 124, shade(Ramp::Black, 0));
}

// The lock with its cover off, over its closed face: the frame and board behind the cover; the
// buttons, the display and the holes of the screws as they were.
void openLock(Painter& p) {
  p.box(110, 5, 209, 120, shade(Ramp::Steel, 1));
  p.frame(110, 5, 209, 120, shade(Ramp::Steel, 0));
  for (const Pt& s : kScrews) {
    p.roundDisc(s.x, s.y, 4, shade(Ramp::Steel, 1));
    screwHole(p, s.x, s.y);
  }
  display(p);
  buttons(p);
  // PRINTPLAAT, the board, with its traces and parts.
  p.bevel(117, 58, 203, 108, shade(Ramp::Green, 2), shade(Ramp::Green, 4), shade(Ramp::Green, 0));
  for (int y = 62; y <= 104; y += 6) p.hline(156, 199, y, shade(Ramp::Gold, 1));
  for (int x = 120; x <= 152; x += 8) p.vline(x, 76, 104, shade(Ramp::Gold, 1));
  p.box(162, 64, 176, 74, shade(Ramp::Black, 0));
  for (int x = 163; x <= 175; x += 2) p.pixel(x, 75, shade(Ramp::Grey, 7));
  p.box(182, 82, 196, 92, shade(Ramp::Black, 0));
  p.box(124, 84, 132, 88, shade(Ramp::Red, 3));
  p.box(138, 94, 146, 98, shade(Ramp::Blue, 4));
  // The relay (RELAIS) in its recess.
  p.box(129, 63, 152, 73, shade(Ramp::Black, 0));
  p.bevel(130, 64, 151, 72, shade(Ramp::Teal, 3), shade(Ramp::Teal, 6), shade(Ramp::Teal, 1));
  p.box(133, 66, 141, 70, shade(Ramp::Teal, 1));
  p.pixel(146, 68, shade(Ramp::Gold, 3));
  p.pixel(148, 68, shade(Ramp::Gold, 3));
  // The relay's recess is narrower than its name: only the board is named.
  nameNarrow(p, 141, 97, "PRINTPLAAT");
}

}  // namespace

void paintLocks(Studio& s) {
  Painter& p = s.p;
  auto prisonRight = [&p] {  // q9_28: wall left, door right
    prisonWall(p, 0, 105);
    door(p, 219, 319, shade(Ramp::Steel, 3), shade(Ramp::Steel, 5), shade(Ramp::Steel, 1), false);
    edges(p);
    lockFace(p);
  };
  s.picture("q9_28.dat", shade(Ramp::Grey, 5), [&](Painter&, const Rect&) { prisonRight(); });
  s.picture("q9_29.dat", shade(Ramp::Grey, 5), [&](Painter& pp, const Rect&) {
    door(pp, 0, 105, shade(Ramp::Wood, 3), shade(Ramp::Wood, 5), shade(Ramp::Wood, 1), false);
    prisonWall(pp, 219, 319);
    edges(pp);
    lockFace(pp);
  });
  auto baseLock = [](Painter& pp, const Rect&) {
    door(pp, 0, 105, shade(Ramp::Steel, 2), shade(Ramp::Steel, 4), shade(Ramp::Steel, 0), true);
    baseWall(pp, 219, 319);
    edges(pp);
    lockFace(pp);
  };
  s.picture("c_gwp08.dat", shade(Ramp::Steel, 2), baseLock);
  s.picture("slotc.gif", shade(Ramp::Steel, 2), baseLock);
  // The opened lock, drawn where the programs put it.
  {
    p.kit().setClipWindow(0, 0, 319, 199);
    p.clear(0);
    lockFace(p);
    p.noteNamesFor("q9_30.dat", 110, 5, &s.names());
    openLock(p);
    p.noteNamesFor({}, 0, 0, nullptr);
    Image open = p.grab(110, 5, 209, 120);
    s.picture("q9_30.dat", 0, [&open](Painter& pp, const Rect&) { pp.put(open, 0, 0); });
  }
  auto lockOpen = [&] {
    prisonRight();
    s.show("q9_30.dat");
  };
  // The cover's flat metal with the hole where the screw was.
  s.spriteAtPut("lock.screwHole", [](Painter& pp, const Rect& r) {
    pp.box(r.x1, r.y1, r.x2, r.y2, cover());
    screwHole(pp, r.x1 + 5, r.y1 + 4);
  });
  s.over("lock.relayLoose", lockOpen, [](Painter& pp, const Rect& r) {
    // The relay lifted at its corner.
    pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Teal, 4));
    pp.line(r.x1, r.y2, r.x2, r.y1, shade(Ramp::Teal, 6));
    pp.pixel(r.x2, r.y2, shade(Ramp::Black, 0));
    pp.pixel(r.x2 - 1, r.y2, shade(Ramp::Black, 0));
  });
  s.over("lock.socketEmpty", lockOpen, [](Painter& pp, const Rect& r) {
    pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Black, 0));
    pp.frame(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, shade(Ramp::Green, 1));
    for (int x = r.x1 + 4; x < r.x2 - 2; x += 4) pp.pixel(x, r.y1 + 5, shade(Ramp::Gold, 2));
  });
}

}  // namespace q9::data
