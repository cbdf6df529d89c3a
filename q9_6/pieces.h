#pragma once
// The prison's pieces that have one place in their room, by name: the rooms put them as the
// story leaves them, the commands put them as the story changes, the foreground puts them back
// over the figures, all from these rows. Rectangles include both corners.

#include <array>

#include "engine/tables.h"
#include "q9_6/prison.h"

namespace q9::prison_pieces {

template <auto member>
inline constexpr PieceStore<Prison> in = &storeIn<Prison, member>;

inline constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
inline constexpr std::string_view kCellPicture = "q9_14.dat";
inline constexpr std::string_view kCorridorPicture = "q9_9.dat";
inline constexpr std::string_view kCorridorSheet = "q9_32.dat";  // the guard's fall, the depth

// ---- the cell, "q9_1.dat" ----
// The swinging lamp: each picture of the swing hangs at its own place.
inline constexpr std::array<Piece<Prison>, 4> kLampSwing = {{
    {kItemSheet, {1, 1, 27, 46}, in<&Prison::lampSwingFrames>, 0, {146, 16}, Put::Opaque},
    {kItemSheet, {29, 1, 60, 47}, in<&Prison::lampSwingFrames>, 1, {146, 16}, Put::Opaque},
    {kItemSheet, {62, 1, 90, 47}, in<&Prison::lampSwingFrames>, 2, {169, 16}, Put::Opaque},
    {kItemSheet, {92, 1, 121, 46}, in<&Prison::lampSwingFrames>, 3, {170, 16}, Put::Opaque},
}};
inline constexpr Piece<Prison> kBrokenLamp{kItemSheet, {123, 1, 127, 5}, in<&Prison::roomPieces>, 0, {169, 58}, Put::Opaque};
inline constexpr Piece<Prison> kFallingShard{kItemSheet, {123, 7, 127, 12}, in<&Prison::roomPieces>, 1};
inline constexpr Piece<Prison> kShards{kItemSheet, {123, 14, 129, 19}, in<&Prison::roomPieces>, 2, {168, 106}};
inline constexpr Piece<Prison> kBareFloor{kItemSheet, {123, 21, 128, 25}, in<&Prison::roomPieces>, 3, {74, 106}, Put::Opaque};
inline constexpr Piece<Prison> kFlyingStone{kItemSheet, {123, 27, 128, 31}, in<&Prison::roomPieces>, 4};
// Frames 0 to 5 the smoke of the smouldering floor, 6 the ashes it leaves.
inline constexpr auto kSmoke = [] {
  std::array<Piece<Prison>, 7> smoke{};
  for (int k = 0; k < 7; ++k)
    smoke[static_cast<size_t>(k)] = {kItemSheet, {1 + 37 * k, 49, 36 + 37 * k, 84}, in<&Prison::smokeFrames>, k,
                                     {109, 77}, Put::Opaque};
  return smoke;
}();
inline constexpr const Piece<Prison>& kAshes = kSmoke[6];
inline constexpr Piece<Prison> kOpenCellDoor{kItemSheet, {0, 86, 82, 156}, in<&Prison::cellDoorPiece>, 0, {237, 54}};
// The extinguisher's foam, growing to the left.
inline constexpr std::array<Piece<Prison>, 5> kFoam = {{
    {kItemSheet, {129, 1, 144, 10}, in<&Prison::foamFrames>, 0, {134, 75}},
    {kItemSheet, {146, 1, 162, 17}, in<&Prison::foamFrames>, 1, {133, 75}},
    {kItemSheet, {164, 1, 183, 30}, in<&Prison::foamFrames>, 2, {127, 75}},
    {kItemSheet, {185, 1, 207, 38}, in<&Prison::foamFrames>, 3, {121, 75}},
    {kItemSheet, {209, 1, 231, 38}, in<&Prison::foamFrames>, 4, {121, 75}},
}};
// Of the cell's own picture: the floor under the shards (taking them leaves it bare), and the
// doorway, which stands in front of the figures while the door is open.
inline constexpr Piece<Prison> kFloorUnderShards{kCellPicture, {168, 106, 174, 111}, in<&Prison::roomPieces>, 5,
                                                 {168, 106}, Put::Opaque};
inline constexpr Piece<Prison> kCellDoorway{kCellPicture, {237, 70, 265, 113}, in<&Prison::cellDoorPiece>, 0, {237, 70}};

// ---- the cell, "q9_31.dat" ----
inline constexpr Piece<Prison> kGuardSpray{PartProgram::kFiguresRightSheet, {296, 61, 317, 101},
                                           in<&Prison::guardSprayPiece>, 0, {150, 71}};

// ---- the corridor, "q9_1.dat" ----
inline constexpr Piece<Prison> kDarkUpperLamp{kItemSheet, {123, 45, 176, 47}, in<&Prison::roomPieces>, 3, {133, 8}};
inline constexpr Piece<Prison> kDarkLowerLamp{kItemSheet, {123, 41, 160, 43}, in<&Prison::roomPieces>, 4, {141, 23}};
// The floor where each of the guard's things lay, put over the lying guard once it is taken.
inline constexpr Piece<Prison> kKepiFloor{kItemSheet, {131, 12, 139, 16}, in<&Prison::roomPieces>, 5, {124, 113}};
inline constexpr Piece<Prison> kLighterFloor{kItemSheet, {96, 118, 99, 119}, in<&Prison::roomPieces>, 6, {133, 112}};
inline constexpr Piece<Prison> kWeaponFloor{kItemSheet, {131, 18, 137, 19}, in<&Prison::roomPieces>, 7, {133, 110}};
inline constexpr Piece<Prison> kExtinguisherFloor{kItemSheet, {108, 105, 122, 109}, in<&Prison::roomPieces>, 8,
                                                  {108, 113}};
inline constexpr Piece<Prison> kTransmitterFloor{kItemSheet, {108, 111, 112, 115}, in<&Prison::roomPieces>, 9,
                                                 {113, 107}};
// The four doors open, cut into the second figure's frames facing left (no guard walks here).
inline constexpr PieceStore<Prison> kOpenDoorStore = &storeInFrames<Prison, &Prison::otherFrames, facing::kLeft>;
inline constexpr Piece<Prison> kRoomDoorOpen{kItemSheet, {84, 86, 94, 145}, kOpenDoorStore, 0, {203, 57}, Put::Opaque};
inline constexpr Piece<Prison> kOtherCellDoorOpen{kItemSheet, {96, 86, 100, 116}, kOpenDoorStore, 1, {131, 60},
                                                  Put::Opaque};
inline constexpr Piece<Prison> kBackRoomDoorOpen{kItemSheet, {102, 86, 106, 116}, kOpenDoorStore, 2, {183, 60},
                                                 Put::Opaque};
inline constexpr Piece<Prison> kRearDoorOpen{kItemSheet, {108, 86, 123, 103}, kOpenDoorStore, 3, {152, 61}, Put::Opaque};
// Of the corridor's own picture: the two tube lamps lit.
inline constexpr Piece<Prison> kLitUpperLamp{kCorridorPicture, {132, 7, 187, 11}, in<&Prison::roomPieces>, 1, {132, 7}};
inline constexpr Piece<Prison> kLitLowerLamp{kCorridorPicture, {140, 22, 179, 26}, in<&Prison::roomPieces>, 2, {140, 22}};

// ---- the corridor, "q9_31.dat" and "q9_32.dat" ----
inline constexpr Piece<Prison> kStandingGuard{PartProgram::kFiguresRightSheet, {1, 43, 10, 83}, in<&Prison::roomPieces>,
                                              0, {129, 71}};
// The guard's fall: each frame at its height; the last one he lies in.
inline constexpr auto kGuardFall = [] {
  constexpr Rect kRects[14] = {
      {0, 0, 30, 40},     {32, 0, 62, 42},   {64, 0, 94, 49},    {96, 0, 126, 49},
      {128, 0, 164, 49},  {166, 0, 202, 49}, {204, 0, 235, 49},  {237, 0, 268, 49},
      {270, 0, 303, 49},  {0, 51, 36, 100},  {38, 51, 70, 100},  {72, 51, 103, 100},
      {105, 51, 136, 106}, {138, 51, 171, 106}};  // the ninth as wide as its neighbours allow
  std::array<Piece<Prison>, 14> fall{};
  for (int k = 0; k < 14; ++k)
    fall[static_cast<size_t>(k)] = {kCorridorSheet, kRects[k], in<&Prison::guardFallFrames>, k,
                                    {108, k == 0 ? 71 : k == 1 ? 69 : 62}, Put::Opaque};
  return fall;
}();
inline constexpr const Piece<Prison>& kLyingGuard = kGuardFall[13];

}  // namespace q9::prison_pieces
