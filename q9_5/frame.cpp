// The door-lock program's frame: its buffers, the dispatch of the main loop, and the sprite
// loader. Everything else of the start order and the main loop is the engine's.
#include "engine/tables.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

// In the program's order. No figure is drawn here, so there are no figure frames, and no
// dialogue is held.
constexpr BufferSpec kLockBuffers[] = {
    part_buffers::kMusicBuffer,
    part_buffers::kItemIcons,
    part_buffers::kInventorySlotBlanks,
    part_buffers::kSaveSlotNames,
    part_buffers::kActorBackgrounds,
    {"LockSprites", wordArray(681 * 11)},
    part_buffers::kInventoryItems,
    part_buffers::kTextBackgrounds,
    part_buffers::kTextBlock,
};

// The prison's states go back to the prison, the compound's to the compound, and every other
// state to the ship, which passes on what is not its own: a game saved at one of the base's
// locks goes on in the base.
constexpr Route<DoorLock> kLockRoutes[] = {
    {0, 1, nullptr, "q9_6"},
    {2, 6, &DoorLock::codeLockScene},
    {7, 11, nullptr, "q9_3"},
};
constexpr std::string_view kOtherwise = "kap2";

constexpr std::string_view kSheet = "q9_1.dat";
constexpr std::string_view kLockTune = "q9_37.dat";

}  // namespace

void DoorLock::allocateAllBuffers() { allocateBuffers(kLockBuffers); }

void DoorLock::dispatch() { dispatchBy(*this, kLockRoutes, kOtherwise); }

void DoorLock::loadLockSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  k.showGif(kPanelPicture, 0, kPanelTop);
  for (int slot = 0; slot < 6; ++slot) {
    const int x = inventorySlotX(slot), y = inventorySlotY(slot);
    k.getBlock(x, y, x + 20, y + 20, inventorySlotBlanks[static_cast<size_t>(slot)]);
  }
  k.showGif(kSheet, 0, 0);
  // Two rows of icons: 0 to 7 above, 8 to 16 below.
  for (int icon = 0; icon < 17; ++icon) {
    const int column = icon < 8 ? icon : icon - 8;
    const int top = icon < 8 ? 121 : 143;
    k.getBlock(96 + 22 * column, top, 116 + 22 * column, top + 20, itemIcons[static_cast<size_t>(icon)]);
  }
  if (isLockRoom(sceneState)) {
    k.getBlock(123, 111, 133, 119, lockSprites[0]);  // the empty screw hole
    k.getBlock(135, 111, 139, 115, lockSprites[1]);  // the loosened relay
    k.getBlock(189, 98, 212, 108, lockSprites[2]);   // the empty relay socket
    startTune(kLockTune);
  }
  k.screenOn();
}

void registerDoorLockProgram(ProgramRegistry& registry) { registry.add<DoorLock>("q9_5"); }

}  // namespace q9
