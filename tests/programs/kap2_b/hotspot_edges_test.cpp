// The edges of the laboratory's hotspots: at every corner of every rectangle, and a pixel beyond
// it on each side, the room waiting for its first click names what its table, written out here,
// names there (bounds included, the first that holds the point, "" for none), in every state of
// the scientist's story.
#include "engine/scene_states.h"
#include "kap2_b/lab.h"
#include "tests/support/scene_look.h"

namespace q9::test {
namespace {

bool standsClose(const Lab& l) { return l.scientistState == 1 || l.scientistState == 2; }

const std::vector<SpotRow<Lab>> kLabSpots = {
    {"GELEERDE", {141, 71, 150, 111}, [](const Lab& l) { return l.scientistPresent == 0 && standsClose(l); }},
    {"GELEERDE", {163, 71, 173, 111}, [](const Lab& l) { return l.scientistPresent == 0 && !standsClose(l); }},
    {"BUITEN", {51, 54, 81, 118}},
    {"MACHINE", {176, 8, 282, 115}},
};

TEST(HotspotEdges, TheLaboratory) {
  for (int present : {0, 1})
    for (int state : {0, 1, 2, 3}) {
      const std::string what = "scientist state " + std::to_string(state) + (present ? ", gone" : "");
      expectHotspotEdges(kLabSpots, lookAtScene<Lab>("kap2_b",
                                                     [=](Lab& l) {
                                                       l.sceneState = scene::kLaboratory;
                                                       l.playerX = 100;
                                                       l.scientistState = state;
                                                       l.scientistPresent = present;
                                                     }),
                         what);
    }
}

}  // namespace
}  // namespace q9::test
