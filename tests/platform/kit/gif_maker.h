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
  ColorMapObject* map = GifMakeMapObject(256, colours);
  EGifSetGifVersion(gif, false);
  bool ok = EGifPutScreenDesc(gif, spec.left + spec.width, spec.top + spec.height, 8, 0, spec.global ? map : nullptr) == GIF_OK &&
            EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlace, spec.local ? map : nullptr) == GIF_OK;
  // Rows in the order given: an interlaced file here only has to say it is one.
  std::vector<GifPixelType> row(static_cast<size_t>(spec.width));
  for (int y = 0; ok && y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) row[static_cast<size_t>(x)] = static_cast<GifPixelType>(1 + x + 10 * y);
    ok = EGifPutLine(gif, row.data(), spec.width) == GIF_OK;
  }
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  return ok ? out : std::string();
}

}  // namespace q9::test
