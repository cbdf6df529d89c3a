// The edges of the base's hotspots: at every corner of every rectangle, and a pixel beyond it on
// each side, the scene waiting for its first click names what its table, written out here,
// names there (bounds included, the first that holds the point, "" for none). The lock
// close-ups' are the code lock's table, shared with the prison.
#include "engine/scene_states.h"
#include "kap2_a/base.h"
#include "tests/support/scene_look.h"

namespace q9::test {
namespace {

using Spots = std::vector<SpotRow<Base>>;
using namespace scene;

constexpr Rect kWholeScene{0, 0, 319, 124};

const Spots kComputerScreenSpots = {
    {"KEUZE 1", {18, 35, 85, 58}, [](const Base& b) { return b.computerScreenStage < 2; }},
    {"KEUZE 2", {18, 59, 85, 66}, [](const Base& b) { return b.computerScreenStage < 2; }},
    {"KEUZE 3", {18, 67, 85, 83}, [](const Base& b) { return b.computerScreenStage < 2; }},
    {"COMPUTER", kWholeScene},
};
const Spots kCorridorSpots = {
    {"LINKSE DEUR", {137, 59, 161, 105}, [](const Base& b) { return b.leftDoorOpen == 0; }},
    {"KAMER", {137, 59, 161, 105}, [](const Base& b) { return b.leftDoorOpen != 0; }},
    {"LINKER DEURSLOT", {162, 76, 171, 89}},
    {"RECHTER DEURSLOT", {267, 80, 275, 96}},
    {"RECHTSE DEUR", {249, 57, 267, 115}, [](const Base& b) { return b.rightDoorOpen == 0; }},
    {"CENTRALE", {249, 57, 267, 115}, [](const Base& b) { return b.rightDoorOpen == 1; }},
    {"REFLECTOR", {232, 96, 239, 104}},
    {"BEVEILIGING", {273, 106, 285, 122}},
};
const Spots kControlRoomSpots = {
    {"SCHERMEN", {95, 30, 222, 73}},
    {"LINKSE STOEL", {65, 75, 90, 115}},
    {"MIDDELSTE STOEL", {102, 72, 126, 108}},
    {"RECHTSE STOEL", {190, 72, 214, 108}},
    {"BUITEN", {238, 53, 266, 117}},
};
const Spots kDesertSpots = {{"WOESTIJN", kWholeScene}};

using Case = SpotCase<Base>;

TEST(HotspotEdges, TheBasesScenes) {
  const Case cases[] = {
      {"the computer screen", &kComputerScreenSpots, [](Base& b) { b.sceneState = kComputerScreen; }},
      {"the computer screen, a page shown", &kComputerScreenSpots,
       [](Base& b) {
         b.sceneState = kComputerScreen;
         b.computerScreenStage = 2;
       }},
      {"the corridor, both doors shut", &kCorridorSpots,
       [](Base& b) {
         b.sceneState = kBaseCorridor;
         b.playerX = 60;
       }},
      {"the corridor, both doors open and the mirror on the alarm", &kCorridorSpots,
       [](Base& b) {
         b.sceneState = kBaseCorridor;
         b.playerX = 60;
         b.leftDoorOpen = b.rightDoorOpen = b.mirrorPlaced = 1;
       }},
      {"the corridor, the right door's flag neither shut nor open", &kCorridorSpots,
       [](Base& b) {
         b.sceneState = kBaseCorridor;
         b.playerX = 60;
         b.leftDoorOpen = b.rightDoorOpen = 2;
       }},
      {"the control room", &kControlRoomSpots,
       [](Base& b) {
         b.sceneState = kControlRoom;
         b.playerX = 150;
       }},
      {"the desert", &kDesertSpots,
       [](Base& b) {
         b.sceneState = kDesert;
         b.playerX = 100;
       }},
  };
  for (const Case& c : cases) expectHotspotEdges(*c.spots, lookAtScene<Base>("kap2_a", c.story), c.what);
}

}  // namespace
}  // namespace q9::test
