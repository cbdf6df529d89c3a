#pragma once
// Every picture and sheet of the data set, drawn with the kit.

#include <map>
#include <string>

#include "data/image.h"
#include "platform/kit/kit.h"

namespace q9::data {

std::map<std::string, Image, std::less<>> paintEverything(GraphicsKit& kit);

}  // namespace q9::data
