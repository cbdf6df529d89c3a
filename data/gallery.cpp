/*
 * Turns the inventory's pictures that are present in the map into RGB PNGs at double size and
 * lists them on an HTML page in inventory order. Indexed pixels are expanded through the picture's
 * own palette, the outlines are drawn over the scaled pixels, and the buffer then goes to the PNG
 * writer. The directory must already exist. A PNG that cannot be written throws, which leaves the
 * page without its closing tags.
 */
#include "data/gallery.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "data/palettes.h"

namespace q9::data {
namespace {

constexpr int kScale = 2;

// `rgb` must hold width * height * 3 bytes, rows packed from the top without padding.
void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so a failure in a later png_ call
  // lands in this branch, which frees both structs and closes the file before throwing.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(&rgb[size_t(y) * size_t(width) * 3]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace

void writeGallery(const std::string& dir,
                  const std::map<std::string, Image, std::less<>>& pictures) {
  std::ofstream html(dir + "/index.html");
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Q-9: the data set</title>"
          "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
          "figure{display:inline-block;margin:8px;vertical-align:top}"
          "img{image-rendering:pixelated}</style></head><body>\n"
          "<h1>Q-9: every picture and sheet</h1>\n"
          "<p>Sheets show their cut rectangles outlined: magenta for pieces put with colour 0 "
          "transparent, yellow for pieces put opaque.</p>\n";
  for (const PictureSpec& spec : q9::data::pictures()) {
    auto it = pictures.find(spec.name);
    if (it == pictures.end()) continue;
    const Image& image = it->second;
    Palette pal = bankPalette(spec.palette);
    int w = image.width * kScale, h = image.height * kScale;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    // Repeats the top two of the six bits at the bottom, so 63 becomes 252 | 3 = 255 and 0 stays
    // 0.
    auto scale = [](uint8_t v) { return uint8_t((v << 2) | (v >> 4)); };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t c = image.at(x / kScale, y / kScale);
        for (int k = 0; k < 3; ++k) rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)] = scale(pal[3 * c + k]);
      }
    // The cut rectangles, drawn on the pixels just inside each rectangle's edge.
    int offsetY = spec.name == "q9_4.dat" ? 125 : 0;
    for (const Cut& cut : cuts()) {
      if (cut.sheet != spec.name || spec.kind == PictureKind::Scene) continue;
      if (spec.kind == PictureKind::Panel && cut.sheet != "q9_4.dat") continue;
      uint8_t r = 255, g = 0, b = 255;
      if (cut.put == Put::Opaque) r = 255, g = 230, b = 0;
      if (cut.put == Put::None) r = 0, g = 255, b = 255;
      // Corners are inclusive, so the far edge is the last scaled pixel of the last column: 1..27
      // becomes 2..55.
      int x1 = cut.rect.x1 * kScale, x2 = (cut.rect.x2 + 1) * kScale - 1;
      // Slot cuts use screen rows, but the panel picture starts at row 125: y 153 is picture row
      // 28, scaled to 56.
      int y1 = (cut.rect.y1 - offsetY) * kScale, y2 = (cut.rect.y2 - offsetY + 1) * kScale - 1;
      auto plot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        size_t p = (size_t(y) * size_t(w) + size_t(x)) * 3;
        rgb[p] = r, rgb[p + 1] = g, rgb[p + 2] = b;
      };
      for (int x = x1; x <= x2; ++x) plot(x, y1), plot(x, y2);
      for (int y = y1; y <= y2; ++y) plot(x1, y), plot(x2, y);
    }
    std::string file = std::string(spec.name) + ".png";
    writePng(dir + "/" + file, w, h, rgb);
    html << "<figure><img src=\"" << file << "\" width=\"" << w << "\" height=\"" << h
         << "\"><figcaption>" << spec.name << " (" << image.width << "x" << image.height
         << ", palette " << spec.palette << ")</figcaption></figure>\n";
  }
  html << "</body></html>\n";
}

}  // namespace q9::data
