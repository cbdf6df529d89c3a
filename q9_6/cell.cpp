// The hero's cell: a window, a door, a lamp on a cable that runs along the ceiling and down the
// right wall, a stone on the floor and a spot of sunlight. Drawn as the story flags leave it.
#include "q9_6/prison.h"

namespace q9 {

namespace {

constexpr std::string_view kCellPicture = "q9_14.dat";
// The doorway that the door frame is put back from after every frame of a walk or a line.
constexpr Rect kDoorway{237, 70, 265, 113};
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

}  // namespace

std::string Prison::cellHotspotAt(int x, int y) const { return hotspotAt(kCellHotspots, *this, x, y); }

void Prison::cellScene() {
  GraphicsKit& screen = kit();
  walkMinX = 70;
  walkMaxX = 231;
  screen.showGif(kCellPicture, 0, 0);
  if (lampIntact == 0) screen.putBlock(169, 58, roomPieces[0]);
  if (cellDoorClosed == 0) screen.putBlockTransparent(237, 54, cellDoorPiece);
  if (stoneInCell == 0) screen.putBlock(74, 106, roomPieces[3]);
  // The floor under the shards, before they are drawn, so that taking them leaves bare floor.
  screen.getBlock(168, 106, 174, 111, roomPieces[5]);
  if (shardsInCell == 1) screen.putBlockTransparent(168, 106, roomPieces[2]);
  if (cableState == 0) screen.drawLine(266, 81, 266, 103, kCellWallColour);
  if (ashesInCell == 1) screen.putBlock(109, 77, smokeFrames[6]);
  // The guard is not drawn here; the place is kept for his walk in.
  savePlayerBackground();
  saveOtherBackground();
  putPlayerStanding();
  fadeInScene();

  // The doorway is taken again before every click, so that figures walking in it pass behind
  // the door frame as the last command left it (the guard standing there, for one). Nothing in
  // the cell moves while it waits, so taking it at each reading of the mouse takes it once.
  auto grabDoorway = [this] {
    if (cellDoorClosed == 0) kit().getBlock(kDoorway.x1, kDoorway.y1, kDoorway.x2, kDoorway.y2, cellDoorPiece);
  };
  clickLoop([this](int x, int y) { return cellHotspotAt(x, y); }, grabDoorway);
  leaveCurrentScene();
}

}  // namespace q9
