// The base's frame: its buffers in their order, where the second episode starts, the main
// loop's dispatch, and the hero's speech in the scenes that do not show him.
#include "kap2_a/base.h"

namespace q9 {

namespace {

namespace pb = part_buffers;
using namespace base_state;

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

constexpr Route<Base> kBaseRoutes[] = {
    {0, 11, nullptr, "q9_6"},
    {kShipTeleportRoom, kShipComputerRoom, nullptr, "KAP2"},
    {kComputerScreen, kComputerScreen, &Base::computerScreenScene},
    {kCorridor, kCorridor, &Base::baseCorridorScene},
    {kLeftLock, kRightLock, &Base::codeLockScene},
    {kControlRoom, kControlRoom, &Base::controlRoomScene},
    {kLaboratory, kLaboratory, nullptr, "kap2_b"},
    {kDesert, kDesert, &Base::desertScene},
};

}  // namespace

void Base::allocateAllBuffers() { allocateBuffers(kBaseBuffers); }

// A game of the second episode starts on the ship's teleport pad, as the ship starts it.
void Base::setStartValues() { setEpisodeTwoStartValues(); }

// A state that no program owns can only come from a damaged slot: the ship would hand it back
// here for ever, so it goes to the start program's menu.
void Base::dispatch() {
  if (sceneState < 0 || sceneState > kLast) {
    entryCode = 3;
    handOverTo(startProgramName());
  }
  dispatchBy(*this, kBaseRoutes, startProgramName());
}

void Base::leaveFor(int state) {
  sceneState = state;
  handOverSlot.assign(1, '9');  // the automatic save
  leaveScene = 1;
}

bool Base::sceneShowsHero() const {
  return sceneState != kComputerScreen && sceneState != kLeftLock && sceneState != kRightLock;
}

// Centred over the picture; the hero's place is his again afterwards, so that leaving a lock
// finds him where he stood in the corridor.
void Base::playerSayOffscreen(std::string_view text) {
  const int x = playerX;
  playerX = 160;
  PartProgram::playerSayOffscreen(text);
  playerX = x;
}

void registerBaseProgram(ProgramRegistry& registry) { registry.add<Base>("kap2_a"); }

}  // namespace q9
