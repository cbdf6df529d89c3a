// The prison's frame: its buffers in their order, where a new game starts, its rooms and the
// dispatch of the other scene states.
#include "q9_6/prison.h"

namespace q9 {

namespace {

namespace pb = part_buffers;

// Sizes as the old declarations give them; the prison's own stores sit among the engine's.
constexpr BufferSpec kPrisonBuffers[] = {
    pb::kMusicBuffer,
    pb::kItemIcons,
    pb::kInventorySlotBlanks,
    pb::kSaveSlotNames,
    pb::kActorBackgrounds,
    {"RoomPieces", wordArray(681 * 11)},
    pb::kPlayerFrames,
    pb::kPlayerMouths,
    {"LampSwingFrames", wordArray(756 * 4)},
    {"SmokeFrames", wordArray(652 * 7)},
    {"CellDoorPiece", wordArray(2951)},
    {"FoamFrames", wordArray(441 * 5)},
    {"GuardSprayPiece", wordArray(455)},
    {"GuardFallFrames", wordArray(956 * 14)},
    {"DepthFrames", wordArray(353 * 2 * 15)},
    pb::kOtherFrames,
    pb::kOtherMouths,
    {"ReachFrames", wordArray(380 * 5)},
    {"StoopFrames", wordArray(396 * 2)},
    pb::kInventoryItems,
    pb::kTextBackgrounds,
    pb::kTextBlock,
};

}  // namespace

std::span<const BufferSpec> Prison::buffers() { return kPrisonBuffers; }

// The cell and the corridor are the prison's; every other state goes to the door locks.
std::span<const Route> Prison::routes() { return {}; }

std::span<const Room<Prison>> Prison::rooms() {
  static const Room<Prison> kRooms[] = {cellRoom(), corridorRoom()};
  return kRooms;
}

// A new game starts in the cell, the player at the window side of the door facing left; the
// guard waits outside (his place is kept for his walk in). The story flags start as declared.
void Prison::setStartValues() {
  sceneState = scene::kCell;
  playerFacing = 1;
  otherFacing = 1;
  playerX = 208;
  otherX = 231;
  playerY = 71;
  itemCount = 0;
  firstVisibleItem = 0;
  for (auto& item : inventoryItems) item.clear();
}

void Prison::armStep(int k) {
  GraphicsKit& screen = kit();
  screen.putBlock(playerX, playerY - 8, actorBackgrounds[1]);
  screen.putBlock(playerX, playerY, actorBackgrounds[0]);
  screen.putBlockTransparent(playerX, playerY - 6, reachFrames[static_cast<size_t>(k)]);
}

void registerPrisonProgram(ProgramRegistry& registry) { registry.add<Prison>(std::string(part_name::kPrison)); }

}  // namespace q9
