// The edges of the base's hotspots: at every corner of every rectangle, and a pixel beyond it on
// each side, the scene waiting for its first click names what its table, written out here,
// names there (bounds included, the first that holds the point, "" for none).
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

bool coverClosed(const Base& b) { return b.lockCoverOpen == 0; }
const Spots kLockSpots = {
    {"DUIZEND HOGER", {140, 20, 152, 35}},
    {"HONDERD HOGER", {153, 20, 160, 35}},
    {"TIEN HOGER", {161, 20, 168, 35}},
    {"EEN HOGER", {169, 20, 180, 35}},
    {"DUIZEND LAGER", {140, 39, 152, 54}},
    {"HONDERD LAGER", {153, 39, 160, 54}},
    {"TIEN LAGER", {161, 39, 168, 54}},
    {"EEN LAGER", {169, 39, 180, 54}},
    {"DEUR", {0, 0, 105, 124}},
    {"MUUR", {219, 0, 319, 124}},
    {"SCHROEF 1", {111, 4, 123, 14}, [](const Base& b) { return b.screwOutTopLeft == 0 && coverClosed(b); }},
    {"SCHROEF 3", {197, 4, 209, 14}, [](const Base& b) { return b.screwOutTopRight == 0 && coverClosed(b); }},
    {"SCHROEF 2", {111, 110, 123, 120}, [](const Base& b) { return b.screwOutBottomLeft == 0 && coverClosed(b); }},
    {"SCHROEF 4", {197, 110, 209, 120}, [](const Base& b) { return b.screwOutBottomRight == 0 && coverClosed(b); }},
    {"MERKNAAM", {124, 105, 196, 117}, coverClosed},
    {"RELAIS", {129, 63, 151, 73}, [](const Base& b) { return b.lockCoverOpen == 1 && b.relayTaken == 0; }},
    {"UITSPARING", {129, 63, 151, 73}, [](const Base& b) { return b.lockCoverOpen == 1 && b.relayTaken == 1; }},
    {"PRINTPLAAT", {117, 58, 203, 108}, [](const Base& b) { return b.lockCoverOpen == 1; }},
    {"DEURSLOT", {106, 1, 214, 123}, coverClosed},
};

struct Case {
  const char* what;
  const Spots* spots;
  std::function<void(Base&)> story;
};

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
      {"the left lock, closed, two screws out", &kLockSpots,
       [](Base& b) {
         b.sceneState = kBaseLeftLock;
         b.screwOutTopRight = b.screwOutBottomLeft = 1;
       }},
      {"the right lock, open", &kLockSpots,
       [](Base& b) {
         b.sceneState = kBaseRightLock;
         b.lockCoverOpen = 1;
       }},
      {"the right lock, open, its relay taken", &kLockSpots,
       [](Base& b) {
         b.sceneState = kBaseRightLock;
         b.lockCoverOpen = b.relayTaken = 1;
       }},
  };
  for (const Case& c : cases) expectHotspotEdges(*c.spots, lookAtScene<Base>("kap2_a", c.story), c.what);
}

}  // namespace
}  // namespace q9::test
