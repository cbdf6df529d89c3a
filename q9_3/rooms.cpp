// The four rooms of the compound: each a row with its picture, its tune, its walk bounds, the
// piece of its picture that stands in front of the figures, what the story changed in it, and
// its hotspots; the gate's questioning and the chasm's first visit are their set pieces.
#include "q9_3/pieces.h"

namespace q9 {

namespace {

using namespace compound_pieces;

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
constexpr Overlay<Compound> kOfficeOverlays[] = {
    keepPiece(kOfficeDoorway),
    {.piece = &kUpperDrawerOpen, .flag = &Compound::upperDrawerOpen, .value = 1, .state = scene::kUpperOffice},
    {.piece = &kLowerDrawerOpen, .flag = &Compound::lowerDrawerOpen, .value = 1, .state = scene::kLowerOffice},
    {.piece = &kLowerDrawerEmptied, .flag = &Compound::screwdriverTaken, .value = 1, .state = scene::kLowerOffice},
    {.piece = &kUpperDrawerEmptied, .flag = &Compound::dynamiteTaken, .value = 1, .state = scene::kUpperOffice},
};
constexpr Overlay<Compound> kOfficeForeground[] = {{.piece = &kOfficeDoorway}};

// The open cell door first, then the doorway with the door in it: kept the other way round,
// the door would never be drawn.
constexpr Overlay<Compound> kSkeletonCellOverlays[] = {
    {.piece = &kOpenCellDoor},
    keepPiece(kCellDoorway),
    {.piece = &kCellFloorPatch},
    {.piece = &kSkeleton},
};
constexpr Overlay<Compound> kSkeletonCellForeground[] = {{.piece = &kCellDoorway}, {.piece = &kSkeleton}};

constexpr Overlay<Compound> kGateOverlays[] = {
    keepPiece(kGateDoorway),
    {.piece = &kDynamite, .flag = &Compound::dynamiteAtGate},
};
constexpr Overlay<Compound> kGateForeground[] = {{.piece = &kGateDoorway}};

constexpr Overlay<Compound> kChasmOverlays[] = {
    keepPiece(kChasmStrip),
    {.piece = &kGlitter[6], .flag = &Compound::chasmVisited, .value = 1},
};

// Once the guard has left his post the player can walk up to the gate.
Walk gateWalk(const Compound& c) { return {c.otherX == Compound::kGuardGone ? Compound::kGuardAtPost : 91, 206}; }

}  // namespace

std::span<const Room<Compound>> Compound::rooms() {
  static const Room<Compound> kRooms[] = {
      {.state = scene::kUpperOffice, .picture = kOfficePicture, .tune = "q9_38.dat", .walk = {88, 203},
       .pieces = officePieces(), .overlays = kOfficeOverlays, .foreground = kOfficeForeground,
       .hotspots = kOfficeHotspots},
      {.state = scene::kSkeletonCell, .picture = kSkeletonCellPicture, .tune = "q9_13.dat", .walk = {70, 231},
       .pieces = skeletonCellPieces(), .overlays = kSkeletonCellOverlays, .foreground = kSkeletonCellForeground,
       .hotspots = kSkeletonCellHotspots},
      {.state = scene::kLowerOffice, .picture = kOfficePicture, .tune = "q9_38.dat", .walk = {88, 203},
       .pieces = officePieces(), .overlays = kOfficeOverlays, .foreground = kOfficeForeground,
       .hotspots = kOfficeHotspots},
      {.state = scene::kGate, .picture = kGatePicture, .tune = "q9_39.dat", .playerY = 71, .walkBy = gateWalk,
       .pieces = gatePieces(), .overlays = kGateOverlays, .foreground = kGateForeground, .foregroundAtOnce = true,
       .hotspots = kGateHotspots, .beforeFadeIn = &Compound::guardAtHisPost,
       .afterFadeIn = &Compound::guardQuestionsThePlayer},
      // A walk click at the right edge is one step from 283: the bound lies beyond the screen.
      {.state = scene::kHotChasm, .picture = kChasmPicture, .tune = "q9_41.dat", .playerY = 71, .walk = {168, 329},
       .pieces = chasmPieces(), .overlays = kChasmOverlays, .hotspots = kChasmHotspots,
       .before = &Compound::enterTheChasm, .afterFadeIn = &Compound::firstSightOfTheChasm},
  };
  return kRooms;
}

// His background is kept with the player and the doorway already drawn.
void Compound::guardAtHisPost() {
  saveOtherBackground();
  if (otherX == kGuardAtPost) putOtherStanding();
}

// Until he takes the player for a colleague, the guard calls him over and questions him.
void Compound::guardQuestionsThePlayer() {
  if (kepiGiven != 0) return;
  otherSays({"Wat doe jij hier?", "Kom eens hier!"});
  for (std::string_view forced : {"GA NAAR BEWAKER", "PRAAT MET BEWAKER"}) {
    sentence = forced;
    sentenceComplete = 1;
    callCommandHandler({sentence, kGuardAtPost, 0});
  }
}

// The chasm is where the escape comes back to: the next hand-over starts afresh.
void Compound::enterTheChasm() { entryCode = entry_code::kNewGame; }

void Compound::firstSightOfTheChasm() {
  if (chasmVisited != 0) return;
  changeStory([this] { chasmVisited = 1; });
  playerSays({"Pff...", "Zo warm!", "Dat hou ik nooit vol!"});
  // The bracelet glitters once.
  playFrames(kGlitter, {});
  playerSays({"H\x82...", "Wat is dat daar?"});
}

}  // namespace q9
