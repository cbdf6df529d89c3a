/*
 * Reads a PNG with an 8-bit palette through libpng into its size, its palette and one palette
 * index per pixel; a file that does not open or has another pixel format gives nullopt.
 */
#include "tests/support/shot.h"

#include <png.h>

#include <cstdio>

namespace q9::test {

std::optional<Shot> readShot(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  Shot shot;
  shot.width = static_cast<int>(png_get_image_width(png, info));
  shot.height = static_cast<int>(png_get_image_height(png, info));
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
  png_colorp colours = nullptr;
  int n = 0;
  // Three bytes go in per palette entry, so the colour of index c starts at rgb[3 * c].
  if (indexed && png_get_PLTE(png, info, &colours, &n) != 0)
    for (int c = 0; c < n; ++c) shot.rgb.insert(shot.rgb.end(), {colours[c].red, colours[c].green, colours[c].blue});
  if (indexed) {
    shot.indices.resize(static_cast<size_t>(shot.width * shot.height));
    for (int y = 0; y < shot.height; ++y)
      png_read_row(png, &shot.indices[static_cast<size_t>(y * shot.width)], nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  // Decided after the cleanup, so a refused picture also has its libpng structures freed and its
  // file closed.
  if (!indexed) return std::nullopt;
  return shot;
}

}  // namespace q9::test
