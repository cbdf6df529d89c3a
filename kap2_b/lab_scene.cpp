// The laboratory: the door to the base corridor on the left, the scientist where his story puts
// him, and the machine whose lights blink for as long as the player does not click.
#include "kap2_b/lab.h"

namespace q9 {

namespace {

constexpr std::string_view kLabPicture = "c_gwp05.dat";
constexpr int kLabFloorY = 71;
constexpr int kWalkMinX = 94, kWalkMaxX = 140;
// While he stands close, facing the hero, the hero stops one step short of him.
constexpr int kWalkMaxXBeforeTheScientist = 117;
constexpr int kDoorX = 71;  // where the hero comes in from the base corridor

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

}  // namespace

std::string Lab::labHotspotAt(int x, int y) const { return hotspotAt(kLabHotspots, *this, x, y); }

void Lab::placeScientist() {
  walkMinX = kWalkMinX;
  walkMaxX = standsClose(*this) ? kWalkMaxXBeforeTheScientist : kWalkMaxX;
  if (!scientistHere()) {
    otherFacing = facing::kRight;  // his place stays as the slot had it
    return;
  }
  const auto place = kScientistPlaces[static_cast<size_t>(scientistState & 3)];
  otherX = place.x;
  otherFacing = place.facing;
}

void Lab::labScene() {
  GraphicsKit& k = kit();
  playerY = kLabFloorY;
  placeScientist();
  k.showGif(kLabPicture, 0, 0);
  k.getBlock(179, 36, 266, 62, machineLightFrames[0]);
  k.getBlock(65, 71, 80, 111, labForeground);
  saveOtherBackground();
  savePlayerBackground();
  putPlayerStanding();
  putOtherStanding();
  animateMachineLights(sceneState);
  fadeInScene();
  if (playerX == kDoorX) walkPlayerTo(kWalkMinX);
  animateMachineLights(kLightsOnly);

  clickLoop([this](int x, int y) { return labHotspotAt(x, y); }, [this] { animateMachineLights(kLightsOnly); });
  animateMachineLights(sceneState);
  leaveCurrentScene();
}

}  // namespace q9
