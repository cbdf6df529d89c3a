// The base's frame: its buffers in their order, where the second episode starts, and the
// dispatch of the states it does not own.
#include "kap2_a/base.h"

namespace q9 {

namespace {

namespace pb = part_buffers;
using namespace scene;

// Sizes as the old declarations give them; the base's own stores sit among the engine's.
constexpr BufferSpec kBaseBuffers[] = {
    pb::kMusicBuffer,
    pb::kItemIcons,
    pb::kInventorySlotBlanks,
    pb::kSaveSlotNames,
    pb::kActorBackgrounds,
    {"TeleportBackground", wordArray(2951)},
    {"DoorwayBlock", wordArray(2951)},
    {"RoomPieces", wordArray(681 * 11)},
    {"OpenDoorPieces", wordArray(2272 * 3)},
    pb::kPlayerFrames,
    pb::kPlayerMouths,
    {"CrouchFrames", wordArray(396 * 2)},
    {"HeroTeleportFrames", wordArray(262 * 6)},
    pb::kInventoryItems,
    pb::kTextBackgrounds,
    pb::kTextBlock,
};

// The first episode's states go to the prison, which passes on what is not its own; the ship's
// to the ship; the laboratory's to the laboratory.
constexpr Route kBaseRoutes[] = {
    {kCell, kHotChasm, part_name::kPrison},
    {kTeleportRoom, kComputerRoom, part_name::kShipAsWritten},
    {kLaboratory, kLaboratory, part_name::kLaboratory},
};

}  // namespace

std::span<const BufferSpec> Base::buffers() { return kBaseBuffers; }

std::span<const Route> Base::routes() { return kBaseRoutes; }

// A game of the second episode starts on the ship's teleport pad, as the ship starts it.
void Base::setStartValues() { setEpisodeTwoStartValues(); }

void registerBaseProgram(ProgramRegistry& registry) { registry.add<Base>(std::string(part_name::kBase)); }

}  // namespace q9
