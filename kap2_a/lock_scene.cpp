// The close-ups of the corridor's two door locks. The hero is not drawn here; his lines stand
// centred over the lock. The locks' numbers open nothing: the doors open with the amulet held
// against the contacts of the relay's recess.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace scene;
using CL = CodeLockProgram;

bool coverClosed(const Base& b) { return b.coverClosed(); }
bool coverOpen(const Base& b) { return b.lockCoverOpen == 1; }
template <int which>
bool screwIn(const Base& b) {
  return b.screwIn(which) && b.coverClosed();
}
bool relayInItsSocket(const Base& b) { return b.lockCoverOpen == 1 && b.relayTaken == 0; }
bool relayTakenOut(const Base& b) { return b.lockCoverOpen == 1 && b.relayTaken == 1; }

constexpr Hotspot<Base> button(int k) { return {kLockButtons[k].name, kLockButtons[k].rect}; }

// Tested in this order, bounds included. The screws are numbered 1 top left, 2 bottom left, 3
// top right, 4 bottom right; the door lies left of both locks.
constexpr Hotspot<Base> kBaseLockHotspots[] = {
    button(0), button(1), button(2), button(3), button(4), button(5), button(6), button(7),
    {"DEUR", CL::kDoorSide},
    {"MUUR", CL::kWallSide},
    {"SCHROEF 1", CL::kScrewRects[0], screwIn<0>},
    {"SCHROEF 3", CL::kScrewRects[1], screwIn<1>},
    {"SCHROEF 2", CL::kScrewRects[2], screwIn<2>},
    {"SCHROEF 4", CL::kScrewRects[3], screwIn<3>},
    {"MERKNAAM", CL::kNamePlate, coverClosed},
    {"RELAIS", CL::kRelay, relayInItsSocket},
    {"UITSPARING", CL::kRelay, relayTakenOut},
    {"PRINTPLAAT", CL::kBoard, coverOpen},
    {"DEURSLOT", CL::kLockBody, coverClosed},
};

}  // namespace

int* Base::lockNumberInView() {
  if (sceneState == kBaseLeftLock) return &leftLockNumber;
  if (sceneState == kBaseRightLock) return &rightLockNumber;
  return nullptr;
}

void Base::codeLockScene() {
  setUpLockCloseUp("c_gwp08.dat");
  stepBaseLockNumber(0);
  fadeInScene();
  runClickLoop(*this, kBaseLockHotspots);
}

void Base::stepBaseLockNumber(int step) { stepAndDrawLockNumber(lockNumberInView(), step); }

// The lock is always left closed, screwed shut and with its relay in place: the hero never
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
