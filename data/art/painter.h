#pragma once
// Drawing with the game's own graphics kit: every pixel of the data set is put there by the
// kit's lines, ellipses, fills, blocks and font. The painter adds the shapes a picture is made
// of (filled boxes and polygons, bevels, shaded bands, outlines around sprites, small labels).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/image.h"
#include "data/palettes.h"
#include "platform/kit/kit.h"

namespace q9::data {

struct Pt {
  int x, y;
};

// A name lettered on a thing of a picture: what it says, the hotspot a click on it names (the
// text is that name or a word of it), the box of its letters and the box it was drawn in (the
// letters and their outline, or the letters with the row and column around them when it has
// none), in the coordinates of the picture or piece it belongs to; the colours of its letters and
// of its outline, and a hash of what the drawn box held right after it was lettered, so that whatever is painted
// over it later shows.
struct PaintedName {
  std::string source;  // the picture's file or the piece's id
  std::string text;
  std::string hotspot;
  Rect letters;
  Rect drawn;
  int ink = 0;
  int outline = 0;  // 0: none
  uint32_t hash = 0;
};

class Painter {
 public:
  explicit Painter(GraphicsKit& kit) : kit_(kit) {}

  GraphicsKit& kit() { return kit_; }

  void clear(int colour) { kit_.fillScreen(colour); }
  void pixel(int x, int y, int colour) { kit_.setPixel(x, y, colour); }
  int get(int x, int y) const { return kit_.getPixel(x, y); }
  void line(int x1, int y1, int x2, int y2, int colour) { kit_.drawLine(x1, y1, x2, y2, colour); }
  // A line `width` pixels thick, widened sideways (or downwards when it is steep... flat).
  void thickLine(int x1, int y1, int x2, int y2, int width, int colour);
  void hline(int x1, int x2, int y, int colour) { kit_.drawLine(x1, y, x2, y, colour); }
  void vline(int x, int y1, int y2, int colour) { kit_.drawLine(x, y1, x, y2, colour); }
  void box(int x1, int y1, int x2, int y2, int colour);
  void frame(int x1, int y1, int x2, int y2, int colour);
  // A raised panel: face, light top and left edge, dark bottom and right edge.
  void bevel(int x1, int y1, int x2, int y2, int face, int light, int dark);
  // A sunken panel: the edges the other way round.
  void inset(int x1, int y1, int x2, int y2, int face, int light, int dark) {
    bevel(x1, y1, x2, y2, face, dark, light);
  }
  void poly(std::initializer_list<Pt> points, int colour) { poly(std::vector<Pt>(points), colour); }
  void poly(const std::vector<Pt>& points, int colour);
  void polyline(std::initializer_list<Pt> points, int colour);
  void ellipse(int cx, int cy, int rx, int ry, int colour) { kit_.drawEllipse(cx, cy, rx, ry, colour); }
  void disc(int cx, int cy, int rx, int ry, int colour);
  // Round as the player sees it: the 320x200 picture fills a 4:3 screen, so a pixel shows 1.2
  // times as high as it is wide, and a circle r pixels across is r / 1.2 pixels high.
  static constexpr double kPixelAspect = 1.2;
  static int roundHeight(int r) { return int(r / kPixelAspect + 0.5); }
  void roundDisc(int cx, int cy, int r, int colour) { disc(cx, cy, r, roundHeight(r), colour); }
  void roundRing(int cx, int cy, int r, int colour) { ellipse(cx, cy, r, roundHeight(r), colour); }
  void fill(int x, int y, int border, int colour) { kit_.floodFill(x, y, border, colour); }
  // Shades of a ramp from top to bottom (or left to right), in even bands.
  void bands(int x1, int y1, int x2, int y2, Ramp ramp, int from, int to, bool vertical = true);
  // Every other pixel of the box in `colour`: a texture or a half shade.
  void dither(int x1, int y1, int x2, int y2, int colour, int phase = 0);

  // Text in the kit's 8x14 font, colour 0 around it left as it is.
  void text(int x, int y, std::string_view s, int colour);
  void textShadow(int x, int y, std::string_view s, int colour, int shadow);
  static int textWidth(std::string_view s) { return 8 * int(s.size()); }
  // The kit's font cut to its capitals' ten rows: the names lettered on things. `outline` 0
  // draws none.
  void label(int x, int y, std::string_view s, int colour, int outline);
  void labelCentred(int cx, int y, std::string_view s, int colour, int outline) {
    label(cx - labelWidth(s) / 2, y, s, colour, outline);
  }
  static int labelWidth(std::string_view s) { return 8 * int(s.size()) - 1; }
  static constexpr int kLabelHeight = 10;
  // The capitals with their double strokes made single: five pixels wide, ten high.
  void narrow(int x, int y, std::string_view s, int colour, int outline);
  void narrowCentred(int cx, int y, std::string_view s, int colour, int outline) {
    narrow(cx - narrowWidth(s) / 2, y, s, colour, outline);
  }
  static int narrowWidth(std::string_view s) { return 6 * int(s.size()) - 1; }
  // The same, seven rows high: the tags on the item icons.
  void small(int x, int y, std::string_view s, int colour, int outline);
  void smallCentred(int cx, int y, std::string_view s, int colour, int outline) {
    small(cx - narrowWidth(s) / 2, y, s, colour, outline);
  }
  static constexpr int kSmallHeight = 7;

  // Pixels of colour 0 next to a pixel of something else, in the box, become `colour`.
  void outline(int x1, int y1, int x2, int y2, int colour);
  // Every pixel of colour `from` in the box becomes `to`.
  void recolour(int x1, int y1, int x2, int y2, int from, int to);

  // While a picture or a piece is made, the names lettered on its things are noted into
  // `into`, their boxes taken relative to (originX, originY) of the screen; `into` null stops.
  void noteNamesFor(std::string_view source, int originX, int originY, std::vector<PaintedName>* into);
  // A name just lettered with its letters in `letters` (screen), for the hotspot `hotspot`.
  void noteName(std::string_view text, std::string_view hotspot, const Rect& letters, int ink, int outline);
  // The hash that noteName keeps of a box of the screen.
  uint32_t hashOf(const Rect& r) const;

  Image grab(int x1, int y1, int x2, int y2) const;
  Image grab(const Rect& r) const { return grab(r.x1, r.y1, r.x2, r.y2); }
  void put(const Image& image, int x, int y);
  void putTransparent(const Image& image, int x, int y);

 private:
  // The letters `width` columns wide (7: as the font has them), the font rows listed.
  SpriteBlock glyphs(std::string_view s, int colour, int width, std::initializer_list<int> rows) const;
  void putOutlined(int x, int y, const SpriteBlock& ink, const SpriteBlock& edge, bool outline);
  GraphicsKit& kit_;
  std::vector<PaintedName>* names_ = nullptr;
  std::string namesSource_;
  Pt namesOrigin_{0, 0};
};

}  // namespace q9::data
