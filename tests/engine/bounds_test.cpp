// The bounds the panel and its menus name, probed in pairs on either side: the verb boxes, the
// inventory slots and the scroll arrows, the rows of the slot menus, the halves of the quit
// question.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

struct PanelBox {
  const char* gives;  // the verb, "item k" for inventory slot k, "" for an arrow
  int x1, x2, y1, y2;
};
// The panel as its picture lays it out, bounds included.
const PanelBox kPanel[] = {
    {"GEEF ", 2, 47, 153, 169},         {"NEEM ", 48, 104, 153, 169},      {"GEBRUIK ", 105, 168, 153, 169},
    {"OPEN ", 2, 47, 170, 180},         {"PRAAT MET ", 48, 104, 170, 180}, {"DUW ", 105, 168, 170, 180},
    {"SLUIT ", 2, 47, 181, 197},        {"BEKIJK ", 48, 104, 181, 197},    {"TREK ", 105, 168, 181, 197},
    {"BEWAAR", 172, 226, 153, 169},     {"LAAD", 172, 226, 170, 180},      {"EINDE (J/N)", 172, 226, 181, 197},
    {"item 0", 230, 250, 153, 173},     {"item 1", 254, 274, 153, 173},    {"item 2", 278, 298, 153, 173},
    {"item 3", 230, 250, 177, 197},     {"item 4", 254, 274, 177, 197},    {"item 5", 278, 298, 177, 197},
    {"", 302, 317, 153, 173},           {"", 302, 317, 177, 197},
};

// A click on the panel, from "GA NAAR " with items 3 to 8 of twelve in view, gives a verb,
// looks at the item of a slot, or scrolls by three; a pixel beside a box belongs to no box or to
// its neighbour.
TEST(PanelBounds, EveryCornerOfEveryBoxAndThePixelBeyondIt) {
  TestPartRun run;
  TestPart p;
  p.attach(run.h.machine());
  for (int k = 0; k < 12; ++k) p.inventoryItems[static_cast<size_t>(k)] = "DING" + std::to_string(k);
  p.itemCount = 12;
  struct Outcome {
    std::string sentence;
    int firstVisible;
  };
  auto expected = [&](int x, int y) -> Outcome {
    int arrow = 0;
    for (const PanelBox& b : kPanel) {
      if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2) continue;
      const std::string gives = b.gives;
      if (gives.starts_with("item ")) return {"BEKIJK DING" + std::to_string(3 + gives[5] - '0'), 3};
      if (gives.empty()) arrow = b.y1 == 153 ? -3 : 3;
      return {gives.empty() ? "GA NAAR " : gives, 3 + arrow};
    }
    return {"GA NAAR ", 3};
  };
  int probed = 0;
  for (const PanelBox& b : kPanel)
    for (int x : {b.x1 - 1, b.x1, b.x2, b.x2 + 1})
      for (int y : {b.y1 - 1, b.y1, b.y2, b.y2 + 1}) {
        if (x < 0 || x > 319 || y < 125 || y > 199) continue;
        const Outcome want = expected(x, y);
        if (want.sentence == "EINDE (J/N)") continue;  // the quit question waits for an answer: below
        p.sentence = "GA NAAR ";
        p.firstVisibleItem = 3;
        int cx = x, cy = y;
        p.handleClick(cx, cy);
        EXPECT_EQ(p.sentence, want.sentence) << x << "," << y;
        EXPECT_EQ(p.firstVisibleItem, want.firstVisible) << x << "," << y;
        ++probed;
      }
  EXPECT_GT(probed, 250);
}

// The slot menus' rows by the click's y, seen through the save menu: the slot that is saved.
TEST(PanelBounds, TheSlotMenusRows) {
  const std::pair<int, int> rows[] = {{128, 0}, {140, 0}, {141, 1}, {150, 1}, {151, 2}, {160, 2},
                                      {161, 3}, {170, 3}, {171, 4}, {182, 4}, {183, -1}, {197, -1}};
  for (auto [y, slot] : rows) {
    TestPartRun r;
    r.h.config.idleSeconds = 1;
    r.h.script(player({"click 100 " + std::to_string(y), "type A", "key Enter"}));
    TestPart p;
    p.attach(r.h.machine());
    p.iniPath = "Q9.INI";
    for (auto& n : p.saveSlotNames) n = kEmptySlotName;
    try {
      p.runSaveMenu();
    } catch (const RunEnded&) {
      // "Verder spelen": back on the panel, the keys left for nobody
    }
    const std::vector<std::string> saved =
        slot < 0 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(slot)};
    EXPECT_EQ(r.h.field("save", "index"), saved) << y;
  }
}

// The quit question holds the cursor to "(J/N)" (x 56 to 92): a click left of x 74 is yes.
TEST(PanelBounds, TheHalvesOfTheQuitQuestion) {
  const std::pair<int, bool> clicks[] = {{56, true}, {73, true}, {74, false}, {92, false}, {20, true}, {300, false}};
  for (auto [x, quits] : clicks) {
    TestPartRun r;
    r.h.script(player({"click 200 190", "click " + std::to_string(x) + " 138"}));
    r.handOver();
    r.run();
    const std::vector<std::string> started =
        quits ? std::vector<std::string>{"roompart", "q9_1"} : std::vector<std::string>{"roompart"};
    EXPECT_EQ(r.field("start", "program"), started) << x;
  }
}

// The dialogue menu's rows by the click's y: the line the hero then says.
TEST(PanelBounds, TheDialogueMenusRows) {
  const std::pair<int, const char*> rows[] = {{140, "hero: Hallo kast."}, {141, "hero: Wie ben jij?"},
                                              {150, "hero: Wie ben jij?"}, {151, "hero: "},
                                              {182, "hero: "},            {183, "hero: Dag!"}};
  for (auto [y, said] : rows) {
    TestPartRun r;
    r.h.config.idleSeconds = 1;
    r.h.script(player({"click 70 175", "click 95 100", "click 100 " + std::to_string(y)}));
    r.handOver();
    r.run();
    const auto lines = r.lines();
    ASSERT_FALSE(lines.empty()) << y;
    EXPECT_EQ(lines[0], said) << y;
  }
}

}  // namespace
}  // namespace q9::test
