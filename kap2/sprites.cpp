// The pieces the loader cuts from the sheets, in every state and in the computer room's;
// rectangles include both corners.
#include <algorithm>
#include <array>
#include <span>

#include "kap2/pieces.h"

namespace q9 {

namespace {

using namespace ship_pieces;
using S = Piece<Ship>;

constexpr int kPlayerRow = 1, kScientistRow = 85;


// In every state: the open hatch, the screw hole, the relay and the cable beside the icons; the
// player's and the scientist's frames and mouths both ways, the player's crouch and reach, the
// scientist kneeling, both (de)materialising; Osna and the hatch.
constexpr auto kEveryState =
    joinArrays(std::to_array<S>({kOpenHatch, kPanelScrewHole, kRelay, kCable}),
         figureFrames<Ship, &Ship::playerFrames, facing::kRight>(kPlayerRow),
         figureFrames<Ship, &Ship::otherFrames, facing::kRight>(kScientistRow),
         std::to_array<S>({S{kRightSheet, {300, 1, 309, 11}, in<&Ship::playerMouths>, 0},
                S{kRightSheet, {272, 1, 298, 29}, in<&Ship::crouchFrames>, 0}, kScientistKneeling,
                S{kRightSheet, {300, 25, 309, 35}, in<&Ship::otherMouths>, 0}}),
         kPlayerTeleport, kScientistTeleport, figureFrames<Ship, &Ship::playerFrames, facing::kLeft>(kPlayerRow),
         figureFrames<Ship, &Ship::otherFrames, facing::kLeft>(kScientistRow),
         std::to_array<S>({kReach, S{kLeftSheet, {189, 1, 198, 11}, in<&Ship::playerMouths>, 1},
                S{kLeftSheet, {189, 25, 198, 35}, in<&Ship::otherMouths>, 1}, kOsnaMouth, kOsnaAmulet, kOsnaAlive,
                kOsnaDead, kOsnaDragged}),
         kHatch, kOsnaTeleport);

}  // namespace

std::span<const Piece<Ship>> Ship::pieces() { return kEveryState; }
std::span<const Piece<Ship>> Ship::computerRoomPieces() { return kSmallFigure; }

}  // namespace q9
