/*
 * Loads test files and GIFs from one directory and rebuilds, in palette indices, what a 320x200
 * screen shows. Files are read whole; giflib decodes pictures, which a process-wide cache keeps.
 * Cutting a piece and drawing a picture both read from that cache, and placing a piece cuts it
 * first.
 */
#include "tests/data/data_support.h"

#include <gif_lib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace q9::test {

std::string dataDir() {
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
  // Reading the file first also makes a missing one fail here with "no file", before giflib opens
  // anything.
  g.signature = readData(name).substr(0, 6);
  int error = 0;
  GifFileType* f = DGifOpenFileName(path.c_str(), &error);
  if (!f) throw std::runtime_error("cannot open " + path);
  if (DGifSlurp(f) != GIF_OK) {
    // The handle has no owner that would release it, so it is closed before the throw.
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
    // Only the first image is kept, copied now because closing the file frees its raster.
    g.pixels.assign(im.RasterBits, im.RasterBits + size_t(g.width) * size_t(g.height));
  }
  DGifCloseFile(f, &error);
  return g;
}

const Gif& picture(std::string_view name) {
  // Map nodes never move, so returned references outlast later insertions. A failed decode throws
  // before anything is stored.
  static std::map<std::string, Gif, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), readGif(name)).first;
  return it->second;
}

Block piece(const data::Cut& cut) {
  const Gif& sheet = picture(cut.sheet);
  const data::PictureSpec* spec = data::findPicture(cut.sheet);
  // A panel's cuts are in screen rows: were its y 125, row 153 would read sheet row 28. Both
  // rectangle ends are inclusive.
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
      // Skipping colour 0 leaves the pixel already on the screen showing through.
      if (cut.put == data::Put::Transparent && c == 0) continue;
      if (sx >= 0 && sy >= 0 && sx < 320 && sy < 200) pixels[size_t(sy) * 320 + size_t(sx)] = c;
    }
}

}  // namespace q9::test
