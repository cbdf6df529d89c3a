#pragma once
// The ship's pieces that have one place in their room, by name: the rooms put them as the story
// leaves them, the commands as the story changes, the foreground puts them back over the
// figures. Rectangles include both corners.

#include <array>

#include "engine/speech.h"
#include "engine/part.h"
#include "engine/tables.h"
#include "kap2/ship.h"

namespace q9::ship_pieces {

template <auto member>
inline constexpr PieceStore<Ship> in = &storeIn<Ship, member>;

inline constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
inline constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
inline constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
inline constexpr std::string_view kOsnaSheet = "q9_32.dat";  // Osna, the hatch, the small figure
inline constexpr std::string_view kTeleportRoomPicture = "c_gwp01.dat";
inline constexpr std::string_view kClosedPanelPicture = "c_gwp06.dat";
inline constexpr std::string_view kOpenPanelPicture = "c_gwp07.dat";  // the cover off
inline constexpr std::string_view kComputerRoomPicture = "c_gwp02.dat";

// ---- "q9_1.dat" ----
inline constexpr Piece<Ship> kOpenHatch{kItemSheet, {233, 1, 297, 39}, in<&Ship::shipBackgrounds>, 1, {54, 69}, Put::Opaque};
inline constexpr Piece<Ship> kPanelScrewHole{kItemSheet, {164, 32, 174, 40}, in<&Ship::shipPieces>, 0};
inline constexpr Piece<Ship> kRelay{kItemSheet, {189, 86, 213, 96}, in<&Ship::shipPieces>, 1, {226, 51}, Put::Opaque};
inline constexpr Piece<Ship> kCable{kItemSheet, {215, 86, 224, 104}, in<&Ship::shipPieces>, 2, {244, 54}, Put::Opaque};

// ---- the figure sheets ----
inline constexpr Piece<Ship> kScientistKneeling{kRightSheet, {272, 31, 298, 59}, in<&Ship::scientistKneeling>, 0, {90, 75}};
inline constexpr Piece<Ship> kReach{kLeftSheet, {189, 67, 204, 113}, in<&Ship::reachFrame>, 0, {126, 57}};
// The player and the scientist (de)materialising on the pad.
inline constexpr auto kPlayerTeleport = teleportFrames<Ship, &Ship::heroTeleportFrames>(kPlayerTeleportColumns, {39, 62});
inline constexpr auto kScientistTeleport = teleportFrames<Ship, &Ship::scientistTeleportFrames>(kScientistTeleportColumns, {40, 62});

// ---- "q9_32.dat" ----
inline constexpr Piece<Ship> kOsnaMouth{kOsnaSheet, {161, 108, 170, 114}, in<&Ship::osnaDetails>, 0, {187, 90}, Put::Opaque};
inline constexpr Piece<Ship> kOsnaAmulet{kOsnaSheet, {144, 108, 159, 118}, in<&Ship::osnaDetails>, 1, {172, 86}};
inline constexpr Piece<Ship> kOsnaAlive{kOsnaSheet, {102, 118, 141, 131}, in<&Ship::osnaImages>, 0, {157, 90}};
inline constexpr Piece<Ship> kOsnaDead{kOsnaSheet, {102, 108, 142, 116}, in<&Ship::osnaImages>, 1, {157, 95}};
inline constexpr Piece<Ship> kOsnaDragged{kOsnaSheet, {143, 120, 180, 136}, in<&Ship::osnaImages>, 2};
// The scientist going down the hatch and up again.
inline constexpr auto kHatch = [] {
  std::array<Piece<Ship>, 7> frames{};
  for (int i = 0; i < 7; ++i)
    frames[static_cast<size_t>(i)] = {
        kOsnaSheet, i < 4 ? Rect{173 + 34 * i, 75, 205 + 34 * i, 114} : Rect{34 * (i - 4), 102, 34 * (i - 4) + 32, 141},
        in<&Ship::hatchFrames>, i, {97, 65}, Put::Opaque};
  return frames;
}();
inline constexpr auto kOsnaTeleport = [] {
  std::array<Piece<Ship>, 6> frames{};
  for (int i = 0; i < 6; ++i)
    frames[static_cast<size_t>(i)] = {
        kOsnaSheet, {173 + 44 * (i % 3), i < 3 ? 51 : 63, 215 + 44 * (i % 3), i < 3 ? 61 : 73}, in<&Ship::osnaTeleportFrames>,
        i, {41, 94}};
  return frames;
}();
// Osna speaks from where he lies: his mouth opens at its place, his line stands centred on it at
// the top of the room, in his colour; an ended tune starts again first.
inline constexpr Speaker<Ship> kOsnaSpeaker{.logName = kOsna,
                                            .colour = 13,
                                            .mouth = Speaker<Ship>::Mouth::InTheRoom,
                                            .restartsTune = true,
                                            .top = 48,
                                            .openMouth = &kOsnaMouth};

// The computer room's small figure, in its two images (over the screw hole and the relay).
inline constexpr std::array<Piece<Ship>, 2> kSmallFigure = {{
    {kOsnaSheet, {258, 175, 264, 196}, in<&Ship::shipPieces>, 0},
    {kOsnaSheet, {266, 151, 273, 171}, in<&Ship::shipPieces>, 1},
}};

// The panel's screws by number, 1 to 4, with the place of each one's hole.
inline constexpr Ship::PanelScrew kPanelScrews[] = {
    {&Ship::panelScrewOut1, {3, 3}},
    {&Ship::panelScrewOut2, {3, 114}},
    {&Ship::panelScrewOut3, {306, 3}},
    {&Ship::panelScrewOut4, {306, 114}},
};

// ---- of the rooms' own pictures ----
// The teleport room's floor under Osna's body, at his place or on the pad.
inline constexpr Piece<Ship> kFloorUnderOsna{kTeleportRoomPicture, {157, 90, 197, 103}, in<&Ship::shipBackgrounds>, 0,
                                             {157, 90}, Put::Opaque};
inline constexpr Piece<Ship> kFloorUnderOsnaOnThePad{kTeleportRoomPicture, {42, 95, 82, 103}, in<&Ship::shipBackgrounds>, 0,
                                                     {42, 95}, Put::Opaque};
// The control panel's grids as its picture shows them, open or closed, under the crosshairs.
inline constexpr Piece<Ship> kXYGridBackground{{}, Ship::kXYGrid, in<&Ship::gridBackground>, 0,
                                               {Ship::kXYGrid.x1, Ship::kXYGrid.y1}, Put::Opaque};
inline constexpr Piece<Ship> kZGridBackground{{}, Ship::kZGrid, in<&Ship::shipBackgrounds>, 0,
                                              {Ship::kZGrid.x1, Ship::kZGrid.y1}, Put::Opaque};
// The computer room's walkway without the figure, and the three pieces in front of it.
inline constexpr Piece<Ship> kWalkway{kComputerRoomPicture, {124, 64, 209, 85}, in<&Ship::hatchFrames>, 0, {124, 64},
                                      Put::Opaque};
inline constexpr Piece<Ship> kWalkwayFront{kComputerRoomPicture, {154, 77, 202, 85}, in<&Ship::gridBackground>, 0,
                                           {154, 77}, Put::Opaque};
inline constexpr Piece<Ship> kWalkwayFrontMiddle{kComputerRoomPicture, {130, 78, 153, 85}, in<&Ship::shipBackgrounds>, 0,
                                                 {130, 78}, Put::Opaque};
inline constexpr Piece<Ship> kWalkwayFrontLeft{kComputerRoomPicture, {122, 79, 129, 85}, in<&Ship::shipBackgrounds>, 1,
                                               {122, 79}, Put::Opaque};

}  // namespace q9::ship_pieces
