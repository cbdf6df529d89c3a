// The four rooms of the compound. Each sets its walk bounds, shows its picture, cuts the piece
// of the picture that stands in front of the figures, draws what the story changed, puts the
// hero where the exit that led here left him, and then waits for clicks.
#include "q9_3/compound.h"

namespace q9 {

namespace {

size_t at(int i) { return static_cast<size_t>(i); }

template <int Compound::*flag, int value>
bool is(const Compound& c) {
  return c.*flag == value;
}

bool guardAtPost(const Compound& c) { return c.otherX == Compound::kGuardAtPost; }

// Tested in this order; bounds included; the first that holds names the click.
constexpr Hotspot<Compound> kOfficeHotspots[] = {
    {"GANG", {54, 54, 83, 118}},
    {"BUREAU", {137, 84, 182, 107}},
    {"DYNAMIET", {212, 79, 241, 84},
     [](const Compound& c) { return c.sceneState == scene::kUpperOffice && c.upperDrawerOpen == 1 && c.dynamiteTaken == 0; }},
    {"SCHROEVENDRAAIER", {209, 92, 227, 100},
     [](const Compound& c) { return c.sceneState == scene::kLowerOffice && c.lowerDrawerOpen == 1 && c.screwdriverTaken == 0; }},
    {"BOVENSTE SCHUIF", {226, 77, 241, 95}},
    {"ONDERSTE SCHUIF", {226, 95, 241, 116}},
    {"KAST", {226, 77, 268, 116}},
};

constexpr Hotspot<Compound> kSkeletonCellHotspots[] = {
    {"GERAAMTE", {167, 110, 191, 124}},
    {"GANG", {237, 54, 265, 117}},
};

constexpr Hotspot<Compound> kGateHotspots[] = {
    {"BEWAKER", {68, 69, 79, 113}, guardAtPost},
    {"DYNAMIET OP GROND", {68, 102, 74, 111}, is<&Compound::dynamiteAtGate, 1>},
    {"POORT", {33, 41, 84, 124}},
    {"GANG", {203, 0, 319, 124}},
};

constexpr Hotspot<Compound> kChasmHotspots[] = {
    {"ARMBAND", {110, 107, 116, 112}},
    {"KLOOF", {101, 77, 173, 124}},
};

// The drawers as the story left them; each office shows only its own drawer.
struct OfficeOverlay {
  int state;
  int Compound::*flag;
  int piece, x, y;
};
constexpr OfficeOverlay kOfficeOverlays[] = {
    {scene::kUpperOffice, &Compound::upperDrawerOpen, 0, 210, 80},
    {scene::kLowerOffice, &Compound::lowerDrawerOpen, 1, 210, 93},
    {scene::kLowerOffice, &Compound::screwdriverTaken, 3, 212, 93},
    {scene::kUpperOffice, &Compound::dynamiteTaken, 2, 213, 80},
};

// Where each room's foreground is cut from its picture, and put back over the figures.
constexpr Rect kOfficeDoorway{65, 71, 82, 111};
constexpr Rect kCellDoorway{237, 70, 265, 113};
constexpr Rect kGateDoorway{213, 69, 240, 111};
constexpr Rect kChasmStrip{111, 93, 180, 115};  // a background save for the fishing
constexpr int kGlitterX = 110, kGlitterY = 107, kGlitterFrames = 7;

}  // namespace

void Compound::redrawForeground(int scene) {
  GraphicsKit& k = kit();
  switch (scene) {
    case scene::kSkeletonCell:
      k.putBlockTransparent(kCellDoorway.x1, kCellDoorway.y1, doorwayBlock);
      k.putBlockTransparent(168, 111, roomPieces[1]);
      break;
    case scene::kUpperOffice:
    case scene::kLowerOffice:
      k.putBlockTransparent(kOfficeDoorway.x1, kOfficeDoorway.y1, doorwayBlock);
      break;
    case scene::kGate:
      k.putBlock(kGateDoorway.x1, kGateDoorway.y1, doorwayBlock);
      break;
    default:
      break;
  }
}

namespace {

void cut(GraphicsKit& k, Rect r, SpriteBlock& block) { k.getBlock(r.x1, r.y1, r.x2, r.y2, block); }

}  // namespace

void Compound::officeScene() {
  GraphicsKit& k = kit();
  walkMinX = 88;
  walkMaxX = 203;
  k.showGif("q9_18.dat", 0, 0);
  cut(k, kOfficeDoorway, doorwayBlock);
  for (const OfficeOverlay& o : kOfficeOverlays)
    if (this->*o.flag == 1 && sceneState == o.state) k.putBlockTransparent(o.x, o.y, roomPieces[at(o.piece)]);
  savePlayerBackground();
  putPlayerStanding();
  fadeInScene();
  runClickLoop(*this, kOfficeHotspots);
}

void Compound::skeletonCellScene() {
  GraphicsKit& k = kit();
  walkMinX = 70;
  walkMaxX = 231;
  k.showGif("q9_14.dat", 0, 0);
  // The open cell door first, then the doorway with the door in it: cut the other way round,
  // the door would never be drawn.
  k.putBlockTransparent(237, 54, doorwayBlock);
  cut(k, kCellDoorway, doorwayBlock);
  k.putBlock(74, 106, roomPieces[0]);
  k.putBlockTransparent(168, 111, roomPieces[1]);
  savePlayerBackground();
  putPlayerStanding();
  fadeInScene();
  runClickLoop(*this, kSkeletonCellHotspots);
}

void Compound::gateScene() {
  GraphicsKit& k = kit();
  walkMinX = otherX == kGuardGone ? kGuardAtPost : 91;
  walkMaxX = 206;
  playerY = 71;
  k.showGif("q9_25.dat", 0, 0);
  cut(k, kGateDoorway, doorwayBlock);
  if (dynamiteAtGate != 0) k.putBlock(69, 103, roomPieces[0]);
  savePlayerBackground();
  putPlayerStanding();
  redrawForeground(scene::kGate);
  saveOtherBackground();
  if (otherX == kGuardAtPost) putOtherStanding();
  fadeInScene();
  if (kepiGiven == 0) {
    // Until he takes the hero for a colleague, the guard calls him over and questions him.
    otherSays({"Wat doe jij hier?", "Kom eens hier!"});
    for (std::string_view forced : {"GA NAAR BEWAKER", "PRAAT MET BEWAKER"}) {
      sentence = forced;
      sentenceComplete = 1;
      callCommandHandler({sentence, kGuardAtPost, 0});
    }
  }
  if (leaveScene == 0) runClickLoop(*this, kGateHotspots);
  else leaveCurrentScene();
}

void Compound::hotChasmScene() {
  GraphicsKit& k = kit();
  walkMinX = 168;
  walkMaxX = 329;  // beyond the screen: a click at the right edge is one step from 283
  playerY = 71;
  k.showGif("q9_24.dat", 0, 0);
  cut(k, kChasmStrip, doorwayBlock);
  if (chasmVisited == 1) k.putBlock(kGlitterX, kGlitterY, roomPieces[kGlitterFrames - 1]);
  savePlayerBackground();
  putPlayerStanding();
  fadeInScene();
  if (chasmVisited == 0) {
    changeStory([this] { chasmVisited = 1; });
    playerSays({"Pff...", "Zo warm!", "Dat hou ik nooit vol!"});
    // The bracelet glitters once.
    for (int f = 0; f < kGlitterFrames; ++f) {
      k.putBlock(kGlitterX, kGlitterY, roomPieces[at(f)]);
      wait();
    }
    playerSays({"H\x82...", "Wat is dat daar?"});
  }
  runClickLoop(*this, kChasmHotspots);
}

}  // namespace q9
