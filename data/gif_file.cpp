#include "data/gif_file.h"

#include <gif_lib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace q9::data {

namespace {

int toMemory(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

}  // namespace

void writeGif87a(const std::string& path, const Image& image, const Palette& palette) {
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, toMemory, &error);
  if (!gif) throw std::runtime_error("cannot write " + path + ": " + GifErrorString(error));
  EGifSetGifVersion(gif, false);

  GifColorType colours[256];
  for (int i = 0; i < 256; ++i) {
    // 0..63 to 0..255 the way a VGA DAC shows it: the six bits repeated in the low two.
    auto scale = [](uint8_t v) { return GifByteType((v << 2) | (v >> 4)); };
    colours[i].Red = scale(palette[3 * i]);
    colours[i].Green = scale(palette[3 * i + 1]);
    colours[i].Blue = scale(palette[3 * i + 2]);
  }
  gif->SWidth = image.width;
  gif->SHeight = image.height;
  gif->SColorResolution = 8;
  gif->SBackGroundColor = 0;
  gif->SColorMap = GifMakeMapObject(256, colours);

  SavedImage* saved = GifMakeSavedImage(gif, nullptr);
  saved->ImageDesc.Left = 0;
  saved->ImageDesc.Top = 0;
  saved->ImageDesc.Width = image.width;
  saved->ImageDesc.Height = image.height;
  saved->ImageDesc.Interlace = false;
  saved->ImageDesc.ColorMap = nullptr;
  size_t size = image.pixels.size();
  saved->RasterBits = static_cast<GifByteType*>(std::malloc(size));
  std::memcpy(saved->RasterBits, image.pixels.data(), size);

  // EGifSpew writes the file and frees the file structure with the copies it made of the colour
  // table; the image list and the table handed in stay ours.
  ColorMapObject* table = gif->SColorMap;
  SavedImage* images = gif->SavedImages;
  int imageCount = gif->ImageCount;
  bool written = EGifSpew(gif) != GIF_ERROR;
  for (int i = 0; i < imageCount; ++i) std::free(images[i].RasterBits);
  std::free(images);
  GifFreeMapObject(table);
  if (!written) throw std::runtime_error("cannot encode " + path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace q9::data
