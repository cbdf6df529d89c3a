// The player's cell: a window, a door, a lamp on a cable that runs along the ceiling and down the
// right wall, a stone on the floor and a spot of sunlight. Drawn as the story flags leave it.
#include "q9_6/pieces.h"

namespace q9 {

namespace {

using namespace prison_pieces;

constexpr int kCellWallColour = 248;  // paints out the cable's lower end once it is taken

bool doorClosed(const Prison& p) { return p.cellDoorClosed == 1; }
bool doorOpen(const Prison& p) { return p.cellDoorClosed == 0; }
bool cableThere(const Prison& p) { return p.cableState != 0; }

// Tested in this order; bounds included; the first that holds names the click.
constexpr Hotspot<Prison> kCellHotspots[] = {
    {"RAAM", {33, 41, 72, 85}},
    {"DEUR", {246, 57, 265, 114}, doorClosed},
    {"KABEL", {266, 9, 269, 114}, cableThere},   // down the right wall
    {"KABEL", {176, 8, 266, 10}, cableThere},    // along the ceiling
    {"KABEL", {170, 8, 175, 15}, cableThere},
    {"KABEL", {170, 16, 172, 53}, cableThere},   // down to the lamp
    {"GANG", {237, 54, 265, 117}, doorOpen},
    {"LAMP", {168, 54, 173, 62}, [](const Prison& p) { return p.lampIntact == 1; }},
    {"STEEN", {74, 106, 79, 110}, [](const Prison& p) { return p.stoneInCell == 1; }},
    {"SCHERVEN", {167, 105, 175, 113}, [](const Prison& p) { return p.shardsInCell == 1; }},
    {"ASSEN", {110, 106, 143, 112}, [](const Prison& p) { return p.ashesInCell == 1; }},
    {"LICHTVLEK", {77, 104, 157, 122}},
    {"GROND", {35, 95, 283, 124}},
};

// The floor under the shards is kept before they are drawn, so that taking them leaves bare
// floor.
constexpr Overlay<Prison> kCellOverlays[] = {
    {.piece = &kBrokenLamp, .flag = &Prison::lampIntact, .value = 0},
    {.piece = &kOpenCellDoor, .flag = &Prison::cellDoorClosed, .value = 0},
    {.piece = &kBareFloor, .flag = &Prison::stoneInCell, .value = 0},
    keepPiece(kFloorUnderShards),
    {.piece = &kShards, .flag = &Prison::shardsInCell, .value = 1},
    {.piece = &kAshes, .flag = &Prison::ashesInCell, .value = 1},
};

}  // namespace

// The guard is not drawn here: his background is kept for his walk in.
Room<Prison> Prison::cellRoom() {
  return {
      .state = scene::kCell,
      .picture = kCellPicture,
      .tune = "q9_13.dat",
      .walk = {70, 231},
      .other = Other::Kept,
      .pieces = cellPieces(),
      .overlays = kCellOverlays,
      .hotspots = kCellHotspots,
      .onPicture = &Prison::paintOutTheTakenCable,
      .whileWaiting = &Prison::keepTheDoorway,
  };
}

void Prison::paintOutTheTakenCable() {
  if (cableState == 0) kit().drawLine(266, 81, 266, 103, kCellWallColour);
}

// The doorway is taken again before every click, so that figures walking in it pass behind the
// door frame as the last command left it (the guard standing there, for one). Nothing in the
// cell moves while it waits, so taking it at each reading of the mouse takes it once.
void Prison::keepTheDoorway() {
  if (cellDoorClosed == 0) keep(kCellDoorway);
}

}  // namespace q9
