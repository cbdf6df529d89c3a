/*
 * Builds filled shapes, shading, lettering and picture copies out of a few basic strokes and the
 * kit's text and block calls. Lettering runs through one path: glyphs reads the kit's rendered
 * capitals into column bit masks, reshapes them to the wanted width, keeps the chosen rows, and
 * putOutlined lays the result down over its edge. Names painted on a picture can also be logged,
 * through a list pointer, source and origin that stay set until noteNamesFor is called again.
 * Rectangle corners are inclusive throughout.
 */
#include "data/art/painter.h"

#include <algorithm>
#include <cmath>

namespace q9::data {
namespace {

// The kit's Q has its tail below the ten rows the capitals are cut to: cut, it is an O, and with
// its double strokes made single, a D. It has a shape of its own in those rows, as wide as the
// letters are drawn: the bowl two rows shorter and the tail under it, to the right.
constexpr const char* kWideQ[10] = {".#####.", "##...##", "##...##", "##...##", "##...##",
                                    "##...##", "##.#.##", ".#####.", "....##.", ".....##"};
// Five columns to a row, so this shape may only be indexed with a width of up to 5.
constexpr const char* kNarrowQ[10] = {".###.", "##.##", "##.##", "##.##", "##.##",
                                      "##.##", "##.##", ".###.", "..##.", "...##"};

// Bit n of a mask stands for row n of the kit's cell, the layout glyphs uses; hence the shift by r
// + 2, which puts the shape's first row at cell row 2.
std::vector<uint16_t> qColumns(int width) {
  const auto& shape = width < 7 ? kNarrowQ : kWideQ;
  std::vector<uint16_t> cols(size_t(width), 0);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < width; ++c)
      if (shape[r][c] == '#') cols[size_t(c)] |= uint16_t(1u << (r + 2));
  return cols;
}

SpriteBlock toBlock(const Image& image) {
  SpriteBlock b;
  b.width = image.width;
  b.height = image.height;
  b.pixels = image.pixels;
  return b;
}


}  // namespace

// Parallel copies are shifted sideways for steep lines and up or down for flat ones. Width 3 gives
// offsets -1, 0, 1; width 2 gives 0, 1, so an even width leans right or down. A width of zero
// draws nothing.
void Painter::thickLine(int x1, int y1, int x2, int y2, int width, int colour) {
  bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  for (int k = 0; k < width; ++k) {
    int o = k - (width - 1) / 2;
    if (steep)
      line(x1 + o, y1, x2 + o, y2, colour);
    else
      line(x1, y1 + o, x2, y2 + o, colour);
  }
}

// The rows may come in either order; x1 and x2 go to hline as given.
void Painter::box(int x1, int y1, int x2, int y2, int colour) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) hline(x1, x2, y, colour);
}

void Painter::frame(int x1, int y1, int x2, int y2, int colour) {
  hline(x1, x2, y1, colour);
  hline(x1, x2, y2, colour);
  vline(x1, y1, y2, colour);
  vline(x2, y1, y2, colour);
}

// The order settles the corners: dark comes last and takes both bottom ones, while its right side
// starts at y1 + 1 and leaves the top right corner light.
void Painter::bevel(int x1, int y1, int x2, int y2, int face, int light, int dark) {
  box(x1, y1, x2, y2, face);
  hline(x1, x2, y1, light);
  vline(x1, y1, y2, light);
  hline(x1, x2, y2, dark);
  vline(x2, y1 + 1, y2, dark);
}

// The outline closes itself from the last point to the first. Fewer than two points draw nothing.
void Painter::poly(const std::vector<Pt>& pts, int colour) {
  if (pts.size() < 2) return;
  int top = pts[0].y, bottom = pts[0].y;
  for (const Pt& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  // Spans between the crossings of each row's centre with the edges.
  for (int y = top; y <= bottom; ++y) {
    // Vertices have whole coordinates, so a row's centre never meets one: each edge is clearly
    // crossed or not, and the crossings come in pairs.
    double yc = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      // A level edge has no crossing, and would divide by zero below.
      if (a.y == b.y) continue;
      if ((yc >= a.y && yc < b.y) || (yc >= b.y && yc < a.y)) {
        double t = (yc - a.y) / double(b.y - a.y);
        xs.push_back(a.x + t * (b.x - a.x));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // The right crossing is exclusive. For the triangle (146,19), (148,22), (144,22), row 21
      // crosses at 144.33 and 147.67, which fills 144 to 147. Row 19 gives 146 and 145, an empty
      // span, and only the edges below mark it.
      int xa = int(std::lround(xs[i])), xb = int(std::lround(xs[i + 1])) - 1;
      if (xb >= xa) hline(xa, xb, y, colour);
    }
  }
  // The edges themselves, so thin shapes keep their outline.
  for (size_t i = 0; i < pts.size(); ++i) {
    Pt a = pts[i], b = pts[(i + 1) % pts.size()];
    line(a.x, a.y, b.x, b.y, colour);
  }
}

void Painter::polyline(std::initializer_list<Pt> points, int colour) {
  const Pt* prev = nullptr;
  for (const Pt& p : points) {
    if (prev) line(prev->x, prev->y, p.x, p.y, colour);
    prev = &p;
  }
}

void Painter::disc(int cx, int cy, int rx, int ry, int colour) {
  if (rx <= 0 || ry <= 0) {
    // With a zero radius the disc shrinks to a line or a dot; this also keeps the division by ry *
    // ry from zero.
    line(cx - rx, cy - ry, cx + rx, cy + ry, colour);
    return;
  }
  for (int dy = -ry; dy <= ry; ++dy) {
    double f = 1.0 - double(dy * dy) / double(ry * ry);
    // Half the row's width, rounded: radii of 2 give rows 1, 5, 5, 5 and 1 pixels wide.
    int half = int(std::floor(rx * std::sqrt(std::max(0.0, f)) + 0.5));
    hline(cx - half, cx + half, cy + dy, colour);
  }
  ellipse(cx, cy, rx, ry, colour);
}

void Painter::bands(int x1, int y1, int x2, int y2, Ramp ramp, int from, int to, bool vertical) {
  int n = std::abs(to - from) + 1;
  int span = vertical ? y2 - y1 + 1 : x2 - x1 + 1;
  for (int i = 0; i < span; ++i) {
    // Splits the span into near-equal steps, upwards or downwards. From 3 to 5 over 28 rows: i up
    // to 9 takes shade 3, 10 to 18 shade 4, 19 to 27 shade 5.
    int k = from + (to > from ? 1 : -1) * std::min(n - 1, i * n / span);
    if (vertical)
      hline(x1, x2, y1 + i, shade(ramp, k));
    else
      vline(x1 + i, y1, y2, shade(ramp, k));
  }
}

// Phases 0 and 1 paint complementary halves of a checkerboard; the other pixels keep what they
// had.
void Painter::dither(int x1, int y1, int x2, int y2, int colour, int phase) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (((x + y + phase) & 1) == 0) pixel(x, y, colour);
}

void Painter::text(int x, int y, std::string_view s, int colour) {
  SpriteBlock block;
  kit_.renderText(s, colour, block);
  kit_.putBlockTransparent(x, y, block);
}

void Painter::textShadow(int x, int y, std::string_view s, int colour, int shadow) {
  // Shadow first, so that the letters cover it where the two overlap.
  text(x + 1, y + 1, s, shadow);
  text(x, y, s, colour);
}

// The capitals use rows 2 to 11 and columns 0 to 6 of the kit's 8x14 cells.
void Painter::label(int x, int y, std::string_view s, int colour, int outlineColour) {
  putOutlined(x, y, glyphs(s, colour, 7, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              glyphs(s, outlineColour, 7, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), outlineColour > 0);
}

SpriteBlock Painter::glyphs(std::string_view s, int colour, int width,
                           std::initializer_list<int> rows) const {
  SpriteBlock full;
  kit_.renderText(s, colour, full);
  int advance = width + 1;
  SpriteBlock out;
  // No gap after the last letter: four letters at width 7 take 4 * 8 - 1 = 31 columns. Empty text
  // still gives a blank block one column wide.
  out.width = std::max(1, advance * int(s.size()) - 1);
  out.height = int(rows.size());
  out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
  for (size_t i = 0; i < s.size(); ++i) {
    // The letter's columns over its ten rows; a column equal to the one before it is the
    // second half of a double stroke.
    std::vector<uint16_t> cols;
    for (int col = 0; col < 7; ++col) {
      uint16_t bitsOfColumn = 0;
      for (int row = 2; row < 12; ++row)
        if (full.pixels[size_t(row) * size_t(full.width) + i * 8 + size_t(col)]) bitsOfColumn |= uint16_t(1u << row);
      cols.push_back(bitsOfColumn);
    }
    // Must come before the narrowing, which would turn the cut Q into another letter.
    if (s[i] == 'Q' && (width == 7 || width == 5)) {
      cols = qColumns(width);
    } else if (width < 7) {
      // Repeated inked columns are dropped, but blank ones inside the letter stay, since they
      // separate its strokes.
      std::vector<uint16_t> single;
      for (size_t c = 0; c < cols.size(); ++c)
        if (c == 0 || cols[c] != cols[c - 1] || cols[c] == 0) single.push_back(cols[c]);
      while (!single.empty() && single.front() == 0) single.erase(single.begin());
      while (!single.empty() && single.back() == 0) single.pop_back();
      // A letter of nothing but equal columns is a bar across ("-"), not a double stroke: made
      // single it would be one dot.
      const int drawn = int(std::count_if(cols.begin(), cols.end(), [](uint16_t c) { return c != 0; }));
      // A bar of 7 equal columns becomes 5 at width 5, while an upright stroke of two equal
      // columns stays single.
      if (single.size() == 1 && drawn >= 3) single.assign(size_t(std::min(drawn, width)), single.front());
      while (int(single.size()) > width) {
        // Join the two neighbours that differ least.
        size_t best = 0;
        // Above any possible difference, as a mask has ten rows at most. On a tie the leftmost
        // pair is joined.
        int bestDiff = 99;
        for (size_t c = 0; c + 1 < single.size(); ++c) {
          int diff = __builtin_popcount(unsigned(single[c] ^ single[c + 1]));
          if (diff < bestDiff) bestDiff = diff, best = c;
        }
        // Joined with OR, so no inked row is lost; each turn removes one column until the letter
        // fits.
        single[best] |= single[best + 1];
        single.erase(single.begin() + long(best) + 1);
      }
      // Three columns in a width of 5 get one blank on each side; with four, the spare one falls
      // on the right. A space ends up all blank but keeps its advance.
      int pad = (width - int(single.size())) / 2;
      cols.assign(size_t(width), 0);
      for (size_t c = 0; c < single.size(); ++c) cols[size_t(pad) + c] = single[c];
    }
    int dy = 0;
    // Chosen rows are packed together without gaps, after the columns were settled on all ten
    // rows.
    for (int row : rows) {
      for (int c = 0; c < width && c < int(cols.size()); ++c) {
        int dx = int(i) * advance + c;
        if ((cols[size_t(c)] >> row) & 1 && dx < out.width)
          out.pixels[size_t(dy) * size_t(out.width) + size_t(dx)] = uint8_t(colour);
      }
      ++dy;
    }
  }
  return out;
}

// The edge is stamped once in each of the eight directions, and the ink goes last to cover its
// middle.
void Painter::putOutlined(int x, int y, const SpriteBlock& ink, const SpriteBlock& edge, bool withEdge) {
  static constexpr int kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  if (withEdge)
    for (const auto& d : kAround) kit_.putBlockTransparent(x + d[0], y + d[1], edge);
  kit_.putBlockTransparent(x, y, ink);
}

// Their strokes are two pixels wide: each one made single, five columns are enough.
void Painter::narrow(int x, int y, std::string_view s, int colour, int outlineColour) {
  putOutlined(x, y, glyphs(s, colour, 5, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              glyphs(s, outlineColour, 5, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), outlineColour > 0);
}

// Leaves out cell rows 4, 8 and 10, which makes the letters seven pixels high.
void Painter::small(int x, int y, std::string_view s, int colour, int outlineColour) {
  putOutlined(x, y, glyphs(s, colour, 5, {2, 3, 5, 6, 7, 9, 11}),
              glyphs(s, outlineColour, 5, {2, 3, 5, 6, 7, 9, 11}), outlineColour > 0);
}

void Painter::outline(int x1, int y1, int x2, int y2, int colour) {
  // Pixels are collected first and painted after the scan, so the outline cannot feed on itself.
  std::vector<Pt> mark;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      if (get(x, y) != 0) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          if (dx == 0 && dy == 0) continue;
          if (std::abs(dx) + std::abs(dy) != 1) continue;  // sides only: a thin outline
          int nx = x + dx, ny = y + dy;
          // What lies outside the box neither causes an outline nor receives one; a figure
          // touching the border stays open there.
          if (nx < x1 || ny < y1 || nx > x2 || ny > y2) continue;
          int c = get(nx, ny);
          // Pixels already in the outline's colour don't count, so a second pass adds no second
          // ring.
          if (c != 0 && c != colour) near = true;
        }
      if (near) mark.push_back({x, y});
    }
  for (const Pt& p : mark) pixel(p.x, p.y, colour);
}

void Painter::recolour(int x1, int y1, int x2, int y2, int from, int to) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (get(x, y) == from) pixel(x, y, to);
}

// Passing a null list stops the logging. The list is not owned and must outlive it. With origin
// (110,5), canvas point (141,97) is stored as (31,92).
void Painter::noteNamesFor(std::string_view source, int originX, int originY, std::vector<PaintedName>* into) {
  names_ = into;
  namesSource_ = std::string(source);
  namesOrigin_ = {originX, originY};
}

uint32_t Painter::hashOf(const Rect& r) const {
  uint32_t h = 2166136261u;  // FNV-1a over the box's pixels, row by row
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) h = (h ^ uint32_t(get(x, y))) * 16777619u;
  return h;
}

// Call it once the name is painted: the hash takes the canvas as it is at that moment. The box
// grows by one pixel on each side to take in the outline, and is hashed in canvas coordinates
// though stored in local ones.
void Painter::noteName(std::string_view text, std::string_view hotspot, const Rect& letters, int ink, int outline) {
  if (!names_) return;
  Rect drawn{letters.x1 - 1, letters.y1 - 1, letters.x2 + 1, letters.y2 + 1};
  auto local = [&](const Rect& r) {
    return Rect{r.x1 - namesOrigin_.x, r.y1 - namesOrigin_.y, r.x2 - namesOrigin_.x, r.y2 - namesOrigin_.y};
  };
  names_->push_back(PaintedName{namesSource_, std::string(text), std::string(hotspot), local(letters), local(drawn), ink,
                                outline, hashOf(drawn)});
}

Image Painter::grab(int x1, int y1, int x2, int y2) const {
  // Both corners belong to the cut: (110,5) to (209,120) gives 100 by 116 pixels.
  Image out(x2 - x1 + 1, y2 - y1 + 1);
  if (out.width == 1 || out.height == 1) {
    // The kit cuts only rectangles wider and higher than one pixel; read thin ones by pixel.
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) out.at(x, y) = uint8_t(get(x1 + x, y1 + y));
    return out;
  }
  SpriteBlock b;
  kit_.getBlock(x1, y1, x2, y2, b);
  out.pixels = b.pixels;
  return out;
}

void Painter::put(const Image& image, int x, int y) { kit_.putBlock(x, y, toBlock(image)); }

void Painter::putTransparent(const Image& image, int x, int y) {
  kit_.putBlockTransparent(x, y, toBlock(image));
}

}  // namespace q9::data
