#pragma once
// Small things many pictures share: the label style, stone and tile textures, the view through
// a doorway.

#include <string_view>

#include "data/art/painter.h"

namespace q9::data {

inline int black() { return shade(Ramp::Black, 0); }
inline int labelInk() { return shade(Ramp::Cream, 2); }

// A hotspot's name lettered on its thing, light on a dark edge, where a click on any of its
// letters names that hotspot: `hotspot` when the text is only a word of its name. Each is noted
// with the picture or piece being made (Painter::noteName).
inline void noteLettered(Painter& p, int x, int y, std::string_view s, std::string_view hotspot, int width) {
  p.noteName(s, hotspot.empty() ? s : hotspot, {x, y, x + width - 1, y + Painter::kLabelHeight - 1}, labelInk(),
             black());
}
inline void name(Painter& p, int x, int y, std::string_view s, std::string_view hotspot = {}) {
  p.label(x, y, s, labelInk(), black());
  noteLettered(p, x, y, s, hotspot, Painter::labelWidth(s));
}
inline void nameCentred(Painter& p, int cx, int y, std::string_view s, std::string_view hotspot = {}) {
  name(p, cx - Painter::labelWidth(s) / 2, y, s, hotspot);
}
// The same in the narrow letters, where space is short.
inline void nameNarrow(Painter& p, int x, int y, std::string_view s, std::string_view hotspot = {}) {
  p.narrow(x, y, s, labelInk(), black());
  noteLettered(p, x, y, s, hotspot, Painter::narrowWidth(s));
}
inline void nameNarrowCentred(Painter& p, int cx, int y, std::string_view s, std::string_view hotspot = {}) {
  nameNarrow(p, cx - Painter::narrowWidth(s) / 2, y, s, hotspot);
}

// Mortar lines of blocks w x h in the box, every other row shifted by half a block. Lines are
// skipped where `keepOut` says so.
template <typename KeepOut>
void blocks(Painter& p, int x1, int y1, int x2, int y2, int w, int h, int mortar, KeepOut keepOut) {
  for (int y = y1; y <= y2; ++y) {
    int row = (y - y1) / h;
    bool joint = (y - y1) % h == h - 1;
    for (int x = x1; x <= x2; ++x) {
      int shift = row % 2 ? w / 2 : 0;
      bool vertical = (x - x1 + shift) % w == w - 1;
      if ((joint || vertical) && !keepOut(x, y)) p.pixel(x, y, mortar);
    }
  }
}

// A few darker specks over a surface (a fixed pattern, no randomness).
inline void specks(Painter& p, int x1, int y1, int x2, int y2, int colour, int every) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      unsigned h = unsigned(x * 7919 + y * 104729) ^ unsigned(x * y * 31);
      if (h % unsigned(every) == 0) p.pixel(x, y, colour);
    }
}

}  // namespace q9::data
