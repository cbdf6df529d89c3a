// Build-time tool: turns a PSF1 console font with a Unicode table (8 pixels wide, 14 rows) into
// the kit's 256-glyph code page 437 table, a C++ source of one array.
//
//   fontgen FONT.psf.gz OUT.cpp
//
// Each byte's glyph is the font's glyph for that byte's Unicode code point. The few symbols the
// console font lacks are drawn here; any other gap stops the build, so a changed font cannot
// quietly lose letters.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int kRows = 14;

// Glyphs of our own, 8x14, '#' set, top row first.
struct OwnGlyph {
  uint8_t byte;
  const char* rows[kRows];
};

constexpr OwnGlyph kOwnGlyphs[] = {
    {0x9E,  // peseta sign
     {"........", "........", "######..", "##..##..", "##..##..", "#####.#.", "##...##.",
      "##.####.", "##..##..", "##..##..", "##..##.#", "##...##.", "........", "........"}},
    {0xA9,  // reversed not sign
     {"........", "........", "........", "........", "........", "#######.", "##......",
      "##......", "##......", "........", "........", "........", "........", "........"}},
    {0xEC,  // infinity
     {"........", "........", "........", "........", ".##.##..", "#..#..#.", "#..#..#.",
      "#..#..#.", ".##.##..", "........", "........", "........", "........", "........"}},
    {0xEF,  // intersection
     {"........", "........", "........", ".####...", "##..##..", "##..##..", "##..##..",
      "##..##..", "##..##..", "##..##..", "##..##..", "........", "........", "........"}},
    {0xF0,  // identical to
     {"........", "........", "........", "........", "######..", "........", "........",
      "######..", "........", "........", "######..", "........", "........", "........"}},
    {0x14,  // pilcrow (the console font has a blank cell for it)
     {"........", "........", ".#######", "##.##.##", "##.##.##", "##.##.##", ".####.##",
      "...##.##", "...##.##", "...##.##", "...##.##", "...##.##", "........", "........"}},
    {0xFC,  // superscript n
     {"........", "##.##...", ".##.##..", ".##.##..", ".##.##..", ".##.##..", "........",
      "........", "........", "........", "........", "........", "........", "........"}},
};

// Bytes whose usual code point the console font files under a look-alike.
struct Alias {
  uint8_t byte;
  char32_t cp;
};
constexpr Alias kAliases[] = {{0x10, 0x25B6}, {0x11, 0x25C0}, {0xFF, 0x0020}};

bool readGzip(const char* path, std::vector<uint8_t>& out) {
  gzFile f = gzopen(path, "rb");
  if (!f) return false;
  uint8_t buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  bool ok = n == 0;
  gzclose(f);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  std::vector<uint8_t> psf;
  if (!readGzip(argv[1], psf) || psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) {
    std::fprintf(stderr, "fontgen: %s is not a PSF1 font\n", argv[1]);
    return 1;
  }
  const int mode = psf[2];
  const int height = psf[3];
  const int count = (mode & 1) ? 512 : 256;
  const size_t tableStart = 4 + static_cast<size_t>(count) * height;
  if (height != kRows || !(mode & 2) || psf.size() < tableStart) {
    std::fprintf(stderr, "fontgen: need an 8x%d PSF1 font with a Unicode table\n", kRows);
    return 1;
  }

  // Code point -> glyph index, from the table: per glyph, code points (16-bit little endian),
  // then 0xFFFE and sequences we do not use, ended by 0xFFFF.
  std::map<char32_t, int> glyphOf;
  size_t pos = tableStart;
  for (int g = 0; g < count && pos + 1 < psf.size(); ++g) {
    bool inSequence = false;
    while (pos + 1 < psf.size()) {
      uint16_t u = static_cast<uint16_t>(psf[pos] | psf[pos + 1] << 8);
      pos += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) inSequence = true;
      else if (!inSequence) glyphOf.emplace(u, g);
    }
  }

  uint8_t table[256][kRows] = {};
  std::map<int, const OwnGlyph*> own;
  for (const auto& g : kOwnGlyphs) own[g.byte] = &g;
  int missing = 0;
  for (int b = 1; b < 256; ++b) {  // byte 0 stays blank, as on the text screen
    char32_t cp = q9::cp437::toUnicode(static_cast<uint8_t>(b));
    auto it = glyphOf.find(cp);
    for (const Alias& a : kAliases)
      if (a.byte == b && it == glyphOf.end()) it = glyphOf.find(a.cp);
    // A blank cell for a character that is not a blank counts as missing.
    const bool blankByNature = cp == U' ' || b == 0xFF;
    if (it != glyphOf.end() && !blankByNature) {
      bool ink = false;
      for (int r = 0; r < kRows; ++r) ink |= psf[4 + static_cast<size_t>(it->second) * height + r] != 0;
      if (!ink) it = glyphOf.end();
    }
    if (it != glyphOf.end()) {
      for (int r = 0; r < kRows; ++r) table[b][r] = psf[4 + static_cast<size_t>(it->second) * height + r];
    } else if (own.count(b)) {
      for (int r = 0; r < kRows; ++r) {
        uint8_t bits = 0;
        for (int c = 0; c < 8; ++c)
          if (own[b]->rows[r][c] == '#') bits |= static_cast<uint8_t>(0x80 >> c);
        table[b][r] = bits;
      }
    } else {
      std::fprintf(stderr, "fontgen: no glyph for byte 0x%02X (U+%04X)\n", b, static_cast<unsigned>(cp));
      ++missing;
    }
  }
  if (missing) return 1;

  std::ofstream out(argv[2]);
  out << "// Generated by fontgen from the console font; do not edit.\n"
         "#include \"platform/kit/font.h\"\n\nnamespace q9::font {\n\n"
         "const uint8_t kGlyphs[256][kHeight] = {\n";
  char line[160];
  for (int b = 0; b < 256; ++b) {
    out << "    {";
    for (int r = 0; r < kRows; ++r) {
      std::snprintf(line, sizeof line, "0x%02X%s", table[b][r], r + 1 < kRows ? ", " : "");
      out << line;
    }
    std::snprintf(line, sizeof line, "},  // 0x%02X\n", b);
    out << line;
  }
  out << "};\n\n}  // namespace q9::font\n";
  return out ? 0 : 1;
}
