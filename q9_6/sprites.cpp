// The pieces the loader cuts from the sheets, in every state and in each room's. The sheets are
// drawn while the palette is black; rectangles include both corners.
#include <algorithm>
#include <array>
#include <span>

#include "q9_6/pieces.h"

namespace q9 {

namespace {

using namespace prison_pieces;
using S = Piece<Prison>;

constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;

// The figures' rows on the figure sheets: the player's is y 1 to 41, the guard's y 43 to 83.
constexpr int kPlayerRow = 1, kGuardRow = 43;

// A row of pieces of one store, frames `first` on, one rectangle each.
template <auto member, size_t N>
constexpr std::array<S, N> row(std::string_view sheet, int first, const Rect (&rects)[N]) {
  std::array<S, N> out{};
  for (size_t k = 0; k < N; ++k) out[k] = {sheet, rects[k], in<member>, first + static_cast<int>(k)};
  return out;
}

// In every state: the player's frames, mouth, raised arm and stoop, both ways.
constexpr Rect kReach[5] = {
    {1, 127, 16, 173}, {18, 127, 31, 173}, {33, 127, 43, 173}, {45, 127, 54, 173}, {56, 127, 65, 175}};
constexpr auto kEveryState = joinArrays(figureFrames<Prison, &Prison::playerFrames, facing::kRight>(kPlayerRow),
                                  std::to_array<S>({S{kRightSheet, {300, 1, 309, 11}, in<&Prison::playerMouths>, 0}}),
                                  row<&Prison::reachFrames>(kRightSheet, 0, kReach),
                                  std::to_array<S>({S{kRightSheet, {272, 1, 298, 29}, in<&Prison::stoopFrames>, 0}}),
                                  figureFrames<Prison, &Prison::playerFrames, facing::kLeft>(kPlayerRow),
                                  std::to_array<S>({S{kLeftSheet, {189, 1, 198, 11}, in<&Prison::playerMouths>, 1},
                                         S{kLeftSheet, {189, 37, 215, 65}, in<&Prison::stoopFrames>, 1}}));

// The cell: the swinging lamp, the lamp's and the stone's pieces, the smoke and the ashes, the
// open door, the foam; the guard both ways with his mouth, and the guard with the extinguisher.
constexpr auto kCellPieces =
    joinArrays(kLampSwing, std::to_array<S>({kBrokenLamp, kFallingShard, kShards, kBareFloor, kFlyingStone}), kSmoke,
         std::to_array<S>({kOpenCellDoor}), kFoam, figureFrames<Prison, &Prison::otherFrames, facing::kRight>(kGuardRow),
         std::to_array<S>({S{kRightSheet, {300, 13, 309, 23}, in<&Prison::otherMouths>, 0}, kGuardSpray}),
         figureFrames<Prison, &Prison::otherFrames, facing::kLeft>(kGuardRow),
         std::to_array<S>({S{kLeftSheet, {189, 13, 198, 23}, in<&Prison::otherMouths>, 1}}));

// The corridor: the dark tube lamps, the floor under each of the guard's things, the open doors;
// the standing guard and the nearest pictures of the player in the depth; the guard's fall and
// the rest of the depth.
constexpr Rect kDepthBackNear[4] = {  // set 0, frames 11 to 14
    {217, 127, 229, 160}, {231, 127, 243, 160}, {245, 127, 259, 167}, {261, 127, 277, 167}};
constexpr Rect kDepthAway[15] = {  // set 1, frames 0 to 14
    {259, 151, 264, 165}, {252, 151, 257, 166}, {245, 158, 250, 173}, {237, 158, 243, 175},
    {229, 158, 235, 175}, {221, 158, 227, 179}, {213, 158, 219, 179}, {309, 116, 316, 139},
    {300, 116, 307, 139}, {288, 116, 298, 144}, {276, 116, 286, 144}, {262, 116, 274, 149},
    {248, 116, 260, 149}, {230, 116, 246, 156}, {213, 116, 228, 156}};
constexpr Rect kDepthBackFar[11] = {  // set 0, frames 0 to 10
    {213, 181, 218, 195}, {220, 181, 225, 196}, {227, 181, 232, 196}, {234, 177, 240, 194},
    {242, 177, 248, 194}, {250, 175, 256, 196}, {258, 175, 264, 196}, {266, 151, 273, 174},
    {275, 151, 282, 174}, {284, 146, 294, 174}, {296, 146, 306, 174}};
template <size_t N>
constexpr std::array<S, N> depth(std::string_view sheet, int set, int first, const Rect (&rects)[N]) {
  std::array<S, N> out{};
  const PieceStore<Prison> store = set == 0 ? &storeInFrames<Prison, &Prison::depthFrames, 0>
                                            : &storeInFrames<Prison, &Prison::depthFrames, 1>;
  for (size_t k = 0; k < N; ++k) out[k] = {sheet, rects[k], store, first + static_cast<int>(k)};
  return out;
}
constexpr auto kCorridorPieces =
    joinArrays(std::to_array<S>({kDarkUpperLamp, kDarkLowerLamp, kKepiFloor, kLighterFloor, kWeaponFloor, kExtinguisherFloor,
                kTransmitterFloor, kRoomDoorOpen, kOtherCellDoorOpen, kBackRoomDoorOpen, kRearDoorOpen, kStandingGuard}),
         depth(kRightSheet, 0, 11, kDepthBackNear), kGuardFall, depth(kCorridorSheet, 1, 0, kDepthAway),
         depth(kCorridorSheet, 0, 0, kDepthBackFar));

}  // namespace

std::span<const Piece<Prison>> Prison::pieces() { return kEveryState; }
std::span<const Piece<Prison>> Prison::cellPieces() { return kCellPieces; }
std::span<const Piece<Prison>> Prison::corridorPieces() { return kCorridorPieces; }

}  // namespace q9
