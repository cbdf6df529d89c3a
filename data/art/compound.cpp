// The prison compound: the office (states 7 and 9), the skeleton in the other cell, the gate,
// the hot chasm, and their pieces.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/figures.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

// --- The office.

void drawOffice(Painter& p) {
  // Walls and floor.
  p.bands(0, 0, 319, 96, Ramp::Olive, 3, 4);
  p.box(0, 97, 319, 124, shade(Ramp::Wood, 2));
  for (int y = 100; y <= 124; y += 6) p.hline(0, 319, y, shade(Ramp::Wood, 1));
  p.hline(0, 319, 96, shade(Ramp::Wood, 0));
  p.box(0, 90, 319, 95, shade(Ramp::Olive, 1));  // the skirting
  // The doorway to the corridor (GANG); its right side stands in front of whoever passes.
  p.box(52, 52, 85, 118, shade(Ramp::Wood, 1));
  p.box(56, 56, 81, 118, shade(Ramp::Grey, 3));
  p.box(56, 56, 81, 62, shade(Ramp::Grey, 2));
  p.box(56, 104, 81, 118, shade(Ramp::Tan, 2));
  p.box(76, 56, 81, 118, shade(Ramp::Wood, 3));  // the door, opened against the jamb
  p.vline(76, 56, 118, shade(Ramp::Wood, 1));
  p.pixel(78, 86, shade(Ramp::Gold, 3));
  // A window with the prison yard.
  p.box(100, 20, 130, 50, shade(Ramp::Wood, 1));
  p.bands(102, 22, 128, 48, Ramp::Blue, 6, 4);
  p.box(102, 40, 128, 48, shade(Ramp::Grey, 4));
  p.vline(115, 22, 48, shade(Ramp::Wood, 1));
  p.hline(102, 128, 35, shade(Ramp::Wood, 1));
  // A calendar and a notice board.
  p.bevel(186, 28, 204, 50, shade(Ramp::Cream, 2), shade(Ramp::Cream, 3), shade(Ramp::Cream, 0));
  p.box(186, 28, 204, 32, shade(Ramp::Red, 3));
  for (int y = 36; y <= 48; y += 3) p.hline(188, 202, y, shade(Ramp::Grey, 4));
  // The desk (BUREAU) with papers, a lamp and a chair.
  p.bevel(137, 84, 182, 88, shade(Ramp::Wood, 4), shade(Ramp::Wood, 5), shade(Ramp::Wood, 2));
  p.box(139, 89, 180, 107, shade(Ramp::Wood, 3));
  p.box(141, 91, 157, 105, shade(Ramp::Wood, 2));
  p.box(162, 91, 178, 105, shade(Ramp::Wood, 2));
  p.pixel(149, 98, shade(Ramp::Gold, 3));
  p.pixel(170, 98, shade(Ramp::Gold, 3));
  p.box(146, 81, 158, 83, shade(Ramp::Cream, 3));
  p.box(148, 80, 156, 80, shade(Ramp::Cream, 2));
  p.line(170, 83, 172, 73, shade(Ramp::Grey, 2));
  p.poly({{168, 73}, {176, 73}, {174, 69}, {170, 69}}, shade(Ramp::Green, 3));
  nameNarrowCentred(p, 160, 94, "BUREAU");
  // The cupboard (KAST) with its two drawers on the left, doors on the right.
  p.bevel(224, 74, 270, 117, shade(Ramp::Wood, 3), shade(Ramp::Wood, 5), shade(Ramp::Wood, 1));
  p.box(224, 74, 270, 79, shade(Ramp::Wood, 4));
  p.bevel(226, 80, 241, 94, shade(Ramp::Wood, 2), shade(Ramp::Wood, 4), shade(Ramp::Wood, 0));
  p.bevel(226, 96, 241, 115, shade(Ramp::Wood, 2), shade(Ramp::Wood, 4), shade(Ramp::Wood, 0));
  p.box(232, 86, 235, 87, shade(Ramp::Gold, 3));
  p.box(232, 104, 235, 105, shade(Ramp::Gold, 3));
  p.bevel(243, 80, 268, 115, shade(Ramp::Wood, 2), shade(Ramp::Wood, 4), shade(Ramp::Wood, 0));
  p.vline(255, 80, 115, shade(Ramp::Wood, 0));
  p.pixel(253, 97, shade(Ramp::Gold, 3));
  p.pixel(257, 97, shade(Ramp::Gold, 3));
  p.hline(242, 270, 87, shade(Ramp::Wood, 1));
  // The cupboard's name on its doors: the drawers beside them are narrower than theirs.
  nameNarrowCentred(p, 255, 104, "KAST");
  // Below the rows of the lines (55 to 70), where the doorway is the way out.
  nameNarrowCentred(p, 68, 76, "GANG");
}

// The drawers pulled out: the inside on top, the front below it.
void drawer(Painter& p, int x, int y, int insideRows, int frontRows) {
  p.box(x + 3, y, x + 30, y + insideRows - 1, shade(Ramp::Wood, 1));
  p.hline(x + 3, x + 30, y, shade(Ramp::Wood, 3));
  p.bevel(x, y + insideRows, x + 30, y + insideRows + frontRows - 1, shade(Ramp::Wood, 2),
          shade(Ramp::Wood, 4), shade(Ramp::Wood, 0));
  p.box(x + 13, y + insideRows + frontRows / 2, x + 16, y + insideRows + frontRows / 2 + 1,
        shade(Ramp::Gold, 3));
}

// --- The gate.

void drawGate(Painter& p) {
  p.bands(0, 0, 319, 100, Ramp::Stone, 2, 4);
  blocks(p, 0, 0, 319, 100, 26, 10, shade(Ramp::Stone, 1), [](int, int) { return false; });
  p.box(0, 101, 319, 124, shade(Ramp::Stone, 3));
  for (int y = 104; y <= 124; y += 5) p.hline(0, 319, y, shade(Ramp::Stone, 2));
  p.hline(0, 319, 101, shade(Ramp::Stone, 1));
  // The gate (POORT): a heavy steel gate in a frame, bolts and bars.
  p.box(30, 38, 87, 124, shade(Ramp::Stone, 1));
  p.bevel(33, 41, 84, 124, shade(Ramp::Steel, 2), shade(Ramp::Steel, 4), shade(Ramp::Steel, 0));
  for (int x = 38; x <= 80; x += 7) p.vline(x, 44, 121, shade(Ramp::Steel, 1));
  for (int y = 50; y <= 118; y += 17) {
    p.hline(33, 84, y, shade(Ramp::Steel, 4));
    p.hline(33, 84, y + 1, shade(Ramp::Steel, 0));
  }
  p.box(55, 78, 62, 88, shade(Ramp::Grey, 6));
  p.box(57, 82, 60, 85, shade(Ramp::Black, 0));
  nameCentred(p, 58, 43, "POORT");  // on the gate, above the guard and the rows of the lines
  // A sign.
  p.bevel(110, 40, 178, 56, shade(Ramp::Cream, 2), shade(Ramp::Cream, 3), shade(Ramp::Cream, 0));
  p.narrowCentred(144, 43, "UITGANG", shade(Ramp::Red, 2), 0);
  // The doorway back to the corridor (GANG): the pillar beside it stands in front of the
  // figures, the corridor beyond.
  p.box(241, 30, 319, 124, shade(Ramp::Grey, 3));
  p.box(241, 30, 319, 40, shade(Ramp::Grey, 2));
  p.box(241, 104, 319, 124, shade(Ramp::Tan, 2));
  p.box(280, 52, 300, 100, shade(Ramp::Teal, 2));
  p.box(213, 20, 240, 124, shade(Ramp::Stone, 4));
  blocks(p, 213, 20, 240, 124, 14, 9, shade(Ramp::Stone, 2), [](int, int) { return false; });
  p.vline(240, 20, 124, shade(Ramp::Stone, 1));
  p.vline(213, 20, 124, shade(Ramp::Stone, 6));
  nameCentred(p, 280, 14, "GANG");
}

// --- The hot chasm.

double chasmEdge(int x) {
  // The chasm's upper rim, a jagged line from left to right.
  return 77 + 3 * std::sin(x * 0.37) + 2 * std::sin(x * 0.11);
}

void drawChasm(Painter& p) {
  // A cave, red with the heat from below.
  p.bands(0, 0, 319, 80, Ramp::Red, 0, 2);
  for (int i = 0; i < 14; ++i) {
    int x = 10 + i * 23, top = 0, h = 12 + (i * 7) % 16;
    p.poly({{x - 6, top}, {x + 6, top}, {x + 1, top + h}}, shade(Ramp::Red, 0));
  }
  // The ground on both sides.
  p.poly({{0, 80}, {100, 76}, {104, 124}, {0, 124}}, shade(Ramp::Stone, 2));
  p.poly({{174, 76}, {319, 82}, {319, 124}, {170, 124}}, shade(Ramp::Stone, 2));
  specks(p, 0, 80, 104, 124, shade(Ramp::Stone, 1), 11);
  specks(p, 170, 80, 319, 124, shade(Ramp::Stone, 1), 11);
  for (int x = 176; x <= 319; x += 1) p.pixel(x, int(76 + (x - 174) * 6 / 145), shade(Ramp::Stone, 4));
  // The chasm (KLOOF), glowing deeper down.
  for (int x = 101; x <= 173; ++x) {
    int top = int(chasmEdge(x));
    for (int y = top; y <= 124; ++y) {
      int depth = y - top;
      int k = std::min(5, depth / 8);
      int c = depth < 2 ? shade(Ramp::Stone, 1) : (x < 104 || x > 170) ? shade(Ramp::Stone, 1)
                                                                        : shade(Ramp::Orange, k);
      p.pixel(x, y, c);
    }
  }
  // A ledge inside the chasm where the bracelet lies.
  p.poly({{104, 113}, {124, 112}, {126, 115}, {104, 116}}, shade(Ramp::Stone, 1));
  p.hline(104, 124, 112, shade(Ramp::Stone, 3));
  // The bracelet (ARMBAND), resting on the ledge.
  p.ellipse(113, 109, 3, 2, shade(Ramp::Gold, 3));
  p.pixel(112, 108, shade(Ramp::Cream, 3));
  // In the chasm, below the rows of the lines and above the fishing line; the bracelet is
  // smaller than its name.
  nameCentred(p, 137, 78, "KLOOF");
}

void glitter(Painter& p, const Rect& r, int k) {
  // The bracelet as the chasm shows it, with a sparkle going round.
  static constexpr Pt kAt[7] = {{0, 0}, {3, 0}, {6, 1}, {6, 4}, {3, 5}, {0, 4}, {3, 2}};
  Pt s = kAt[k];
  int c = shade(Ramp::Cream, 3);
  p.pixel(r.x1 + s.x, r.y1 + s.y, c);
  if (k < 6) {
    p.pixel(r.x1 + s.x + (s.x < 6 ? 1 : -1), r.y1 + s.y, shade(Ramp::Gold, 3));
    p.pixel(r.x1 + s.x, r.y1 + s.y + (s.y < 5 ? 1 : -1), shade(Ramp::Gold, 3));
  }
}

}  // namespace

void paintCompound(Studio& s) {
  s.picture("q9_18.dat", shade(Ramp::Olive, 3), [](Painter& pp, const Rect&) { drawOffice(pp); });
  s.spriteAtPut("compound.upperDrawerOpen", [](Painter& pp, const Rect& r) {
    drawer(pp, r.x1, r.y1, 5, 14);
    // DYNAMIET: a bundle of sticks in the drawer.
    for (int i = 0; i < 3; ++i) pp.hline(r.x1 + 6 + i * 2, r.x1 + 27, r.y1 + 1 + i, shade(Ramp::Red, 3 + i % 2));
    pp.line(r.x1 + 27, r.y1 + 2, r.x1 + 30, r.y1, shade(Ramp::Cream, 2));
  });
  s.spriteAtPut("compound.lowerDrawerOpen", [](Painter& pp, const Rect& r) {
    drawer(pp, r.x1, r.y1, 7, 16);
    // SCHROEVENDRAAIER: a screwdriver in the drawer.
    pp.box(r.x1 + 2, r.y1 + 2, r.x1 + 8, r.y1 + 4, shade(Ramp::Gold, 2));
    pp.hline(r.x1 + 9, r.x1 + 17, r.y1 + 3, shade(Ramp::Grey, 7));
  });
  s.spriteAtPut("compound.upperDrawerEmptied", [](Painter& pp, const Rect& r) {
    pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Wood, 1));
    pp.hline(r.x1, r.x2, r.y1, shade(Ramp::Wood, 3));
  });
  s.spriteAtPut("compound.lowerDrawerEmptied", [](Painter& pp, const Rect& r) {
    pp.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Wood, 1));
    pp.hline(r.x1 + 1, r.x2, r.y1, shade(Ramp::Wood, 3));
  });
  // The skeleton on the other cell's floor, in front of the figures.
  s.spriteAtPut("compound.skeleton", [](Painter& pp, const Rect& r) {
    int bone = shade(Ramp::Cream, 2), dark = shade(Ramp::Grey, 3);
    pp.disc(r.x1 + 3, r.y1 + 8, 3, 3, bone);                  // the skull
    pp.pixel(r.x1 + 2, r.y1 + 7, dark);
    pp.pixel(r.x1 + 4, r.y1 + 7, dark);
    pp.hline(r.x1 + 6, r.x1 + 15, r.y1 + 9, bone);            // the spine
    for (int x = r.x1 + 8; x <= r.x1 + 14; x += 2) pp.vline(x, r.y1 + 6, r.y1 + 12, bone);
    pp.line(r.x1 + 15, r.y1 + 9, r.x1 + 22, r.y1 + 6, bone);  // the legs
    pp.line(r.x1 + 15, r.y1 + 10, r.x1 + 22, r.y1 + 12, bone);
    pp.line(r.x1 + 8, r.y1 + 8, r.x1 + 10, r.y1 + 1, bone);   // an arm
    pp.outline(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 1));
  });
  s.picture("q9_25.dat", shade(Ramp::Stone, 3), [](Painter& pp, const Rect&) { drawGate(pp); });
  s.over("compound.dynamite", [&] { s.show("q9_25.dat"); }, [](Painter& pp, const Rect& r) {
    for (int i = 0; i < 3; ++i) pp.vline(r.x1 + 1 + i, r.y1 + 2, r.y2, shade(Ramp::Red, 3 + (i == 1)));
    pp.hline(r.x1 + 1, r.x1 + 3, r.y1 + 5, shade(Ramp::Grey, 2));
    pp.line(r.x1 + 2, r.y1 + 2, r.x1 + 4, r.y1, shade(Ramp::Cream, 2));
  });
  s.picture("q9_24.dat", shade(Ramp::Stone, 2), [](Painter& pp, const Rect&) { drawChasm(pp); });
  for (int k = 0; k < 7; ++k)
    s.over("compound.glitter" + std::to_string(k), [&] { s.show("q9_24.dat"); },
           [k](Painter& pp, const Rect& r) { glitter(pp, r, k); });
  // Fishing: the transmitter on its cable, from the hero's hand down to the bracelet.
  for (int k = 0; k < 6; ++k)
    s.over("chasm.fishing" + std::to_string(k), [&] { s.show("q9_24.dat"); },
           [k](Painter& pp, const Rect&) {
             double t = (k + 1) / 6.0;
             int hx = 172, hy = 93;                     // the hero's hand, at the rim
             int ex = int(hx + (114 - hx) * t), ey = int(hy + (106 - hy) * t);
             pp.line(hx, hy, (hx + ex) / 2, (hy + ey) / 2 + 3, shade(Ramp::Wood, 1));
             pp.line((hx + ex) / 2, (hy + ey) / 2 + 3, ex, ey, shade(Ramp::Wood, 1));
             pp.box(ex - 2, ey - 1, ex + 2, ey + 2, shade(Ramp::Steel, 2));
             pp.pixel(ex, ey, shade(Ramp::Green, 5));
           });
}

}  // namespace q9::data
