#include "data/palettes.h"

#include <algorithm>
#include <stdexcept>

#include "data/inventory.h"

namespace q9::data {
namespace {

struct RampSpec {
  int count;
  uint8_t dark[3];
  uint8_t light[3];
};

// Dark to light.
constexpr RampSpec kRamps[] = {
    {10, {4, 4, 5}, {58, 58, 60}},     // Grey
    {8, {10, 9, 8}, {44, 41, 37}},     // Stone: the prison
    {8, {10, 5, 2}, {50, 34, 18}},     // Wood
    {6, {22, 10, 6}, {63, 46, 36}},    // Skin
    {8, {2, 4, 14}, {30, 42, 63}},     // Blue: uniforms
    {8, {6, 9, 12}, {44, 50, 56}},     // Steel: the ship and the base
    {8, {2, 10, 10}, {24, 52, 48}},    // Teal
    {8, {2, 10, 3}, {30, 60, 24}},     // Green
    {6, {16, 2, 2}, {63, 20, 16}},     // Red
    {6, {30, 10, 0}, {63, 48, 10}},    // Orange: fire, heat
    {8, {24, 16, 6}, {63, 54, 34}},    // Sand: the desert
    {6, {8, 2, 14}, {40, 24, 56}},     // Purple: space
    {6, {1, 1, 6}, {10, 12, 30}},      // Night
    {4, {44, 42, 36}, {63, 62, 58}},   // Cream: paper, the lab coat
    {6, {8, 10, 4}, {36, 40, 20}},     // Olive
    {6, {16, 12, 8}, {48, 40, 28}},    // Tan: floors
    {4, {30, 22, 4}, {63, 56, 20}},    // Gold
    {4, {10, 40, 50}, {40, 63, 63}},   // Cyan
    {1, {0, 0, 0}, {0, 0, 0}},         // Black that is not the transparency key
};
static_assert(std::size(kRamps) == size_t(Ramp::Count));

// Entries the programs use themselves, with their colours.
struct Fixed {
  int index;
  uint8_t rgb[3];
};
constexpr Fixed kFixed[] = {
    {colour::kLockShadow, {2, 22, 6}},     {colour::kEllipseFill, {24, 8, 44}},
    {colour::kCrosshair, {63, 12, 12}},    {colour::kEllipseLine, {52, 42, 63}},
    {colour::kLockDigits, {24, 63, 28}},   {colour::kJudge, {63, 42, 12}},
    {228, {50, 63, 63}},                   {229, {36, 54, 63}},
    {colour::kSentenceShadow, {5, 7, 13}}, {233, {18, 36, 63}},
    {240, {63, 63, 54}},                   {colour::kCellWall, {17, 16, 15}},
    {colour::kOutline, {1, 1, 4}},         {255, {63, 0, 63}},
};

// Stars, one of each colour, all light enough to see on black.
constexpr uint8_t kStars[colour::kStarCount][3] = {
    {63, 63, 63}, {52, 56, 63}, {63, 60, 44}, {44, 52, 63}, {63, 52, 48}, {56, 63, 56},
    {40, 44, 56}, {63, 63, 32}, {48, 40, 63}, {36, 56, 63}, {63, 44, 36}, {58, 58, 50},
    {44, 63, 52}, {60, 48, 63},
};

constexpr uint8_t kTextColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

bool reserved(int i) {
  if (i < 16) return true;
  for (const auto& f : kFixed)
    if (f.index == i) return true;
  for (int k = 0; k < colour::kStarCount; ++k)
    if (i == colour::kStarFirst + colour::kStarStep * k) return true;
  return false;
}

struct Layout {
  std::array<std::vector<int>, size_t(Ramp::Count)> index;
  Palette game{};
};

Layout makeLayout() {
  Layout l;
  auto set = [&](int i, const uint8_t* rgb) {
    for (int c = 0; c < 3; ++c) l.game[3 * i + c] = rgb[c];
  };
  for (int i = 0; i < 16; ++i) set(i, kTextColours[i]);
  for (const auto& f : kFixed) set(f.index, f.rgb);
  for (int k = 0; k < colour::kStarCount; ++k)
    set(colour::kStarFirst + colour::kStarStep * k, kStars[k]);
  int next = 16;
  for (size_t r = 0; r < std::size(kRamps); ++r) {
    const RampSpec& s = kRamps[r];
    for (int k = 0; k < s.count; ++k) {
      while (reserved(next)) ++next;
      if (next > 253) throw std::logic_error("the palette's ramps do not fit");
      uint8_t rgb[3];
      for (int c = 0; c < 3; ++c) {
        int d = s.dark[c], li = s.light[c];
        rgb[c] = uint8_t(s.count == 1 ? d : d + (li - d) * k / (s.count - 1));
      }
      set(next, rgb);
      l.index[r].push_back(next++);
    }
  }
  // What is left over: a grey ramp of its own, so no entry is left black by accident.
  for (int i = next; i < 256; ++i)
    if (!reserved(i)) {
      uint8_t g = uint8_t(8 + (i * 7) % 48);
      uint8_t rgb[3] = {g, g, g};
      set(i, rgb);
    }
  return l;
}

const Layout& layout() {
  static const Layout l = makeLayout();
  return l;
}

Palette tinted(const Palette& p, int r, int g, int b, int keepPercent) {
  Palette out{};
  for (int i = 0; i < 256; ++i) {
    int tint[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
      int v = (p[3 * i + c] * keepPercent + tint[c] * (100 - keepPercent)) / 100;
      out[3 * i + c] = uint8_t(std::clamp(v, 0, 63));
    }
  }
  out[0] = out[1] = out[2] = 0;  // black stays black
  return out;
}

}  // namespace

int rampSize(Ramp r) { return int(layout().index[size_t(r)].size()); }

int shade(Ramp r, int k) {
  const auto& v = layout().index[size_t(r)];
  return v[size_t(std::clamp(k, 0, int(v.size()) - 1))];
}

Palette bankPalette(int number) {
  const Palette& game = layout().game;
  switch (number) {
    case 1:  // the closing sequence's first tint: the same picture seen in red
      return tinted(game, 63, 8, 4, 55);
    case 2: {  // all white: the screen changes pictures behind it
      Palette white{};
      white.fill(63);
      return white;
    }
    case 3:
      return game;
    case 4: {  // the logo's: colour 0 is the white of the flash before the title
      Palette logo = game;
      logo[0] = logo[1] = logo[2] = 63;
      return logo;
    }
    case 5:  // the closing picture's: the game's colours in evening light
      return tinted(game, 63, 44, 16, 70);
  }
  throw std::out_of_range("palettes are numbered 1 to 5");
}

std::vector<uint8_t> paletteBank() {
  std::vector<uint8_t> bank;
  for (int n = 1; n <= 5; ++n) {
    Palette p = bankPalette(n);
    bank.insert(bank.end(), p.begin(), p.end());
  }
  return bank;
}

}  // namespace q9::data
