#pragma once
// Where every piece of the ship's sheets goes: one table, in the order the sheets are drawn.

#include <span>
#include <string_view>

#include "kap2/ship.h"

namespace q9 {

enum class ShipStore {
  InventorySlotBlanks,
  ItemIcons,
  ShipPieces,
  ShipBackgrounds,
  PlayerFramesRight,
  PlayerFramesLeft,
  PlayerMouths,
  OtherFramesRight,
  OtherFramesLeft,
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

inline constexpr size_t kShipCutCount = 6 + 17 + 4 + 9 + 3 + 9 + 1 + 6 + 6 + 1 + 9 + 1 + 9 + 1 + 5 + 7 + 6 + 2;

std::span<const ShipCut> shipSheetCuts();

}  // namespace q9
