// The start program: the intro's sheet (the object that comes nearer, the ships, the ground,
// the escape's second animation) and its whole screens: the maker's logo, the title, the
// story pictures, the chapter and end pictures and the closing picture.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/figures.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A rock that comes out of the distance, sitting on the ground, centred on the point (40,23)
// it shrinks towards.
void rock(Painter& p, int ox, int oy) {
  p.poly({{ox + 12, oy + 66}, {ox + 6, oy + 44}, {ox + 14, oy + 22}, {ox + 30, oy + 8}, {ox + 52, oy + 6},
          {ox + 68, oy + 20}, {ox + 74, oy + 44}, {ox + 68, oy + 66}},
         shade(Ramp::Stone, 3));
  p.poly({{ox + 40, oy + 8}, {ox + 52, oy + 6}, {ox + 68, oy + 20}, {ox + 74, oy + 44}, {ox + 68, oy + 66},
          {ox + 48, oy + 66}, {ox + 56, oy + 40}},
         shade(Ramp::Stone, 2));
  p.poly({{ox + 14, oy + 22}, {ox + 30, oy + 8}, {ox + 40, oy + 8}, {ox + 30, oy + 26}}, shade(Ramp::Stone, 5));
  p.line(ox + 30, oy + 26, ox + 36, oy + 50, shade(Ramp::Stone, 1));
  p.line(ox + 56, oy + 40, ox + 60, oy + 58, shade(Ramp::Stone, 1));
  p.hline(ox + 12, ox + 68, oy + 66, shade(Ramp::Stone, 1));
  p.hline(ox + 10, ox + 70, oy + 67, shade(Ramp::Stone, 0));
}

// A federal ship, side view, facing right: grey hull, blue stripes, a red light.
void federalShip(Painter& p, int x, int y, bool alt) {
  p.poly({{x + 2, y + 14}, {x + 20, y + 8}, {x + 60, y + 9}, {x + 72, y + 16}, {x + 60, y + 23}, {x + 20, y + 24}},
         shade(Ramp::Grey, alt ? 5 : 4));
  p.poly({{x + 8, y + 8}, {x + 24, y + 1}, {x + 34, y + 1}, {x + 30, y + 9}}, shade(Ramp::Grey, 3));
  p.poly({{x + 8, y + 24}, {x + 24, y + 31}, {x + 34, y + 31}, {x + 30, y + 23}}, shade(Ramp::Grey, 3));
  p.hline(x + 14, x + 62, y + 16, shade(Ramp::Blue, 4));
  p.poly({{x + 52, y + 11}, {x + 62, y + 12}, {x + 66, y + 15}, {x + 54, y + 15}}, shade(Ramp::Cyan, 2));
  p.box(x, y + 12, x + 3, y + 18, shade(Ramp::Orange, 4));
  p.pixel(x + 40, y + 21, shade(Ramp::Red, 5));
  p.outline(x - 1, y - 1, x + 73, y + 31, black());
}

// The Q-9 seen from above: a long hull, two wings, the engines at the back.
void q9FromAbove(Painter& p, int x, int y) {
  int hullC = shade(Ramp::Teal, 3), dark = shade(Ramp::Teal, 1), light = shade(Ramp::Teal, 5);
  p.poly({{x + 40, y + 66}, {x + 30, y + 50}, {x + 30, y + 10}, {x + 40, y + 1}, {x + 50, y + 10}, {x + 50, y + 50}}, hullC);
  p.poly({{x + 30, y + 30}, {x + 2, y + 46}, {x + 4, y + 54}, {x + 30, y + 46}}, dark);
  p.poly({{x + 50, y + 30}, {x + 78, y + 46}, {x + 76, y + 54}, {x + 50, y + 46}}, dark);
  p.vline(x + 40, y + 4, y + 58, light);
  p.disc(x + 40, y + 16, 4, 6, shade(Ramp::Cyan, 2));
  p.box(x + 33, y + 56, x + 37, y + 62, shade(Ramp::Orange, 4));
  p.box(x + 43, y + 56, x + 47, y + 62, shade(Ramp::Orange, 4));
  p.outline(x, y, x + 79, y + 67, black());
}

// The Q-9 going away, seen from behind: the engines glowing.
void q9FromBehind(Painter& p, int x, int y) {
  int hullC = shade(Ramp::Teal, 3), dark = shade(Ramp::Teal, 1);
  p.poly({{x + 8, y + 40}, {x + 30, y + 30}, {x + 50, y + 30}, {x + 72, y + 40}, {x + 50, y + 48}, {x + 30, y + 48}}, dark);
  p.disc(x + 40, y + 38, 14, 12, hullC);
  p.disc(x + 40, y + 36, 6, 5, shade(Ramp::Cyan, 2));
  p.disc(x + 32, y + 46, 3, 3, shade(Ramp::Orange, 5));
  p.disc(x + 48, y + 46, 3, 3, shade(Ramp::Orange, 5));
  p.vline(x + 40, y + 20, y + 26, shade(Ramp::Teal, 5));
  p.outline(x, y, x + 79, y + 67, black());
}

// Ground of a rocky planet, 80x60, the same at its left and right edges, frame k moved on.
void ground(Painter& p, int ox, int oy, int k) {
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) {
      // Furrows that run towards the viewer: closer together at the top (far).
      double depth = std::pow((y + 4) / 64.0, 0.6);
      double phase = depth * 9 - k / 3.0;
      double band = std::sin(phase * 2 * kPi);
      double bumps = std::sin((x / 80.0) * 2 * kPi * 3 + y * 0.2) + std::sin((x / 80.0) * 2 * kPi * 5 - y * 0.1 + k);
      int s = 2 + int(std::lround(band * 0.9 + bumps * 0.4 + depth * 1.6));
      p.pixel(ox + x, oy + y, shade(Ramp::Wood, std::clamp(s, 1, 5)));
    }
  p.hline(ox, ox + 79, oy, shade(Ramp::Wood, 5));
}

// --- The whole screens.

void starfield(Painter& p, int x1, int y1, int x2, int y2, int seed) {
  for (int i = 0; i < (x2 - x1) * (y2 - y1) / 90; ++i) {
    unsigned h = unsigned(i * 2654435761u + unsigned(seed) * 97u);
    h ^= h >> 13;
    int x = x1 + int(h % unsigned(x2 - x1 + 1)), y = y1 + int((h >> 9) % unsigned(y2 - y1 + 1));
    p.pixel(x, y, colour::kStarFirst + colour::kStarStep * int((h >> 20) % 14));
  }
}

void bigQ9(Painter& p, int x, int y, int scale, int face, int edge) {
  // The letters Q, -, 9 drawn as thick shapes.
  int s = scale;
  auto ring = [&](int cx, int cy) {
    p.disc(cx, cy, 7 * s, 9 * s, edge);
    p.disc(cx, cy, 6 * s, 8 * s, face);
    p.disc(cx, cy, 3 * s, 5 * s, edge);
    p.disc(cx, cy, 2 * s, 4 * s, shade(Ramp::Black, 0));
  };
  ring(x + 7 * s, y + 9 * s);
  p.thickLine(x + 9 * s, y + 13 * s, x + 14 * s, y + 19 * s, 3 * s, face);
  p.box(x + 17 * s, y + 8 * s, x + 23 * s, y + 10 * s, face);
  p.frame(x + 17 * s, y + 8 * s, x + 23 * s, y + 10 * s, edge);
  ring(x + 33 * s, y + 7 * s);
  // The nine's tail: down the right side, then curling back to the left.
  p.thickLine(x + 39 * s, y + 7 * s, x + 39 * s, y + 15 * s, 2 * s, face);
  p.thickLine(x + 39 * s, y + 15 * s, x + 35 * s, y + 19 * s, 2 * s, face);
  p.thickLine(x + 35 * s, y + 19 * s, x + 28 * s, y + 18 * s, 2 * s, face);
}

void drawLogo(Painter& p) {
  // The maker's logo: a spark over the name. Colour 0 is not used: it stays black while the
  // other colours of the logo palette fade in.
  p.box(0, 0, 319, 199, shade(Ramp::Black, 0));
  starfield(p, 0, 0, 319, 199, 16);
  int cx = 160, cy = 70;
  for (int i = 0; i < 16; ++i) {
    double a = i * kPi / 8;
    int len = i % 2 ? 18 : 34;
    // Rays as long up and down as across on the 4:3 screen.
    p.thickLine(cx, cy, cx + int(len * std::cos(a)), cy + int(len * std::sin(a) / Painter::kPixelAspect), 2,
                shade(Ramp::Gold, i % 2 ? 2 : 3));
  }
  p.roundDisc(cx, cy, 9, shade(Ramp::Cream, 3));
  p.roundDisc(cx, cy, 5, shade(Ramp::Gold, 3));
  int w = Painter::textWidth("V O N K");
  p.textShadow(cx - w / 2, 118, "V O N K", shade(Ramp::Gold, 3), shade(Ramp::Red, 1));
  w = Painter::textWidth("S O F T W A R E");
  p.textShadow(cx - w / 2, 138, "S O F T W A R E", shade(Ramp::Cream, 2), shade(Ramp::Grey, 2));
  p.narrowCentred(cx, 170, "PRESENTEERT", shade(Ramp::Grey, 6), 0);
}

void drawTitle(Painter& p) {
  // 208x114 at (56,43); the colour 0 around the letters flashes with the screen.
  bigQ9(p, 24, 6, 4, shade(Ramp::Teal, 4), shade(Ramp::Teal, 1));
  int w = Painter::textWidth("EEN AVONTUUR IN DE RUIMTE");
  p.textShadow(104 - w / 2, 92, "EEN AVONTUUR IN DE RUIMTE", shade(Ramp::Cream, 2), shade(Ramp::Teal, 0));
}

void drawStory(Painter& p) {
  // The Q-9 in space over a planet: the second episode.
  p.box(0, 0, 319, 199, shade(Ramp::Black, 0));
  starfield(p, 0, 0, 319, 199, 17);
  // The planet's edge rises from below the screen, its lit side to the left.
  p.roundDisc(250, 230, 140, shade(Ramp::Purple, 2));
  p.roundDisc(240, 224, 126, shade(Ramp::Purple, 3));
  p.roundDisc(220, 214, 90, shade(Ramp::Purple, 4));
  federalShip(p, 30, 60, true);
  q9FromAbove(p, 130, 40);
  int w = Painter::textWidth("DE Q-9");
  p.textShadow(160 - w / 2, 150, "DE Q-9", shade(Ramp::Teal, 5), shade(Ramp::Black, 0));
  p.narrowCentred(160, 170, "DE NEGENDE QUASAR", shade(Ramp::Cream, 2), 0);
}

void drawPlanetPage(Painter& p) {
  // INSULA MORTIS, the prison planet, and the house of detention on it.
  p.box(0, 0, 319, 199, shade(Ramp::Black, 0));
  starfield(p, 0, 0, 319, 199, 21);
  // Round on the screen: every height is the width / 1.2 (the craters' places too).
  const int cy0 = 96;
  auto down = [&](int dy) { return cy0 + int(std::lround(dy / Painter::kPixelAspect)); };
  p.roundDisc(160, cy0, 70, shade(Ramp::Stone, 3));
  p.roundDisc(150, down(-10), 56, shade(Ramp::Stone, 4));
  for (int i = 0; i < 9; ++i) {
    int cx = 110 + (i * 37) % 100, cy = down(50 + (i * 53) % 90 - cy0), r = 4 + i % 5;
    p.roundRing(cx, cy, r, shade(Ramp::Stone, 2));
  }
  p.roundDisc(270, 40, 10, shade(Ramp::Grey, 6));  // the moon
  int w = Painter::textWidth("INSULA MORTIS");
  p.textShadow(160 - w / 2, 174, "INSULA MORTIS", shade(Ramp::Red, 4), shade(Ramp::Black, 0));
}

void drawChapter(Painter& p, const char* big, const char* first, const char* second) {
  p.bands(0, 0, 319, 199, Ramp::Night, 0, 3);
  starfield(p, 0, 0, 319, 199, 11);
  bigQ9(p, 116, 24, 2, shade(Ramp::Teal, 4), shade(Ramp::Teal, 1));
  int w = Painter::textWidth(big);
  p.textShadow(160 - w / 2, 90, big, shade(Ramp::Gold, 3), shade(Ramp::Black, 0));
  w = Painter::textWidth(first);
  p.textShadow(160 - w / 2, 120, first, shade(Ramp::Cream, 2), shade(Ramp::Black, 0));
  w = Painter::textWidth(second);
  p.textShadow(160 - w / 2, 138, second, shade(Ramp::Cream, 2), shade(Ramp::Black, 0));
  p.narrowCentred(160, 180, "DRUK OP EEN TOETS", shade(Ramp::Grey, 5), 0);
}

void drawCredits(Painter& p) {
  p.bands(0, 0, 319, 199, Ramp::Blue, 0, 2);
  bigQ9(p, 116, 10, 2, shade(Ramp::Gold, 3), shade(Ramp::Gold, 0));
  const char* lines[] = {"EEN AVONTUUR IN TWEE DELEN", "", "SPEL EN VERHAAL", "VONK SOFTWARE", "",
                         "OPNIEUW GEBOUWD VOOR", "DE COMPUTERS VAN NU", "", "BEDANKT VOOR HET SPELEN!"};
  int y = 64;
  for (const char* l : lines) {
    if (*l) {
      int w = Painter::textWidth(l);
      p.textShadow(160 - w / 2, y, l, shade(Ramp::Cream, 2), shade(Ramp::Black, 0));
    }
    y += 14;
  }
}

}  // namespace

void paintIntro(Studio& s) {
  // "q9_27.dat": everything on it without colour 15, which alone shows while it is drawn.
  s.sprite("intro.zoomSource", [](Painter& p, const Rect& r) { rock(p, r.x1, r.y1); });
  s.sprite("intro.shipRising", [](Painter& p, const Rect& r) { federalShip(p, r.x1, r.y1, false); });
  s.sprite("intro.shipCrossing", [](Painter& p, const Rect& r) { federalShip(p, r.x1, r.y1, true); });
  s.sprite("intro.leaving", [](Painter& p, const Rect& r) { q9FromBehind(p, r.x1, r.y1); });
  s.sprite("intro.flyPast", [](Painter& p, const Rect& r) { q9FromAbove(p, r.x1, r.y1); });
  for (int k = 0; k < 3; ++k)
    s.sprite("intro.ground" + std::to_string(k), [k](Painter& p, const Rect& r) { ground(p, r.x1, r.y1, k); });
  // The escape's second animation, in front of the building: the hero running off.
  for (int k = 0; k < 16; ++k)
    s.over("escape.b" + std::to_string(k), [&] { s.place("court.building"); },
           [k](Painter& p, const Rect& r) {
             int x = r.x1 + 3 + k * 36 / 15;
             bool step = k % 2;
             int skin = shade(Ramp::Skin, 3), suit = shade(Ramp::Orange, 2);
             p.pixel(x + 2, r.y1 + 1, skin);
             p.vline(x + 2, r.y1 + 2, r.y1 + 4, suit);
             p.pixel(x + (step ? 1 : 3), r.y1 + 5, suit);
             p.pixel(x + (step ? 3 : 1), r.y1 + 6, suit);
             p.pixel(x + (step ? 0 : 4), r.y1 + 3, suit);
             if (k > 0) p.pixel(x - 2, r.y1 + 6, shade(Ramp::Sand, 5));  // dust behind him
           });
  // The start program's screens.
  s.picture("q9_16.dat", shade(Ramp::Black, 0), [](Painter& p, const Rect&) { drawLogo(p); });
  s.picture("q9_3.dat", 0, [](Painter& p, const Rect&) { drawTitle(p); });
  s.picture("q9_17.dat", shade(Ramp::Black, 0), [](Painter& p, const Rect&) { drawStory(p); });
  s.picture("q9_21.dat", shade(Ramp::Black, 0), [](Painter& p, const Rect&) { drawPlanetPage(p); });
  s.picture("q9_11.dat", shade(Ramp::Night, 0), [](Painter& p, const Rect&) {
    drawChapter(p, "EINDE VAN DEEL 1", "DE JACHT OP DE VLUCHTELING", "GAAT VERDER IN DEEL 2");
  });
  s.picture("EINDE.DAT", shade(Ramp::Night, 0), [](Painter& p, const Rect&) {
    drawChapter(p, "EINDE", "DE Q-9 VLIEGT WEER", "OP WEG NAAR ATIVORP");
  });
  s.picture("q9_36.dat", shade(Ramp::Blue, 0), [](Painter& p, const Rect&) { drawCredits(p); });
}

}  // namespace q9::data
