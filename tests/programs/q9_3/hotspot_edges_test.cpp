// The edges of the compound rooms' hotspots: at every corner of every rectangle, and a pixel
// beyond it on each side, the room waiting for its first click names what its table, written
// out here, names there (bounds included, the first that holds the point, "" for none).
#include "engine/scene_states.h"
#include "q9_3/compound.h"
#include "tests/support/scene_look.h"

namespace q9::test {
namespace {

using Spots = std::vector<SpotRow<Compound>>;
using namespace scene;

// Rows overlap, so their order decides the name: what lies in an open drawer stands before the
// drawer, and both drawers before the cupboard around them. In the upper office (230, 82) is
// DYNAMIET until it is taken, then BOVENSTE SCHUIF. The drawers share row 95, where the upper one
// wins.
const Spots kOffice = {
    {"GANG", {54, 54, 83, 118}},
    {"BUREAU", {137, 84, 182, 107}},
    {"DYNAMIET", {212, 79, 241, 84},
     [](const Compound& c) { return c.sceneState == kUpperOffice && c.upperDrawerOpen == 1 && c.dynamiteTaken == 0; }},
    {"SCHROEVENDRAAIER", {209, 92, 227, 100},
     [](const Compound& c) { return c.sceneState == kLowerOffice && c.lowerDrawerOpen == 1 && c.screwdriverTaken == 0; }},
    {"BOVENSTE SCHUIF", {226, 77, 241, 95}},
    {"ONDERSTE SCHUIF", {226, 95, 241, 116}},
    {"KAST", {226, 77, 268, 116}},
};
const Spots kSkeletonCellSpots = {
    {"GERAAMTE", {167, 110, 191, 124}},
    {"GANG", {237, 54, 265, 117}},
};
// The dynamite's rectangle lies wholly inside the guard's, and both inside the gate's, so while
// otherX is 68 a click at (70, 105) names the guard even if dynamite lies there.
const Spots kGateSpots = {
    {"BEWAKER", {68, 69, 79, 113}, [](const Compound& c) { return c.otherX == 68; }},
    {"DYNAMIET OP GROND", {68, 102, 74, 111}, [](const Compound& c) { return c.dynamiteAtGate == 1; }},
    {"POORT", {33, 41, 84, 124}},
    {"GANG", {203, 0, 319, 124}},
};
// The bracelet lies inside the chasm's rectangle and has to come first, or it would never be
// named.
const Spots kChasmSpots = {
    {"ARMBAND", {110, 107, 116, 112}},
    {"KLOOF", {101, 77, 173, 124}},
};

using Case = SpotCase<Compound>;

TEST(HotspotEdges, TheCompoundRooms) {
  const Case cases[] = {
      {"the upper office, its drawer open", &kOffice,
       [](Compound& c) {
         c.sceneState = kUpperOffice;
         c.playerX = 88;
         c.upperDrawerOpen = 1;
       }},
      {"the lower office, its drawer open", &kOffice,
       [](Compound& c) {
         c.sceneState = kLowerOffice;
         c.playerX = 88;
         c.lowerDrawerOpen = 1;
       }},
      {"the lower office with the other office's drawer open", &kOffice,
       [](Compound& c) {
         c.sceneState = kLowerOffice;
         c.playerX = 88;
         // The dynamite's row also asks for the upper office, so here (212, 79) has no name
         // despite the open drawer.
         c.upperDrawerOpen = 1;
       }},
      {"the upper office, the dynamite taken", &kOffice,
       [](Compound& c) {
         c.sceneState = kUpperOffice;
         c.playerX = 88;
         c.upperDrawerOpen = c.dynamiteTaken = 1;
       }},
      {"the skeleton's cell", &kSkeletonCellSpots,
       [](Compound& c) {
         c.sceneState = kSkeletonCell;
         c.playerX = 208;
       }},
      {"the gate with its guard", &kGateSpots,
       [](Compound& c) {
         c.sceneState = kGate;
         c.playerX = 150;
         // Without the kepi the visit would begin with the guard calling the hero over and
         // questioning him.
         c.kepiGiven = 1;
         c.otherX = Compound::kGuardAtPost;
       }},
      {"the gate with the dynamite and no guard", &kGateSpots,
       [](Compound& c) {
         c.sceneState = kGate;
         c.playerX = 150;
         c.kepiGiven = c.dynamiteAtGate = 1;
         // Only with the guard's row out of play can the dynamite's row be reached.
         c.otherX = Compound::kGuardGone;
       }},
      {"the chasm", &kChasmSpots,
       [](Compound& c) {
         c.sceneState = kHotChasm;
         c.playerX = 283;
         // A first visit would begin with the hero's lines and the bracelet's glitter.
         c.chasmVisited = 1;
       }},
  };
  for (const Case& c : cases) expectHotspotEdges(*c.spots, lookAtScene<Compound>("q9_3", c.story), c.what);
}

}  // namespace
}  // namespace q9::test
