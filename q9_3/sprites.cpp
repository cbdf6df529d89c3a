// The pieces the loader cuts from the sheets, in every state and in each room's; rectangles
// include both corners.
#include <algorithm>
#include <array>
#include <span>

#include "q9_3/pieces.h"

namespace q9 {

namespace {

using namespace compound_pieces;
using S = Piece<Compound>;

// The figures' rows on the figure sheets: the player's is y 1 to 41, the guard's y 43 to 83.
// The guard never faces left here: he comes facing right and only walks off to the right.
constexpr int kPlayerRow = 1, kGuardRow = 43;


// In every state: the open cell door; the player's frames, mouth, reach and crouch, both ways;
// the guard's frames and mouth facing right.
constexpr auto kEveryState = joinArrays(
    std::to_array<S>({kOpenCellDoor}), figureFrames<Compound, &Compound::playerFrames, facing::kRight>(kPlayerRow),
    std::to_array<S>({S{kRightSheet, {300, 1, 309, 11}, in<&Compound::playerMouths>, 0}, kReach, kCrouchRight,
           S{kRightSheet, {300, 13, 309, 23}, in<&Compound::otherMouths>, 0}}),
    figureFrames<Compound, &Compound::otherFrames, facing::kRight>(kGuardRow),
    figureFrames<Compound, &Compound::playerFrames, facing::kLeft>(kPlayerRow),
    std::to_array<S>({S{kLeftSheet, {189, 1, 198, 11}, in<&Compound::playerMouths>, 1}, kCrouchLeft}));

constexpr S kSkeletonCellPieces[] = {kSkeleton, kCellFloorPatch};
constexpr S kOfficePieces[] = {kUpperDrawerOpen, kLowerDrawerOpen, kUpperDrawerEmptied, kLowerDrawerEmptied};
// At the gate the player hands the kepi over to his left.
constexpr S kGatePieces[] = {kDynamite, kReachLeft};
constexpr auto kChasmPieces = joinArrays(kGlitter, kBraceletTeleport, kFishing);

}  // namespace

std::span<const Piece<Compound>> Compound::pieces() { return kEveryState; }
std::span<const Piece<Compound>> Compound::skeletonCellPieces() { return kSkeletonCellPieces; }
std::span<const Piece<Compound>> Compound::officePieces() { return kOfficePieces; }
std::span<const Piece<Compound>> Compound::gatePieces() { return kGatePieces; }
std::span<const Piece<Compound>> Compound::chasmPieces() { return kChasmPieces; }

}  // namespace q9
