#pragma once
// GIF87a files: one image, a 256-entry global colour table, no local table, not interlaced,
// the logical screen the size of the image.

#include <string>

#include "data/image.h"
#include "platform/kit/kit.h"

namespace q9::data {

// The palette's 0..63 components become 0..255 in the file's table. Throws on failure.
void writeGif87a(const std::string& path, const Image& image, const Palette& palette);

}  // namespace q9::data
