// The ship's frame: its buffers in their order, where the second episode starts, where the
// states it does not own go, and the crosshairs of the teleport's grids.
#include "kap2/ship.h"

namespace q9 {

namespace {

namespace pb = part_buffers;

// Sizes as the old declarations give them, the ship's own stores among the engine's. The clean
// walk strip of the computer room is cut into the first hatch frame and is larger than one
// frame's share; the stores hold what is cut into them, and the charge stays the declared total.
constexpr BufferSpec kShipBuffers[] = {
    pb::kDialogueLines,
    pb::kMusicBuffer,
    pb::kItemIcons,
    pb::kInventorySlotBlanks,
    pb::kSaveSlotNames,
    pb::kActorBackgrounds,
    {"PadBackground", wordArray(2951)},
    {"ShipPieces", wordArray(681 * 11)},
    {"ShipBackgrounds", wordArray(2272 * 3)},
    {"ReachFrame", wordArray(380 * 5)},
    {"CrouchFrames", wordArray(396 * 2)},
    {"ScientistKneeling", wordArray(396)},
    {"HeroTeleportFrames", wordArray(262 * 6)},
    {"ScientistTeleportFrames", wordArray(262 * 6)},
    {"OsnaTeleportFrames", wordArray(241 * 6)},
    {"HatchFrames", wordArray(664 * 7)},
    {"OsnaImages", wordArray(327 * 3)},
    {"OsnaDetails", wordArray(92 * 2)},
    {"GridBackground", wordArray(2969)},
    pb::kPlayerFrames,
    pb::kPlayerMouths,
    pb::kOtherFrames,
    pb::kOtherMouths,
    pb::kInventoryItems,
    pb::kTextBackgrounds,
    pb::kTextBlock,
};

// The ship's three rooms; the prison program takes the first episode's states.
constexpr Route kShipRoutes[] = {
    {scene::kCell, scene::kHotChasm, part_name::kPrison},
};

}  // namespace

std::span<const BufferSpec> Ship::buffers() { return kShipBuffers; }

std::span<const Route> Ship::routes() { return kShipRoutes; }

// A new game of the second episode, as the base and the laboratory start it too: the player
// arrives on the teleport pad with what he carried out of the prison.
void Ship::setStartValues() { setEpisodeTwoStartValues(); }

void Ship::drawCrosshair() {
  GraphicsKit& k = kit();
  k.drawLine(kXYGrid.x1, teleportY, kXYGrid.x2, teleportY, kCrosshairColour);
  k.drawLine(teleportX, kXYGrid.y1, teleportX, kXYGrid.y2, kCrosshairColour);
  k.drawLine(kZGrid.x1, teleportZ, kZGrid.x2, teleportZ, kCrosshairColour);
}

void Ship::logTeleport(std::string_view who, int from, int to) {
  logEvent("teleport", {{"who", who}, {"from", from}, {"to", to}});
}

void registerShipProgram(ProgramRegistry& registry) { registry.add<Ship>(std::string(part_name::kShip)); }

}  // namespace q9
