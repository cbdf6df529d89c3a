// The edges of the cell's and the corridor's hotspots: at every corner of every rectangle, and a
// pixel outside it on each side, the scene names what the rooms' tables of hotspots, written out
// here, name there (bounds included, the first that holds the point, "" for none).
#include <functional>
#include <vector>

#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {
namespace {

struct Box {
  // Ranges, not corner points: both x bounds come first, then both y bounds. So {33, 72, 41, 85}
  // spans x 33 to 72 and y 41 to 85, and swapping the middle two numbers would still compile.
  int x1, x2, y1, y2;
  bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
// A name can cover several rectangles, and its condition is asked of the prison at each lookup, so
// one table serves every state of the story flags.
struct Spot {
  const char* name;
  std::vector<Box> boxes;
  std::function<bool(const Prison&)> when;
};

// The order decides where rectangles overlap, so small things stand before what lies under them.
// At (78, 108) the answer is STEEN while the stone lies there and LICHTVLEK once it is gone; at
// (75, 108), left of the light spot, it falls through to GROND. DEUR and GANG have opposite
// conditions, so just one of them can answer.
const std::vector<Spot> kCellSpots = {
    {"RAAM", {{33, 72, 41, 85}}, [](const Prison&) { return true; }},
    {"DEUR", {{246, 265, 57, 114}}, [](const Prison& p) { return p.cellDoorClosed == 1; }},
    {"KABEL", {{266, 269, 9, 114}, {176, 266, 8, 10}}, [](const Prison& p) { return p.cableState != 0; }},
    {"KABEL", {{170, 175, 8, 15}, {170, 172, 16, 53}}, [](const Prison& p) { return p.cableState != 0; }},
    {"GANG", {{237, 265, 54, 117}}, [](const Prison& p) { return p.cellDoorClosed == 0; }},
    {"LAMP", {{168, 173, 54, 62}}, [](const Prison& p) { return p.lampIntact == 1; }},
    {"STEEN", {{74, 79, 106, 110}}, [](const Prison& p) { return p.stoneInCell == 1; }},
    {"SCHERVEN", {{167, 175, 105, 113}}, [](const Prison& p) { return p.shardsInCell == 1; }},
    {"ASSEN", {{110, 143, 106, 112}}, [](const Prison& p) { return p.ashesInCell == 1; }},
    {"LICHTVLEK", {{77, 157, 104, 122}}, [](const Prison&) { return true; }},
    {"GROND", {{35, 283, 95, 124}}, [](const Prison&) { return true; }},
};

// The guard comes first and covers the whole of "LINKER DEURSLOT.": (130, 75) gives BEWAKER while
// he stands and that lock once he is down. Locks precede their doors because they share columns,
// such as x 213 and 214 on the right. The full stop is part of the name and tells two locks or
// doors apart.
const std::vector<Spot> kCorridorSpots = {
    {"BEWAKER", {{128, 139, 70, 112}}, [](const Prison& p) { return p.guardPresent == 1; }},
    {"KEPI", {{123, 133, 113, 118}}, [](const Prison& p) { return p.kepiInCorridor == 1; }},
    {"AANSTEKER", {{132, 138, 112, 114}}, [](const Prison& p) { return p.aanstekerInCorridor == 1; }},
    {"WAPEN", {{132, 140, 109, 112}}, [](const Prison& p) { return p.wapenInCorridor == 1; }},
    {"BLUSAPPARAAT", {{107, 123, 112, 118}}, [](const Prison& p) { return p.blusapparaatInCorridor == 1; }},
    {"ZENDER", {{112, 119, 106, 112}}, [](const Prison& p) { return p.zenderInCorridor == 1; }},
    {"ACHTERSTE DEURSLOT", {{148, 152, 67, 71}}, [](const Prison&) { return true; }},
    {"ACHTERSTE DEUR", {{152, 167, 61, 78}}, [](const Prison& p) { return p.rearDoorClosed == 1; }},
    {"ACHTERAAN", {{152, 167, 61, 78}}, [](const Prison& p) { return p.rearDoorClosed == 0; }},
    {"LINKER DEURSLOT.", {{128, 131, 72, 79}}, [](const Prison&) { return true; }},
    {"LINKER DEUR", {{130, 136, 59, 90}}, [](const Prison& p) { return p.otherCellDoorClosed == 1; }},
    {"ANDERE CEL", {{130, 136, 59, 90}}, [](const Prison& p) { return p.otherCellDoorClosed == 0; }},
    {"LINKER DEURSLOT", {{99, 105, 81, 96}}, [](const Prison&) { return true; }},
    {"CEL", {{104, 116, 56, 116}}, [](const Prison&) { return true; }},
    {"RECHTER DEURSLOT.", {{187, 190, 72, 79}}, [](const Prison&) { return true; }},
    {"RECHTER DEUR.", {{182, 188, 59, 90}}, [](const Prison& p) { return p.backRoomDoorClosed == 1; }},
    {"KAMER ACHTERAAN", {{182, 188, 59, 90}}, [](const Prison& p) { return p.backRoomDoorClosed == 0; }},
    {"RECHTER DEURSLOT", {{213, 219, 81, 96}}, [](const Prison&) { return true; }},
    {"RECHTER DEUR", {{202, 214, 56, 116}}, [](const Prison& p) { return p.roomDoorClosed == 1; }},
    {"KAMER", {{202, 214, 56, 116}}, [](const Prison& p) { return p.roomDoorClosed == 0; }},
    {"BUISLAMP", {{140, 179, 22, 26}, {132, 188, 7, 11}}, [](const Prison&) { return true; }},
};

std::string expectedAt(const std::vector<Spot>& spots, const Prison& p, int x, int y) {
  for (const Spot& s : spots)
    for (const Box& b : s.boxes)
      if (b.holds(x, y) && s.when(p)) return s.name;
  return "";
}

// Every corner of every box, and the pixel beyond it on either side, inside the scene.
std::vector<std::pair<int, int>> edgePoints(const std::vector<Spot>& spots) {
  // Sixteen points a box, except where one leaves the scene: GROND ends at y 124, so its row at
  // 125 is dropped and twelve remain. Conditions are not asked here, so the edges of a hidden
  // hotspot are probed too and must give whatever lies beneath, or nothing.
  std::vector<std::pair<int, int>> out;
  for (const Spot& s : spots)
    for (const Box& b : s.boxes)
      for (int x : {b.x1 - 1, b.x1, b.x2, b.x2 + 1})
        for (int y : {b.y1 - 1, b.y1, b.y2, b.y2 + 1})
          if (x >= 0 && x <= 319 && y >= 0 && y <= 124) out.emplace_back(x, y);
  return out;
}

void checkEdges(const std::vector<Spot>& spots, const Prison& p, const std::function<std::string(int, int)>& at,
                const char* state) {
  // Counts the points that should have a name, so that a state in which nearly all expect ""
  // cannot pass as a real check.
  int named = 0;
  for (auto [x, y] : edgePoints(spots)) {
    const std::string want = expectedAt(spots, p, x, y);
    named += !want.empty();
    EXPECT_EQ(at(x, y), want) << state << " at " << x << "," << y;
  }
  EXPECT_GT(named, 20) << state;
}

TEST(HotspotEdges, TheCell) {
  PrisonRun r;
  Prison& p = r.bench(0);
  checkEdges(kCellSpots, p, [&](int x, int y) { return p.roomHotspotAt(scene::kCell, x, y); }, "a new game");
  // Each conditional entry of the cell's table is set here: stone, lamp and cable drop out, shards
  // and ashes answer, and GANG takes over from DEUR.
  p.stoneInCell = 0, p.lampIntact = 0, p.shardsInCell = 1, p.cableState = 0, p.cellDoorClosed = 0, p.ashesInCell = 1;
  checkEdges(kCellSpots, p, [&](int x, int y) { return p.roomHotspotAt(scene::kCell, x, y); }, "after the fire");
}

TEST(HotspotEdges, TheCorridor) {
  PrisonRun r;
  Prison& p = r.bench(1);
  checkEdges(kCorridorSpots, p, [&](int x, int y) { return p.roomHotspotAt(scene::kPrisonCorridor, x, y); }, "the guard standing");
  // With him down, the lock and door behind him can be reached by the lookup.
  p.guardPresent = 0;
  p.zenderInCorridor = p.kepiInCorridor = p.aanstekerInCorridor = p.wapenInCorridor = p.blusapparaatInCorridor = 1;
  p.rearDoorClosed = p.otherCellDoorClosed = p.backRoomDoorClosed = p.roomDoorClosed = 0;
  checkEdges(kCorridorSpots, p, [&](int x, int y) { return p.roomHotspotAt(scene::kPrisonCorridor, x, y); }, "the guard down, doors open");
}

}  // namespace
}  // namespace q9::test
