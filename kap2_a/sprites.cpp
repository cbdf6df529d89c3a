// The pieces the loader cuts from the sheets, in every state and in the corridor's room (the
// locks' are the engine's); rectangles include both corners.
#include <algorithm>
#include <array>
#include <span>

#include "kap2_a/pieces.h"

namespace q9 {

namespace {

using namespace base_pieces;
using S = Piece<Base>;

constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr int kPlayerRow = 1;


// In every state: the player's frames, mouth and crouch both ways, and the six frames of his
// (de)materialising.
constexpr auto kEveryState = [] {
  const std::array<S, 2> right{{{kRightSheet, {300, 1, 309, 11}, in<&Base::playerMouths>, facing::kRight}, kCrouchRight}};
  const std::array<S, 2> left{{{kLeftSheet, {189, 1, 198, 11}, in<&Base::playerMouths>, facing::kLeft},
                               {kLeftSheet, {189, 37, 215, 65}, in<&Base::crouchFrames>, facing::kLeft}}};
  return joinArrays(figureFrames<Base, &Base::playerFrames, facing::kRight>(kPlayerRow), right, kPlayerTeleport,
              figureFrames<Base, &Base::playerFrames, facing::kLeft>(kPlayerRow), left);
}();

constexpr S kCorridorPieces[] = {kLeftDoorOpen, kRightDoorOpen, kMirror};

}  // namespace

std::span<const Piece<Base>> Base::pieces() { return kEveryState; }
std::span<const Piece<Base>> Base::corridorPieces() { return kCorridorPieces; }

}  // namespace q9
