// The ship: the teleport room with Osna, the control panel of the teleport, the computer room,
// and their pieces.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/figures.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

int hull() { return shade(Ramp::Steel, 3); }

void shipWall(Painter& p, int x1, int y1, int x2, int y2) {
  p.box(x1, y1, x2, y2, hull());
  for (int x = x1; x <= x2; x += 32) {
    p.vline(x, y1, y2, shade(Ramp::Steel, 1));
    p.vline(x + 1, y1, y2, shade(Ramp::Steel, 5));
  }
  for (int y = y1 + 14; y <= y2; y += 28) p.hline(x1, x2, y, shade(Ramp::Steel, 2));
}

// --- The teleport room: the pad on the left, the hatch in the floor, the passage, the console.
// Its names keep out of the rows 47 to 62, where the hero, Osna and the scientist speak.

void drawTeleportRoom(Painter& p) {
  shipWall(p, 0, 0, 319, 89);
  p.box(0, 0, 319, 6, shade(Ramp::Steel, 1));
  p.bands(0, 90, 319, 124, Ramp::Steel, 2, 4);
  for (int x = -40; x <= 360; x += 24) p.line(160 + (x - 160) / 3, 90, x, 124, shade(Ramp::Steel, 1));
  p.hline(0, 319, 90, shade(Ramp::Steel, 0));
  // The teleport (TELEPORT): a booth with a glowing pad and a ring of lights overhead.
  p.box(20, 12, 69, 20, shade(Ramp::Steel, 1));
  p.bevel(22, 14, 67, 19, shade(Ramp::Teal, 3), shade(Ramp::Teal, 6), shade(Ramp::Teal, 1));
  for (int x = 26; x <= 64; x += 6) p.pixel(x, 16, shade(Ramp::Cyan, 3));
  p.box(20, 21, 25, 110, shade(Ramp::Steel, 1));
  p.box(64, 21, 69, 110, shade(Ramp::Steel, 1));
  p.vline(21, 21, 110, shade(Ramp::Steel, 5));
  p.vline(65, 21, 110, shade(Ramp::Steel, 5));
  p.box(26, 21, 63, 104, shade(Ramp::Teal, 1));
  for (int y = 24; y <= 100; y += 5) p.hline(27, 62, y, shade(Ramp::Teal, 2));
  p.disc(45, 107, 22, 5, shade(Ramp::Teal, 4));
  p.disc(45, 107, 16, 3, shade(Ramp::Cyan, 2));
  p.box(20, 111, 69, 117, shade(Ramp::Steel, 1));
  nameNarrowCentred(p, 45, 24, "TELEPORT");
  // The hatch in the floor (LUIK), shut.
  p.poly({{74, 93}, {113, 93}, {117, 106}, {70, 106}}, shade(Ramp::Steel, 2));
  p.polyline({{74, 93}, {113, 93}, {117, 106}, {70, 106}, {74, 93}}, shade(Ramp::Steel, 0));
  p.hline(88, 100, 99, shade(Ramp::Steel, 5));
  // Clear of Osna's body on the pad and of the scientist; the open hatch covers it whole.
  nameNarrowCentred(p, 96, 95, "LUIK");
  // The passage (GANG) to the computer room.
  p.box(124, 38, 210, 92, shade(Ramp::Steel, 1));
  p.box(128, 42, 206, 90, shade(Ramp::Night, 2));
  p.poly({{128, 90}, {206, 90}, {186, 70}, {148, 70}}, shade(Ramp::Steel, 2));
  p.box(148, 46, 186, 70, shade(Ramp::Steel, 4));
  p.box(160, 50, 174, 66, shade(Ramp::Teal, 3));
  nameCentred(p, 175, 72, "GANG");
  // The console (TELEPORTBEDIENING).
  p.poly({{204, 79}, {272, 79}, {268, 90}, {208, 90}}, shade(Ramp::Steel, 5));
  p.bevel(208, 90, 268, 111, shade(Ramp::Steel, 2), shade(Ramp::Steel, 4), shade(Ramp::Steel, 0));
  for (int i = 0; i < 6; ++i) {
    int c = shade(i % 3 == 0 ? Ramp::Red : i % 3 == 1 ? Ramp::Green : Ramp::Gold, 4);
    p.box(214 + i * 9, 82, 218 + i * 9, 85, c);
  }
  p.box(220, 94, 256, 104, shade(Ramp::Night, 0));
  p.hline(222, 254, 99, shade(Ramp::Green, 4));
  nameNarrowCentred(p, 238, 81, "TELEPORT", "TELEPORTBEDIENING");
  nameNarrowCentred(p, 238, 93, "BEDIENING", "TELEPORTBEDIENING");
}

// Osna: an old man of Ativorp in a violet robe, lying at his place (157..196, 90..103), his
// head at the right, raised on his elbow while he is alive.
void drawOsna(Painter& p, int x, int y, bool alive, bool mouthOpen) {
  int robe = shade(Ramp::Purple, 3), robeDark = shade(Ramp::Purple, 1);
  int skin = shade(Ramp::Green, 4), skinDark = shade(Ramp::Green, 2);
  int hair = shade(Ramp::Cream, 3);
  if (alive) {
    // 40x14: the legs to the left on the floor, the body rising to the head at the top right.
    p.poly({{x + 1, y + 9}, {x + 24, y + 8}, {x + 30, y + 4}, {x + 34, y + 7}, {x + 28, y + 13}, {x + 1, y + 13}}, robe);
    p.hline(x + 1, x + 27, y + 13, robeDark);
    p.line(x + 4, y + 10, x + 20, y + 10, robeDark);
    p.box(x, y + 10, x + 2, y + 13, shade(Ramp::Wood, 1));  // the feet
    p.disc(x + 34, y + 3, 3, 3, skin);                      // the head
    p.hline(x + 31, x + 37, y, hair);
    p.pixel(x + 36, y + 2, shade(Ramp::Black, 0));
    if (mouthOpen) {
      p.box(x + 35, y + 4, x + 36, y + 5, shade(Ramp::Red, 0));
    } else {
      p.hline(x + 35, x + 36, y + 5, skinDark);
    }
    p.line(x + 29, y + 6, x + 26, y + 12, skin);  // the arm he leans on
  } else {
    // 41x9: flat on his back.
    p.poly({{x + 1, y + 3}, {x + 33, y + 2}, {x + 33, y + 8}, {x + 1, y + 8}}, robe);
    p.hline(x + 1, x + 33, y + 8, robeDark);
    p.box(x, y + 4, x + 2, y + 7, shade(Ramp::Wood, 1));
    p.disc(x + 37, y + 5, 3, 3, skin);
    p.hline(x + 35, x + 40, y + 2, hair);
    p.pixel(x + 37, y + 4, skinDark);
    p.line(x + 20, y + 4, x + 30, y + 4, robeDark);
  }
}

// --- The teleport control panel, with the cover on (c_gwp06) or off (c_gwp07).

constexpr Pt kPanelScrews[4] = {{8, 7}, {8, 118}, {311, 7}, {311, 118}};

void screwHead(Painter& p, int cx, int cy) {
  p.disc(cx, cy, 4, 3, shade(Ramp::Grey, 6));
  p.line(cx - 3, cy, cx + 3, cy, shade(Ramp::Grey, 2));
  p.pixel(cx - 2, cy - 2, shade(Ramp::Grey, 8));
}

// The hole a screw leaves: dark, and nothing else (a light rim pixel a row below it read as a
// speck left on the panel).
void screwHole(Painter& p, int cx, int cy) { p.disc(cx, cy, 2, 1, shade(Ramp::Black, 0)); }

void drawControlPanel(Painter& p, bool open) {
  p.bevel(0, 0, 319, 124, shade(Ramp::Steel, 4), shade(Ramp::Steel, 6), shade(Ramp::Steel, 1));
  p.frame(2, 2, 317, 122, shade(Ramp::Steel, 2));
  for (const Pt& s : kPanelScrews) {
    if (open)
      screwHole(p, s.x, s.y);
    else
      screwHead(p, s.x, s.y);
  }
  // The screen (SCHERM) with the two grids the target is set on.
  p.inset(16, 18, 162, 104, shade(Ramp::Black, 0), shade(Ramp::Steel, 6), shade(Ramp::Steel, 1));
  p.box(18, 20, 160, 102, shade(Ramp::Green, 0));
  int line = shade(Ramp::Green, 2), bright = shade(Ramp::Green, 4);
  p.box(28, 26, 104, 102, shade(Ramp::Night, 0));
  for (int x = 28; x <= 104; x += 8) p.vline(x, 26, 102, line);
  for (int y = 26; y <= 102; y += 8) p.hline(28, 104, y, line);
  p.frame(28, 26, 104, 102, bright);
  p.box(124, 23, 128, 99, shade(Ramp::Night, 0));
  for (int y = 23; y <= 99; y += 8) p.hline(124, 128, y, line);
  p.frame(124, 23, 128, 99, bright);
  p.small(108, 28, "X", bright, 0);
  p.small(108, 90, "Y", bright, 0);
  p.small(134, 28, "Z", bright, 0);
  // The buttons (KNOP), a column of colours.
  static constexpr Ramp kColours[] = {Ramp::Red, Ramp::Gold, Ramp::Green, Ramp::Cyan, Ramp::Purple, Ramp::Orange};
  for (int i = 0; i < 6; ++i) {
    int y = 18 + i * 12;
    p.bevel(196, y, 212, y + 9, shade(kColours[i], 3), shade(kColours[i], 5), shade(kColours[i], 1));
  }

  // The recess where the relay goes: covered, or open with its wires.
  if (!open) {
    p.bevel(220, 45, 255, 67, shade(Ramp::Steel, 3), shade(Ramp::Steel, 5), shade(Ramp::Steel, 1));
    p.narrowCentred(238, 51, "RELAIS", shade(Ramp::Steel, 1), 0);
  } else {
    p.box(220, 45, 255, 67, shade(Ramp::Night, 1));
    p.box(226, 51, 249, 61, shade(Ramp::Black, 0));
    p.frame(226, 51, 249, 61, shade(Ramp::Gold, 1));
    for (int x = 229; x <= 246; x += 4) p.pixel(x, 56, shade(Ramp::Gold, 3));
    p.line(255, 58, 280, 90, shade(Ramp::Red, 3));
    p.line(255, 60, 284, 92, shade(Ramp::Blue, 4));
    p.line(220, 62, 200, 110, shade(Ramp::Gold, 2));
  }
  // The screen, the buttons and the recess are narrower than their names (the grids fill the
  // screen): only the panel around them is named, under the screen and clear of the screws.
  nameNarrowCentred(p, 217, 108, "BEDIENINGSPANEEL");
}

// --- The computer room, from afar: a walkway with a railing in front of it. Its names keep
// below the rows 34 to 49 of the hero's lines, said offscreen, and off the walkway.

void drawComputerRoom(Painter& p) {
  shipWall(p, 0, 0, 319, 99);
  p.bands(0, 100, 319, 124, Ramp::Steel, 1, 3);
  p.hline(0, 319, 100, shade(Ramp::Steel, 0));
  // COMPUTERS: a bank of machines with reels and lights.
  for (int i = 0; i < 4; ++i) {
    int x = 2 + i * 26;
    p.bevel(x, 62, x + 24, 106, shade(Ramp::Grey, 4), shade(Ramp::Grey, 6), shade(Ramp::Grey, 1));
    p.roundDisc(x + 7, 72, 4, shade(Ramp::Grey, 2));
    p.roundDisc(x + 17, 72, 4, shade(Ramp::Grey, 2));
    for (int k = 0; k < 4; ++k) p.pixel(x + 5 + 4 * k, 86 + (i + k) % 3, shade(k % 2 ? Ramp::Red : Ramp::Green, 5));
    p.box(x + 4, 94, x + 20, 100, shade(Ramp::Night, 1));
  }
  nameCentred(p, 53, 78, "COMPUTERS");
  // The passage back to the teleport (GANG NAAR TELEPORT).
  p.box(155, 50, 212, 81, shade(Ramp::Steel, 1));
  p.box(159, 53, 208, 81, shade(Ramp::Night, 2));
  p.box(176, 56, 192, 72, shade(Ramp::Teal, 3));
  // Above the rows the small figure walks on (64 to 85): room for one word of its name.
  nameCentred(p, 184, 51, "GANG", "GANG NAAR TELEPORT");
  // The walkway and its railing.
  p.box(118, 80, 212, 87, shade(Ramp::Steel, 1));
  p.hline(118, 212, 80, shade(Ramp::Steel, 5));
  p.box(122, 77, 202, 78, shade(Ramp::Gold, 2));
  for (int x = 122; x <= 202; x += 8) p.vline(x, 77, 85, shade(Ramp::Gold, 1));
  p.hline(122, 202, 85, shade(Ramp::Gold, 1));
  // GLAZEN: glasses of a sour drink on a table.
  p.box(205, 93, 251, 96, shade(Ramp::Wood, 3));
  p.vline(208, 96, 106, shade(Ramp::Wood, 1));
  p.vline(248, 96, 106, shade(Ramp::Wood, 1));
  for (int i = 0; i < 4; ++i) {
    int x = 210 + i * 10;
    p.box(x, 84, x + 5, 92, shade(Ramp::Cyan, 1));
    p.box(x + 1, 88, x + 4, 92, shade(Ramp::Green, 5));
    p.vline(x, 84, 92, shade(Ramp::Cyan, 3));
  }
  nameNarrowCentred(p, 228, 83, "GLAZEN");
  // ZEN, the flight computer, with its screen and panel.
  p.bevel(275, 38, 319, 96, shade(Ramp::Steel, 2), shade(Ramp::Steel, 5), shade(Ramp::Steel, 0));
  p.box(280, 44, 314, 66, shade(Ramp::Night, 0));
  p.narrowCentred(297, 51, "ZEN", shade(Ramp::Red, 2), 0);
  for (int k = 0; k < 6; ++k) p.box(280 + k * 6, 72, 283 + k * 6, 75, shade(Ramp::Grey, 5));
  nameCentred(p, 297, 78, "ZEN");
}

}  // namespace

void paintShip(Studio& s) {
  Painter& p = s.p;
  s.picture("c_gwp01.dat", hull(), [](Painter& pp, const Rect&) { drawTeleportRoom(pp); });
  // The hatch standing open: the lid up, the dark hole, and the pad beside it as it is.
  s.over("ship.hatchOpen", [&] { s.show("c_gwp01.dat"); }, [](Painter& pp, const Rect&) {
    pp.poly({{74, 93}, {113, 93}, {117, 106}, {70, 106}}, shade(Ramp::Black, 0));
    pp.poly({{76, 95}, {111, 95}, {113, 104}, {74, 104}}, shade(Ramp::Night, 1));
    pp.line(80, 100, 106, 100, shade(Ramp::Steel, 1));  // a ladder's top rung
    pp.poly({{74, 93}, {113, 93}, {110, 72}, {77, 72}}, shade(Ramp::Steel, 2));
    pp.polyline({{74, 93}, {113, 93}, {110, 72}, {77, 72}, {74, 93}}, shade(Ramp::Steel, 0));
    pp.hline(88, 98, 82, shade(Ramp::Steel, 5));
  });
  // The panel's face over the screw's head, and the hole. Its last row stays clear: at the
  // bottom screws it is the panel's frame, which the head does not reach.
  s.spriteAtPut("ship.screwHole", [](Painter& pp, const Rect& r) {
    pp.box(r.x1, r.y1, r.x2, r.y2 - 1, shade(Ramp::Steel, 4));
    screwHole(pp, r.x1 + 5, r.y1 + 4);
  });
  s.picture("c_gwp06.dat", shade(Ramp::Steel, 4), [](Painter& pp, const Rect&) { drawControlPanel(pp, false); });
  s.picture("c_gwp07.dat", shade(Ramp::Steel, 4), [](Painter& pp, const Rect&) { drawControlPanel(pp, true); });
  s.over("ship.relay", [&] { s.show("c_gwp07.dat"); }, [](Painter& pp, const Rect& r) {
    pp.bevel(r.x1, r.y1, r.x2 - 1, r.y2, shade(Ramp::Teal, 3), shade(Ramp::Teal, 6), shade(Ramp::Teal, 1));
    pp.box(r.x1 + 4, r.y1 + 3, r.x1 + 12, r.y1 + 7, shade(Ramp::Teal, 1));
  });
  s.over("ship.cable", [&] {
           s.show("c_gwp07.dat");
           s.place("ship.relay");
         },
         [](Painter& pp, const Rect& r) {
           int c = shade(Ramp::Wood, 2);
           pp.line(r.x1 + 2, r.y1 + 2, r.x1 + 4, r.y1 + 9, c);
           pp.line(r.x1 + 4, r.y1 + 9, r.x1 + 8, r.y2, c);
           pp.line(r.x1 + 3, r.y1 + 2, r.x1 + 5, r.y1 + 9, c);
           pp.box(r.x1 + 1, r.y1 + 1, r.x1 + 3, r.y1 + 2, shade(Ramp::Gold, 3));
         });
  s.picture("c_gwp02.dat", hull(), [](Painter& pp, const Rect&) { drawComputerRoom(pp); });

  // Osna on "q9_32.dat".
  s.spriteAtPut("osna.alive", [](Painter& pp, const Rect& r) {
    drawOsna(pp, r.x1, r.y1, true, false);
    pp.outline(r.x1, r.y1, r.x2, r.y2, black());
  });
  s.spriteAtPut("osna.dead", [](Painter& pp, const Rect& r) {
    drawOsna(pp, r.x1, r.y1, false, false);
    pp.outline(r.x1, r.y1, r.x2, r.y2, black());
  });
  s.over("osna.mouth",
         [&] {
           s.show("c_gwp01.dat");
           s.place("osna.alive");
         },
         [](Painter& pp, const Rect&) { pp.box(192, 94, 193, 95, shade(Ramp::Red, 0)); });
  s.spriteAtPut("osna.amulet", [](Painter& pp, const Rect& r) {
    // His hand holding up the amulet on its chain.
    pp.line(r.x1 + 2, r.y2, r.x1 + 6, r.y1 + 6, shade(Ramp::Green, 4));
    pp.line(r.x1 + 6, r.y1 + 6, r.x1 + 8, r.y1 + 1, shade(Ramp::Gold, 1));
    pp.disc(r.x1 + 9, r.y1 + 5, 3, 3, shade(Ramp::Gold, 3));
    pp.disc(r.x1 + 9, r.y1 + 5, 1, 1, shade(Ramp::Purple, 4));
    pp.outline(r.x1, r.y1, r.x2, r.y2, black());
  });
  s.spriteAtPut("osna.dragged", [](Painter& pp, const Rect& r) {
    // Pulled by the shoulders: the body at a slant, the head up at the left.
    int robe = shade(Ramp::Purple, 3);
    pp.poly({{r.x1 + 6, r.y1 + 5}, {r.x1 + 12, r.y1 + 4}, {r.x2 - 1, r.y2 - 4}, {r.x2 - 4, r.y2}}, robe);
    pp.disc(r.x1 + 4, r.y1 + 4, 3, 3, shade(Ramp::Green, 4));
    pp.hline(r.x1 + 2, r.x1 + 6, r.y1 + 1, shade(Ramp::Cream, 3));
    pp.box(r.x2 - 3, r.y2 - 3, r.x2, r.y2, shade(Ramp::Wood, 1));
    pp.outline(r.x1, r.y1, r.x2, r.y2, black());
  });
  Image dead = s.piece("osna.dead");
  for (int k = 0; k < 6; ++k)
    s.spriteAtPut("osna.teleport" + std::to_string(k), [&dead, k](Painter& pp, const Rect& r) {
      pp.putTransparent(dead, r.x1 + 1, r.y1 + 1);
      // Fading away, frame by frame, into sparks.
      for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) {
          unsigned h = unsigned(x * 2654435761u) ^ unsigned(y * 40503u) ^ unsigned(k * 977u);
          h ^= h >> 11;
          if (pp.get(x, y) != 0 && int(h % 6) <= k) pp.pixel(x, y, (h % 4 == 0) ? shade(Ramp::Cyan, 3) : 0);
        }
    });
  // The scientist climbing down into the open hatch.
  Pose front = standingPose();
  front.view = View::Front;
  Image climber = s.scratch(12, 42, [&](Painter& q) {
    drawFigure(q, Who::Scientist, front, Place{1, 0});
    q.outline(0, 0, 11, 41, black());
  });
  for (int k = 0; k < 7; ++k)
    s.over("ship.hatch" + std::to_string(k),
           [&] {
             s.show("c_gwp01.dat");
             s.place("ship.hatchOpen");
           },
           [&climber, k](Painter& pp, const Rect&) {
             // Sinking: each frame a little lower, the hole's front edge before him.
             int sink = 6 + k * 6;
             pp.putTransparent(climber, 100, 65 + sink - 2);
             pp.poly({{74, 104}, {113, 104}, {117, 106}, {70, 106}}, shade(Ramp::Steel, 2));
             pp.hline(70, 117, 106, shade(Ramp::Steel, 0));
           });
  (void)p;
}

}  // namespace q9::data
