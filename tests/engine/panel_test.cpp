// The control panel and the command sentence: verbs, items and scene objects joined into
// sentences, the scroll arrows, the quit question, and the frame of the command handler.
#include <gtest/gtest.h>

#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

// Panel points: verbs, inventory slots and arrows.
constexpr int kGeef[2] = {20, 160}, kNeem[2] = {70, 160}, kGebruik[2] = {130, 160},
              kPraat[2] = {70, 175}, kBekijk[2] = {70, 190}, kSlot0[2] = {240, 163},
              kSlot3[2] = {240, 187}, kUp[2] = {310, 160}, kDown[2] = {310, 190};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.attach(run.h.machine());
    p.inventoryItems[0] = "SCHERVEN";
    p.inventoryItems[1] = "KEPI";
    p.inventoryItems[2] = "SCHROEVENDRAAIER";
    p.itemCount = 3;
  }
  void click(const int (&at)[2]) {
    int x = at[0], y = at[1];
    p.handleClick(x, y);
  }

  void object(std::string name) { p.addObjectToCommand(name); }

  TestPartRun run;
  TestPart p;
};

TEST_F(PanelTest, SentencesFromVerbsItemsAndObjects) {
  // A step is a panel click at (x, y), or a scene object when `object` is set.
  struct Step {
    int x, y;
    const char* object;
    std::string sentence;
    int complete;
  };
  auto at = [](const int (&point)[2], std::string sentence, int complete) {
    return Step{point[0], point[1], nullptr, std::move(sentence), complete};
  };
  auto obj = [](const char* name, std::string sentence, int complete) {
    return Step{0, 0, name, std::move(sentence), complete};
  };
  const std::pair<const char*, std::vector<Step>> cases[] = {
      {"use with", {at(kGebruik, "GEBRUIK ", 0), at(kSlot0, "GEBRUIK SCHERVEN MET ", 0),
                    obj("KABEL", "GEBRUIK SCHERVEN MET KABEL", 1)}},
      {"give to", {at(kGeef, "GEEF ", 0), at({264, 163}, "GEEF KEPI AAN ", 0)}},
      {"an item with no verb is looked at", {at(kSlot0, "BEKIJK SCHERVEN", 1)}},
      {"after NEEM too", {at(kNeem, "NEEM ", 0), at(kSlot0, "BEKIJK SCHERVEN", 1)}},
      {"talk has no connector", {at(kPraat, "PRAAT MET ", 0), obj("DEUR", "PRAAT MET DEUR", 1)}},
      {"an object after a whole sentence walks",
       {at(kBekijk, "BEKIJK ", 0), obj("LAMP", "BEKIJK LAMP", 1), obj("KAST", "GA NAAR KAST", 1)}},
      {"no hotspot is DIT", {at(kGebruik, "GEBRUIK ", 0), obj("", "GEBRUIK DIT MET ", 0)}},
      {"cut to 38", {at(kGebruik, "GEBRUIK ", 0), at({288, 163}, "GEBRUIK SCHROEVENDRAAIER MET ", 0),
                     obj("SCHROEF LINKSBOVEN", "GEBRUIK SCHROEVENDRAAIER MET SCHROEF L", 1)}},
      {"an empty slot gives no item", {at(kGebruik, "GEBRUIK ", 0), at(kSlot3, "GEBRUIK ", 0)}},
      {"outside every box", {at(kBekijk, "BEKIJK ", 0), at({170, 130}, "BEKIJK ", 0)}},
      {"an item after a whole command", {at({200, 175}, "LAAD", 0), at(kSlot0, "BEKIJK SCHERVEN", 1)}},
  };
  for (const auto& [name, steps] : cases) {
    p.sentence = "GA NAAR ";
    for (const auto& step : steps) {
      if (step.object) {
        object(step.object);
      } else {
        int x = step.x, y = step.y;
        p.handleClick(x, y);
      }
      EXPECT_EQ(p.sentence, step.sentence) << name;
      EXPECT_EQ(p.sentenceComplete, step.complete) << name << ": " << step.sentence;
    }
  }
}

TEST_F(PanelTest, ScrollArrowsMoveTheViewByThree) {
  struct Case {
    int first, count;
    const int (*arrow)[2];
    int after;
  };
  const Case cases[] = {
      {0, 9, &kUp, 0}, {3, 9, &kUp, 0}, {1, 9, &kUp, 1},  // only above 1
      // on while the last slot shows an item
      {0, 5, &kDown, 0}, {0, 6, &kDown, 3}, {0, 7, &kDown, 3}, {3, 9, &kDown, 6}, {6, 11, &kDown, 6},
  };
  for (const auto& c : cases) {
    p.firstVisibleItem = c.first;
    p.itemCount = c.count;
    click(*c.arrow);
    EXPECT_EQ(p.firstVisibleItem, c.after) << c.first << " of " << c.count;
  }
}

TEST(Hotspots, FirstInTheTableWinsAndEdgesAreInside) {
  TestPart p;
  struct Case {
    int x, y, lampOn;
    const char* name;
  };
  const Case cases[] = {
      {75, 55, 1, "LAMP"},  // in the lamp and the cupboard: the lamp comes first
      {80, 20, 1, "LAMP"},  // x = x2, y = y1
      {81, 20, 1, ""},      {40, 61, 1, ""},
      {160, 110, 1, ""},    {160, 110, 0, "LUIK"},  // only while the lamp is broken
      {100, 124, 1, "KAST"},
  };
  for (const auto& c : cases) {
    p.lampOn = c.lampOn;
    EXPECT_EQ(hotspotAt(kRoomHotspots, p, c.x, c.y), c.name) << c.x << "," << c.y;
  }
}

TEST(ClickLoop, Line124IsTheSceneAnd125ThePanel) {
  TestPartRun r;
  r.h.script(player({"click 100 124", "click 100 125"}));
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("sentence", "text"), (std::vector<std::string>{"GA NAAR KAST", "GA NAAR "}));
  EXPECT_EQ(r.field("sentence", "complete"), (std::vector<std::string>{"true", "false"}));
}

TEST(QuitQuestion, YesByJOrTheLeftHalfAndNoOtherwise) {
  struct Case {
    const char* answer;
    bool quits;
  };
  const Case cases[] = {
      {"key j", true}, {"key J", true}, {"click 60 138", true},
      {"key n", false}, {"click 80 138", false}, {"key Esc", false},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    SaveSlot slot;
    r.h.writeFile("8.BEW", slot.encode());
    r.h.script(player({"click 200 190", c.answer}));
    r.handOver('\0', 0, 3, '9');  // the game came with the automatic save: HandOverSlot is "9"
    r.run();
    auto starts = r.field("start", "program");
    if (c.quits) {
      EXPECT_EQ(starts, (std::vector<std::string>{"roompart", "q9_1"})) << c.answer;
      // No automatic save on the way to the start program, and LoadSlot as read: "0".
      EXPECT_TRUE(r.h.events("save").empty()) << c.answer;
      ASSERT_EQ(r.seen.startLines.size(), 1u);
      EXPECT_EQ(r.seen.startLines[0], raw("[Vonk Software identificatie\0\0\0030"));
    } else {
      EXPECT_EQ(starts, std::vector<std::string>{"roompart"}) << c.answer;
      EXPECT_EQ(r.field("sentence", "text"), std::vector<std::string>{"GA NAAR "}) << c.answer;
    }
  }
}

TEST_F(PanelTest, DefaultAnswersByTheFirstThreeLetters) {
  struct Case {
    std::string sentence;
    int complete;
    std::vector<std::string> lines;
    std::string after;
  };
  const Case cases[] = {
      {"GEEF KEPI AAN DEUR", 1, {"hero: Wat is daar de bedoeling van?"}, "GA NAAR "},
      {"NEEM DEUR", 1, {"hero: Dat kan ik niet meenemen!"}, "GA NAAR "},
      {"GEBRUIK KEPI MET DEUR", 1, {"hero: Dat lukt nooit!"}, "GA NAAR "},
      {"OPEN KAST", 1, {"hero: Het gaat niet open."}, "GA NAAR "},
      {"PRAAT MET LAMP", 1, {"hero: Hallo?...", "hero: Ik krijg geen antwoord!"}, "GA NAAR "},
      {"DUW KAST", 1, {"hero: Het geeft niet mee!"}, "GA NAAR "},
      {"SLUIT LAMP", 1, {"hero: Ik kan dat niet sluiten."}, "GA NAAR "},
      {"BEKIJK DEUR", 1, {"hero: Ik zie er niets bijzonders aan."}, "GA NAAR "},
      {"TREK KAST", 1, {"hero: Het beweegt geen centimeter!"}, "GA NAAR "},
      {"GA NAAR KAST", 1, {}, "GA NAAR "},  // a walk says nothing
      // an unfinished sentence waits for its object
      {"GEBRUIK KEPI MET ", 0, {}, "GEBRUIK KEPI MET "},
      {"OPEN ", 0, {}, "OPEN "},
  };
  for (const auto& c : cases) {
    run.h.log.clear();
    p.sentence = c.sentence;
    p.sentenceComplete = c.complete;
    p.handleCommand({c.sentence, 100, 150});
    EXPECT_EQ(run.lines(), c.lines) << c.sentence;
    EXPECT_EQ(p.sentence, c.after) << c.sentence;
  }
}

TEST_F(PanelTest, TalkingToNoOneWaitsASecondBetweenItsLines) {
  Clock& clock = run.h.machine().clock();
  p.sentenceComplete = 1;
  double before = clock.elapsed();
  p.handleCommand({"PRAAT MET LAMP", 100, 150});
  // Two lines of 9 and 23 characters: 2 x (5 + 1) and 2 x (12 + 1) frames of 0.1 s, and the
  // second between them.
  EXPECT_GE(clock.elapsed() - before, 1.2 + 2.6 + 1.0);
  EXPECT_LT(clock.elapsed() - before, 1.2 + 2.6 + 1.0 + 0.6);
}

TEST_F(PanelTest, AWalkClickIsHeldInsideTheWalkBounds) {
  p.walkMinX = 40;
  p.walkMaxX = 200;
  p.playerX = 100;
  const std::pair<int, int> cases[] = {{10, 40}, {260, 200}, {150, 150}};
  for (auto [clicked, held] : cases) {
    p.sentenceComplete = 1;
    p.handleCommand({"GA NAAR DIT", clicked, 100});
    EXPECT_EQ(p.commandInHand.x, held) << clicked;
  }
  // A panel click does not walk.
  p.handleCommand({"GA NAAR DIT", 10, 130});
  EXPECT_EQ(p.commandInHand.x, 10);
}

// A sentence longer than the panel's 38 characters reaches the command handler whole in a
// program that asks for whole sentences, and cut at 38 in any other; the film's sentences come
// through the same click loop as a player's.
TEST(WholeSentences, ReachTheHandlerWholeOnlyWhenTheProgramAsks) {
  auto sentenceOf = [](size_t length) { return "BEKIJK " + std::string(length - 7, 'A'); };
  const std::vector<std::string> sentences = {sentenceOf(47), sentenceOf(37), sentenceOf(39), sentenceOf(38)};
  for (bool whole : {false, true}) {
    TestPartRun r;
    r.seen.keepWholeSentences = whole;
    r.h.writeFile("Q9.FLM", "0\r\n");
    std::string film;
    for (const auto& s : sentences) film += s + "\r\n";
    r.h.writeFile("speelflm.dat", film);
    r.handOver();
    r.run();
    std::vector<std::string> expected;
    for (const auto& s : sentences) expected.push_back(whole ? s : s.substr(0, PartProgram::kSentenceLimit));
    EXPECT_EQ(r.field("sentence", "text"), expected) << (whole ? "whole" : "cut");
  }
}

}  // namespace
}  // namespace q9::test
