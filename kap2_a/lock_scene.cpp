// The close-ups of the corridor's two door locks. The player is not drawn here; his lines stand
// centred over the lock. The locks' numbers open nothing: the doors open with the amulet held
// against the contacts of the relay's recess.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace scene;
using CL = CodeLockProgram;

bool relayTakenOut(const Base& b) { return b.lockCoverOpen == 1 && b.relayTaken == 1; }

// Tested in this order, bounds included, before the lock's own parts (codeLockHotspots). The
// screws are numbered 1 top left, 2 bottom left, 3 top right, 4 bottom right; the door lies left
// of both locks.
constexpr Hotspot<Base> kLockSides[] = {
    {"DEUR", CL::kDoorSide},
    {"MUUR", CL::kWallSide},
    {"UITSPARING", CL::kRelay, relayTakenOut},
};

}  // namespace

int* Base::lockNumberInView() {
  if (sceneState == kBaseLeftLock) return &leftLockNumber;
  if (sceneState == kBaseRightLock) return &rightLockNumber;
  return nullptr;
}

std::span<const Hotspot<Base>> Base::lockHotspots() {
  static const auto kHotspots = joinRows<Hotspot<Base>>({kLockSides, codeLockHotspots<Base>()});
  return kHotspots;
}

void Base::stepBaseLockNumber(int step) { stepAndDrawLockNumber(lockNumberInView(), step); }

// The lock is always left closed, screwed shut and with its relay in place: the player never
// keeps a relay of the base.
void Base::leaveBaseLockCloseUp(int remark) {
  putLockBack(remark == 1);
  if (relayTaken == 1) {
    removeItem("RELAIS");
    relayTaken = 0;
    logLockState();
  }
  if (sceneState != kBaseLeftLock && sceneState != kBaseRightLock) return;
  // His x is the corridor's still: the lines said here gave it back each time.
  playerFacing = 0;
  leaveFor(kBaseCorridor);
}

}  // namespace q9
