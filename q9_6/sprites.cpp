// The sheets and the tune of each scene: every sheet is drawn while the palette is black and the
// pieces are cut from the screen. Rectangles include both corners.
#include <span>

#include "platform/kit/kit.h"
#include "q9_6/prison.h"

namespace q9 {

namespace {

constexpr std::string_view kCorridorSheet = "q9_32.dat"; // the guard's fall, the depth

// The figures' rows on the figure sheets: the hero's is y 1 to 41, the guard's y 43 to 83.
constexpr int kHeroRow = 1, kGuardRow = 43;
constexpr int kRight = 0, kLeft = 1;

// "q9_1.dat", the cell.
constexpr Rect kLampSwing[4] = {{1, 1, 27, 46}, {29, 1, 60, 47}, {62, 1, 90, 47}, {92, 1, 121, 46}};
constexpr Rect kCellPieces[5] = {
    {123, 1, 127, 5},    // 0 broken lamp
    {123, 7, 127, 12},   // 1 falling shard
    {123, 14, 129, 19},  // 2 shards on the floor
    {123, 21, 128, 25},  // 3 floor without the stone
    {123, 27, 128, 31},  // 4 flying stone
};
constexpr Rect kOpenCellDoor{0, 86, 82, 156};
constexpr Rect kFoam[5] = {
    {129, 1, 144, 10}, {146, 1, 162, 17}, {164, 1, 183, 30}, {185, 1, 207, 38}, {209, 1, 231, 38}};

// "q9_1.dat", the corridor: room pieces 3 to 9 and the four open doors.
constexpr Rect kCorridorPieces[7] = {
    {123, 45, 176, 47},   // 3 dark upper tube lamp
    {123, 41, 160, 43},   // 4 dark lower tube lamp
    {131, 12, 139, 16},   // 5 floor where the kepi lay
    {96, 118, 99, 119},   // 6 floor of the lighter
    {131, 18, 137, 19},   // 7 floor of the weapon
    {108, 105, 122, 109}, // 8 floor of the extinguisher
    {108, 111, 112, 115}, // 9 floor of the transmitter
};
constexpr Rect kOpenDoors[4] = {
    {84, 86, 94, 145},   // 0 right door
    {96, 86, 100, 116},  // 1 left door
    {102, 86, 106, 116}, // 2 right door at the back
    {108, 86, 123, 103}, // 3 rear door
};

// "q9_31.dat" and "q9_33.dat".
constexpr Rect kReach[5] = {
    {1, 127, 16, 173}, {18, 127, 31, 173}, {33, 127, 43, 173}, {45, 127, 54, 173}, {56, 127, 65, 175}};
constexpr Rect kStoopRight{272, 1, 298, 29}, kStoopLeft{189, 37, 215, 65};
constexpr Rect kHeroMouthRight{300, 1, 309, 11}, kHeroMouthLeft{189, 1, 198, 11};
constexpr Rect kGuardMouthRight{300, 13, 309, 23}, kGuardMouthLeft{189, 13, 198, 23};
constexpr Rect kGuardSpray{296, 61, 317, 101};
constexpr Rect kStandingGuard{1, 43, 10, 83};
constexpr Rect kDepthBackNear[4] = {  // set 0, frames 11 to 14
    {217, 127, 229, 160}, {231, 127, 243, 160}, {245, 127, 259, 167}, {261, 127, 277, 167}};

// "q9_32.dat", the corridor. The ninth fall frame is as wide as its neighbours allow.
constexpr Rect kGuardFall[14] = {
    {0, 0, 30, 40},     {32, 0, 62, 42},   {64, 0, 94, 49},    {96, 0, 126, 49},
    {128, 0, 164, 49},  {166, 0, 202, 49}, {204, 0, 235, 49},  {237, 0, 268, 49},
    {270, 0, 303, 49},  {0, 51, 36, 100},  {38, 51, 70, 100},  {72, 51, 103, 100},
    {105, 51, 136, 106}, {138, 51, 171, 106}};
constexpr Rect kDepthAway[15] = {  // set 1, frames 0 to 14
    {259, 151, 264, 165}, {252, 151, 257, 166}, {245, 158, 250, 173}, {237, 158, 243, 175},
    {229, 158, 235, 175}, {221, 158, 227, 179}, {213, 158, 219, 179}, {309, 116, 316, 139},
    {300, 116, 307, 139}, {288, 116, 298, 144}, {276, 116, 286, 144}, {262, 116, 274, 149},
    {248, 116, 260, 149}, {230, 116, 246, 156}, {213, 116, 228, 156}};
constexpr Rect kDepthBackFar[11] = {  // set 0, frames 0 to 10
    {213, 181, 218, 195}, {220, 181, 225, 196}, {227, 181, 232, 196}, {234, 177, 240, 194},
    {242, 177, 248, 194}, {250, 175, 256, 196}, {258, 175, 264, 196}, {266, 151, 273, 174},
    {275, 151, 282, 174}, {284, 146, 294, 174}, {296, 146, 306, 174}};

}  // namespace

void Prison::loadPrisonSprites() {
  GraphicsKit& screen = kit();
  auto cut = [&](const Rect& r, SpriteBlock& into) { screen.getBlock(r.x1, r.y1, r.x2, r.y2, into); };
  auto cutAll = [&](std::span<const Rect> rects, std::span<SpriteBlock> into) {
    for (size_t k = 0; k < rects.size(); ++k) cut(rects[k], into[k]);
  };
  const bool cell = sceneState == scene::kCell, corridor = sceneState == scene::kPrisonCorridor;

  screen.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();
  if (corridor) {
    cutAll(kCorridorPieces, std::span(roomPieces).subspan(3, 7));
    cutAll(kOpenDoors, std::span(otherFrames[1]).first(4));
  }
  if (cell) {
    cutAll(kLampSwing, lampSwingFrames);
    cutAll(kCellPieces, std::span(roomPieces).first(5));
    for (int k = 0; k < 7; ++k) cut({1 + 37 * k, 49, 36 + 37 * k, 84}, smokeFrames[static_cast<size_t>(k)]);
    cut(kOpenCellDoor, cellDoorPiece);
    cutAll(kFoam, foamFrames);
  }

  screen.showGif(kFiguresRightSheet, 0, 0);
  cutFigureFrames(kRight, kHeroRow, playerFrames[0]);
  cut(kHeroMouthRight, playerMouths[0]);
  cutAll(kReach, reachFrames);
  cut(kStoopRight, stoopFrames[0]);
  if (cell) {
    cutFigureFrames(kRight, kGuardRow, otherFrames[0]);
    cut(kGuardMouthRight, otherMouths[0]);
    cut(kGuardSpray, guardSprayPiece);
  }
  if (corridor) {
    cut(kStandingGuard, roomPieces[0]);
    cutAll(kDepthBackNear, std::span(depthFrames[0]).subspan(11, 4));
  }

  screen.showGif(kFiguresLeftSheet, 0, 0);
  cutFigureFrames(kLeft, kHeroRow, playerFrames[1]);
  cut(kHeroMouthLeft, playerMouths[1]);
  cut(kStoopLeft, stoopFrames[1]);
  if (cell) {
    cutFigureFrames(kLeft, kGuardRow, otherFrames[1]);
    cut(kGuardMouthLeft, otherMouths[1]);
  }

  screen.showGif(kCorridorSheet, 0, 0);
  if (corridor) {
    cutAll(kGuardFall, guardFallFrames);
    cutAll(kDepthAway, depthFrames[1]);
    cutAll(kDepthBackFar, std::span(depthFrames[0]).first(11));
  }

  // A scene state of another program has no tune here.
  if (cell) startTune("q9_13.dat");
  if (corridor) startTune("q9_10.dat");
  screen.screenOn();
}

}  // namespace q9
