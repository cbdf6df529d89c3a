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

// The prison's states go back to the prison, the compound's to the compound.
constexpr Route<DoorLock> kLockRoutes[] = {
    {scene::kCell, scene::kPrisonCorridor, nullptr, part_name::kPrison},
    {scene::kOwnCellLock, scene::kRoomDoorLock, &DoorLock::codeLockScene},
    {scene::kUpperOffice, scene::kHotChasm, nullptr, part_name::kCompound},
};

constexpr std::string_view kLockTune = "q9_37.dat";

}  // namespace

std::span<const SheetPiece<DoorLock::LockSprite>> DoorLock::sheetPieces() {
  static constexpr SheetPiece<LockSprite> kPieces[] = {
      {kItemSheet, {123, 111, 133, 119}, LockSprite::ScrewHole},
      {kItemSheet, {135, 111, 139, 115}, LockSprite::LooseRelay},
      {kItemSheet, {189, 98, 212, 108}, LockSprite::EmptySocket},
  };
  return kPieces;
}

std::span<const BufferSpec> DoorLock::buffers() { return kLockBuffers; }

std::span<const Route<DoorLock>> DoorLock::routes() { return kLockRoutes; }

void DoorLock::loadLockSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();  // the lock's pieces come from the same sheet
  if (isLockRoom(sceneState)) {
    cutSheetPieces(*this, sheetPieces(), kItemSheet);
    startTune(kLockTune);
  }
  k.screenOn();
}

void registerDoorLockProgram(ProgramRegistry& registry) { registry.add<DoorLock>(std::string(part_name::kDoorLock)); }

}  // namespace q9
