// The film: commands, waits and dialogue choices from the script, the counter that carries the
// place in the script from program to program, and the key that ends it; the dialogue menu.
#include <gtest/gtest.h>

#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

const char* const kFilm =
    "1.5\r\n"
    "BEKIJK LAMP\r\n"
    "NEEM KAST\r\n"
    "GA NAAR DEUR\r\n"   // to the hall: the second program
    "GA NAAR DIT\r\n"    // and back
    "PRAAT MET KAST\r\n"
    "1\r\n";             // the dialogue's choice

TEST(Film, PlaysTheScriptThroughThePrograms) {
  TestPartRun r;
  r.h.writeFile("Q9.FLM", "0\r\n");
  r.h.writeFile("speelflm.dat", kFilm);
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart", "roompart", "q9_1"}));
  EXPECT_EQ(r.field("film", "line"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(r.field("film", "text"), (std::vector<std::string>{"1.5", "BEKIJK LAMP", "NEEM KAST", "GA NAAR DEUR",
                                                               "GA NAAR DIT", "PRAAT MET KAST", "1"}));
  EXPECT_EQ(r.field("sentence", "text"),
            (std::vector<std::string>{"BEKIJK LAMP", "NEEM KAST", "GA NAAR DEUR", "GA NAAR DIT", "PRAAT MET KAST"}));
  EXPECT_EQ(r.lines(), (std::vector<std::string>{"hero: Een lamp aan het plafond.", "hero: Een steen.",
                                                 "hero: Wie ben jij?", "other: Ik ben een kast."}));
  // The wait of the first line comes before the first command.
  std::vector<double> times;
  for (const auto& line : r.h.events("film")) times.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
  ASSERT_EQ(times.size(), 7u);
  EXPECT_GE(times[1] - times[0], 1.5);
  EXPECT_LT(times[1] - times[0], 1.7);
  // The film's sentences come from the panel: "GA NAAR" does not walk the hero by itself.
  ASSERT_EQ(r.seen.scenes.size(), 3u);
  EXPECT_EQ(r.seen.scenes[1].filmLine, 4);
  EXPECT_EQ(r.seen.scenes[2].filmLine, 5);
  EXPECT_EQ(r.seen.scenes[2].playerX, 180);
  // With no line left the film ends as a key does, and the counter holds every line read.
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " 7\r\n");
  ASSERT_EQ(r.seen.startLines.size(), 1u);
  EXPECT_EQ(r.seen.startLines[0].substr(28, 2), raw("\0\0"));
  EXPECT_EQ(r.seen.startLines[0][30], '\3');
}

TEST(Film, AKeyEndsItAtTheNextPanelTurnAfterOneMoreLine) {
  TestPartRun r;
  r.h.writeFile("Q9.FLM", "0\r\n");
  r.h.writeFile("speelflm.dat", kFilm);
  r.h.script("key x\n");
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"}));
  EXPECT_EQ(r.field("film", "text"), (std::vector<std::string>{"1.5", "BEKIJK LAMP"}));
  EXPECT_TRUE(r.h.events("sentence").empty());
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " 2\r\n");
}

TEST(Film, TheCounterSkipsWhatWasPlayedAndLinesKeepTheirBlanks) {
  TestPartRun r;
  r.h.writeFile("Q9.FLM", " 3\r\n");
  r.h.writeFile("speelflm.dat", "A\r\nB\r\nC\r\nGEBRUIK STEEN MET \r\n");
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("film", "line"), std::vector<std::string>{"4"});
  EXPECT_EQ(r.field("sentence", "text"), std::vector<std::string>{"GEBRUIK STEEN MET "});
  EXPECT_EQ(r.field("sentence", "complete"), std::vector<std::string>{"true"});
  EXPECT_EQ(r.lines(), std::vector<std::string>{"hero: Dat lukt nooit!"});
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " 4\r\n");

  // A script shorter than the counter ends the film at once.
  TestPartRun shorter;
  shorter.h.writeFile("Q9.FLM", "9\r\n");
  shorter.h.writeFile("speelflm.dat", "A\r\n");
  shorter.handOver();
  shorter.run();
  EXPECT_EQ(shorter.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"}));
  EXPECT_TRUE(shorter.h.events("scene").empty());
}

// A counter file as a damaged disk or a hand may leave it.
TEST(Film, ACounterBelowZeroStartsAtTheFirstLineAndOnePastAnyScriptEndsTheFilm) {
  const std::pair<const char*, bool> cases[] = {
      {"-5\r\n", true}, {"-99999999999\r\n", true}, {"&HFFFFFFFF\r\n", false},
      {"99999999999\r\n", false}, {"1E99\r\n", false}, {"1E999\r\n", false}};
  for (const auto& [counter, fromTheStart] : cases) {
    TestPartRun r;
    r.h.writeFile("Q9.FLM", counter);
    r.h.writeFile("speelflm.dat", "BEKIJK LAMP\r\n");
    r.handOver();
    EXPECT_EQ(r.run(), 0) << counter;
    EXPECT_EQ(r.field("sentence", "text"),
              fromTheStart ? std::vector<std::string>{"BEKIJK LAMP"} : std::vector<std::string>{})
        << counter;
    EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"})) << counter;
    // The counter handed on counts from the first line too: the next program goes on after the
    // line played, not from the script's start again.
    if (fromTheStart) {
      EXPECT_EQ(r.h.readFile("Q9.FLM"), " 1\r\n") << counter;
    }
  }
}

// A wait of more than an hour is a damaged script: the film ends there as a key ends it.
TEST(Film, AWaitOfMoreThanAnHourEndsTheFilmAsAKeyDoes) {
  const std::pair<std::string, bool> cases[] = {
      {"3600", false}, {"3600.01", true}, {"1E30", true}, {std::string(1000, '9'), true}};
  for (const auto& [wait, ends] : cases) {
    SCOPED_TRACE(wait.substr(0, 10));
    TestPartRun r;
    r.h.writeFile("Q9.FLM", "0\r\n");
    r.h.writeFile("speelflm.dat", wait + "\r\nBEKIJK LAMP\r\n");
    r.handOver();
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(r.field("sentence", "text"), ends ? std::vector<std::string>{} : std::vector<std::string>{"BEKIJK LAMP"});
    EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"}));
    EXPECT_EQ(r.h.readFile("Q9.FLM"), ends ? " 1\r\n" : " 2\r\n");
  }
}

TEST(Film, AMissingScriptEndsTheFilmAsAKeyDoes) {
  TestPartRun r;
  r.h.writeFile("Q9.FLM", "0\r\n");
  r.handOver();
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"}));
  EXPECT_EQ(r.field("end", "reason"), std::vector<std::string>{"exit"});
  EXPECT_TRUE(r.h.events("scene").empty());
}

TEST(Dialogue, TheRowClickedIsTheLineSaid) {
  const std::pair<int, int> rows[] = {{140, 0}, {141, 1}, {150, 1}, {151, 2}, {170, 3}, {182, 4}, {183, 5}};
  for (auto [y, chosen] : rows) {
    TestPartRun r;
    r.h.script(player({"click 100 " + std::to_string(y)}).c_str());
    TestPart p;
    p.attach(r.h.machine());
    p.dialogueLines = {"Nul", "Een", "", "Drie", "Vier", "Vijf"};
    EXPECT_EQ(p.chooseDialogueLine(), chosen) << y;
    ASSERT_EQ(r.lines().size(), 1u);
    EXPECT_EQ(r.lines()[0], "hero: " + p.dialogueLines[static_cast<size_t>(chosen)]) << y;
  }
}

TEST(Dialogue, TheFilmChoosesWithoutAClickUnlessItsLineIsNoChoice) {
  struct Case {
    const char* line;
    std::string input;
    int chosen;
  };
  const Case cases[] = {
      // the menu still throws away a key that waits, even when the film has chosen
      {"3\r\n", "key x\n", 3},
      // the third row, for a line that is no choice
      {"9\r\n", player({"click 100 155"}), 2},
      {"JA\r\n", player({"click 100 155"}), 2},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    r.h.writeFile("speelflm.dat", c.line);
    r.h.script(c.input);
    TestPart p;
    p.attach(r.h.machine());
    p.filmMode = 1;
    r.h.machine().files().open(1, "speelflm.dat", BasicFiles::Mode::Input);
    p.dialogueLines = {"Nul", "Een", "Twee", "Drie", "Vier", "Vijf"};
    EXPECT_EQ(p.chooseDialogueLine(), c.chosen) << c.line;
    EXPECT_EQ(p.filmLine, 1);
    EXPECT_FALSE(r.h.machine().keyWaiting()) << c.line;
  }
}

}  // namespace
}  // namespace q9::test
