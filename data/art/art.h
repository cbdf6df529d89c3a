#pragma once
// Every picture and sheet of the data set, drawn with the kit.

#include <map>
#include <string>
#include <vector>

#include "data/art/painter.h"
#include "data/image.h"
#include "platform/kit/kit.h"

namespace q9::data {

struct Painting {
  std::map<std::string, Image, std::less<>> pictures;
  std::vector<PaintedName> names;  // every name lettered on a thing, in the order painted
};

Painting paintEverything(GraphicsKit& kit);

}  // namespace q9::data
