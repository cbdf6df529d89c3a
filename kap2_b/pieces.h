#pragma once
// The laboratory's pieces that have one place in the room, by name. Rectangles include both
// corners.

#include <array>

#include "engine/part.h"
#include "engine/tables.h"
#include "kap2_b/lab.h"

namespace q9::lab_pieces {

template <auto member>
inline constexpr PieceStore<Lab> in = &storeIn<Lab, member>;

inline constexpr std::string_view kLabPicture = "c_gwp05.dat";

// The machine's lights: the room's own picture of them (kept when the room is drawn), then the
// other two of the item sheet; all three at one place.
inline constexpr std::array<Piece<Lab>, 3> kMachineLights = {{
    {kLabPicture, {179, 36, 266, 62}, in<&Lab::machineLightFrames>, 0, {179, 36}, Put::Opaque},
    {PartProgram::kItemSheet, {1, 165, 88, 191}, in<&Lab::machineLightFrames>, 1, {179, 36}, Put::Opaque},
    {PartProgram::kItemSheet, {90, 165, 177, 191}, in<&Lab::machineLightFrames>, 2, {179, 36}, Put::Opaque},
}};
// The door post of the room's picture, in front of the figures.
inline constexpr Piece<Lab> kDoorPost{kLabPicture, {65, 71, 80, 111}, in<&Lab::labForeground>, 0, {65, 71}};
// The player holding the weapon up.
inline constexpr Piece<Lab> kWeaponPose{PartProgram::kFiguresRightSheet, {272, 61, 294, 101}, in<&Lab::weaponPose>, 0,
                                        {117, 71}};

// The player and the scientist (de)materialising, where they stand.
inline constexpr auto kPlayerTeleport = teleportFrames<Lab, &Lab::heroTeleportFrames>(kPlayerTeleportColumns);
inline constexpr auto kScientistTeleport = teleportFrames<Lab, &Lab::scientistTeleportFrames>(kScientistTeleportColumns);

}  // namespace q9::lab_pieces
