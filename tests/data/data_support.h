#pragma once
// Reading the generated data set in the tests: the directory, whole files, decoded pictures and
// the pieces cut from them, and what a program's screen shows under an opaque piece.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/inventory.h"

namespace q9::test {

// The data directory (Q9_TEST_DATA).
std::string dataDir();
std::string readData(std::string_view name);

// A decoded GIF as giflib reads it.
struct Gif {
  std::string signature;
  int screenWidth = 0, screenHeight = 0;
  int images = 0;
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  bool localTable = false;
  std::vector<std::array<uint8_t, 3>> globalTable;
  std::vector<uint8_t> pixels;
  uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
Gif readGif(std::string_view name);
// The picture, memoised.
const Gif& picture(std::string_view name);

struct Block {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
// The piece as the program cuts it from its sheet.
Block piece(const data::Cut& cut);

// A 320x200 screen with a picture where the programs draw it, or a piece where its cut puts it.
struct Screen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(320 * 200, 0);
  uint8_t at(int x, int y) const { return pixels[size_t(y) * 320 + size_t(x)]; }
  void show(std::string_view picture);
  void place(const data::Cut& cut);
};

// A name lettered on a thing, as the generator's record (gallery/names.tsv) gives it: the
// picture or piece it belongs to, its text and the hotspot a click on it names, the box of its
// letters and the box it was drawn in (in the coordinates of its picture or piece), the colour
// of its letters, the colour of its outline (0 for none) and the hash of the drawn box as it was
// lettered.
struct PaintedName {
  std::string source, text, hotspot;
  data::Rect letters, drawn;
  int ink = 0, outline = 0;
  uint32_t hash = 0;
};
const std::vector<PaintedName>& paintedNames();
// Where a picture or a piece is drawn on the screen, and its pixels: a picture where the
// programs show it, a piece where its cut puts it. False when `source` is neither.
struct Source {
  int x = 0, y = 0;
  Block image;
  bool transparent = false;  // put with colour 0 transparent
};
bool findSource(std::string_view source, Source& out);
// The hash the generator keeps of a box of an image.
uint32_t boxHash(const Block& image, const data::Rect& r);

}  // namespace q9::test
