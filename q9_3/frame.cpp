// The compound's frame: its buffers in their order, where the states it does not own go, and
// the registration. The program has no starting values of its own: the game comes
// from the slot that the hand-over line names.
#include "q9_3/compound.h"

namespace q9 {

namespace {

namespace pb = part_buffers;

constexpr BufferSpec kCompoundBuffers[] = {
    pb::kDialogueLines,
    pb::kMusicBuffer,
    pb::kItemIcons,
    pb::kInventorySlotBlanks,
    pb::kSaveSlotNames,
    pb::kActorBackgrounds,
    {"RoomPieces", wordArray(681 * 11)},
    pb::kPlayerFrames,
    pb::kPlayerMouths,
    {"DoorwayBlock", wordArray(2951)},
    pb::kOtherFrames,
    pb::kOtherMouths,
    {"ReachFrame", wordArray(380)},
    {"CrouchFrames", wordArray(396 * 2)},
    {"FishingFrames", wordArray(809 * 6)},
    pb::kInventoryItems,
    pb::kTextBackgrounds,
    pb::kTextBlock,
};

// The prison's states go back to the prison and the locks' to the door-lock program. The state
// after the bracelet names a program outside the game, as it always did. A state of the second
// episode can only come from a slot of that episode: it goes on to the second episode as it
// came, by its slot's digit, and is not written back in this episode's layout.
constexpr Route kCompoundRoutes[] = {
    {scene::kCell, scene::kPrisonCorridor, part_name::kPrison},
    {scene::kOwnCellLock, scene::kRoomDoorLock, part_name::kDoorLock},
    {scene::kTeleportRoom, scene::kTeleportRoom, part_name::kOutside},
    {scene::kBaseLeftLock, scene::kBaseRightLock, part_name::kDoorLock},
};

}  // namespace

std::span<const BufferSpec> Compound::buffers() { return kCompoundBuffers; }

std::span<const Route> Compound::routes() { return kCompoundRoutes; }

void registerCompoundProgram(ProgramRegistry& registry) { registry.add<Compound>(std::string(part_name::kCompound)); }

}  // namespace q9
