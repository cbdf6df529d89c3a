// The laboratory: the door to the base corridor on the left, the scientist where his story puts
// him, and the machine whose lights blink for as long as the player does not click.
#include "kap2_b/pieces.h"

namespace q9 {

namespace {

using namespace lab_pieces;

constexpr int kLabFloorY = 71;
constexpr int kWalkMinX = 94, kWalkMaxX = 140;
// While he stands close, facing the player, the player stops one step short of him.
constexpr int kWalkMaxXBeforeTheScientist = 117;
constexpr int kDoorX = 71;  // where the player comes in from the base corridor

bool standsClose(const Lab& p) { return p.scientistState == Lab::Introduced || p.scientistState == Lab::Refused; }
bool closeAndHere(const Lab& p) { return p.scientistHere() && standsClose(p); }
bool backAndHere(const Lab& p) { return p.scientistHere() && !standsClose(p); }

// Tested in this order; bounds included; any other point names nothing ("DIT").
constexpr Hotspot<Lab> kLabHotspots[] = {
    {"GELEERDE", {141, 71, 150, 111}, closeAndHere},
    {"GELEERDE", {163, 71, 173, 111}, backAndHere},
    {"BUITEN", {51, 54, 81, 118}},
    {"MACHINE", {176, 8, 282, 115}},
};

// Where the scientist stands in each state of his story, and which way he looks.
struct ScientistPlace {
  int x, facing;
};
constexpr ScientistPlace kScientistPlaces[] = {
    {163, facing::kRight},  // not met: busy at his machine
    {140, facing::kLeft},   // introduced
    {140, facing::kLeft},   // refused
    {163, facing::kLeft},   // threatened: backed away
};

// The machine's lights as the room's picture shows them, and the door post.
constexpr Overlay<Lab> kLabOverlays[] = {keepPiece(kMachineLights[0]), keepPiece(kDoorPost)};

Walk labWalk(const Lab& p) { return {kWalkMinX, standsClose(p) ? kWalkMaxXBeforeTheScientist : kWalkMaxX}; }

}  // namespace

std::span<const Room<Lab>> Lab::rooms() {
  static const Room<Lab> kRooms[] = {
      {.state = scene::kLaboratory, .picture = kLabPicture, .tune = "R1.DAT", .playerY = kLabFloorY,
       .walkBy = labWalk, .other = Other::Stands, .overlays = kLabOverlays, .foregroundAtOnce = true,
       .hotspots = kLabHotspots, .before = &Lab::placeScientist, .afterFadeIn = &Lab::walkInFromTheDoor,
       .whileWaiting = &Lab::stepTheLights, .beforeFadeOut = &Lab::lightsAsTheRoomIsLeft},
  };
  return kRooms;
}

void Lab::placeScientist() {
  if (!scientistHere()) {
    otherFacing = facing::kRight;  // his place stays as the slot had it
    return;
  }
  const auto place = kScientistPlaces[static_cast<size_t>(scientistState & 3)];
  otherX = place.x;
  otherFacing = place.facing;
}

void Lab::walkInFromTheDoor() {
  if (playerX == kDoorX) walkPlayerTo(kWalkMinX);
  animateMachineLights(kLightsOnly);
}

void Lab::stepTheLights() { animateMachineLights(kLightsOnly); }
void Lab::lightsAsTheRoomIsLeft() { animateMachineLights(sceneState); }

}  // namespace q9
