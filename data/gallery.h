#pragma once
// The gallery: every picture and sheet as a PNG under the palette it is seen under, the cut
// rectangles outlined on the sheets, and an index page, so a person can review the set.

#include <map>
#include <string>

#include "data/image.h"

namespace q9::data {

void writeGallery(const std::string& dir, const std::map<std::string, Image, std::less<>>& pictures);

}  // namespace q9::data
