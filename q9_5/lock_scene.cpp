// The close-up of one door lock: a four-digit counter with its eight buttons, a cover held by
// four screws with the maker's name plate, and under the cover a circuit board with a relay.
#include "engine/tables.h"
#include "platform/machine.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

using CL = CodeLockProgram;

bool doorOnTheRight(const DoorLock& d) { return d.doorOnTheRight(); }

// Tested in this order, bounds included, before the lock's own parts (codeLockHotspots). The
// door and the wall swap sides between the locks of rooms 2 to 4 and the others; a click on
// none of them names nothing ("DIT").
constexpr Hotspot<DoorLock> kLockSides[] = {
    {"MUUR", CL::kDoorSide, doorOnTheRight},
    {"DEUR", CL::kDoorSide},
    {"DEUR", CL::kWallSide, doorOnTheRight},
    {"MUUR", CL::kWallSide},
};

// Where the prison's corridor takes the player up again when he leaves a lock. 0, 1 and 2 are
// no positions but the doorways he steps out of (the rear door, the other cell, the back room).
struct CorridorReturn {
  int room;
  int facing;
  int x;
};
constexpr CorridorReturn kCorridorReturns[] = {
    {scene::kOwnCellLock, 1, 109}, {scene::kLeftDoorLock, 1, 1},   {scene::kRearDoorLock, 1, 0},
    {scene::kBackRoomLock, 0, 2},  {scene::kRoomDoorLock, 0, 201},
};

constexpr std::string_view kDoorRightPicture = "q9_28.dat", kDoorLeftPicture = "q9_29.dat";

}  // namespace

std::span<const Room<DoorLock>> DoorLock::rooms() {
  static const auto kHotspots = joinRows<Hotspot<DoorLock>>({kLockSides, codeLockHotspots<DoorLock>()});
  static const Room<DoorLock> kRooms[] = {
      codeLockRoom<DoorLock>(scene::kOwnCellLock, kDoorRightPicture, kHotspots),
      codeLockRoom<DoorLock>(scene::kLeftDoorLock, kDoorRightPicture, kHotspots),
      codeLockRoom<DoorLock>(scene::kRearDoorLock, kDoorRightPicture, kHotspots),
      codeLockRoom<DoorLock>(scene::kBackRoomLock, kDoorLeftPicture, kHotspots),
      codeLockRoom<DoorLock>(scene::kRoomDoorLock, kDoorLeftPicture, kHotspots),
  };
  return kRooms;
}

int* DoorLock::counterInView() {
  if (sceneState >= kFirstLockRoom && sceneState <= kLastLockRoom)
    return &lockCounters[static_cast<size_t>(sceneState - kFirstLockRoom)];
  return nullptr;
}

void DoorLock::stepLockCounter(int step) {
  int* counter = counterInView();
  if (counter != nullptr) stepAndDrawLockNumber(counter, step);
}

// The relay he took stays with him; everything else of the lock is put back.
void DoorLock::leaveLockCloseUp() {
  putLockBack(true);
  for (const auto& r : kCorridorReturns) {
    if (r.room != sceneState) continue;
    playerFacing = r.facing;
    playerX = r.x;
  }
  sceneState = scene::kPrisonCorridor;
  handOverSlot.assign(1, '9');  // the automatic save (a plain assignment trips a false warning of g++ 12)
  leaveScene = 1;
}

}  // namespace q9
