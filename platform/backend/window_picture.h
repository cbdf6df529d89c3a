#pragma once
// What the window shows: the kit's view turned into the window's colours.

#include <cstdint>
#include <vector>

#include "platform/kit/kit.h"

namespace q9 {

// width x height colours 0xAARRGGBB, row by row; only rows firstRow to lastRow are converted
// (the others keep what the buffer held).
void viewToArgb(const GraphicsKit::View& view, std::vector<uint32_t>& argb, int firstRow, int lastRow);

}  // namespace q9
