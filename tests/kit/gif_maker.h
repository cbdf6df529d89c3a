#pragma once
// GIF files for the tests, made with giflib: GIF87a by default, or with the faults a loader
// must refuse.

#include <gif_lib.h>

#include <string>
#include <vector>

namespace q9::test {

struct GifSpec {
  int width = 4, height = 3;
  int left = 0, top = 0;  // the image's place in the logical screen
  bool global = true, local = false, interlace = false;
};

inline int appendToString(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

// Pixel (x, y) holds 1 + x + 10 * y.
inline std::string makeGif(const GifSpec& spec) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendToString, &error);
  if (!gif) return {};
  GifColorType colours[256] = {};
  gif->SWidth = spec.left + spec.width;
  gif->SHeight = spec.top + spec.height;
  gif->SColorResolution = 8;
  gif->SBackGroundColor = 0;
  gif->SColorMap = spec.global ? GifMakeMapObject(256, colours) : nullptr;
  SavedImage image{};
  image.ImageDesc = GifImageDesc{spec.left, spec.top, spec.width, spec.height, spec.interlace,
                                 spec.local ? GifMakeMapObject(256, colours) : nullptr};
  std::vector<GifByteType> raster(static_cast<size_t>(spec.width * spec.height));
  for (int y = 0; y < spec.height; ++y)
    for (int x = 0; x < spec.width; ++x) raster[static_cast<size_t>(y * spec.width + x)] = static_cast<GifByteType>(1 + x + 10 * y);
  image.RasterBits = raster.data();
  GifMakeSavedImage(gif, &image);
  GifFreeMapObject(image.ImageDesc.ColorMap);  // the file holds its own copy
  EGifSetGifVersion(gif, false);
  if (EGifSpew(gif) != GIF_OK) return {};  // closes and frees either way
  return out;
}

}  // namespace q9::test
