// The base program: the ship's computer screen and its pages, the base's corridor and control
// room, the desert, and their pieces.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

// --- The ship's computer screen: a monitor whose screen begins at (18,10).

void drawMonitor(Painter& p) {
  p.bands(0, 0, 319, 124, Ramp::Steel, 1, 2);
  p.bevel(8, 2, 227, 118, shade(Ramp::Grey, 3), shade(Ramp::Grey, 5), shade(Ramp::Grey, 1));
  p.box(16, 8, 219, 111, shade(Ramp::Black, 0));
  p.box(18, 10, 217, 109, shade(Ramp::Teal, 0));
  p.box(100, 112, 136, 116, shade(Ramp::Grey, 2));
  p.pixel(210, 114, shade(Ramp::Green, 5));
  // A keyboard and the ship's console beside the monitor.
  p.bevel(236, 60, 312, 118, shade(Ramp::Steel, 3), shade(Ramp::Steel, 5), shade(Ramp::Steel, 0));
  for (int y = 66; y <= 110; y += 8)
    for (int x = 241; x <= 305; x += 8) p.box(x, y, x + 5, y + 4, shade(Ramp::Grey, 5));
  nameCentred(p, 274, 14, "COMPUTER");  // above the rows 34 to 49 of the hero's lines
}

// The pages, 200x100, drawn at (18,10): a screen of light green on dark.
int screenInk() { return shade(Ramp::Green, 6); }
int screenDim() { return shade(Ramp::Green, 3); }

// Each page calls this first, because the box overwrites all 200x100. The scan lines run the full
// width, so the frame comes last to keep its sides unbroken.
void screenGround(Painter& p) {
  p.box(0, 0, 199, 99, shade(Ramp::Teal, 0));
  for (int y = 1; y < 100; y += 3) p.hline(0, 199, y, shade(Ramp::Night, 2));
  p.frame(0, 0, 199, 99, screenDim());
}

void drawIntroPage(Painter& p) {
  screenGround(p);
  p.textShadow(84, 14, "ZEN", shade(Ramp::Green, 7), shade(Ramp::Green, 1));
  p.narrowCentred(100, 34, "VLUCHTCOMPUTER VAN DE Q-9", screenInk(), 0);
  p.hline(30, 170, 47, screenDim());
  p.narrowCentred(100, 56, "SYSTEEM WORDT GESTART", screenDim(), 0);
  for (int i = 0; i < 10; ++i) p.box(50 + i * 10, 74, 56 + i * 10, 80, i < 7 ? screenInk() : screenDim());
}

void drawMenuPage(Painter& p) {
  // The three choices on the rows a click reads: picture rows 25-48, 49-56, 57-73, x 0-67. The
  // hero's lines stand over picture rows 24 to 39 (y 35 on the screen, shown from row 10), so
  // the first choice is lettered low in its box; the second, eight rows high, has no edges of
  // its own: those of its neighbours frame it, and its letters stand clear of both.
  screenGround(p);
  p.narrow(8, 6, "ZEN - HOOFDMENU", screenInk(), 0);
  p.hline(4, 195, 19, screenDim());
  struct Row {
    int y1, y2;
    int textY;
    bool edges;
    const char* key;
    const char* text;
  } rows[] = {{25, 48, 41, true, "KEUZE 1", "DE BASIS"},
              {49, 56, 50, false, "KEUZE 2", "LOGBOEK"},
              {57, 73, 62, true, "KEUZE 3", "TELEPORT"}};
  const int face = shade(Ramp::Green, 1), light = shade(Ramp::Green, 4), dark = shade(Ramp::Teal, 0);
  for (const Row& r : rows) {
    if (r.edges) {
      p.bevel(1, r.y1, 66, r.y2, face, light, dark);
    } else {
      p.box(1, r.y1, 66, r.y2, face);
      p.vline(1, r.y1, r.y2, light);
      p.vline(66, r.y1, r.y2, dark);
    }
  }
  for (const Row& r : rows) {  // the letters after every box, so that no box's edge covers any
    p.small(6, r.textY, r.key, screenInk(), 0);
    p.noteName(r.key, r.key, {6, r.textY, 6 + Painter::narrowWidth(r.key) - 1, r.textY + Painter::kSmallHeight - 1},
               screenInk(), 0);
    p.small(74, r.textY, r.text, screenInk(), 0);
  }
  p.small(8, 84, "KIES EEN ONDERWERP", screenDim(), 0);
}

void drawTargetPage(Painter& p) {
  // Where the teleport must be aimed to reach the base: the grids of the control panel in
  // small, the target marked, and the numbers.
  screenGround(p);
  p.narrow(6, 4, "TELEPORT NAAR DE BASIS", screenInk(), 0);
  p.small(6, 17, "ZET HET KRUIS OP HET", screenDim(), 0);
  p.small(6, 26, "ROOSTER ZOALS HIER:", screenDim(), 0);
  // The X/Y grid, 28..104 by 26..102 on the panel, here a quarter of that size and more.
  int gx = 10, gy = 38, size = 50;
  p.box(gx, gy, gx + size, gy + size, shade(Ramp::Night, 0));
  for (int k = 0; k <= 10; ++k) {
    p.vline(gx + k * size / 10, gy, gy + size, screenDim());
    p.hline(gx, gx + size, gy + k * size / 10, screenDim());
  }
  // Scales a panel position to the small grid: its offset from the panel grid's corner, times 50,
  // over the span of 76. Multiplying first matters, since 50 / 76 is 0 in integers. 94 gives 10 +
  // 43 = 53, and 64 gives 38 + 25 = 63. Both are the middles of the ranges printed below, so
  // change range and number together.
  int tx = gx + (94 - 28) * size / 76, ty = gy + (64 - 26) * size / 76;
  p.hline(gx, gx + size, ty, colour::kCrosshair);
  p.vline(tx, gy, gy + size, colour::kCrosshair);
  // The Z grid, 23..99 on the panel.
  int zx = 70;
  p.box(zx, gy, zx + 4, gy + size, shade(Ramp::Night, 0));
  p.frame(zx, gy, zx + 4, gy + size, screenDim());
  // The same scaling from 23: 38 + 2100 / 76 = 65, for the middle of the printed 63 to 67.
  int tz = gy + (65 - 23) * size / 76;
  p.hline(zx - 2, zx + 6, tz, colour::kCrosshair);
  p.small(gx + size / 2 - 2, gy + size + 2, "X", screenInk(), 0);
  p.small(zx, gy + size + 2, "Z", screenInk(), 0);
  p.small(96, 44, "X: 92 TOT 96", screenInk(), 0);
  p.small(96, 56, "Y: 62 TOT 66", screenInk(), 0);
  p.small(96, 68, "Z: 63 TOT 67", screenInk(), 0);
  p.small(96, 82, "RELAIS EN KABEL", screenDim(), 0);
  p.small(96, 90, "MOETEN AAN!", screenDim(), 0);
}

void drawLogPage(Painter& p) {
  screenGround(p);
  p.narrow(6, 4, "LOGBOEK VAN OSNA", screenInk(), 0);
  p.hline(4, 195, 16, screenDim());
  const char* lines[] = {"DE FEDERATIE HEEFT EEN", "BASIS OP EEN PLANEET", "DICHTBIJ. DAAR WERKT",
                         "EEN GELEERDE DIE ALLES", "VAN ENERGIE WEET.", "HIJ KAN DE Q-9 HELPEN."};
  int y = 22;
  // The six lines start at 22 to 77. A seventh would start at 88, but an eighth at 99, on the
  // frame itself.
  for (const char* l : lines) {
    p.small(8, y, l, screenInk(), 0);
    y += 11;
  }
}

// --- The base's corridor: a long wall with two doors, the alarm at the right.

void drawBaseCorridor(Painter& p) {
  p.box(0, 0, 319, 124, shade(Ramp::Steel, 3));
  for (int x = 0; x <= 319; x += 28) {
    p.vline(x, 0, 104, shade(Ramp::Steel, 1));
    p.vline(x + 1, 0, 104, shade(Ramp::Steel, 5));
  }
  p.box(0, 0, 319, 14, shade(Ramp::Steel, 1));
  for (int x = 20; x <= 300; x += 60) p.box(x, 8, x + 30, 11, shade(Ramp::Cream, 3));
  p.bands(0, 105, 319, 124, Ramp::Teal, 2, 4);
  p.hline(0, 319, 105, shade(Ramp::Teal, 0));
  // The teleport's arrival spot at the left.
  p.disc(15, 110, 12, 3, shade(Ramp::Cyan, 1));
  p.ellipse(15, 110, 12, 3, shade(Ramp::Cyan, 3));
  // The left door (LINKSE DEUR) and its lock.
  p.box(135, 57, 163, 106, shade(Ramp::Steel, 0));
  p.bevel(137, 59, 161, 105, shade(Ramp::Teal, 3), shade(Ramp::Teal, 5), shade(Ramp::Teal, 1));
  p.vline(149, 59, 105, shade(Ramp::Teal, 1));
  p.bevel(163, 76, 170, 89, shade(Ramp::Steel, 4), shade(Ramp::Steel, 6), shade(Ramp::Steel, 1));
  p.box(165, 78, 168, 80, shade(Ramp::Green, 1));
  p.pixel(166, 86, shade(Ramp::Red, 5));
  // No names: the doors, their locks, the reflector and the alarm are all narrower than theirs.
  // The right door (RECHTSE DEUR), its lock, the reflector and the infrared alarm.
  p.box(247, 55, 268, 116, shade(Ramp::Steel, 0));
  p.bevel(249, 57, 267, 115, shade(Ramp::Teal, 3), shade(Ramp::Teal, 5), shade(Ramp::Teal, 1));
  p.vline(258, 57, 115, shade(Ramp::Teal, 1));
  p.bevel(269, 80, 275, 96, shade(Ramp::Steel, 4), shade(Ramp::Steel, 6), shade(Ramp::Steel, 1));
  p.box(270, 82, 274, 84, shade(Ramp::Green, 1));

  p.bevel(232, 96, 239, 104, shade(Ramp::Grey, 6), shade(Ramp::Grey, 8), shade(Ramp::Grey, 3));
  p.box(234, 98, 237, 102, shade(Ramp::Red, 3));
  p.bevel(273, 106, 285, 122, shade(Ramp::Grey, 3), shade(Ramp::Grey, 5), shade(Ramp::Grey, 1));
  p.disc(277, 112, 2, 2, shade(Ramp::Red, 5));
  for (int x = 240; x < 273; x += 3) p.pixel(x, int(104 + (x - 240) * 8 / 33), shade(Ramp::Red, 5));
}

// Hides the closed leaf under a dark opening with nine rows of floor and a green panel. The insets
// are fixed, so the box must be at least 7 wide and more than 20 high to hold the panel. The light
// edge goes on last, over the floor.
void openDoor(Painter& p, int x1, int y1, int x2, int y2) {
  p.box(x1, y1, x2, y2, shade(Ramp::Night, 1));
  p.box(x1, y2 - 8, x2, y2, shade(Ramp::Teal, 1));
  p.box(x1 + 3, y1 + 8, x2 - 3, y1 + 20, shade(Ramp::Green, 1));
  p.vline(x1, y1, y2, shade(Ramp::Teal, 4));
}

// --- The control room: screens, three empty chairs, the door out.

void chair(Painter& p, int x1, int y1, int x2, int y2) {
  // Everything is measured from the box. For 65,75 to 90,115 half the height is 20: the back takes
  // rows 75 to 95, the seat 95 to 100, the post 101 to 112 at x 77, the foot 113 and its end
  // pixels 114. Row y2 stays empty.
  int w = x2 - x1;
  p.bevel(x1 + 2, y1, x2 - 2, y1 + (y2 - y1) / 2, shade(Ramp::Red, 2), shade(Ramp::Red, 3), shade(Ramp::Red, 0));
  p.box(x1, y1 + (y2 - y1) / 2, x2, y1 + (y2 - y1) / 2 + 5, shade(Ramp::Red, 3));
  p.vline(x1 + w / 2, y1 + (y2 - y1) / 2 + 6, y2 - 3, shade(Ramp::Grey, 3));
  p.hline(x1 + 2, x2 - 2, y2 - 2, shade(Ramp::Grey, 3));
  p.pixel(x1 + 2, y2 - 1, shade(Ramp::Grey, 5));
  p.pixel(x2 - 2, y2 - 1, shade(Ramp::Grey, 5));
}

void drawControlRoom(Painter& p) {
  p.box(0, 0, 319, 124, shade(Ramp::Steel, 2));
  p.bands(0, 100, 319, 124, Ramp::Steel, 1, 3);
  p.hline(0, 319, 100, shade(Ramp::Steel, 0));
  // SCHERMEN: a wall of screens.
  p.box(93, 28, 224, 75, shade(Ramp::Black, 0));
  for (int i = 0; i < 4; ++i) {
    int x = 96 + i * 32;
    p.box(x, 31, x + 28, 50, shade(Ramp::Teal, 1 + i % 2));
    p.box(x, 53, x + 28, 72, shade(Ramp::Teal, 2 - i % 2));
    p.line(x + 2, 45, x + 26, 36 + i * 2, shade(Ramp::Green, 5));
    p.hline(x + 3, x + 20, 58 + i, shade(Ramp::Green, 4));
  }
  nameCentred(p, 158, 40, "SCHERMEN");  // on the screens, above the rows of the lines
  chair(p, 65, 75, 90, 115);
  chair(p, 102, 72, 126, 108);
  chair(p, 190, 72, 214, 108);
  // The chairs and the doorway are narrower than their names.
  // The door out (BUITEN), its frame in front of whoever stands in it.
  p.box(234, 50, 269, 118, shade(Ramp::Steel, 0));
  p.box(238, 53, 266, 117, shade(Ramp::Night, 1));
  p.box(238, 106, 266, 117, shade(Ramp::Teal, 3));
  p.box(237, 53, 242, 117, shade(Ramp::Steel, 4));
  p.box(262, 53, 266, 117, shade(Ramp::Steel, 4));
  p.box(237, 53, 266, 58, shade(Ramp::Steel, 4));
}

// --- The desert.

void drawDesert(Painter& p) {
  p.bands(0, 0, 319, 60, Ramp::Orange, 3, 5);
  p.roundDisc(250, 22, 12, shade(Ramp::Gold, 3));
  p.roundDisc(250, 22, 9, shade(Ramp::Cream, 3));
  for (int x = 0; x <= 319; ++x) {
    int far = int(58 + 5 * std::sin(x * 0.03) + 3 * std::sin(x * 0.11));
    int near = int(86 + 7 * std::sin(x * 0.02 + 1) + 2 * std::sin(x * 0.09));
    p.vline(x, far, 124, shade(Ramp::Sand, 5));
    p.vline(x, near, 124, shade(Ramp::Sand, 4));
    p.pixel(x, far, shade(Ramp::Sand, 6));
    p.pixel(x, near, shade(Ramp::Sand, 6));
  }
  specks(p, 0, 90, 319, 124, shade(Ramp::Sand, 3), 13);
  // A few bones and a rock.
  p.poly({{190, 108}, {214, 104}, {220, 112}, {196, 114}}, shade(Ramp::Stone, 3));
  p.hline(90, 104, 112, shade(Ramp::Cream, 2));
  nameCentred(p, 160, 100, "WOESTIJN");  // below the rows of the lines
}

}  // namespace

void paintBase(Studio& s) {
  s.picture("c_gwp09.dat", shade(Ramp::Steel, 1), [](Painter& p, const Rect&) { drawMonitor(p); });
  s.picture("scherm1.dat", shade(Ramp::Teal, 0), [](Painter& p, const Rect&) { drawIntroPage(p); });
  s.picture("scherm2.dat", shade(Ramp::Teal, 0), [](Painter& p, const Rect&) { drawMenuPage(p); });
  s.picture("scherm3.dat", shade(Ramp::Teal, 0), [](Painter& p, const Rect&) { drawTargetPage(p); });
  s.picture("scherm4.dat", shade(Ramp::Teal, 0), [](Painter& p, const Rect&) { drawLogPage(p); });
  s.picture("c_gwp03.dat", shade(Ramp::Steel, 3), [](Painter& p, const Rect&) { drawBaseCorridor(p); });
  // Both open doors are painted over the corridor, so c_gwp03.dat has to be made before these two
  // pieces.
  s.over("base.leftDoorOpen", [&] { s.show("c_gwp03.dat"); },
         [](Painter& p, const Rect& r) { openDoor(p, r.x1, r.y1, r.x2, r.y2); });
  s.over("base.rightDoorOpen", [&] { s.show("c_gwp03.dat"); },
         [](Painter& p, const Rect& r) { openDoor(p, r.x1, r.y1, r.x2, r.y2); });
  // A gold disc of radius 3 under a cyan one of radius 2 leaves the rim. Only the stem follows the
  // box's height, which must exceed 6 rows; the width is fixed at 7.
  s.spriteAtPut("base.mirror", [](Painter& p, const Rect& r) {
    p.disc(r.x1 + 3, r.y1 + 3, 3, 3, shade(Ramp::Gold, 1));
    p.disc(r.x1 + 3, r.y1 + 3, 2, 2, shade(Ramp::Cyan, 2));
    p.vline(r.x1 + 3, r.y1 + 6, r.y2, shade(Ramp::Gold, 0));
    p.hline(r.x1 + 1, r.x1 + 5, r.y2, shade(Ramp::Gold, 0));
    p.pixel(r.x1 + 2, r.y1 + 2, shade(Ramp::Cream, 3));
  });
  s.picture("c_gwp04.dat", shade(Ramp::Steel, 2), [](Painter& p, const Rect&) { drawControlRoom(p); });
  s.picture("C_gwp10.dat", shade(Ramp::Sand, 4), [](Painter& p, const Rect&) { drawDesert(p); });
}

}  // namespace q9::data
