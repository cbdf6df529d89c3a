#pragma once
// The compound's pieces that have one place in their room, by name: the rooms put them as the
// story leaves them, the commands as the story changes, the foreground puts them back over the
// figures. Rectangles include both corners.

#include <array>

#include "engine/tables.h"
#include "q9_3/compound.h"

namespace q9::compound_pieces {

template <auto member>
inline constexpr PieceStore<Compound> in = &storeIn<Compound, member>;

inline constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
inline constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
inline constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
inline constexpr std::string_view kFishingSheet = "q9_32.dat";
inline constexpr std::string_view kOfficePicture = "q9_18.dat";
inline constexpr std::string_view kSkeletonCellPicture = "q9_14.dat";
inline constexpr std::string_view kGatePicture = "q9_25.dat";
inline constexpr std::string_view kChasmPicture = "q9_24.dat";

// ---- "q9_1.dat" ----
// The open cell door: the skeleton cell puts it before it keeps its doorway.
inline constexpr Piece<Compound> kOpenCellDoor{kItemSheet, {0, 86, 82, 156}, in<&Compound::doorwayBlock>, 0, {237, 54}};
inline constexpr Piece<Compound> kSkeleton{kItemSheet, {130, 21, 152, 33}, in<&Compound::roomPieces>, 1, {168, 111}};
inline constexpr Piece<Compound> kCellFloorPatch{kItemSheet, {123, 21, 128, 25}, in<&Compound::roomPieces>, 0, {74, 106},
                                                 Put::Opaque};
inline constexpr Piece<Compound> kUpperDrawerOpen{kItemSheet, {125, 86, 155, 104}, in<&Compound::roomPieces>, 0, {210, 80}};
inline constexpr Piece<Compound> kLowerDrawerOpen{kItemSheet, {157, 86, 187, 108}, in<&Compound::roomPieces>, 1, {210, 93}};
inline constexpr Piece<Compound> kUpperDrawerEmptied{kItemSheet, {128, 106, 155, 109}, in<&Compound::roomPieces>, 2,
                                                     {213, 80}};
inline constexpr Piece<Compound> kLowerDrawerEmptied{kItemSheet, {157, 110, 184, 116}, in<&Compound::roomPieces>, 3,
                                                     {212, 93}};
inline constexpr Piece<Compound> kDynamite{kItemSheet, {154, 19, 158, 26}, in<&Compound::roomPieces>, 0, {69, 103},
                                           Put::Opaque};
// The bracelet glittering in the chasm, seven pictures at one place; the last one stays.
inline constexpr auto kGlitter = [] {
  std::array<Piece<Compound>, 7> glitter{};
  for (int k = 0; k < 7; ++k)
    glitter[static_cast<size_t>(k)] = {kItemSheet, {178 + 8 * k, 42, 184 + 8 * k, 47}, in<&Compound::roomPieces>, k,
                                       {110, 107}, Put::Opaque};
  return glitter;
}();

// ---- the figure sheets ----
// The player reaching into the drawers; at the gate the reach to the left takes its store.
inline constexpr Piece<Compound> kReach{kRightSheet, {1, 127, 16, 173}, in<&Compound::reachFrame>, 0, {203, 65}};
inline constexpr Piece<Compound> kReachLeft{kLeftSheet, {189, 67, 204, 113}, in<&Compound::reachFrame>, 0, {85, 65}};
inline constexpr Piece<Compound> kCrouchRight{kRightSheet, {272, 1, 298, 29}, in<&Compound::crouchFrames>, 0, {204, 83}};
inline constexpr Piece<Compound> kCrouchLeft{kLeftSheet, {189, 37, 215, 65}, in<&Compound::crouchFrames>, 1, {73, 83}};
// The player taken away by the bracelet: in the chasm the guard's frames facing right hold
// them, as no guard is there.
inline constexpr auto kBraceletTeleport = [] {
  std::array<Piece<Compound>, 6> frames{};
  for (int k = 0; k < 6; ++k)
    frames[static_cast<size_t>(k)] = {kLeftSheet, {73 + 13 * k, 127, 84 + 13 * k, 169},
                                      &storeInFrames<Compound, &Compound::otherFrames, facing::kRight>, k, {167, 70}};
  return frames;
}();
// The fishing line let down into the chasm, over the strip of it kept when the room was drawn.
inline constexpr auto kFishing = [] {
  std::array<Piece<Compound>, 6> frames{};
  for (int k = 0; k < 6; ++k) {
    const int x = 71 * (k % 3), y = k < 3 ? 143 : 167;
    frames[static_cast<size_t>(k)] = {kFishingSheet, {x, y, x + 69, y + 22}, in<&Compound::fishingFrames>, k,
                                      {111, 93}, Put::Opaque};
  }
  return frames;
}();

// ---- of the rooms' own pictures: what stands in front of the figures ----
inline constexpr Piece<Compound> kOfficeDoorway{kOfficePicture, {65, 71, 82, 111}, in<&Compound::doorwayBlock>, 0,
                                                {65, 71}};
inline constexpr Piece<Compound> kCellDoorway{kSkeletonCellPicture, {237, 70, 265, 113}, in<&Compound::doorwayBlock>, 0,
                                              {237, 70}};
inline constexpr Piece<Compound> kGateDoorway{kGatePicture, {213, 69, 240, 111}, in<&Compound::doorwayBlock>, 0,
                                              {213, 69}, Put::Opaque};
// The chasm under the fishing line, and the strip the player stands on when the bracelet takes
// him (kept as the room stands then).
inline constexpr Piece<Compound> kChasmStrip{kChasmPicture, {111, 93, 180, 115}, in<&Compound::doorwayBlock>, 0,
                                             {111, 93}, Put::Opaque};
inline constexpr Piece<Compound> kTeleportStrip{kChasmPicture, {167, 70, 178, 112}, in<&Compound::doorwayBlock>, 0,
                                                {167, 70}, Put::Opaque};

}  // namespace q9::compound_pieces
