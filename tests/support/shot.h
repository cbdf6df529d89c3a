#pragma once
// A screenshot that a run's script took ("shot NAME"), read back as the colour number of every
// pixel: what the screen held at that moment of the run, while the program was busy.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace q9::test {

struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;
  std::vector<uint8_t> rgb;  // red, green, blue (0 to 255) of each colour number
  int at(int x, int y) const { return indices.at(static_cast<size_t>(y * width + x)); }
};

// Empty when the file is missing or is no 8-bit indexed picture.
std::optional<Shot> readShot(const std::filesystem::path& path);

}  // namespace q9::test
