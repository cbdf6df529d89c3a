// The base's rooms: the ship's computer screen, the corridor with its locked doors and the
// infrared alarm, the two lock close-ups (lock_scene.cpp), the control room behind the left door,
// and the desert of a wrongly aimed teleport; their rows and their arrivals.
#include "kap2_a/pieces.h"

namespace q9 {

namespace {

using namespace scene;
using namespace base_pieces;

bool choicesOpen(const Base& b) { return b.computerScreenStage < 2; }
bool leftDoorShut(const Base& b) { return b.leftDoorOpen == 0; }
bool leftDoorOpen(const Base& b) { return b.leftDoorOpen != 0; }
bool rightDoorShut(const Base& b) { return b.rightDoorOpen == 0; }
bool rightDoorOpen(const Base& b) { return b.rightDoorOpen == 1; }

constexpr Rect kWholeScene{0, 0, 319, PartProgram::kPanelTop - 1};

// Tested in this order; bounds included; the first that holds names the click.
constexpr Hotspot<Base> kComputerScreenHotspots[] = {
    {"KEUZE 1", {18, 35, 85, 58}, choicesOpen},
    {"KEUZE 2", {18, 59, 85, 66}, choicesOpen},
    {"KEUZE 3", {18, 67, 85, 83}, choicesOpen},
    {"COMPUTER", kWholeScene},
};

// The lock of the right door comes before the door, so its left edge names the lock.
constexpr Hotspot<Base> kCorridorHotspots[] = {
    {"LINKSE DEUR", {137, 59, 161, 105}, leftDoorShut},
    {"KAMER", {137, 59, 161, 105}, leftDoorOpen},
    {"LINKER DEURSLOT", {162, 76, 171, 89}},
    {"RECHTER DEURSLOT", {267, 80, 275, 96}},
    {"RECHTSE DEUR", {249, 57, 267, 115}, rightDoorShut},
    {"CENTRALE", {249, 57, 267, 115}, rightDoorOpen},
    {"REFLECTOR", {232, 96, 239, 104}},
    {"BEVEILIGING", {273, 106, 285, 122}},
};

constexpr Hotspot<Base> kControlRoomHotspots[] = {
    {"SCHERMEN", {95, 30, 222, 73}},
    {"LINKSE STOEL", {65, 75, 90, 115}},
    {"MIDDELSTE STOEL", {102, 72, 126, 108}},
    {"RECHTSE STOEL", {190, 72, 214, 108}},
    {"BUITEN", {238, 53, 266, 117}},
};

constexpr Hotspot<Base> kDesertHotspots[] = {
    {"WOESTIJN", kWholeScene},
};

constexpr Overlay<Base> kCorridorOverlays[] = {
    {.piece = &kLeftDoorOpen, .flag = &Base::leftDoorOpen, .value = 1},
    {.piece = &kRightDoorOpen, .flag = &Base::rightDoorOpen, .value = 1},
    {.piece = &kMirror, .flag = &Base::mirrorPlaced, .value = 1},
};
constexpr Overlay<Base> kCorridorForeground[] = {{.piece = &kMirror, .flag = &Base::mirrorPlaced, .value = 1}};
// The door frame from the fresh picture: it stands in front of the player.
constexpr Overlay<Base> kControlRoomOverlays[] = {keepPiece(kControlRoomDoorway)};
constexpr Overlay<Base> kControlRoomForeground[] = {{.piece = &kControlRoomDoorway}};

// With the mirror on the alarm's beam the way to the right lock is free.
Walk corridorWalk(const Base& b) { return {33, b.mirrorPlaced == 1 ? Base::kRightLockX : Base::kAlarmX}; }
Walk controlRoomWalk(const Base& b) {
  return {Base::kMiddleChairX, b.mirrorPlaced == 1 ? Base::kRightLockX : Base::kControlRoomInX};
}
bool teleportedIntoTheCorridor(const Base& b) { return b.playerX == Base::kCorridorArrivalX; }
// A game loaded in the desert shows him at once; the teleport sets him down facing right.
bool teleportedIntoTheDesert(const Base& b) { return b.playerX == Base::kShipPadX && b.playerFacing == 0; }

}  // namespace

std::span<const Room<Base>> Base::rooms() {
  static const Room<Base> kRooms[] = {
      {.state = kComputerScreen, .picture = "c_gwp09.dat", .tune = "R3.DAT", .showsPlayer = false, .walks = false,
       .hotspots = kComputerScreenHotspots, .afterFadeIn = &Base::introduceTheComputerScreen,
       .beforeFadeOut = &Base::computerScreenAgain},
      {.state = kBaseCorridor, .picture = "c_gwp03.dat", .tune = "Q9_40.dat", .playerY = 71, .walkBy = corridorWalk,
       .playerArrives = teleportedIntoTheCorridor, .pieces = corridorPieces(), .overlays = kCorridorOverlays,
       .foreground = kCorridorForeground, .foregroundAtOnce = true, .hotspots = kCorridorHotspots,
       .afterFadeIn = &Base::arriveInTheCorridor},
      codeLockRoom<Base>(kBaseLeftLock, kLockPicture, lockHotspots()),
      codeLockRoom<Base>(kBaseRightLock, kLockPicture, lockHotspots()),
      {.state = kControlRoom, .picture = kControlRoomPicture, .tune = "R4.DAT", .playerY = 71,
       .walkBy = controlRoomWalk, .overlays = kControlRoomOverlays, .foreground = kControlRoomForeground,
       .foregroundAtOnce = true, .hotspots = kControlRoomHotspots, .afterFadeIn = &Base::walkInFromTheDoorway},
      {.state = kDesert, .picture = "C_gwp10.dat", .tune = "q9_41.dat", .playerY = 71, .walk = {0, 303},
       .playerArrives = teleportedIntoTheDesert, .hotspots = kDesertHotspots, .afterFadeIn = &Base::arriveInTheDesert},
  };
  return kRooms;
}

void Base::introduceTheComputerScreen() {
  if (computerScreenStage != 0) return;
  GraphicsKit& screen = kit();
  waitSeconds(1.0);
  screen.showGif("scherm1.dat", 18, 10);
  waitSeconds(2.5);
  screen.showGif("scherm2.dat", 18, 10);
  computerScreenStage = 1;
}

// Every visit shows the introduction again.
void Base::computerScreenAgain() { computerScreenStage = 0; }

void Base::arriveInTheCorridor() {
  if (teleportedIntoTheCorridor(*this)) {
    // The frames pile up on one another until the place is put back under the standing player.
    GraphicsKit& screen = kit();
    playerFacing = 0;
    const int x = playerX - 1, y = playerY - 1;
    screen.getBlock(x, y, playerX + 10, playerY + 41, teleportBackground);
    logTeleport(-1, sceneState);
    waitSeconds(0.5);
    playFrames(kPlayerTeleport,
               {.at = {x, y}, .putBack = PutBack::AtTheEnd, .under = [&] { screen.putBlock(x, y, teleportBackground); }});
  }
  putPlayerStanding();
  redrawForeground(kBaseCorridor);
}

void Base::walkInFromTheDoorway() {
  if (playerX == kControlRoomDoorX) walkPlayerTo(kControlRoomInX);
}

void Base::arriveInTheDesert() {
  if (!teleportedIntoTheDesert(*this)) return;
  // Each frame flashes alone on the sand.
  GraphicsKit& screen = kit();
  const int y = playerY - 1;
  SpriteBlock& sand = actorBackgrounds[1];
  screen.getBlock(39, y, 50, playerY + 41, sand);
  logTeleport(-1, sceneState);
  waitSeconds(1.0);
  playFrames(kPlayerTeleport, {.at = {39, y}, .putBack = PutBack::AfterEach, .under = [&] { screen.putBlock(39, y, sand); }});
  putPlayerStanding();
}

void Base::logTeleport(int from, int to) { logEvent("teleport", {{"who", "hero"}, {"from", from}, {"to", to}}); }

}  // namespace q9
