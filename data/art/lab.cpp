// The scientist's laboratory with its machine, and the machine's other two light phases.
#include <string>

#include "data/art/common.h"
#include "data/art/modules.h"

namespace q9::data {
namespace {

// The machine's lights in (179,36)-(266,62): three rows of lamps that chase one another.
void machineLights(Painter& p, int phase) {
  p.box(180, 37, 265, 61, shade(Ramp::Black, 0));
  static constexpr Ramp kRow[3] = {Ramp::Red, Ramp::Gold, Ramp::Green};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 10; ++i) {
      int x = 183 + i * 8, y = 40 + row * 7;
      bool lit = (i + row + phase) % 3 == 0;
      p.box(x, y, x + 4, y + 3, shade(kRow[row], lit ? 5 : 1));
    }
}

void drawLab(Painter& p) {
  p.box(0, 0, 319, 124, shade(Ramp::Grey, 6));
  for (int y = 0; y < 96; y += 12) p.hline(0, 319, y, shade(Ramp::Grey, 5));
  for (int x = 0; x < 320; x += 16) p.vline(x, 0, 96, shade(Ramp::Grey, 5));
  p.bands(0, 97, 319, 124, Ramp::Steel, 3, 5);
  for (int x = 0; x < 320; x += 20) p.line(x, 97, x - 10, 124, shade(Ramp::Steel, 2));
  p.hline(0, 319, 97, shade(Ramp::Steel, 1));
  // The door to the base's corridor (BUITEN); its right side stands in front of the figures.
  p.box(49, 52, 83, 118, shade(Ramp::Steel, 1));
  p.box(53, 56, 79, 118, shade(Ramp::Teal, 1));
  p.box(53, 106, 79, 118, shade(Ramp::Teal, 3));
  p.box(65, 56, 80, 118, shade(Ramp::Steel, 3));
  p.vline(65, 56, 118, shade(Ramp::Steel, 5));
  p.box(68, 84, 69, 90, shade(Ramp::Grey, 7));  // the doorway is narrower than its name
  // Shelves with flasks.
  p.box(100, 40, 160, 42, shade(Ramp::Wood, 3));
  p.box(100, 64, 160, 66, shade(Ramp::Wood, 3));
  for (int i = 0; i < 6; ++i) {
    int x = 104 + i * 9;
    p.box(x, 32, x + 4, 39, shade(i % 2 ? Ramp::Cyan : Ramp::Green, 3));
    p.box(x + 1, 56, x + 4, 63, shade(i % 2 ? Ramp::Purple : Ramp::Red, 3));
  }
  // The machine (MACHINE): a tall cabinet of tubes, dials and lights.
  p.bevel(176, 8, 282, 115, shade(Ramp::Steel, 2), shade(Ramp::Steel, 5), shade(Ramp::Steel, 0));
  p.box(179, 36, 266, 62, shade(Ramp::Steel, 1));
  machineLights(p, 0);
  for (int i = 0; i < 4; ++i) {
    int x = 186 + i * 22;
    p.box(x, 70, x + 12, 110, shade(Ramp::Cyan, 1));
    p.box(x + 3, 80 - i * 3, x + 9, 110, shade(Ramp::Cyan, 3));
    p.frame(x, 70, x + 12, 110, shade(Ramp::Steel, 4));
  }
  for (int i = 0; i < 3; ++i) {
    p.roundDisc(196 + i * 30, 22, 7, shade(Ramp::Cream, 2));
    p.roundRing(196 + i * 30, 22, 7, shade(Ramp::Steel, 0));
    p.line(196 + i * 30, 22, 200 + i * 30, 17 + i * 3, shade(Ramp::Red, 3));
  }
  p.box(272, 20, 278, 110, shade(Ramp::Steel, 4));
  // On the tubes: below the lights and the rows of the lines, right of where the scientist
  // stands.
  nameCentred(p, 232, 98, "MACHINE");
}

}  // namespace

void paintLab(Studio& s) {
  s.picture("c_gwp05.dat", shade(Ramp::Grey, 6), [](Painter& p, const Rect&) { drawLab(p); });
  for (int k = 1; k <= 2; ++k)
    s.over("lab.lights" + std::to_string(k), [&] { s.show("c_gwp05.dat"); },
           [k](Painter& p, const Rect&) { machineLights(p, k); });
}

}  // namespace q9::data
