// The close-up of one door lock: a four-digit counter with its eight buttons, a cover held by
// four screws with the maker's name plate, and under the cover a circuit board with a relay.
#include "engine/tables.h"
#include "platform/machine.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

bool screwTopLeftIn(const DoorLock& d) { return d.screwOutTopLeft == 0 && d.coverClosed(); }
bool screwTopRightIn(const DoorLock& d) { return d.screwOutTopRight == 0 && d.coverClosed(); }
bool screwBottomLeftIn(const DoorLock& d) { return d.screwOutBottomLeft == 0 && d.coverClosed(); }
bool screwBottomRightIn(const DoorLock& d) { return d.screwOutBottomRight == 0 && d.coverClosed(); }
bool coverClosed(const DoorLock& d) { return d.coverClosed(); }
bool coverOpen(const DoorLock& d) { return d.lockCoverOpen == 1; }
bool relayInItsSocket(const DoorLock& d) { return d.lockCoverOpen == 1 && d.relayTaken == 0; }
bool doorOnTheRight(const DoorLock& d) { return d.doorOnTheRight(); }

// Tested in this order, bounds included. The door and the wall swap sides between the locks of
// rooms 2 to 4 and the others; a click on none of them names nothing ("DIT").
constexpr Hotspot<DoorLock> kLockHotspots[] = {
    {"DUIZEND HOGER", {140, 20, 152, 35}},
    {"HONDERD HOGER", {153, 20, 160, 35}},
    {"TIEN HOGER", {161, 20, 168, 35}},
    {"EEN HOGER", {169, 20, 180, 35}},
    {"DUIZEND LAGER", {140, 39, 152, 54}},
    {"HONDERD LAGER", {153, 39, 160, 54}},
    {"TIEN LAGER", {161, 39, 168, 54}},
    {"EEN LAGER", {169, 39, 180, 54}},
    {"MUUR", {0, 0, 105, 124}, doorOnTheRight},
    {"DEUR", {0, 0, 105, 124}},
    {"DEUR", {219, 0, 319, 124}, doorOnTheRight},
    {"MUUR", {219, 0, 319, 124}},
    {"SCHROEF LINKSBOVEN", {111, 4, 123, 14}, screwTopLeftIn},
    {"SCHROEF RECHTSBOVEN", {197, 4, 209, 14}, screwTopRightIn},
    {"SCHROEF LINKSONDER", {111, 110, 123, 120}, screwBottomLeftIn},
    {"SCHROEF RECHTSONDER", {197, 110, 209, 120}, screwBottomRightIn},
    {"MERKNAAM", {124, 105, 196, 117}, coverClosed},
    {"RELAIS", {129, 63, 151, 73}, relayInItsSocket},
    {"PRINTPLAAT", {117, 58, 203, 108}, coverOpen},
    {"DEURSLOT", {106, 1, 214, 123}, coverClosed},
};

// Where the prison's corridor takes the hero up again when he leaves a lock. 0, 1 and 2 are
// no positions but the doorways he steps out of (the rear door, the other cell, the back room);
// the base's locks leave his x as it is.
struct CorridorReturn {
  int first, last;
  int facing;
  int x;  // -1: unchanged
};
constexpr CorridorReturn kCorridorReturns[] = {
    {scene::kOwnCellLock, scene::kOwnCellLock, 1, 109},
    {scene::kLeftDoorLock, scene::kLeftDoorLock, 1, 1},
    {scene::kRearDoorLock, scene::kRearDoorLock, 1, 0},
    {scene::kBackRoomLock, scene::kBackRoomLock, 0, 2},
    {scene::kRoomDoorLock, scene::kRoomDoorLock, 0, 201},
    {scene::kBaseLeftLock, scene::kBaseRightLock, 1, -1},
};

std::string_view roomPicture(int room) {
  if (room >= scene::kOwnCellLock && room <= scene::kRearDoorLock) return "q9_28.dat";
  if (room == scene::kBackRoomLock || room == scene::kRoomDoorLock) return "q9_29.dat";
  return "slotc.gif";
}

constexpr std::string_view kOpenedLock = "q9_30.dat";
constexpr Rect kDisplay{140, 26, 180, 48};

}  // namespace

bool DoorLock::lockDisturbed() const {
  return lockCoverOpen != 0 || screwOutTopLeft != 0 || screwOutTopRight != 0 || screwOutBottomLeft != 0 ||
         screwOutBottomRight != 0 || relayLoosened != 0;
}

int* DoorLock::counterInView() {
  if (sceneState >= kFirstLockRoom && sceneState <= kLastLockRoom)
    return &lockCounters[static_cast<size_t>(sceneState - kFirstLockRoom)];
  // The base's locks show the counters of the own cell and the left door.
  if (sceneState == scene::kBaseLeftLock) return &lockCounters[0];
  if (sceneState == scene::kBaseRightLock) return &lockCounters[1];
  return nullptr;
}

void DoorLock::codeLockScene() {
  GraphicsKit& k = kit();
  k.showGif(roomPicture(sceneState), 0, 0);
  // The display's background before anything is drawn over it: every counter is drawn on it.
  k.getBlock(kDisplay.x1, kDisplay.y1, kDisplay.x2, kDisplay.y2, lockSprites[3]);
  for (const auto& screw : kLockScrews)
    if (this->*screw.out != 0) k.putBlockTransparent(screw.holeX, screw.holeY, lockSprites[0]);
  if (lockCoverOpen != 0) k.showGif(kOpenedLock, 110, 5);
  if (relayLoosened == 1) k.putBlockTransparent(144, 66, lockSprites[1]);
  if (relayTaken == 1 && lockCoverOpen == 1) k.putBlockTransparent(129, 63, lockSprites[2]);
  stepLockCounter(0);
  fadeInScene();
  runClickLoop(*this, kLockHotspots);
}

void DoorLock::stepLockCounter(int step) {
  int* counter = counterInView();
  if (counter == nullptr) return;
  // A step that would leave 0 to 9999 is refused whole: the counter does not stop at the end.
  *counter += step;
  if (*counter > 9999 || *counter < 0) *counter -= step;
  std::string text = std::to_string(*counter);
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  kit().putBlock(kDisplay.x1, kDisplay.y1, lockSprites[3]);
  drawTextSaved(text, 144, 30, 108, 80, 0, 1);
  logEvent("counter", {{"room", sceneState}, {"step", step}, {"value", *counter}});
}

void DoorLock::leaveLockCloseUp() {
  if (lockDisturbed()) {
    playerSayOffscreen("Ik zal eerst dit deurslot weer...");
    playerSayOffscreen("...in zijn oorspronkelijke staat...");
    playerSayOffscreen("...brengen!");
    // The relay he took stays with him; everything else of the lock is put back.
    screwOutTopLeft = screwOutTopRight = screwOutBottomLeft = screwOutBottomRight = 0;
    relayLoosened = 0;
    lockCoverOpen = 0;
    logLockState();
  }
  for (const auto& r : kCorridorReturns) {
    if (sceneState < r.first || sceneState > r.last) continue;
    playerFacing = r.facing;
    if (r.x >= 0) playerX = r.x;
    break;
  }
  sceneState = scene::kPrisonCorridor;
  handOverSlot.assign(1, '9');  // the automatic save (a plain assignment trips a false warning of g++ 12)
  leaveScene = 1;
}

void DoorLock::logLockState() {
  logEvent("lock", {{"room", sceneState},
                    {"screwTopLeft", screwOutTopLeft},
                    {"screwTopRight", screwOutTopRight},
                    {"screwBottomLeft", screwOutBottomLeft},
                    {"screwBottomRight", screwOutBottomRight},
                    {"relayLoosened", relayLoosened},
                    {"relayTaken", relayTaken},
                    {"coverOpen", lockCoverOpen}});
}

}  // namespace q9
