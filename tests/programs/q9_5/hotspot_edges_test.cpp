// The edges of the close-up's hotspots: at every corner of every rectangle, and a pixel outside
// it on each side, a click names what the close-up's table, written out here, names there
// (bounds included, the first that holds the point, "DIT" for none).
#include <functional>
#include <vector>

#include "engine/slot_layout.h"
#include "tests/programs/q9_5/lock_run.h"

namespace q9::test {
namespace {

using Lines = std::vector<std::string>;

// The lock as a slot holds it: the room, the screws out, the cover, the relay.
struct Lock {
  int room;
  bool screwsOut, coverOpen, relayTaken;
};

struct Spot {
  std::function<std::string(const Lock&)> name;
  int x1, x2, y1, y2;
  std::function<bool(const Lock&)> when;
};

bool doorLeft(const Lock& l) { return l.room >= 5; }
std::string named(const char* n) { return n; }
const auto always = [](const Lock&) { return true; };
const auto coverClosed = [](const Lock& l) { return !l.coverOpen; };
const auto screwIn = [](const Lock& l) { return !l.screwsOut && !l.coverOpen; };

const std::vector<Spot> kLockSpots = {
    {[](const Lock&) { return named("DUIZEND HOGER"); }, 140, 152, 20, 35, always},
    {[](const Lock&) { return named("HONDERD HOGER"); }, 153, 160, 20, 35, always},
    {[](const Lock&) { return named("TIEN HOGER"); }, 161, 168, 20, 35, always},
    {[](const Lock&) { return named("EEN HOGER"); }, 169, 180, 20, 35, always},
    {[](const Lock&) { return named("DUIZEND LAGER"); }, 140, 152, 39, 54, always},
    {[](const Lock&) { return named("HONDERD LAGER"); }, 153, 160, 39, 54, always},
    {[](const Lock&) { return named("TIEN LAGER"); }, 161, 168, 39, 54, always},
    {[](const Lock&) { return named("EEN LAGER"); }, 169, 180, 39, 54, always},
    {[](const Lock& l) { return named(doorLeft(l) ? "DEUR" : "MUUR"); }, 0, 105, 0, 124, always},
    {[](const Lock& l) { return named(doorLeft(l) ? "MUUR" : "DEUR"); }, 219, 319, 0, 124, always},
    {[](const Lock&) { return named("SCHROEF LINKSBOVEN"); }, 111, 123, 4, 14, screwIn},
    {[](const Lock&) { return named("SCHROEF RECHTSBOVEN"); }, 197, 209, 4, 14, screwIn},
    {[](const Lock&) { return named("SCHROEF LINKSONDER"); }, 111, 123, 110, 120, screwIn},
    {[](const Lock&) { return named("SCHROEF RECHTSONDER"); }, 197, 209, 110, 120, screwIn},
    {[](const Lock&) { return named("MERKNAAM"); }, 124, 196, 105, 117, coverClosed},
    {[](const Lock&) { return named("RELAIS"); }, 129, 151, 63, 73,
     [](const Lock& l) { return l.coverOpen && !l.relayTaken; }},
    {[](const Lock&) { return named("PRINTPLAAT"); }, 117, 203, 58, 108, [](const Lock& l) { return l.coverOpen; }},
    {[](const Lock&) { return named("DEURSLOT"); }, 106, 214, 1, 123, coverClosed},
};

std::string expectedAt(const Lock& l, int x, int y) {
  for (const Spot& s : kLockSpots)
    if (x >= s.x1 && x <= s.x2 && y >= s.y1 && y <= s.y2 && s.when(l)) return s.name(l);
  return "DIT";
}

// One run of the close-up per lock state: a click at every edge point in turn (the walls and
// the door leave the close-up, so their points come each in a run of their own, last).
TEST(HotspotEdges, TheLockCloseUp) {
  const Lock locks[] = {{4, false, false, false}, {5, true, false, false}, {6, true, true, false},
                        {3, true, true, true},   {5, false, false, false}};
  for (const Lock& l : locks) {
    std::vector<Point> stays, leaves;
    for (const Spot& s : kLockSpots)
      for (int x : {s.x1 - 1, s.x1, s.x2, s.x2 + 1})
        for (int y : {s.y1 - 1, s.y1, s.y2, s.y2 + 1}) {
          if (x < 0 || x > 319 || y < 0 || y > 124) continue;
          const std::string name = expectedAt(l, x, y);
          (name == "DEUR" || name == "MUUR" ? leaves : stays).push_back({x, y});
        }
    ASSERT_GT(stays.size(), 100u);
    std::vector<std::vector<Point>> runs = {stays};
    for (const Point& p : leaves)
      if (p.x == 105 || p.x == 219 || p.y == 0 || p.y == 124) runs.push_back({p});
    for (auto points : runs) {
      LockRun r;
      SaveSlot slot = corridorSlot(l.room);
      namespace one = episode_one;
      for (const SlotField& screw : {one::kScrewOutTopLeft, one::kScrewOutTopRight, one::kScrewOutBottomLeft,
                                     one::kScrewOutBottomRight})
        screw.write(slot, l.screwsOut ? 1 : 0);
      one::kLockCoverOpen.write(slot, l.coverOpen ? 1 : 0);
      one::kRelayTaken.write(slot, l.relayTaken ? 1 : 0);
      r.save(slot);
      r.handOver();
      Lines expected;
      for (const Point& p : points) expected.push_back("GA NAAR " + expectedAt(l, p.x, p.y));
      r.clicks(points);
      r.run();
      const Lines sentences = r.sentences();
      ASSERT_EQ(sentences.size(), expected.size()) << "room " << l.room;
      for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sentences[i], expected[i]) << "room " << l.room << " at " << points[i].x << "," << points[i].y;
    }
  }
}

}  // namespace
}  // namespace q9::test
