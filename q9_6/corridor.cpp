// The prison corridor seen from the front: the player's cell door on the left with its lock, the
// door of another cell further back, two doors on the right, the rear door in the depth, and two
// tube lamps on the ceiling. The guard stands before the player's cell until he is knocked down.
#include "q9_6/pieces.h"

namespace q9 {

namespace {

using namespace prison_pieces;

template <int Prison::*flag, int value>
bool is(const Prison& p) {
  return p.*flag == value;
}
bool guardDown(const Prison& p) { return p.guardPresent == 0; }

// Tested in this order; bounds included; the first that holds names the click. A door takes its
// room's name once it is open. The locks with a full stop belong to the two doors further back.
constexpr Hotspot<Prison> kCorridorHotspots[] = {
    {"BEWAKER", {128, 70, 139, 112}, is<&Prison::guardPresent, 1>},
    {"KEPI", {123, 113, 133, 118}, is<&Prison::kepiInCorridor, 1>},
    {"AANSTEKER", {132, 112, 138, 114}, is<&Prison::aanstekerInCorridor, 1>},
    {"WAPEN", {132, 109, 140, 112}, is<&Prison::wapenInCorridor, 1>},
    {"BLUSAPPARAAT", {107, 112, 123, 118}, is<&Prison::blusapparaatInCorridor, 1>},
    {"ZENDER", {112, 106, 119, 112}, is<&Prison::zenderInCorridor, 1>},
    {"ACHTERSTE DEURSLOT", {148, 67, 152, 71}},
    {"ACHTERSTE DEUR", {152, 61, 167, 78}, is<&Prison::rearDoorClosed, 1>},
    {"ACHTERAAN", {152, 61, 167, 78}, is<&Prison::rearDoorClosed, 0>},
    {"LINKER DEURSLOT.", {128, 72, 131, 79}},
    {"LINKER DEUR", {130, 59, 136, 90}, is<&Prison::otherCellDoorClosed, 1>},
    {"ANDERE CEL", {130, 59, 136, 90}, is<&Prison::otherCellDoorClosed, 0>},
    {"LINKER DEURSLOT", {99, 81, 105, 96}},
    {"CEL", {104, 56, 116, 116}},
    {"RECHTER DEURSLOT.", {187, 72, 190, 79}},
    {"RECHTER DEUR.", {182, 59, 188, 90}, is<&Prison::backRoomDoorClosed, 1>},
    {"KAMER ACHTERAAN", {182, 59, 188, 90}, is<&Prison::backRoomDoorClosed, 0>},
    {"RECHTER DEURSLOT", {213, 81, 219, 96}},
    {"RECHTER DEUR", {202, 56, 214, 116}, is<&Prison::roomDoorClosed, 1>},
    {"KAMER", {202, 56, 214, 116}, is<&Prison::roomDoorClosed, 0>},
    {"BUISLAMP", {140, 22, 179, 26}},
    {"BUISLAMP", {132, 7, 188, 11}},
};

// The guard standing, or lying with his things: they are part of his picture, and a patch of
// floor hides each one taken. Then the open doors, and the tube lamps lit as the picture shows
// them.
constexpr Overlay<Prison> kCorridorOverlays[] = {
    {.piece = &kStandingGuard, .flag = &Prison::guardPresent},
    {.piece = &kLyingGuard, .flag = &Prison::guardPresent, .value = 0},
    {.piece = &kLighterFloor, .flag = &Prison::aanstekerInCorridor, .value = 0, .when = guardDown},
    {.piece = &kTransmitterFloor, .flag = &Prison::zenderInCorridor, .value = 0, .when = guardDown},
    {.piece = &kExtinguisherFloor, .flag = &Prison::blusapparaatInCorridor, .value = 0, .when = guardDown},
    {.piece = &kKepiFloor, .flag = &Prison::kepiInCorridor, .value = 0, .when = guardDown},
    {.piece = &kWeaponFloor, .flag = &Prison::wapenInCorridor, .value = 0, .when = guardDown},
    {.piece = &kRearDoorOpen, .flag = &Prison::rearDoorClosed, .value = 0, .when = guardDown},
    {.piece = &kOtherCellDoorOpen, .flag = &Prison::otherCellDoorClosed, .value = 0, .when = guardDown},
    {.piece = &kBackRoomDoorOpen, .flag = &Prison::backRoomDoorClosed, .value = 0, .when = guardDown},
    {.piece = &kRoomDoorOpen, .flag = &Prison::roomDoorClosed, .value = 0, .when = guardDown},
    keepPiece(kLitUpperLamp),
    keepPiece(kLitLowerLamp),
};

// What the player's x on arrival means: these come through a door, any x above 10 stands there.
constexpr int kFromRearDoor = 0, kFromLeftDoor = 1, kFromBackRoom = 2, kLastEntryCode = 10;

// The sentences of the locks and the side doors walk or animate the player themselves.
constexpr std::string_view kWalkingSentences[] = {"GA NAAR RECHTE", "GA NAAR LINKER"};

// While the guard stands the player cannot leave his cell door.
Walk corridorWalk(const Prison& p) { return {109, p.guardPresent != 0 ? 109 : 201}; }
bool comesThroughADoor(const Prison& p) { return p.playerX <= kLastEntryCode; }

}  // namespace

Room<Prison> Prison::corridorRoom() {
  return {
      .state = scene::kPrisonCorridor,
      .picture = kCorridorPicture,
      .tune = "q9_10.dat",
      .walkBy = corridorWalk,
      .walkingSentences = kWalkingSentences,
      .playerArrives = comesThroughADoor,
      .pieces = corridorPieces(),
      .overlays = kCorridorOverlays,
      .hotspots = kCorridorHotspots,
      .beforeFadeIn = &Prison::showTheArrivalInTheDepth,
      .afterFadeIn = &Prison::walkInFromTheDepth,
      .whileWaiting = &Prison::flickerTheTubeLamps,
  };
}

// The player small in the doorway he comes through.
void Prison::showTheArrivalInTheDepth() {
  GraphicsKit& screen = kit();
  if (playerX == kFromRearDoor) {
    screen.getBlock(152, 66, 168, 111, actorBackgrounds[1]);
    screen.putBlockTransparent(158, 66, depthFrames[0][0]);
  } else if (playerX == kFromLeftDoor || playerX == kFromBackRoom) {
    screen.getBlock(137, 68, 183, 89, actorBackgrounds[2]);
    screen.putBlockTransparent(playerX == kFromLeftDoor ? 137 : 177, 68, depthFrames[0][6]);
  }
}

// The walk in, from the depth to the middle of the corridor and round to the front.
void Prison::walkInFromTheDepth() {
  GraphicsKit& screen = kit();
  SpriteBlock& doorway = actorBackgrounds[1];
  SpriteBlock& depthStrip = actorBackgrounds[2];
  switch (playerX) {
    case kFromRearDoor:
      playerX = 155;
      screen.putBlock(152, 66, doorway);
      reSave();
      playerPose(kPoseOutOfRearDoorway);
      screen.putBlock(152, 66, doorway);
      playerPose(kPoseTurnFromRearDoor);
      screen.putBlock(152, 66, doorway);
      reSave();
      standAgain();
      break;
    case kFromLeftDoor:
    case kFromBackRoom: {
      const bool left = playerX == kFromLeftDoor;
      screen.putBlock(137, 68, depthStrip);
      playerX = 155;
      reSave();
      playerPose(left ? kPoseBackFromLeftDoor : kPoseBackFromBackRoomDoor);
      screen.putBlock(137, 68, depthStrip);
      playerPose(kPoseTurnFromRearDoor);
      screen.putBlock(152, 66, doorway);
      reSave();
      standAgain();
      break;
    }
    default:
      break;
  }
}

void Prison::flickerTheTubeLamps() { redrawForeground(sceneState); }

void Prison::redrawForeground(int scene) {
  if (scene == scene::kCell) {
    if (cellDoorClosed == 0) put(kCellDoorway);
    if (smokeOn == 1) {
      smokeFrame = smokeFrame + 1 == 6 ? 0 : smokeFrame + 1;
      put(kSmoke[static_cast<size_t>(smokeFrame)]);
    }
  } else if (scene == scene::kPrisonCorridor) {
    // One chance in 1001 at each call; each lamp then keeps its look until the next time.
    if (randomBetween(0, 1000) != 1) return;
    GraphicsKit& screen = kit();
    screen.mouseHide();
    const int upper = randomBetween(0, 1), lower = randomBetween(0, 1);
    put(upper == 1 ? kLitUpperLamp : kDarkUpperLamp);
    put(lower == 1 ? kLitLowerLamp : kDarkLowerLamp);
    screen.mouseShow();
    logEvent("lamps", {{"upper", upper}, {"lower", lower}});
  }
}

}  // namespace q9
