// The ship's three rooms: the teleport room with Osna, the scientist, the pad, the hatch and the
// console; the close-up of the teleport's control panel; the computer room seen from afar. Their
// rows, the arrivals on the pad, and the foreground that keeps Osna's body in front of the
// walking player.
#include "kap2/pieces.h"
#include "platform/kit/kit.h"

namespace q9 {

namespace {

using namespace scene;
using namespace ship_pieces;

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

bool osnaOnThePad(const Ship& s) { return s.osnaState == 2; }
bool osnaNotOnThePad(const Ship& s) { return s.osnaState != 2; }

// The floor under the body, for the dialogue's end and the drag; on the pad once he lies there.
constexpr Overlay<Ship> kTeleportRoomOverlays[] = {
    keepPiece(kFloorUnderOsnaOnThePad, osnaOnThePad),
    keepPiece(kFloorUnderOsna, osnaNotOnThePad),
    {.piece = &kOsnaAlive, .flag = &Ship::osnaState, .value = 0},
    {.piece = &kOsnaDead, .flag = &Ship::osnaState, .value = 1},
    {.piece = &kOsnaDead, .flag = &Ship::osnaState, .value = 2, .at = {42, 95}},
};

// A figure on the pad appears only through the teleport's frames.
bool playerOnThePad(const Ship& s) { return s.playerX == Ship::kPadX; }
bool scientistStandsOffThePad(const Ship& s) { return s.otherX != Ship::kPadX && s.scientistPresent == 1; }

// ---- the control panel -------------------------------------------------------------------

// The recess is named by what sits in it; once the cable joins the relay it names nothing.
constexpr Rect kRecess{226, 51, 249, 61};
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

bool coverOn(const Ship& s) { return s.panelOpen == 0; }
bool coverOff(const Ship& s) { return s.panelOpen != 0; }

// The screws out while the cover is on; the relay and the cable in the recess once it is off.
constexpr Overlay<Ship> kControlPanelOverlays[] = {
    keepPiece(kXYGridBackground),
    keepPiece(kZGridBackground),
    {.piece = &kPanelScrewHole, .flag = kPanelScrews[0].out, .when = coverOn, .at = kPanelScrews[0].at},
    {.piece = &kPanelScrewHole, .flag = kPanelScrews[1].out, .when = coverOn, .at = kPanelScrews[1].at},
    {.piece = &kPanelScrewHole, .flag = kPanelScrews[2].out, .when = coverOn, .at = kPanelScrews[2].at},
    {.piece = &kPanelScrewHole, .flag = kPanelScrews[3].out, .when = coverOn, .at = kPanelScrews[3].at},
    {.piece = &kRelay, .flag = &Ship::relayInstalled, .when = coverOff},
    {.piece = &kCable, .flag = &Ship::cableConnected, .when = coverOff},
};

// ---- the computer room -------------------------------------------------------------------

constexpr Hotspot<Ship> kComputerRoomHotspots[] = {
    {"COMPUTERS", {0, 62, 105, 106}},
    {"GANG NAAR TELEPORT", {155, 50, 212, 81}},
    {"GLAZEN", {205, 83, 251, 93}},
    {"ZEN", {275, 38, 319, 96}},
    {"DEZE PLAATS", {0, 0, 319, 124}},
};

// The pieces in front of the walkway, and the walkway itself without the figure.
constexpr Overlay<Ship> kComputerRoomOverlays[] = {
    keepPiece(kWalkwayFront),
    keepPiece(kWalkwayFrontMiddle),
    keepPiece(kWalkwayFrontLeft),
    keepPiece(kWalkway),
};
constexpr Overlay<Ship> kComputerRoomForeground[] = {
    {.piece = &kWalkwayFront}, {.piece = &kWalkwayFrontMiddle}, {.piece = &kWalkwayFrontLeft}};

}  // namespace

std::span<const Room<Ship>> Ship::rooms() {
  static const Room<Ship> kRooms[] = {
      {.state = kTeleportRoom, .picture = kTeleportRoomPicture, .tune = "R5.DAT", .playerY = 63, .walk = {63, 201},
       .playerArrives = playerOnThePad, .other = Other::Stands, .otherThere = scientistStandsOffThePad,
       .overlays = kTeleportRoomOverlays, .foregroundAtOnce = true, .hotspots = kTeleportRoomHotspots,
       .before = &Ship::placeTheFigures, .afterFadeIn = &Ship::arriveOnThePad,
       .beforeFadeOut = &Ship::putOsnaInFront},
      // No player here: his lines are centred on the screen.
      {.state = kControlPanel, .picture = kClosedPanelPicture, .tune = "R2.DAT",
       .otherPicture = {coverOff, kOpenPanelPicture}, .showsPlayer = false, .walks = false,
       .overlays = kControlPanelOverlays, .hotspots = kControlPanelHotspots, .before = &Ship::centreTheLines,
       .onPicture = &Ship::drawCrosshair},
      // Seen from afar the player is the small figure, facing right; his lines are offscreen.
      {.state = kComputerRoom, .picture = kComputerRoomPicture, .tune = "R2.DAT", .walk = {124, 178},
       .showsPlayer = false, .pieces = computerRoomPieces(), .overlays = kComputerRoomOverlays,
       .foreground = kComputerRoomForeground, .foregroundAtOnce = true, .hotspots = kComputerRoomHotspots,
       .before = &Ship::faceRight, .onPicture = &Ship::putTheSmallFigure},
  };
  return kRooms;
}

void Ship::placeTheFigures() {
  if (scientistArrives == 1) otherX = kPadX;
  if (osnaState == 1) osnaX = 155;
  if (osnaState == 2) osnaX = kPadX;
}

void Ship::centreTheLines() { playerX = 160; }
void Ship::faceRight() { playerFacing = 0; }
void Ship::putTheSmallFigure() { put(kSmallFigure[static_cast<size_t>(playerFacing)], {playerX, kWalkwayY}); }

void Ship::arriveOnThePad() {
  GraphicsKit& k = kit();
  if (playerX == kPadX) changeStory([&] {
    k.getBlock(39, 62, 50, 104, actorBackgrounds[1]);
    waitSeconds(1.0);
    playFrames(kPlayerTeleport, {.putBack = PutBack::AfterEach, .under = [&] { k.putBlock(39, 62, actorBackgrounds[1]); }});
    logTeleport("hero", -1, kTeleportRoom);
    if (osnaState != 0) walkPlayerTo(132);
    if (scientistArrives != 0) {
      scientistArrives = 0;
      scientistPresent = 1;
      k.getBlock(40, 62, 50, 104, actorBackgrounds[1]);
      k.putBlock(playerX, playerY, actorBackgrounds[0]);
      saveOtherBackground();
      putPlayerStanding();
      playFrames(kScientistTeleport,
                 {.putBack = PutBack::AfterEach, .under = [&] { k.putBlock(40, 62, actorBackgrounds[1]); }});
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
}

void Ship::putOsnaInFront() { redrawForeground(sceneState); }

void Ship::redrawForeground(int scene) {
  Part::redrawForeground(scene);
  if (scene == kTeleportRoom && (osnaState == 1 || osnaState == 2)) put(kOsnaDead, {osnaX + 2, 95});
}

}  // namespace q9
