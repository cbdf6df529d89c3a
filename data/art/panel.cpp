// The control panel under every scene, the strip of the slot and dialogue menus, and the item
// icons.
#include <string>

#include "data/art/modules.h"

namespace q9::data {
namespace {

// Panel colours.
int plate() { return shade(Ramp::Steel, 3); }
int plateLight() { return shade(Ramp::Steel, 5); }
int plateDark() { return shade(Ramp::Steel, 1); }
int ink() { return shade(Ramp::Cream, 3); }
int black() { return shade(Ramp::Black, 0); }

// A verb box of the panel (screen coordinates; the panel lies at y 125).
struct VerbBox {
  const char* word;
  // Corners are inclusive. Boxes in a row abut without overlapping: GEEF ends at column 47 and
  // NEEM starts at 48.
  int x1, y1, x2, y2;
  bool system;  // save, load, quit
};
// The rows are 17, 11 and 17 pixels high (153-169, 170-180, 181-197). drawPanel picks the
// lettering from that height, so resizing a box can change its font.
constexpr VerbBox kVerbs[] = {
    {"GEEF", 2, 153, 47, 169, false},      {"NEEM", 48, 153, 104, 169, false},
    {"GEBRUIK", 105, 153, 168, 169, false}, {"OPEN", 2, 170, 47, 180, false},
    {"PRAAT MET", 48, 170, 104, 180, false}, {"DUW", 105, 170, 168, 180, false},
    {"SLUIT", 2, 181, 47, 197, false},     {"BEKIJK", 48, 181, 104, 197, false},
    {"TREK", 105, 181, 168, 197, false},   {"BEWAAR", 172, 153, 226, 169, true},
    {"LAAD", 172, 170, 226, 180, true},    {"EINDE", 172, 181, 226, 197, true},
};

void slot(Painter& p, int x, int y, int face) {
  // A sunken square, 21x21.
  p.box(x, y, x + 20, y + 20, face);
  // The order settles the corners: the light edges start one pixel in, so the top right and bottom
  // left corners stay black. The darkest steel then goes just inside, a second step of depth that
  // stops short of the light edges.
  p.hline(x, x + 20, y, black());
  p.vline(x, y, y + 20, black());
  p.hline(x + 1, x + 20, y + 20, plateLight());
  p.vline(x + 20, y + 1, y + 20, plateLight());
  p.hline(x + 1, x + 19, y + 1, shade(Ramp::Steel, 0));
  p.vline(x + 1, y + 1, y + 19, shade(Ramp::Steel, 0));
}

void arrow(Painter& p, int x1, int y1, int x2, int y2, bool up) {
  p.bevel(x1, y1, x2, y2, shade(Ramp::Steel, 4), plateLight(), plateDark());
  // Halves round down: for columns 302 to 317 cx is 309, and for rows 28 to 48 cy is 38, so the
  // upward arrow runs from row 32 to 44.
  int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  int gold = shade(Ramp::Gold, 2), edge = shade(Ramp::Gold, 0);
  if (up)
    p.poly({{cx, cy - 6}, {cx + 5, cy + 2}, {cx + 2, cy + 2}, {cx + 2, cy + 6}, {cx - 2, cy + 6},
            {cx - 2, cy + 2}, {cx - 5, cy + 2}},
           gold);
  else
    p.poly({{cx, cy + 6}, {cx + 5, cy - 2}, {cx + 2, cy - 2}, {cx + 2, cy - 6}, {cx - 2, cy - 6},
            {cx - 2, cy - 2}, {cx - 5, cy - 2}},
           gold);
  // Only the right slope of the head gets the dark edge, from the tip to the corner at cx + 5. It
  // must follow the polygon, which would cover it.
  p.line(cx, up ? cy - 6 : cy + 6, cx + 5, up ? cy + 2 : cy - 2, edge);
}

void drawPanel(Painter& p) {
  // The metal plate with rivets.
  p.bevel(0, 0, 319, 74, plate(), plateLight(), plateDark());
  for (int x = 8; x < 320; x += 52) {
    // Row 2 is free for these rivets because the sentence strip starts at row 4.
    p.pixel(x, 2, plateLight());
    p.pixel(x, 72, plateDark());
  }
  // The strip for the command sentence: the text at (6,132) in 228 over 230 needs a plain
  // dark ground that stays the same.
  p.inset(3, 4, 316, 24, shade(Ramp::Night, 1), plateLight(), black());
  // The verbs.
  for (const VerbBox& v : kVerbs) {
    // The table holds screen rows but the picture starts at its own row 0, so 153-169 becomes
    // 28-44. Columns are the same in both.
    int y1 = v.y1 - 125, y2 = v.y2 - 125;
    int face = v.system ? shade(Ramp::Teal, 3) : shade(Ramp::Steel, 4);
    int light = v.system ? shade(Ramp::Teal, 6) : plateLight();
    p.bevel(v.x1, y1, v.x2, y2, face, light, plateDark());
    std::string word = v.word;
    // The + 1 makes the centre exact for boxes of even width. GEEF spans 2-47, so cx is 25 and its
    // 32 pixels of text take 9-40, with seven columns free on either side.
    int cx = (v.x1 + v.x2 + 1) / 2;
    if (y2 - y1 + 1 >= 16) {
      int w = Painter::textWidth(word);
      // The font is 14 rows high. In a 17-row box the text starts two rows down: GEEF's box is
      // rows 28-44 and its letters take 30-43, clear of the bevel.
      p.textShadow(cx - w / 2, y1 + 1 + (y2 - y1 + 1 - 14) / 2, word, ink(), black());
    } else if (Painter::labelWidth(word) <= v.x2 - v.x1 - 3) {
      // The middle row comes here. Ten rows of letters plus a shadow one row lower fill the 11
      // rows exactly: box 45-55, letters 45-54, shadow 46-55. The shadow goes first so that the
      // letters lie over it.
      int w = Painter::labelWidth(word);
      p.label(cx - w / 2 + 1, y1 + 1, word, black(), 0);
      p.label(cx - w / 2, y1, word, ink(), 0);
    } else {
      // PRAAT MET needs this: as a label it is 71 pixels wide and 53 are allowed. Narrow letters
      // make it exactly 53, columns 50-102, with the shadow reaching 103, still inside the box's
      // right edge at 104.
      int w = Painter::narrowWidth(word);
      p.narrow(cx - w / 2 + 1, y1 + 1, word, black(), 0);
      p.narrow(cx - w / 2, y1, word, ink(), 0);
    }
  }
  // The inventory: six empty slots and the two arrows.
  p.inset(228, 26, 300, 74 - 1, shade(Ramp::Steel, 2), black(), plateLight());
  // Slots are 21 pixels square on a 24-pixel pitch: columns 230, 254 and 278, rows 28 and 52. The
  // last ends at (298,72), inside the frame around them.
  for (int k = 0; k < 6; ++k) slot(p, 230 + 24 * (k % 3), k < 3 ? 28 : 52, shade(Ramp::Steel, 1));
  // Each arrow spans the same rows as the slot row beside it.
  arrow(p, 302, 28, 317, 48, true);
  arrow(p, 302, 52, 317, 72, false);
}

void drawMenuStrip(Painter& p) {
  // Six rows, banded where a click chooses them: y <141, 141-150, 151-160, 161-170, 171-182,
  // 183 and more (screen), the texts at x 6 in 228 over 230.
  p.bevel(0, 0, 319, 74, plate(), plateLight(), plateDark());
  // Seven bounds for six bands: each ends one row before the next begins, hence 126 below. Band 1
  // is screen rows 141-150, picture rows 16-25. The bounds have to agree with the rows where
  // clicks change choice.
  static constexpr int kBands[7] = {125, 141, 151, 161, 171, 183, 200};
  for (int i = 0; i < 6; ++i) {
    int y1 = kBands[i] - 125 + (i == 0 ? 2 : 0), y2 = kBands[i + 1] - 126;
    // The bound 200 would give row 74, over the plate's bottom edge. The first band starts two
    // rows late to spare the top edge in the same way.
    if (i == 5) y2 = 72;
    int face = i % 2 ? shade(Ramp::Night, 2) : shade(Ramp::Night, 1);
    p.box(2, y1, 317, y2, face);
    // The divider is the band's own last row, so it takes no space from the next band.
    p.hline(2, 317, y2, shade(Ramp::Night, 0));
  }
}

struct Icon {
  const char* tag;  // the few letters under the drawing
};
// Indexed by the same k as the cases of drawItem and the piece ids, so all three must be reordered
// together. Three letters come to 17 pixels in the small font, which fits the 21-pixel slot.
constexpr Icon kIcons[17] = {{"STN"}, {"SCH"}, {"KAB"}, {"KEP"}, {"WAP"}, {"ZEN"},
                             {"AAN"}, {"BLU"}, {"DYN"}, {"SCR"}, {"REL"}, {"ARM"},
                             {"AMU"}, {"Z+K"}, {"SPI"}, {"ZAK"}, {"BAT"}};

// Draws over whatever is there and clears nothing, so the slot has to be painted first. A k
// outside 0-16 draws nothing.
void drawItem(Painter& p, int k, int x, int y) {
  // (x, y) is the icon's top-left; the drawing lives in rows 2..13.
  int cx = x + 10, cy = y + 7;
  int d = black();
  switch (k) {
    case 0:  // a stone
      p.disc(cx, cy, 6, 4, shade(Ramp::Grey, 4));
      p.disc(cx - 2, cy - 1, 2, 1, shade(Ramp::Grey, 6));
      p.hline(cx - 3, cx + 4, cy + 4, shade(Ramp::Grey, 2));
      // The outline comes last, to close over the fill and the shadow line.
      p.ellipse(cx, cy, 6, 4, d);
      break;
    case 1:  // the shards of the lamp
      p.poly({{cx - 7, cy + 3}, {cx - 4, cy - 4}, {cx - 2, cy + 3}}, shade(Ramp::Cyan, 2));
      p.poly({{cx - 1, cy + 4}, {cx + 2, cy - 5}, {cx + 4, cy + 4}}, shade(Ramp::Cyan, 3));
      p.poly({{cx + 4, cy + 2}, {cx + 7, cy - 1}, {cx + 7, cy + 4}}, shade(Ramp::Cyan, 1));
      p.line(cx + 2, cy - 5, cx + 2, cy + 2, shade(Ramp::Cream, 3));
      break;
    case 2:  // the cable, coiled
    case 13:  // ... and tied to the transmitter
      // Three nested rings, 6x4, 5x3 and 4x2, each a shade further up the ramp. With the
      // transmitter the coil moves three pixels right to make room for it.
      for (int r = 0; r < 3; ++r) p.ellipse(k == 2 ? cx : cx + 3, cy, 6 - r, 4 - r, shade(Ramp::Wood, 2 + r));
      if (k == 13) {
        p.bevel(cx - 9, cy - 3, cx - 3, cy + 4, shade(Ramp::Steel, 2), shade(Ramp::Steel, 5), d);
        p.line(cx - 6, cy - 3, cx - 6, cy - 7, shade(Ramp::Grey, 6));
        p.line(cx - 6, cy - 7, cx - 2, cy - 2, shade(Ramp::Wood, 4));
      }
      break;
    case 3:  // the guard's kepi
      p.poly({{cx - 6, cy + 2}, {cx - 5, cy - 4}, {cx + 5, cy - 4}, {cx + 6, cy + 2}}, shade(Ramp::Blue, 3));
      p.hline(cx - 5, cx + 5, cy - 4, shade(Ramp::Blue, 5));
      p.box(cx - 7, cy + 2, cx + 8, cy + 3, d);
      p.pixel(cx, cy - 1, shade(Ramp::Gold, 3));
      break;
    case 4:  // the weapon
      p.box(cx - 7, cy - 3, cx + 6, cy - 1, shade(Ramp::Steel, 2));
      p.hline(cx - 7, cx + 6, cy - 3, shade(Ramp::Steel, 5));
      p.box(cx - 6, cy - 1, cx - 3, cy + 4, shade(Ramp::Steel, 1));
      p.pixel(cx + 7, cy - 2, shade(Ramp::Red, 5));
      break;
    case 5:  // the transmitter
      p.bevel(cx - 5, cy - 3, cx + 5, cy + 5, shade(Ramp::Steel, 2), shade(Ramp::Steel, 5), d);
      p.box(cx - 3, cy - 1, cx + 1, cy + 2, shade(Ramp::Green, 4));
      p.pixel(cx + 3, cy, shade(Ramp::Red, 5));
      p.line(cx + 3, cy - 3, cx + 6, cy - 7, shade(Ramp::Grey, 6));
      break;
    case 6:  // the lighter
      p.bevel(cx - 3, cy - 1, cx + 3, cy + 5, shade(Ramp::Red, 3), shade(Ramp::Red, 5), d);
      p.box(cx - 3, cy - 3, cx + 1, cy - 2, shade(Ramp::Grey, 6));
      p.disc(cx - 1, cy - 5, 1, 2, shade(Ramp::Orange, 5));
      break;
    case 7:  // the fire extinguisher
      p.bevel(cx - 3, cy - 4, cx + 3, cy + 5, shade(Ramp::Red, 4), shade(Ramp::Red, 5), shade(Ramp::Red, 1));
      p.box(cx - 1, cy - 6, cx + 1, cy - 5, shade(Ramp::Grey, 3));
      p.line(cx + 1, cy - 6, cx + 6, cy - 3, d);
      break;
    case 8:  // the dynamite
      for (int i = -1; i <= 1; ++i) {
        // Each stick is three rows high and the step is three, so they stack without a gap: cy - 5
        // to cy + 3.
        p.bevel(cx - 6, cy - 2 + 3 * i, cx + 5, cy + 3 * i, shade(Ramp::Red, 3), shade(Ramp::Red, 5), shade(Ramp::Red, 1));
      }
      p.line(cx + 5, cy - 1, cx + 8, cy - 5, shade(Ramp::Cream, 2));
      p.pixel(cx + 8, cy - 6, shade(Ramp::Orange, 5));
      break;
    case 9:  // the screwdriver
      p.thickLine(cx - 7, cy + 4, cx - 2, cy - 1, 3, shade(Ramp::Gold, 2));
      p.line(cx - 2, cy - 1, cx + 6, cy - 6, shade(Ramp::Grey, 7));
      p.line(cx - 1, cy - 1, cx + 6, cy - 5, shade(Ramp::Grey, 4));
      break;
    case 10:  // the relay
      p.bevel(cx - 6, cy - 4, cx + 6, cy + 3, shade(Ramp::Teal, 3), shade(Ramp::Teal, 6), d);
      for (int i = -4; i <= 4; i += 4) p.vline(cx + i, cy + 4, cy + 6, shade(Ramp::Gold, 3));
      p.box(cx - 3, cy - 2, cx + 3, cy + 1, shade(Ramp::Teal, 1));
      break;
    case 11:  // the bracelet
      p.ellipse(cx, cy, 6, 4, shade(Ramp::Gold, 3));
      p.ellipse(cx, cy, 5, 3, shade(Ramp::Gold, 1));
      p.pixel(cx + 3, cy - 3, shade(Ramp::Cream, 3));
      p.pixel(cx - 6, cy, shade(Ramp::Cyan, 3));
      break;
    case 12:  // the amulet
      p.line(cx - 5, cy - 6, cx, cy - 2, shade(Ramp::Gold, 1));
      p.line(cx + 5, cy - 6, cx, cy - 2, shade(Ramp::Gold, 1));
      // Radius 4 becomes 3 rows high by roundHeight, so the disc's top is at cy - 2, just where
      // the two halves of the chain meet.
      p.roundDisc(cx, cy + 1, 4, shade(Ramp::Gold, 3));
      p.roundDisc(cx, cy + 1, 2, shade(Ramp::Purple, 4));
      p.roundRing(cx, cy + 1, 4, shade(Ramp::Gold, 0));
      break;
    case 14:  // the mirror
      p.roundDisc(cx, cy, 5, shade(Ramp::Gold, 1));
      // Radii 5 and 4 are 4 and 3 rows high, which leaves a thin gold rim around the glass.
      p.roundDisc(cx, cy, 4, shade(Ramp::Cyan, 1));
      p.line(cx - 2, cy - 2, cx + 1, cy - 3, shade(Ramp::Cream, 3));
      break;
    case 15:  // the flashlight
      p.bevel(cx - 7, cy - 2, cx + 2, cy + 2, shade(Ramp::Grey, 3), shade(Ramp::Grey, 6), d);
      p.box(cx + 3, cy - 4, cx + 5, cy + 4, shade(Ramp::Grey, 5));
      p.vline(cx + 6, cy - 3, cy + 3, shade(Ramp::Cream, 3));
      break;
    case 16:  // two batteries
      for (int i = 0; i < 2; ++i) {
        // Each battery is six columns wide on a pitch of eight, leaving two columns between them.
        int bx = cx - 7 + 8 * i;
        p.bevel(bx, cy - 4, bx + 5, cy + 5, shade(Ramp::Green, 3), shade(Ramp::Green, 5), d);
        p.box(bx + 2, cy - 6, bx + 3, cy - 5, shade(Ramp::Grey, 6));
        p.hline(bx + 1, bx + 4, cy, shade(Ramp::Gold, 3));
      }
      break;
  }
}

}  // namespace

void paintPanel(Studio& s) {
  s.picture("q9_4.dat", plate(), [](Painter& p, const Rect&) { drawPanel(p); });
  s.picture("q9_20.dat", plate(), [](Painter& p, const Rect&) { drawMenuStrip(p); });
  for (int k = 0; k < 17; ++k)
    s.over("icon" + std::to_string(k), nullptr, [k](Painter& p, const Rect& r) {
      // One shade step above the face of the panel's empty slots. It fills the whole square, so it
      // precedes the drawing.
      slot(p, r.x1, r.y1, shade(Ramp::Steel, 2));
      drawItem(p, k, r.x1, r.y1);
      // Seven rows from row 13 end at row 19, just above the slot's bottom edge. The tag goes last
      // because some drawings, such as the relay's pins, reach down to row 13.
      p.smallCentred(r.x1 + 10, r.y1 + 13, kIcons[k].tag, ink(), black());
    });
}

}  // namespace q9::data
