// The edges of the ship's hotspots: at every corner of every rectangle, and a pixel beyond it on
// each side, the room waiting for its first click names what its table, written out here, names
// there (bounds included, the first that holds the point, "" for none).
#include "engine/scene_states.h"
#include "kap2/ship.h"
#include "tests/support/scene_look.h"

namespace q9::test {
namespace {

using Spots = std::vector<SpotRow<Ship>>;
using namespace scene;

const Spots kTeleportRoomSpots = {
    {"OSNA", {41, 94, 83, 104}, [](const Ship& s) { return s.osnaState == 2; }},
    {"OSNA", {157, 95, 197, 103}, [](const Ship& s) { return s.osnaState == 1; }},
    {"GELEERDE", {109, 61, 120, 105}, [](const Ship& s) { return s.scientistPresent == 1; }},
    {"TELEPORTBEDIENING", {204, 79, 272, 111}},
    {"TELEPORT", {20, 12, 69, 117}},
    {"LUIK", {70, 92, 117, 107}},
    {"GANG", {124, 38, 210, 92}},
};
// The recess is named by the last of its rows that holds: the cable over the relay names nothing.
const Spots kControlPanelSpots = {
    {"SCHROEF 1", {3, 3, 13, 11}},
    {"SCHROEF 2", {3, 114, 13, 122}},
    {"SCHROEF 3", {306, 3, 316, 11}},
    {"SCHROEF 4", {306, 114, 316, 122}},
    {"KNOP", {194, 17, 214, 91}},
    {"", {226, 51, 249, 61}, [](const Ship& s) { return s.cableConnected == 1; }},
    {"GEINSTALLEERDE RELAIS", {226, 51, 249, 61}, [](const Ship& s) { return s.relayInstalled == 1; }},
    {"UITSPARING", {226, 51, 249, 61}},
    {"X/Y-ROOSTER", {28, 26, 104, 102}},
    {"Z-ROOSTER", {124, 23, 128, 99}},
    {"SCHERM", {18, 20, 160, 102}},
    {"BEDIENINGSPANEEL", {0, 0, 319, 124}},
};
const Spots kComputerRoomSpots = {
    {"COMPUTERS", {0, 62, 105, 106}},
    {"GANG NAAR TELEPORT", {155, 50, 212, 81}},
    {"GLAZEN", {205, 83, 251, 93}},
    {"ZEN", {275, 38, 319, 96}},
    {"DEZE PLAATS", {0, 0, 319, 124}},
};

using Case = SpotCase<Ship>;

TEST(HotspotEdges, TheShipsRooms) {
  const Case cases[] = {
      {"the teleport room, Osna dead at his place", &kTeleportRoomSpots,
       [](Ship& s) {
         s.sceneState = kTeleportRoom;
         s.playerX = 132;
         s.osnaState = 1;
       }},
      {"the teleport room, Osna on the pad and the scientist there", &kTeleportRoomSpots,
       [](Ship& s) {
         s.sceneState = kTeleportRoom;
         s.playerX = 201;
         s.osnaState = 2;
         s.scientistPresent = 1;
         s.otherX = 109;
       }},
      {"the teleport room, Osna sent away", &kTeleportRoomSpots,
       [](Ship& s) {
         s.sceneState = kTeleportRoom;
         s.playerX = 155;
         s.osnaState = 3;
       }},
      {"the control panel, closed", &kControlPanelSpots, [](Ship& s) { s.sceneState = kControlPanel; }},
      {"the control panel, the relay in", &kControlPanelSpots,
       [](Ship& s) {
         s.sceneState = kControlPanel;
         s.panelOpen = s.relayInstalled = 1;
       }},
      {"the control panel, the relay in and the cable on", &kControlPanelSpots,
       [](Ship& s) {
         s.sceneState = kControlPanel;
         s.panelOpen = s.relayInstalled = s.cableConnected = 1;
       }},
      {"the computer room", &kComputerRoomSpots,
       [](Ship& s) {
         s.sceneState = kComputerRoom;
         s.playerX = 150;
       }},
  };
  for (const Case& c : cases) expectHotspotEdges(*c.spots, lookAtScene<Ship>("kap2", c.story), c.what);
}

}  // namespace
}  // namespace q9::test
