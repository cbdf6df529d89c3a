// The ship's three rooms: the teleport room with Osna, the scientist, the pad, the hatch and the
// console; the close-up of the teleport's control panel; the computer room seen from afar. And
// the foreground that keeps Osna's body in front of the walking hero.
#include "kap2/ship.h"
#include "platform/kit/kit.h"

namespace q9 {

namespace {

using namespace scene;


// ---- the teleport room -------------------------------------------------------------------

constexpr Hotspot<Ship> kTeleportRoomHotspots[] = {
    {"OSNA", {41, 94, 83, 104}, [](const Ship& s) { return s.osnaState == 2; }},
    {"OSNA", {157, 95, 197, 103}, [](const Ship& s) { return s.osnaState == 1; }},
    {"GELEERDE", {109, 61, 120, 105}, [](const Ship& s) { return s.scientistPresent == 1; }},
    {"TELEPORTBEDIENING", {204, 79, 272, 111}},
    {"TELEPORT", {20, 12, 69, 117}},
    {"LUIK", {70, 92, 117, 107}},
    {"GANG", {124, 38, 210, 92}},
};

// ---- the control panel -------------------------------------------------------------------

struct ScrewPlace {
  int Ship::*out;
  int x, y;
};
constexpr ScrewPlace kScrews[] = {
    {&Ship::panelScrewOut1, 3, 3},
    {&Ship::panelScrewOut2, 3, 114},
    {&Ship::panelScrewOut3, 306, 3},
    {&Ship::panelScrewOut4, 306, 114},
};

constexpr Rect kRecess{226, 51, 249, 61};
// The recess is named by what sits in it; once the cable joins the relay it names nothing.
constexpr Hotspot<Ship> kControlPanelHotspots[] = {
    {"SCHROEF 1", {3, 3, 13, 11}},
    {"SCHROEF 2", {3, 114, 13, 122}},
    {"SCHROEF 3", {306, 3, 316, 11}},
    {"SCHROEF 4", {306, 114, 316, 122}},
    {"KNOP", {194, 17, 214, 91}},
    {"", kRecess, [](const Ship& s) { return s.cableConnected == 1; }},
    {"GEINSTALLEERDE RELAIS", kRecess, [](const Ship& s) { return s.relayInstalled == 1; }},
    {"UITSPARING", kRecess},
    {"X/Y-ROOSTER", Ship::kXYGrid},
    {"Z-ROOSTER", Ship::kZGrid},
    {"SCHERM", {18, 20, 160, 102}},
    {"BEDIENINGSPANEEL", {0, 0, 319, 124}},
};

// ---- the computer room -------------------------------------------------------------------

constexpr Hotspot<Ship> kComputerRoomHotspots[] = {
    {"COMPUTERS", {0, 62, 105, 106}},
    {"GANG NAAR TELEPORT", {155, 50, 212, 81}},
    {"GLAZEN", {205, 83, 251, 93}},
    {"ZEN", {275, 38, 319, 96}},
    {"DEZE PLAATS", {0, 0, 319, 124}},
};

}  // namespace

std::string Ship::teleportRoomHotspotAt(int x, int y) const { return hotspotAt(kTeleportRoomHotspots, *this, x, y); }
std::string Ship::controlPanelHotspotAt(int x, int y) const { return hotspotAt(kControlPanelHotspots, *this, x, y); }
std::string Ship::computerRoomHotspotAt(int x, int y) const { return hotspotAt(kComputerRoomHotspots, *this, x, y); }

void Ship::redrawForeground(int scene) {
  if (scene == kTeleportRoom && (osnaState == 1 || osnaState == 2))
    kit().putBlockTransparent(osnaX + 2, 95, osnaImages[1]);
}

void Ship::teleportRoomScene() {
  GraphicsKit& k = kit();
  playerY = 63;
  walkMinX = 63;
  walkMaxX = 201;
  k.showGif("c_gwp01.dat", 0, 0);
  // The floor under the body, for the dialogue's end and the drag; on the pad once he lies there.
  if (osnaState == 2)
    k.getBlock(42, 95, 82, 103, shipBackgrounds[0]);
  else
    k.getBlock(157, 90, 197, 103, shipBackgrounds[0]);
  if (scientistArrives == 1) otherX = kPadX;
  switch (osnaState) {
    case 0:
      k.putBlockTransparent(157, 90, osnaImages[0]);
      break;
    case 1:
      osnaX = 155;
      k.putBlockTransparent(157, 95, osnaImages[1]);
      break;
    case 2:
      osnaX = kPadX;
      k.putBlockTransparent(42, 95, osnaImages[1]);
      break;
    default:
      break;
  }
  savePlayerBackground();
  saveOtherBackground();
  // A figure on the pad appears only through the teleport's frames.
  if (playerX != kPadX) putPlayerStanding();
  if (otherX != kPadX && scientistPresent == 1) putOtherStanding();
  redrawForeground(sceneState);
  fadeInScene();

  if (playerX == kPadX) changeStory([&] {
    k.getBlock(39, 62, 50, 104, actorBackgrounds[1]);
    waitSeconds(1.0);
    for (const SpriteBlock& frame : heroTeleportFrames) {
      k.putBlockTransparent(39, 62, frame);
      waitSeconds(kFrameDelay);
      k.putBlock(39, 62, actorBackgrounds[1]);
    }
    logTeleport("hero", -1, kTeleportRoom);
    if (osnaState != 0) walkPlayerTo(132);
    if (scientistArrives != 0) {
      scientistArrives = 0;
      scientistPresent = 1;
      k.getBlock(40, 62, 50, 104, actorBackgrounds[1]);
      k.putBlock(playerX, playerY, actorBackgrounds[0]);
      saveOtherBackground();
      putPlayerStanding();
      for (const SpriteBlock& frame : scientistTeleportFrames) {
        k.putBlockTransparent(40, 62, frame);
        waitSeconds(kFrameDelay);
        k.putBlock(40, 62, actorBackgrounds[1]);
      }
      logTeleport("scientist", -1, kTeleportRoom);
      walkOtherTo(109);
    }
  });
  putPlayerStanding();
  redrawForeground(sceneState);
  if (otherX == kPadX) k.putBlockTransparent(kPadX, playerY, otherFrames[static_cast<size_t>(otherFacing & 1)][0]);

  if (osnaState == 0) {
    osnaSays("Welkom in de Q-9!");
    waitSeconds(0.5);
    osnaSaysAll({"Wees toch niet bang.", "Kom eens wat dichter!"});
    walkPlayerTo(132);
    osnaSaysAll({"Zo, ja.", "Ik ben Osna.", "*kreun*"});
    // His conversation opens at once, as if the player had asked for it.
    sentence = "PRAAT MET OSNA";
    sentenceComplete = 1;
    callCommandHandler({sentence, 0, 0});
  }

  clickLoop([this](int x, int y) { return teleportRoomHotspotAt(x, y); });
  redrawForeground(sceneState);
  leaveCurrentScene();
}

void Ship::controlPanelScene() {
  GraphicsKit& k = kit();
  // No hero here: his lines are centred on the screen.
  playerX = 160;
  k.showGif(panelOpen ? "c_gwp07.dat" : "c_gwp06.dat", 0, 0);
  k.getBlock(kXYGrid.x1, kXYGrid.y1, kXYGrid.x2, kXYGrid.y2, gridBackground);
  k.getBlock(kZGrid.x1, kZGrid.y1, kZGrid.x2, kZGrid.y2, shipBackgrounds[0]);
  if (panelOpen == 0) {
    for (const ScrewPlace& s : kScrews)
      if (this->*s.out != 0) k.putBlockTransparent(s.x, s.y, shipPieces[0]);
  } else {
    if (relayInstalled != 0) k.putBlock(226, 51, shipPieces[1]);
    if (cableConnected != 0) k.putBlock(244, 54, shipPieces[2]);
  }
  drawCrosshair();
  fadeInScene();
  runClickLoop(*this, kControlPanelHotspots);
}

void Ship::computerRoomScene() {
  GraphicsKit& k = kit();
  k.showGif("c_gwp02.dat", 0, 0);
  playerFacing = 0;
  walkMinX = 124;
  walkMaxX = 178;
  // The pieces in front of the walkway, and the walkway itself without the figure.
  k.getBlock(154, 77, 202, 85, gridBackground);
  k.getBlock(130, 78, 153, 85, shipBackgrounds[0]);
  k.getBlock(122, 79, 129, 85, shipBackgrounds[1]);
  k.getBlock(124, 64, 209, 85, hatchFrames[0]);
  k.putBlockTransparent(playerX, 64, shipPieces[static_cast<size_t>(playerFacing)]);
  k.putBlock(154, 77, gridBackground);
  k.putBlock(130, 78, shipBackgrounds[0]);
  k.putBlock(122, 79, shipBackgrounds[1]);
  fadeInScene();
  runClickLoop(*this, kComputerRoomHotspots);
}

}  // namespace q9
