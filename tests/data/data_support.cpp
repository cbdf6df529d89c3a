/*
 * Loads the data set's files for the tests and turns them into pixels that can be compared. File
 * reads go through one directory lookup; GIFs are decoded once into a cache that lives as long as
 * the process, and cutting pieces, painting a screen and finding a source all read from that
 * cache. Pixels stay palette indices throughout, so comparisons are of colour numbers, not RGB. A
 * file that can't be opened or decoded throws, which fails the running test.
 */
#include "tests/data/data_support.h"

#include <gif_lib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace q9::test {

std::string dataDir() {
  // Without the variable the path is relative, so it depends on the directory the tests are
  // started in.
  const char* d = std::getenv("Q9_TEST_DATA");
  return d ? d : "data";
}

std::string readData(std::string_view name) {
  std::ifstream in(dataDir() + "/" + std::string(name), std::ios::binary);
  if (!in) throw std::runtime_error("no file " + std::string(name));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Gif readGif(std::string_view name) {
  std::string path = dataDir() + "/" + std::string(name);
  Gif g;
  g.signature = readData(name).substr(0, 6);
  int error = 0;
  GifFileType* f = DGifOpenFileName(path.c_str(), &error);
  if (!f) throw std::runtime_error("cannot open " + path);
  if (DGifSlurp(f) != GIF_OK) {
    // Nothing else owns the handle, so it has to be closed before the throw.
    DGifCloseFile(f, &error);
    throw std::runtime_error("cannot decode " + path);
  }
  g.screenWidth = f->SWidth;
  g.screenHeight = f->SHeight;
  g.images = f->ImageCount;
  if (f->SColorMap)
    for (int i = 0; i < f->SColorMap->ColorCount; ++i) {
      const GifColorType& c = f->SColorMap->Colors[i];
      g.globalTable.push_back({c.Red, c.Green, c.Blue});
    }
  if (f->ImageCount > 0) {
    const SavedImage& im = f->SavedImages[0];
    g.left = im.ImageDesc.Left;
    g.top = im.ImageDesc.Top;
    g.width = im.ImageDesc.Width;
    g.height = im.ImageDesc.Height;
    g.interlaced = im.ImageDesc.Interlace;
    g.localTable = im.ImageDesc.ColorMap != nullptr;
    // Copies the raster, since closing the file below frees giflib's memory. Only the first image
    // is kept; `images` still tells how many there were.
    g.pixels.assign(im.RasterBits, im.RasterBits + size_t(g.width) * size_t(g.height));
  }
  DGifCloseFile(f, &error);
  return g;
}

const Gif& picture(std::string_view name) {
  // Map nodes never move, so references handed out earlier stay valid as more pictures are added.
  static std::map<std::string, Gif, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), readGif(name)).first;
  return it->second;
}

Block piece(const data::Cut& cut) {
  const Gif& sheet = picture(cut.sheet);
  const data::PictureSpec* spec = data::findPicture(cut.sheet);
  // A panel's cuts count rows from the top of the screen, its pixels from its own top: with the
  // panel at y 125, cut row 130 reads picture row 5.
  int dy = spec && spec->kind == data::PictureKind::Panel ? spec->y : 0;
  Block b;
  b.width = cut.rect.width();
  b.height = cut.rect.height();
  for (int y = cut.rect.y1; y <= cut.rect.y2; ++y)
    for (int x = cut.rect.x1; x <= cut.rect.x2; ++x) b.pixels.push_back(sheet.at(x, y - dy));
  return b;
}

void Screen::show(std::string_view name) {
  const data::PictureSpec* spec = data::findPicture(name);
  const Gif& g = picture(name);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      int sx = spec->x + x, sy = spec->y + y;
      if (sx >= 0 && sy >= 0 && sx < 320 && sy < 200) pixels[size_t(sy) * 320 + size_t(sx)] = g.at(x, y);
    }
}

void Screen::place(const data::Cut& cut) {
  Block b = piece(cut);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      int sx = cut.x + x, sy = cut.y + y;
      uint8_t c = b.at(x, y);
      // Colour 0 leaves the screen pixel as it was, so the order of drawing matters.
      if (cut.put == data::Put::Transparent && c == 0) continue;
      if (sx >= 0 && sy >= 0 && sx < 320 && sy < 200) pixels[size_t(sy) * 320 + size_t(sx)] = c;
    }
}

const std::vector<PaintedName>& paintedNames() {
  static const std::vector<PaintedName> names = [] {
    std::vector<PaintedName> out;
    std::istringstream in(readData("gallery/names.tsv"));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> f;
      std::istringstream cells(line);
      // A tab at the very end of a line adds no empty cell, so a row whose eighth cell is empty
      // counts seven and is refused.
      for (std::string cell; std::getline(cells, cell, '\t');) f.push_back(cell);
      if (f.size() != 8) throw std::runtime_error("bad line in names.tsv: " + line);
      auto box = [](const std::string& s) {
        data::Rect r;
        std::istringstream(s) >> r.x1 >> r.y1 >> r.x2 >> r.y2;
        return r;
      };
      out.push_back({f[0], f[1], f[2], box(f[3]), box(f[4]), std::stoi(f[5]), std::stoi(f[6]),
                     static_cast<uint32_t>(std::stoul(f[7]))});
    }
    return out;
  }();
  return names;
}

bool findSource(std::string_view source, Source& out) {
  // Pictures are tried before cuts. This branch leaves `transparent` untouched, so callers should
  // pass a fresh Source.
  if (const data::PictureSpec* spec = data::findPicture(source)) {
    const Gif& g = picture(source);
    out.x = spec->x;
    out.y = spec->y;
    out.image = Block{g.width, g.height, g.pixels};
    return true;
  }
  for (const data::Cut& c : data::cuts())
    if (c.id == source) {
      out.x = c.x;
      out.y = c.y;
      out.image = piece(c);
      out.transparent = c.put == data::Put::Transparent;
      return true;
    }
  return false;
}

uint32_t boxHash(const Block& image, const data::Rect& r) {
  // 32-bit FNV-1a over the box row by row, both edges included; the unsigned product wraps by
  // design. Another order or start value would no longer match the recorded hashes.
  uint32_t h = 2166136261u;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) h = (h ^ uint32_t(image.at(x, y))) * 16777619u;
  return h;
}

}  // namespace q9::test
