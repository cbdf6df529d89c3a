#pragma once
// The game's data set as the programs expect it: every file by name, format and size, and every
// piece that a program cuts from a picture, with where it goes. The generator draws from these
// tables and the tests check the files against them.

#include <cstdint>
#include <span>
#include <string_view>

namespace q9::data {

// A rectangle with both corners included, as the programs' GetBlock takes it.
struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  constexpr bool overlaps(const Rect& o) const {
    return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2;
  }
  constexpr bool inside(const Rect& o) const {
    return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2;
  }
  constexpr bool operator==(const Rect&) const = default;
};

enum class PictureKind {
  Scene,    // a room at (0,0), 320x125 (the panel lies below it)
  Panel,    // shown at (0,125) under the scene
  InScene,  // drawn over a running scene
  Screen,   // a whole screen of the start program
  Sheet,    // sprite sheet: drawn unseen at (0,0) and cut
};

struct PictureSpec {
  std::string_view name;
  PictureKind kind;
  int width, height;
  int palette;  // 1..5: the bank palette it is seen under (its GIF colour table)
  int x, y;     // where the programs draw it
};

enum class Put { Transparent, Opaque, None };

// One piece that a program cuts. Pieces with the same rectangle on the same sheet are one piece
// shared by several programs and are listed once.
struct Cut {
  std::string_view id;     // the generator's name for the piece
  std::string_view sheet;  // file it is cut from
  Rect rect;               // on the sheet; "q9_4.dat" in screen coordinates (shown at (0,125))
  Put put = Put::None;
  int x = 0, y = 0;        // where it is put first (screen)
  std::string_view over;   // opaque pieces: the picture shown under them, when there is one
  // Opaque pieces whose outer ring of pixels must equal what lies under them at (x, y): the
  // object keeps off the edge, so no foreign rectangle can show around it.
  bool edgeIsBackground = false;
  // Cut only as part of another piece (a mouth inside a face) or the top of another piece.
  std::string_view within = {};
};

std::span<const PictureSpec> pictures();
const PictureSpec* findPicture(std::string_view name);
std::span<const Cut> cuts();
const Cut& cut(std::string_view id);

// Tunes (CMF 1.1), in the order of the list of the programs.
struct TuneSpec {
  std::string_view name;
  std::string_view scene;  // where the game plays it, or the jukebox title
};
std::span<const TuneSpec> tunes();

// Creative Voice files.
struct VoiceSpec {
  std::string_view name;
  std::string_view text;  // spoken line, or empty for a sound effect
  bool judge;             // spoken by the judge (lower voice), else by the hero
  double seconds;         // about how long it lasts
  int maxBytes;           // 0: no limit of its own
};
std::span<const VoiceSpec> voices();

inline constexpr std::string_view kPaletteBank = "q9_19.dat";
inline constexpr int kPaletteBankSize = 3840;
inline constexpr std::string_view kFilmScript = "speelflm.dat";
inline constexpr std::string_view kVoiceDriver = "CT-VOICE.DRV";
inline constexpr int kMaxTuneBytes = 131072;
inline constexpr int kMaxSampleBytes = 184320;

// Palette-3 entries that the programs draw with.
namespace colour {
inline constexpr int kSecondFigure = 9;
inline constexpr int kOsna = 13;
inline constexpr int kHero = 14;
inline constexpr int kCaption = 15;
inline constexpr int kStarFirst = 22;  // 22 + 7k, k 0..13
inline constexpr int kStarStep = 7;
inline constexpr int kStarCount = 14;
inline constexpr int kLockShadow = 80;
inline constexpr int kEllipseFill = 89;
inline constexpr int kCrosshair = 96;
inline constexpr int kEllipseLine = 97;
inline constexpr int kLockDigits = 108;  // also the intro's line figure
inline constexpr int kJudge = 154;
inline constexpr int kSentence = 228;
inline constexpr int kSentenceShadow = 230;
inline constexpr int kCursor[] = {228, 229, 233, 240, 248};
inline constexpr int kCellWall = 248;  // paints out the cell's cable end
inline constexpr int kOutline = 254;
}  // namespace colour

}  // namespace q9::data
