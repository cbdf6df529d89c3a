// The main menu's picture and boxes, the court (floor, bench, the judge, the hero's close-up),
// the flight to the prison planet and the escape's first animation.
#include <cmath>
#include <string>

#include "data/art/common.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

int boxFace() { return shade(Ramp::Night, 2); }
int boxLight() { return shade(Ramp::Teal, 5); }
int boxDark() { return shade(Ramp::Black, 0); }
int menuInk() { return shade(Ramp::Cream, 2); }

void panelBox(Painter& p, int x1, int y1, int x2, int y2) {
  p.bevel(x1, y1, x2, y2, boxFace(), boxLight(), boxDark());
  p.frame(x1 + 2, y1 + 2, x2 - 2, y2 - 2, shade(Ramp::Teal, 2));
}

void option(Painter& p, int y, const char* word) {
  // A row of the options box: the tick's square at (116,y) and the word.
  p.box(115, y - 1, 125, y + 9, shade(Ramp::Black, 0));
  p.frame(115, y - 1, 125, y + 9, boxLight());
  p.label(130, y, word, menuInk(), 0);
}

// --- The menu picture.

void drawMenu(Painter& p) {
  p.bands(0, 0, 319, 199, Ramp::Night, 0, 2);
  for (int i = 0; i < 160; ++i) {
    unsigned h = unsigned(i) * 2654435761u;
    p.pixel(int(h % 320), int((h >> 10) % 200), colour::kStarFirst + colour::kStarStep * int((h >> 20) % 14));
  }
  // The rows a click chooses: 17 pixels each from y 40, the last one to 175.
  const char* rows[8] = {"1  NIEUW SPEL", "2  SPEL LADEN", "3  DE FILM",    "4  OPTIES",
                         "5  AFTITELING", "6  DE PLANEET", "7  HET SCHIP", "8  STOPPEN"};
  p.textShadow(160 - Painter::textWidth("Q - 9") / 2, 12, "Q - 9", shade(Ramp::Teal, 5), shade(Ramp::Black, 0));
  for (int i = 0; i < 8; ++i) {
    int y1 = 40 + 17 * i, y2 = y1 + 15;
    p.bevel(50, y1, 269, y2, shade(Ramp::Teal, i % 2 ? 1 : 2), shade(Ramp::Teal, 4), shade(Ramp::Black, 0));
    p.textShadow(64, y1 + 1, rows[i], menuInk(), shade(Ramp::Black, 0));
  }
  p.narrowCentred(160, 184, "KIES MET DE MUIS OF MET DE CIJFERS", shade(Ramp::Grey, 5), 0);
}

// The boxes drawn where the menu puts them; the pieces are cut from there.
void drawOptionsBox(Painter& p) {
  panelBox(p, 107, 74, 213, 124);
  option(p, 79, "MUZIEK");
  option(p, 89, "EFFECTEN");
  option(p, 99, "SPRAAK");
  p.hline(112, 208, 109, shade(Ramp::Teal, 2));
  p.labelCentred(160, 112, "TERUG", menuInk(), 0);
}

void drawQuitBox(Painter& p) {
  panelBox(p, 111, 89, 209, 109);
  // Narrow letters, so that the question mark stands clear of the J button.
  p.narrow(116, 94, "STOPPEN?", menuInk(), 0);
  p.bevel(175, 93, 185, 105, shade(Ramp::Green, 2), shade(Ramp::Green, 4), boxDark());
  p.label(177, 94, "J", menuInk(), 0);
  p.bevel(189, 93, 199, 105, shade(Ramp::Red, 2), shade(Ramp::Red, 4), boxDark());
  p.label(191, 94, "N", menuInk(), 0);
}

void drawLoadBox(Painter& p) {
  // Five name rows (the names at (112, 67 + 10i)), and the way back below them.
  panelBox(p, 99, 64, 220, 134);
  for (int i = 0; i < 5; ++i) {
    int y = 66 + 10 * i;
    p.box(104, y + 1, 215, y + 9, shade(Ramp::Night, i % 2 ? 0 : 1));
    p.small(208, y + 2, std::to_string(i + 1), shade(Ramp::Teal, 4), 0);
  }
  p.hline(104, 215, 118, shade(Ramp::Teal, 2));
  p.labelCentred(160, 122, "TERUG", menuInk(), 0);
}

void drawNewGameBox(Painter& p) {
  panelBox(p, 111, 66, 207, 133);
  p.bevel(115, 70, 157, 114, shade(Ramp::Teal, 2), shade(Ramp::Teal, 4), boxDark());
  p.bevel(162, 70, 203, 114, shade(Ramp::Teal, 2), shade(Ramp::Teal, 4), boxDark());
  p.labelCentred(136, 78, "DEEL", menuInk(), 0);
  p.textShadow(132, 92, "1", shade(Ramp::Gold, 3), boxDark());
  p.labelCentred(183, 78, "DEEL", menuInk(), 0);
  p.textShadow(179, 92, "2", shade(Ramp::Gold, 3), boxDark());
  p.labelCentred(159, 121, "TERUG", menuInk(), 0);
}

void drawEmptyNotice(Painter& p) {
  panelBox(p, 78, 89, 240, 109);
  p.labelCentred(159, 95, "DEZE PLAATS IS LEEG", menuInk(), 0);
}

// --- The court.

void floorTile(Painter& p, int x, int y) {
  // 32x32, marble squares that meet their neighbours.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      int c = (i + j) % 2 ? shade(Ramp::Tan, 4) : shade(Ramp::Tan, 2);
      p.box(x + 16 * i, y + 16 * j, x + 16 * i + 15, y + 16 * j + 15, c);
      p.line(x + 16 * i + 2, y + 16 * j + 11, x + 16 * i + 9, y + 16 * j + 4, shade(Ramp::Tan, (i + j) % 2 ? 3 : 1));
    }
}

void benchPiece(Painter& p, int x, int y) {
  // 16x40 of the bench's panelled front.
  p.box(x, y, x + 15, y + 39, shade(Ramp::Wood, 2));
  p.hline(x, x + 15, y, shade(Ramp::Wood, 5));
  p.hline(x, x + 15, y + 1, shade(Ramp::Wood, 4));
  p.bevel(x + 2, y + 6, x + 13, y + 35, shade(Ramp::Wood, 3), shade(Ramp::Wood, 4), shade(Ramp::Wood, 1));
  p.vline(x + 15, y + 2, y + 39, shade(Ramp::Wood, 1));
}

// The judge, 124x112, seen from the front behind his bench; his mouth is the box
// (28,61)-(92,85) of the picture and his eyes (37,35)-(88,45).
void judgeFace(Painter& p, int x, int y) {
  int robe = shade(Ramp::Red, 1), skin = shade(Ramp::Skin, 3), skinDark = shade(Ramp::Skin, 2);
  p.poly({{x + 4, y + 111}, {x + 14, y + 84}, {x + 110, y + 84}, {x + 120, y + 111}}, robe);
  p.poly({{x + 50, y + 84}, {x + 74, y + 84}, {x + 66, y + 111}, {x + 58, y + 111}}, shade(Ramp::Cream, 3));
  // The wig: grey curls around the head.
  for (int i = 0; i < 10; ++i) {
    p.disc(x + 18 + (i % 5) * 2, y + 20 + i * 7, 7, 5, shade(Ramp::Grey, 6 + i % 2));
    p.disc(x + 106 - (i % 5) * 2, y + 20 + i * 7, 7, 5, shade(Ramp::Grey, 6 + i % 2));
  }
  p.disc(x + 62, y + 18, 38, 16, shade(Ramp::Grey, 7));
  p.disc(x + 62, y + 50, 36, 44, skin);
  p.disc(x + 62, y + 20, 34, 12, shade(Ramp::Grey, 8));
  p.hline(x + 32, x + 92, y + 33, skinDark);
  // The nose.
  p.poly({{x + 60, y + 46}, {x + 64, y + 46}, {x + 68, y + 58}, {x + 56, y + 58}}, skinDark);
}

void judgeEyes(Painter& p, int x, int y, int k) {
  // 52x11: open, half shut, shut.
  int skin = shade(Ramp::Skin, 3);
  p.box(x, y, x + 51, y + 10, skin);
  for (int e = 0; e < 2; ++e) {
    int ex = x + 6 + e * 28;
    if (k == 0) {
      p.disc(ex + 8, y + 5, 7, 4, shade(Ramp::Cream, 3));
      p.disc(ex + 8, y + 5, 3, 3, shade(Ramp::Wood, 1));
      p.pixel(ex + 8, y + 5, shade(Ramp::Black, 0));
    } else if (k == 1) {
      p.disc(ex + 8, y + 7, 7, 2, shade(Ramp::Cream, 3));
      p.disc(ex + 8, y + 7, 3, 2, shade(Ramp::Wood, 1));
      p.hline(ex, ex + 16, y + 5, shade(Ramp::Skin, 1));
    } else {
      p.hline(ex, ex + 16, y + 6, shade(Ramp::Skin, 1));
    }
    p.hline(ex - 1, ex + 17, y, shade(Ramp::Grey, 4));  // the brow
  }
}

void judgeMouth(Painter& p, int x, int y, int k) {
  // 65x25: the chin and the mouth, closed, half open, wide open.
  int skin = shade(Ramp::Skin, 3), skinDark = shade(Ramp::Skin, 2);
  p.box(x, y, x + 64, y + 24, skin);
  p.disc(x + 32, y + 22, 24, 4, skinDark);
  p.disc(x + 32, y + 22, 22, 2, skin);
  int open = k == 0 ? 0 : k == 1 ? 4 : 9;
  p.disc(x + 32, y + 9, 14, 1 + open, shade(Ramp::Red, 2));
  if (open) {
    p.disc(x + 32, y + 9, 12, open - 1, shade(Ramp::Black, 0));
    p.hline(x + 24, x + 40, y + 9 - open + 1, shade(Ramp::Cream, 3));
  } else {
    p.hline(x + 19, x + 45, y + 9, shade(Ramp::Red, 0));
  }
}

// The hero in the dock, 171x99: his mouth box (54,62)-(109,84) (the same on rows 62 and 63, so
// the first mouth frame may land a row lower) and his eyes (62,38)-(100,43).
void heroCloseUp(Painter& p, int x, int y) {
  int skin = shade(Ramp::Skin, 3), skinDark = shade(Ramp::Skin, 2), suit = shade(Ramp::Orange, 2);
  p.poly({{x + 2, y + 98}, {x + 20, y + 80}, {x + 150, y + 80}, {x + 168, y + 98}}, suit);
  p.poly({{x + 70, y + 80}, {x + 92, y + 80}, {x + 86, y + 98}, {x + 76, y + 98}}, shade(Ramp::Orange, 1));
  p.box(x + 66, y + 76, x + 96, y + 84, skinDark);  // the neck
  p.disc(x + 81, y + 46, 32, 38, skin);
  p.disc(x + 81, y + 14, 33, 16, shade(Ramp::Wood, 1));  // the hair
  p.box(x + 49, y + 2, x + 113, y + 22, shade(Ramp::Wood, 1));
  p.disc(x + 48, y + 46, 4, 8, skinDark);  // the ears
  p.disc(x + 114, y + 46, 4, 8, skinDark);
  p.poly({{x + 79, y + 44}, {x + 83, y + 44}, {x + 86, y + 56}, {x + 76, y + 56}}, skinDark);
}

void heroEyes(Painter& p, int x, int y, int k) {
  // 39x6.
  int skin = shade(Ramp::Skin, 3);
  p.box(x, y, x + 38, y + 5, skin);
  for (int e = 0; e < 2; ++e) {
    int ex = x + 3 + e * 22;
    if (k == 0) {
      p.box(ex, y + 1, ex + 10, y + 4, shade(Ramp::Cream, 3));
      p.box(ex + 4, y + 1, ex + 6, y + 4, shade(Ramp::Blue, 2));
    } else if (k == 1) {
      p.box(ex, y + 3, ex + 10, y + 4, shade(Ramp::Cream, 3));
      p.box(ex + 4, y + 3, ex + 6, y + 4, shade(Ramp::Blue, 2));
      p.hline(ex, ex + 10, y + 2, shade(Ramp::Skin, 1));
    } else {
      p.hline(ex, ex + 10, y + 3, shade(Ramp::Skin, 1));
    }
    p.hline(ex - 1, ex + 11, y, shade(Ramp::Wood, 1));
  }
}

void heroMouth(Painter& p, int x, int y, int k) {
  // 56x23: closed, slightly open, open, wide open (out of breath).
  int skin = shade(Ramp::Skin, 3);
  p.box(x, y, x + 55, y + 22, skin);
  int open = k == 0 ? 0 : k == 1 ? 2 : k == 2 ? 5 : 8;
  if (open) {
    p.disc(x + 28, y + 10, 10, open, shade(Ramp::Red, 1));
    p.disc(x + 28, y + 10, 8, std::max(1, open - 2), shade(Ramp::Black, 0));
  } else {
    p.hline(x + 19, x + 37, y + 10, shade(Ramp::Red, 1));
  }
  p.hline(x + 22, x + 34, y + 20, shade(Ramp::Skin, 2));
}

// --- The planet, the ship of the flight, the building, the moon.

void planet(Painter& p, int x, int y) {
  p.disc(x + 54, y + 45, 53, 44, shade(Ramp::Stone, 3));
  p.disc(x + 46, y + 38, 42, 34, shade(Ramp::Stone, 4));
  for (int i = 0; i < 8; ++i) {
    int cx = x + 20 + (i * 29) % 70, cy = y + 16 + (i * 41) % 58, r = 3 + i % 4;
    p.ellipse(cx, cy, r, r - 1, shade(Ramp::Stone, 2));
  }
  p.disc(x + 70, y + 62, 9, 6, shade(Ramp::Red, 1));
}

void transportShip(Painter& p, int x, int y) {
  // 71x59, side view, facing right: the federal transport that takes the hero away.
  p.poly({{x + 2, y + 30}, {x + 16, y + 20}, {x + 56, y + 20}, {x + 70, y + 30}, {x + 56, y + 40}, {x + 16, y + 40}},
         shade(Ramp::Grey, 5));
  p.poly({{x + 12, y + 20}, {x + 26, y + 4}, {x + 38, y + 4}, {x + 34, y + 20}}, shade(Ramp::Grey, 3));
  p.poly({{x + 12, y + 40}, {x + 26, y + 56}, {x + 38, y + 56}, {x + 34, y + 40}}, shade(Ramp::Grey, 3));
  p.hline(x + 10, x + 62, y + 30, shade(Ramp::Blue, 4));
  p.poly({{x + 50, y + 24}, {x + 62, y + 26}, {x + 66, y + 30}, {x + 52, y + 30}}, shade(Ramp::Cyan, 2));
  p.box(x, y + 26, x + 3, y + 34, shade(Ramp::Orange, 4));
  p.outline(x, y, x + 70, y + 58, shade(Ramp::Black, 0));
}

void building(Painter& p, int x, int y) {
  // 113x61: the house of detention, its gate at (36..51, 27..36) and solid ground in front.
  int wall = shade(Ramp::Grey, 4), dark = shade(Ramp::Grey, 2);
  p.box(x + 10, y + 14, x + 102, y + 60, wall);
  p.box(x + 2, y + 4, x + 18, y + 60, shade(Ramp::Grey, 3));
  p.box(x + 94, y + 4, x + 110, y + 60, shade(Ramp::Grey, 3));
  for (int i = 0; i < 4; ++i) {
    p.box(x + 2 + i * 5, y + 1, x + 4 + i * 5, y + 4, shade(Ramp::Grey, 3));
    p.box(x + 94 + i * 5, y + 1, x + 96 + i * 5, y + 4, shade(Ramp::Grey, 3));
  }
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 8; ++i) p.box(x + 24 + i * 9, y + 18 + row * 10, x + 26 + i * 9, y + 22 + row * 10, dark);
  // The gate and the yard before it, where the two animations play.
  p.box(x + 30, y + 24, x + 90, y + 60, shade(Ramp::Stone, 3));
  p.box(x + 36, y + 26, x + 51, y + 37, shade(Ramp::Steel, 2));
  for (int gx = x + 38; gx <= x + 50; gx += 3) p.vline(gx, y + 26, y + 37, shade(Ramp::Steel, 0));
  p.box(x + 30, y + 38, x + 90, y + 60, shade(Ramp::Sand, 2));
  p.hline(x + 30, x + 90, y + 38, shade(Ramp::Sand, 1));
  p.frame(x + 10, y + 14, x + 102, y + 60, shade(Ramp::Grey, 1));
}

void moon(Painter& p, int x, int y) {
  p.roundDisc(x + 17, y + 14, 13, shade(Ramp::Cream, 1));
  p.roundDisc(x + 22, y + 11, 11, 0);  // a crescent
  p.disc(x + 9, y + 18, 2, 2, shade(Ramp::Cream, 0));
}

void blast(Painter& p, const Rect& r, int k) {
  // The blast at the gate: a flash that grows and turns to smoke.
  int cx = r.x1 + 8, cy = r.y1 + 5;
  int rad = std::min(6, 1 + k);
  if (k < 6) {
    p.disc(cx, cy, rad, std::min(3, rad), shade(Ramp::Orange, 5 - k / 2));
    p.disc(cx, cy, rad / 2, std::min(2, rad / 2), shade(Ramp::Cream, 3));
  } else {
    p.dither(r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2, shade(Ramp::Grey, 9 - k), k);
  }
}

}  // namespace

void paintCourt(Studio& s) {
  Painter& p = s.p;
  s.picture("q9_22.dat", shade(Ramp::Night, 0), [](Painter& pp, const Rect&) { drawMenu(pp); });
  // The menu's boxes: drawn where the menu puts them, then cut into their pieces.
  auto boxes = [&](const std::function<void()>& draw, std::initializer_list<const char*> ids) {
    p.kit().setClipWindow(0, 0, 319, 199);
    p.clear(boxFace());
    draw();
    for (const char* id : ids) s.takeAtPut(id);
  };
  boxes([&] { drawOptionsBox(p); }, {"menu.options0", "menu.options1"});
  boxes([&] { drawQuitBox(p); }, {"menu.quit"});
  boxes([&] { drawLoadBox(p); }, {"menu.load0", "menu.load1"});
  boxes([&] { drawNewGameBox(p); }, {"menu.new0", "menu.new1", "menu.new2"});
  boxes([&] { drawEmptyNotice(p); }, {"menu.empty"});
  s.spriteAtPut("menu.tick", [](Painter& pp, const Rect& r) {
    pp.thickLine(r.x1 + 1, r.y1 + 5, r.x1 + 3, r.y1 + 8, 2, shade(Ramp::Green, 6));
    pp.thickLine(r.x1 + 3, r.y1 + 8, r.x1 + 8, r.y1 + 1, 2, shade(Ramp::Green, 6));
  });
  // The court and the flight.
  s.over("court.floor", nullptr, [](Painter& pp, const Rect& r) { floorTile(pp, r.x1, r.y1); });
  s.over("court.bench", nullptr, [](Painter& pp, const Rect& r) { benchPiece(pp, r.x1, r.y1); });
  s.spriteAtPut("court.planet", [](Painter& pp, const Rect& r) { planet(pp, r.x1, r.y1); });
  s.spriteAtPut("court.ship", [](Painter& pp, const Rect& r) { transportShip(pp, r.x1, r.y1); });
  s.spriteAtPut("court.sky", [](Painter& pp, const Rect& r) { moon(pp, r.x1, r.y1); });
  s.spriteAtPut("court.building", [](Painter& pp, const Rect& r) { building(pp, r.x1, r.y1); });
  for (int k = 0; k < 10; ++k)
    s.over("escape.a" + std::to_string(k), [&] { s.place("court.building"); },
           [k](Painter& pp, const Rect& r) { blast(pp, r, k); });
  // The judge with his mouth and eyes, and the hero's close-up with his.
  s.spriteAtPut("court.judge", [](Painter& pp, const Rect& r) {
    judgeFace(pp, r.x1, r.y1);
    judgeEyes(pp, r.x1 + 37, r.y1 + 35, 0);
    judgeMouth(pp, r.x1 + 28, r.y1 + 61, 0);
  });
  for (int k = 1; k <= 2; ++k) {
    s.spriteAtPut("court.judgeMouth" + std::to_string(k),
                  [k](Painter& pp, const Rect& r) { judgeMouth(pp, r.x1, r.y1, k); });
    s.spriteAtPut("court.judgeEyes" + std::to_string(k),
                  [k](Painter& pp, const Rect& r) { judgeEyes(pp, r.x1, r.y1, k); });
    s.spriteAtPut("court.heroEyes" + std::to_string(k),
                  [k](Painter& pp, const Rect& r) { heroEyes(pp, r.x1, r.y1, k); });
  }
  s.spriteAtPut("court.closeUp", [](Painter& pp, const Rect& r) {
    heroCloseUp(pp, r.x1, r.y1);
    heroEyes(pp, r.x1 + 62, r.y1 + 38, 0);
    heroMouth(pp, r.x1 + 54, r.y1 + 63, 0);
    pp.hline(r.x1 + 54, r.x1 + 109, r.y1 + 62, shade(Ramp::Skin, 3));
  });
  for (int k = 1; k <= 3; ++k)
    s.spriteAtPut("court.heroMouth" + std::to_string(k),
                  [k](Painter& pp, const Rect& r) { heroMouth(pp, r.x1, r.y1, k); });
  s.spriteAtPut("court.outOfBreath", [](Painter& pp, const Rect& r) {
    // Sweat on the cheek and a torn collar, outside the mouth's box.
    int sweat = shade(Ramp::Cyan, 3);
    for (int i = 0; i < 4; ++i) pp.disc(r.x1 + 40 + i * 4, r.y1 + 2 + i * 5, 1, 2, sweat);
    pp.line(r.x1 + 6, r.y1 + 30, r.x1 + 14, r.y2, shade(Ramp::Orange, 0));
    pp.line(r.x1 + 14, r.y2, r.x1 + 20, r.y1 + 32, shade(Ramp::Orange, 0));
    pp.disc(r.x1 + 50, r.y1 + 34, 3, 2, shade(Ramp::Skin, 1));
  });
}

}  // namespace q9::data
