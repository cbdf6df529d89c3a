#pragma once
// The base's pieces that have one place in their room, by name: the rooms put them as the story
// leaves them, the commands as the story changes, the foreground puts them back over the
// player. Rectangles include both corners.

#include <array>

#include "engine/part.h"
#include "engine/tables.h"
#include "kap2_a/base.h"

namespace q9::base_pieces {

template <auto member>
inline constexpr PieceStore<Base> in = &storeIn<Base, member>;

inline constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
inline constexpr std::string_view kControlRoomPicture = "c_gwp04.dat";

// "q9_1.dat": the corridor's doors open, and the mirror on the alarm's beam.
inline constexpr Piece<Base> kLeftDoorOpen{kItemSheet, {260, 41, 284, 87}, in<&Base::openDoorPieces>, 0, {137, 59},
                                           Put::Opaque};
inline constexpr Piece<Base> kRightDoorOpen{kItemSheet, {286, 41, 304, 98}, in<&Base::openDoorPieces>, 1, {249, 57},
                                            Put::Opaque};
inline constexpr Piece<Base> kMirror{kItemSheet, {114, 111, 121, 119}, in<&Base::roomPieces>, 2, {238, 106}};
// "q9_31.dat": the player crouching to set the mirror down.
inline constexpr Piece<Base> kCrouchRight{PartProgram::kFiguresRightSheet, {272, 1, 298, 29}, in<&Base::crouchFrames>, 0,
                                          {218, 83}};
// The six frames of the player (de)materialising, where he stands.
inline constexpr auto kPlayerTeleport = teleportFrames<Base, &Base::heroTeleportFrames>(kPlayerTeleportColumns);
// Of the control room's picture: its door frame, in front of the player.
inline constexpr Piece<Base> kControlRoomDoorway{kControlRoomPicture, {237, 70, 265, 113}, in<&Base::doorwayBlock>, 0,
                                                 {237, 70}};

}  // namespace q9::base_pieces
