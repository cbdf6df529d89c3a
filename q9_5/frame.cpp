// The door-lock program's frame: its buffers and the dispatch of the states it does not own.
// Everything else of the start order, the main loop and the sprite loader is the engine's.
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
constexpr Route kLockRoutes[] = {
    {scene::kCell, scene::kPrisonCorridor, part_name::kPrison},
    {scene::kUpperOffice, scene::kHotChasm, part_name::kCompound},
};

}  // namespace

std::span<const BufferSpec> DoorLock::buffers() { return kLockBuffers; }

std::span<const Route> DoorLock::routes() { return kLockRoutes; }

void registerDoorLockProgram(ProgramRegistry& registry) { registry.add<DoorLock>(std::string(part_name::kDoorLock)); }

}  // namespace q9
