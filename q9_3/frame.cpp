// The compound's frame: its buffers in their order, the main loop's dispatch of the scene
// states, and the registration. The program has no starting values of its own: the game comes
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
constexpr Route<Compound> kCompoundRoutes[] = {
    {0, 1, nullptr, Compound::kPrisonProgram},
    {2, 6, nullptr, Compound::kLockProgram},
    {7, 7, &Compound::officeScene},
    {8, 8, &Compound::skeletonCellScene},
    {9, 9, &Compound::officeScene},
    {10, 10, &Compound::gateScene},
    {11, 11, &Compound::chasmEntry},
    {12, 12, nullptr, "vizorap"},
    {17, 18, nullptr, Compound::kLockProgram},
};

}  // namespace

void Compound::allocateAllBuffers() { allocateBuffers(kCompoundBuffers); }

void Compound::dispatch() { dispatchBy(*this, kCompoundRoutes, kSecondEpisode); }

void Compound::chasmEntry() {
  entryCode = 0;
  hotChasmScene();
}

void Compound::leaveFor(int state) {
  sceneState = state;
  handOverSlot.assign(1, '9');  // the automatic save
  leaveScene = 1;
}

void registerCompoundProgram(ProgramRegistry& registry) { registry.add<Compound>("q9_3"); }

}  // namespace q9
