#pragma once
// Where each of the ship's own pieces goes on its sheets: tables of sheet pieces, sheet by sheet.
// The panel's slots, the icons and the figures' frames are cut by the engine's helpers.

#include <vector>

#include "engine/tables.h"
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

using ShipPiece = SheetPiece<ShipStore>;

// Every piece the ship cuts when `scene` is next, in the order it cuts them.
std::vector<ShipPiece> shipSheetPieces(int scene);

}  // namespace q9
