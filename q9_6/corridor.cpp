// The prison corridor seen from the front: the hero's cell door on the left with its lock, the
// door of another cell further back, two doors on the right, the rear door in the depth, and two
// tube lamps on the ceiling. The guard stands before the hero's cell until he is knocked down.
#include "q9_6/prison.h"

namespace q9 {

namespace {

constexpr std::string_view kCorridorPicture = "q9_9.dat";

template <int Prison::*flag, int value>
bool is(const Prison& p) {
  return p.*flag == value;
}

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

// The floor patches put over the lying guard where an object was taken.
struct FloorPatch {
  int Prison::*flag;
  size_t piece;
  int x, y;
};
constexpr FloorPatch kFloorPatches[] = {
    {&Prison::aanstekerInCorridor, 6, 133, 112},
    {&Prison::zenderInCorridor, 9, 113, 107},
    {&Prison::blusapparaatInCorridor, 8, 108, 113},
    {&Prison::kepiInCorridor, 5, 124, 113},
    {&Prison::wapenInCorridor, 7, 133, 110},
};

// The open doors: the flag, the picture (the corridor's second-figure frames facing left) and
// where it goes.
struct OpenDoor {
  int Prison::*closed;
  size_t picture;
  int x, y;
};
constexpr OpenDoor kOpenDoors[] = {
    {&Prison::rearDoorClosed, 3, 152, 61},
    {&Prison::otherCellDoorClosed, 1, 131, 60},
    {&Prison::backRoomDoorClosed, 2, 183, 60},
    {&Prison::roomDoorClosed, 0, 203, 57},
};

// What the hero's x on arrival means: these come through a door, any x above 10 stands there.
constexpr int kFromRearDoor = 0, kFromLeftDoor = 1, kFromBackRoom = 2, kLastEntryCode = 10;

}  // namespace

std::string Prison::corridorHotspotAt(int x, int y) const {
  return hotspotAt(kCorridorHotspots, *this, x, y);
}

void Prison::prisonCorridorScene() {
  GraphicsKit& screen = kit();
  SpriteBlock& doorway = actorBackgrounds[1];
  SpriteBlock& depthStrip = actorBackgrounds[2];
  walkMinX = 109;
  // While the guard stands the hero cannot leave his cell door.
  walkMaxX = guardPresent != 0 ? 109 : 201;
  screen.showGif(kCorridorPicture, 0, 0);
  if (guardPresent != 0) {
    screen.putBlockTransparent(129, 71, roomPieces[0]);
  } else {
    // The objects are part of the lying guard's picture; a patch of floor hides each one taken.
    screen.putBlock(108, 62, guardFallFrames[13]);
    for (const FloorPatch& f : kFloorPatches)
      if (this->*f.flag == 0) screen.putBlockTransparent(f.x, f.y, roomPieces[f.piece]);
    for (const OpenDoor& d : kOpenDoors)
      if (this->*d.closed == 0) screen.putBlock(d.x, d.y, otherFrames[1][d.picture]);
  }
  // The tube lamps lit, as the picture shows them.
  screen.getBlock(132, 7, 187, 11, roomPieces[1]);
  screen.getBlock(140, 22, 179, 26, roomPieces[2]);
  savePlayerBackground();
  if (playerX > kLastEntryCode) {
    putPlayerStanding();
  } else if (playerX == kFromRearDoor) {
    screen.getBlock(152, 66, 168, 111, doorway);
    screen.putBlockTransparent(158, 66, depthFrames[0][0]);
  } else if (playerX == kFromLeftDoor || playerX == kFromBackRoom) {
    screen.getBlock(137, 68, 183, 89, depthStrip);
    screen.putBlockTransparent(playerX == kFromLeftDoor ? 137 : 177, 68, depthFrames[0][6]);
  }
  fadeInScene();

  // The walk in, from the depth to the middle of the corridor and round to the front.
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

  clickLoop([this](int x, int y) { return corridorHotspotAt(x, y); },
            [this] { redrawForeground(sceneState); });
  leaveCurrentScene();
}

void Prison::redrawForeground(int scene) {
  GraphicsKit& screen = kit();
  if (scene == scene::kCell) {
    if (cellDoorClosed == 0) screen.putBlockTransparent(237, 70, cellDoorPiece);
    if (smokeOn == 1) {
      smokeFrame = smokeFrame + 1 == 6 ? 0 : smokeFrame + 1;
      screen.putBlock(109, 77, smokeFrames[static_cast<size_t>(smokeFrame)]);
    }
  } else if (scene == scene::kPrisonCorridor) {
    // One chance in 1001 at each call; each lamp then keeps its look until the next time.
    if (randomBetween(0, 1000) != 1) return;
    screen.mouseHide();
    const int upper = randomBetween(0, 1), lower = randomBetween(0, 1);
    if (upper == 1)
      screen.putBlockTransparent(132, 7, roomPieces[1]);
    else
      screen.putBlockTransparent(133, 8, roomPieces[3]);
    if (lower == 1)
      screen.putBlockTransparent(140, 22, roomPieces[2]);
    else
      screen.putBlockTransparent(141, 23, roomPieces[4]);
    screen.mouseShow();
    logEvent("lamps", {{"upper", upper}, {"lower", lower}});
  }
}

}  // namespace q9
