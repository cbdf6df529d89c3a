// Pictures: GIF87a files with a global colour table, not interlaced, read through the machine's
// DOS files (so names are found whatever their case). The stored colour indices are drawn; the
// file's colour table is never applied, the palette stays as it is.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/state.h"
#include "platform/machine.h"

namespace q9 {
namespace {

constexpr int kShown = 1, kNotOpened = 0, kNotGif87a = -1, kInterlaced = -2, kColourTables = -3,
              kReadError = -4;

struct Source {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

int readFromSource(GifFileType* gif, GifByteType* out, int wanted) {
  auto* src = static_cast<Source*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(wanted, 0)), src->bytes->size() - src->pos);
  std::memcpy(out, src->bytes->data() + src->pos, n);
  src->pos += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* g) const {
    int error = 0;
    DGifCloseFile(g, &error);
  }
};

bool readWholeFile(DosFileSystem& dos, std::string_view name, std::vector<uint8_t>& bytes) {
  const int handle = dos.open(name, DosFileSystem::Access::Read);
  if (handle < 0) return false;
  const int64_t size = dos.size(handle);
  bytes.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
  const int64_t got = bytes.empty() ? 0 : dos.read(handle, bytes.data(), static_cast<int64_t>(bytes.size()));
  dos.close(handle);
  bytes.resize(static_cast<size_t>(std::max<int64_t>(got, 0)));
  return true;
}

// Decodes the file onto the screen; on any failure the screen is put back as it was.
int decode(const std::vector<uint8_t>& bytes, GraphicsKit::State& s, int x, int y) {
  if (bytes.size() < 6) return kReadError;
  // giflib only checks for "GIF": the version is ours to tell.
  if (std::memcmp(bytes.data(), "GIF87a", 6) != 0) return kNotGif87a;
  Source source{&bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromSource, &error));
  if (!gif) return kReadError;
  if (!gif->SColorMap) return kColourTables;

  GifRecordType type = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return kReadError;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) return kReadError;
      while (ext)
        if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) return kReadError;
    }
  } while (type != IMAGE_DESC_RECORD_TYPE && type != TERMINATE_RECORD_TYPE);
  if (type != IMAGE_DESC_RECORD_TYPE) return kReadError;
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return kReadError;
  const GifImageDesc& image = gif->Image;
  if (image.Interlace) return kInterlaced;
  if (image.ColorMap) return kColourTables;

  // The image's own top-left corner goes at (x, y); it is cut at the screen edges and by the
  // clip window.
  const int width = image.Width, height = image.Height;
  const ClipRect& clip = s.clip;
  const int64_t left = std::max<int64_t>(x, clip.x1), right = std::min<int64_t>(int64_t{x} + width - 1, clip.x2);
  const auto saved = s.pixels;
  std::vector<GifPixelType> row(static_cast<size_t>(std::max(width, 1)));
  for (int r = 0; r < height; ++r) {
    if (DGifGetLine(gif.get(), row.data(), width) == GIF_ERROR) {
      s.pixels = saved;
      return kReadError;
    }
    const int64_t sy = int64_t{y} + r;
    if (sy < clip.y1 || sy > clip.y2 || left > right) continue;
    std::copy(row.begin() + (left - x), row.begin() + (right - x + 1), &s.at(static_cast<int>(left), static_cast<int>(sy)));
  }
  s.changedRows(std::max<int64_t>(y, clip.y1), std::min<int64_t>(int64_t{y} + height - 1, clip.y2));
  return kShown;
}

}  // namespace

int GraphicsKit::showGif(std::string_view name, int x, int y) {
  std::vector<uint8_t> bytes;
  const int result = readWholeFile(machine_.dos(), name, bytes) ? decode(bytes, *state_, x, y) : kNotOpened;
  // A name handed to DOS ends at its first zero byte, and so does the one logged.
  machine_.log().write("gif", {{"name", name.substr(0, name.find('\0'))}, {"x", x}, {"y", y}, {"result", result}});
  return result;
}

}  // namespace q9
