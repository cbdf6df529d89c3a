// The base's rooms other than the lock close-ups: the ship's computer screen, the corridor with
// its locked doors and the infrared alarm, the control room behind the left door, and the desert
// of a wrongly aimed teleport; and the foreground they put back over the hero.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace scene;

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

constexpr int kMirrorX = 238, kMirrorY = 106;
constexpr int kDoorwayX = 237, kDoorwayY = 70;

}  // namespace

void Base::computerScreenScene() {
  GraphicsKit& screen = kit();
  screen.showGif("c_gwp09.dat", 0, 0);
  fadeInScene();
  if (computerScreenStage == 0) {
    waitSeconds(1.0);
    screen.showGif("scherm1.dat", 18, 10);
    waitSeconds(2.5);
    screen.showGif("scherm2.dat", 18, 10);
    computerScreenStage = 1;
  }
  runClickLoop(*this, kComputerScreenHotspots);
  // Every visit shows the introduction again.
  computerScreenStage = 0;
}

void Base::baseCorridorScene() {
  GraphicsKit& screen = kit();
  playerY = 71;
  walkMinX = 33;
  walkMaxX = mirrorPlaced == 1 ? kRightLockX : kAlarmX;
  screen.showGif("c_gwp03.dat", 0, 0);
  if (leftDoorOpen == 1) screen.putBlock(137, 59, openDoorPieces[0]);
  if (rightDoorOpen == 1) screen.putBlock(249, 57, openDoorPieces[1]);
  if (mirrorPlaced == 1) screen.putBlockTransparent(kMirrorX, kMirrorY, roomPieces[2]);
  savePlayerBackground();
  const bool teleported = playerX == kCorridorArrivalX;
  if (!teleported) putPlayerStanding();
  redrawForeground(kBaseCorridor);
  fadeInScene();

  if (teleported) {
    // The frames pile up on one another until the place is put back under the standing hero.
    playerFacing = 0;
    const int x = playerX - 1, y = playerY - 1;
    screen.getBlock(x, y, playerX + 10, playerY + 41, teleportBackground);
    logTeleport(-1, sceneState);
    waitSeconds(0.5);
    for (const SpriteBlock& frame : heroTeleportFrames) {
      screen.putBlockTransparent(x, y, frame);
      waitSeconds(kFrameDelay);
    }
    screen.putBlock(x, y, teleportBackground);
  }
  putPlayerStanding();
  redrawForeground(kBaseCorridor);
  runClickLoop(*this, kCorridorHotspots);
}

void Base::controlRoomScene() {
  GraphicsKit& screen = kit();
  playerY = 71;
  walkMinX = kMiddleChairX;
  walkMaxX = mirrorPlaced == 1 ? kRightLockX : kControlRoomInX;
  screen.showGif("c_gwp04.dat", 0, 0);
  // The door frame from the fresh picture: it stands in front of the hero.
  screen.getBlock(kDoorwayX, kDoorwayY, 265, 113, doorwayBlock);
  savePlayerBackground();
  putPlayerStanding();
  redrawForeground(kControlRoom);
  fadeInScene();
  if (playerX == kControlRoomDoorX) walkPlayerTo(kControlRoomInX);
  runClickLoop(*this, kControlRoomHotspots);
}

void Base::desertScene() {
  GraphicsKit& screen = kit();
  playerY = 71;
  walkMinX = 0;
  walkMaxX = 303;
  screen.showGif("C_gwp10.dat", 0, 0);
  savePlayerBackground();
  // A game loaded in the desert shows him at once; the teleport sets him down facing right.
  const bool teleported = playerX == kShipPadX && playerFacing == 0;
  if (!teleported) putPlayerStanding();
  fadeInScene();
  if (teleported) {
    // Each frame flashes alone on the sand.
    const int y = playerY - 1;
    SpriteBlock& sand = actorBackgrounds[1];
    screen.getBlock(39, y, 50, playerY + 41, sand);
    logTeleport(-1, sceneState);
    waitSeconds(1.0);
    for (const SpriteBlock& frame : heroTeleportFrames) {
      screen.putBlockTransparent(39, y, frame);
      waitSeconds(kFrameDelay);
      screen.putBlock(39, y, sand);
    }
    putPlayerStanding();
  }
  runClickLoop(*this, kDesertHotspots);
}

void Base::redrawForeground(int scene) {
  if (scene == kBaseCorridor && mirrorPlaced == 1) kit().putBlockTransparent(kMirrorX, kMirrorY, roomPieces[2]);
  if (scene == kControlRoom) kit().putBlockTransparent(kDoorwayX, kDoorwayY, doorwayBlock);
}

void Base::logTeleport(int from, int to) { logEvent("teleport", {{"who", "hero"}, {"from", from}, {"to", to}}); }

}  // namespace q9
