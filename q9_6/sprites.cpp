// The sheets and the tune of each scene: every sheet is drawn while the palette is black and the
// pieces are cut from the screen. Rectangles include both corners.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/kit/kit.h"
#include "q9_6/prison.h"

namespace q9 {

namespace {

constexpr std::string_view kCorridorSheet = "q9_32.dat"; // the guard's fall, the depth

// The figures' rows on the figure sheets: the hero's is y 1 to 41, the guard's y 43 to 83.
constexpr int kHeroRow = 1, kGuardRow = 43;
using facing::kLeft;
using facing::kRight;

using S = Prison::Store;
using Piece = SheetPiece<Prison::Store>;
constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;

// A row of pieces of one store, frames `first` on, one rectangle each.
template <size_t N>
constexpr std::array<Piece, N> row(std::string_view sheet, S store, int first, const Rect (&rects)[N]) {
  std::array<Piece, N> out{};
  for (size_t k = 0; k < N; ++k) out[k] = {sheet, rects[k], store, first + static_cast<int>(k)};
  return out;
}

template <size_t... N>
constexpr std::array<Piece, (N + ...)> join(const std::array<Piece, N>&... parts) {
  std::array<Piece, (N + ...)> out{};
  size_t i = 0;
  ((std::ranges::copy(parts, out.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return out;
}

// "q9_1.dat", the cell: the swinging lamp, room pieces 0 to 4, the smoke and the ashes, the open
// door, the foam.
constexpr Rect kLampSwing[4] = {{1, 1, 27, 46}, {29, 1, 60, 47}, {62, 1, 90, 47}, {92, 1, 121, 46}};
constexpr Rect kCellPieces[5] = {
    {123, 1, 127, 5},    // 0 broken lamp
    {123, 7, 127, 12},   // 1 falling shard
    {123, 14, 129, 19},  // 2 shards on the floor
    {123, 21, 128, 25},  // 3 floor without the stone
    {123, 27, 128, 31},  // 4 flying stone
};
constexpr Rect kSmoke[7] = {{1, 49, 36, 84},    {38, 49, 73, 84},   {75, 49, 110, 84}, {112, 49, 147, 84},
                            {149, 49, 184, 84}, {186, 49, 221, 84}, {223, 49, 258, 84}};
constexpr Rect kOpenCellDoor[1] = {{0, 86, 82, 156}};
constexpr Rect kFoam[5] = {
    {129, 1, 144, 10}, {146, 1, 162, 17}, {164, 1, 183, 30}, {185, 1, 207, 38}, {209, 1, 231, 38}};
constexpr auto kCellItemPieces = join(row(kItemSheet, S::LampSwing, 0, kLampSwing),
                                      row(kItemSheet, S::RoomPiece, 0, kCellPieces),
                                      row(kItemSheet, S::Smoke, 0, kSmoke),
                                      row(kItemSheet, S::CellDoor, 0, kOpenCellDoor),
                                      row(kItemSheet, S::Foam, 0, kFoam));

// "q9_1.dat", the corridor: room pieces 3 to 9 and the four open doors (the second figure's
// frames facing left).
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
constexpr auto kCorridorItemPieces =
    join(row(kItemSheet, S::RoomPiece, 3, kCorridorPieces), row(kItemSheet, S::OpenDoor, 0, kOpenDoors));

// "q9_31.dat" and "q9_33.dat": the hero's mouth, arm and stoop in both scenes; in the cell the
// guard's mouth and spray, in the corridor the standing guard and the nearest depth frames.
constexpr Rect kHeroMouthRight[1] = {{300, 1, 309, 11}}, kHeroMouthLeft[1] = {{189, 1, 198, 11}};
constexpr Rect kReach[5] = {
    {1, 127, 16, 173}, {18, 127, 31, 173}, {33, 127, 43, 173}, {45, 127, 54, 173}, {56, 127, 65, 175}};
constexpr Rect kStoopRight[1] = {{272, 1, 298, 29}}, kStoopLeft[1] = {{189, 37, 215, 65}};
constexpr Rect kGuardMouthRight[1] = {{300, 13, 309, 23}}, kGuardMouthLeft[1] = {{189, 13, 198, 23}};
constexpr Rect kGuardSpray[1] = {{296, 61, 317, 101}};
constexpr Rect kStandingGuard[1] = {{1, 43, 10, 83}};
constexpr Rect kDepthBackNear[4] = {  // set 0, frames 11 to 14
    {217, 127, 229, 160}, {231, 127, 243, 160}, {245, 127, 259, 167}, {261, 127, 277, 167}};
constexpr auto kRightPieces = join(row(kRightSheet, S::HeroMouth, 0, kHeroMouthRight),
                                   row(kRightSheet, S::Reach, 0, kReach), row(kRightSheet, S::Stoop, 0, kStoopRight));
constexpr auto kCellRightPieces =
    join(row(kRightSheet, S::GuardMouth, 0, kGuardMouthRight), row(kRightSheet, S::GuardSpray, 0, kGuardSpray));
constexpr auto kCorridorRightPieces = join(row(kRightSheet, S::RoomPiece, 0, kStandingGuard),
                                           row(kRightSheet, S::DepthComingBack, 11, kDepthBackNear));
constexpr auto kLeftPieces =
    join(row(kLeftSheet, S::HeroMouth, 1, kHeroMouthLeft), row(kLeftSheet, S::Stoop, 1, kStoopLeft));
constexpr auto kCellLeftPieces = row(kLeftSheet, S::GuardMouth, 1, kGuardMouthLeft);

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
constexpr auto kCorridorFallPieces = join(row(kCorridorSheet, S::GuardFall, 0, kGuardFall),
                                          row(kCorridorSheet, S::DepthGoingAway, 0, kDepthAway),
                                          row(kCorridorSheet, S::DepthComingBack, 0, kDepthBackFar));

}  // namespace

SpriteBlock& Prison::store(Store which, int frame) {
  const auto k = static_cast<size_t>(frame);
  switch (which) {
    case Store::RoomPiece: return roomPieces.at(k);
    case Store::LampSwing: return lampSwingFrames.at(k);
    case Store::Smoke: return smokeFrames.at(k);
    case Store::CellDoor: return cellDoorPiece;
    case Store::Foam: return foamFrames.at(k);
    case Store::OpenDoor: return otherFrames[1].at(k);
    case Store::HeroMouth: return playerMouths.at(k);
    case Store::Reach: return reachFrames.at(k);
    case Store::Stoop: return stoopFrames.at(k);
    case Store::GuardMouth: return otherMouths.at(k);
    case Store::GuardSpray: return guardSprayPiece;
    case Store::GuardFall: return guardFallFrames.at(k);
    case Store::DepthComingBack: return depthFrames[0].at(k);
    case Store::DepthGoingAway: return depthFrames[1].at(k);
  }
  return cellDoorPiece;
}

std::vector<SheetPiece<Prison::Store>> Prison::sheetPieces(int scene) {
  std::vector<Piece> all;
  auto add = [&](const auto& table) { all.insert(all.end(), table.begin(), table.end()); };
  if (scene == scene::kCell) {
    add(kCellItemPieces), add(kRightPieces), add(kCellRightPieces), add(kLeftPieces), add(kCellLeftPieces);
  } else if (scene == scene::kPrisonCorridor) {
    add(kCorridorItemPieces), add(kRightPieces), add(kCorridorRightPieces), add(kLeftPieces);
    add(kCorridorFallPieces);
  } else {
    add(kRightPieces), add(kLeftPieces);
  }
  return all;
}

void Prison::loadPrisonSprites() {
  GraphicsKit& screen = kit();
  const bool cell = sceneState == scene::kCell, corridor = sceneState == scene::kPrisonCorridor;

  screen.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();
  if (corridor) cutSheetPieces(*this, kCorridorItemPieces, kItemSheet);
  if (cell) cutSheetPieces(*this, kCellItemPieces, kItemSheet);

  screen.showGif(kRightSheet, 0, 0);
  cutFigureFrames(kRight, kHeroRow, playerFrames[0]);
  cutSheetPieces(*this, kRightPieces, kRightSheet);
  if (cell) {
    cutFigureFrames(kRight, kGuardRow, otherFrames[0]);
    cutSheetPieces(*this, kCellRightPieces, kRightSheet);
  }
  if (corridor) cutSheetPieces(*this, kCorridorRightPieces, kRightSheet);

  screen.showGif(kLeftSheet, 0, 0);
  cutFigureFrames(kLeft, kHeroRow, playerFrames[1]);
  cutSheetPieces(*this, kLeftPieces, kLeftSheet);
  if (cell) {
    cutFigureFrames(kLeft, kGuardRow, otherFrames[1]);
    cutSheetPieces(*this, kCellLeftPieces, kLeftSheet);
  }

  screen.showGif(kCorridorSheet, 0, 0);
  if (corridor) cutSheetPieces(*this, kCorridorFallPieces, kCorridorSheet);

  // A scene state of another program has no tune here.
  if (cell) startTune("q9_13.dat");
  if (corridor) startTune("q9_10.dat");
  screen.screenOn();
}

}  // namespace q9
