#pragma once
// Where every piece of the ship's own goes on its sheets: one table, sheet by sheet.

#include <span>
#include <string_view>

#include "kap2/ship.h"

namespace q9 {

enum class ShipStore {
  ShipPieces,
  ShipBackgrounds,
  PlayerMouths,
  OtherMouths,
  CrouchFrames,
  ScientistKneeling,
  ReachFrame,
  HeroTeleportFrames,
  ScientistTeleportFrames,
  OsnaDetails,
  OsnaImages,
  HatchFrames,
  OsnaTeleportFrames,
};

// One piece of a sheet: the sheet, the rectangle (corners included), the store and its element.
struct ShipCut {
  std::string_view sheet;
  Rect rect;
  ShipStore store;
  int element = 0;
  bool computerRoomOnly = false;  // cut only when the computer room is next
};

// The ship's own pieces; the panel's slots, the icons and the figures' frames are cut by the
// engine's helpers.
inline constexpr size_t kShipCutCount = 4 + 3 + 1 + 6 + 6 + 1 + 1 + 1 + 5 + 7 + 6 + 2;

std::span<const ShipCut> shipSheetCuts();

}  // namespace q9
