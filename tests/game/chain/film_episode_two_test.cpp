// The second episode played by a film of its own, from the start program's menu to the closing
// sequence. The menu starts the film only as a new game of the first episode and deletes the
// counter file when it opens, so the script puts the counter in place once the menu is there and
// then starts a new game of the second episode: the ship takes up the film from its first line.
//
// A film's click is on the panel and cannot aim the teleport's grids: the teleport lands in the
// desert, from where the hero walks into the base's control room. The script's first line is
// the choice in Osna's dialogue, which his greeting opens before the first turn of the panel;
// the line after "PRAAT MET GELEERDE" is the scientist's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "tests/game/chain/game_run.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

// The film's lines as the script file holds them (DOS line ends).
Lines filmLines() {
  std::ifstream in(Q9_FILM_EPISODE_TWO, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  Lines lines;
  std::istringstream text(ss.str());
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every line said, "who: text".
Lines allSaid(const Harness& h) {
  Lines said;
  for (const std::string& e : h.events("say")) said.push_back(logField({e}, "who")[0] + ": " + logField({e}, "text")[0]);
  return said;
}

// The lines said from the last `first` on.
Lines saidFrom(const Harness& h, const std::string& first) {
  const Lines said = allSaid(h);
  auto at = std::find(said.rbegin(), said.rend(), first);
  return at == said.rend() ? Lines{} : Lines(std::prev(at.base()), said.end());
}

TEST(FilmOfTheSecondEpisode, PlaysFromTheMenuThroughShipBaseAndLaboratoryToTheClosingSequence) {
  GameRun r;
  if (std::string missing = r.useGamePrograms({"q9_1", "KAP2", "KAP2_A", "kap2_b"}); !missing.empty())
    FAIL() << "the film of the second episode needs programs this build does not hold: " << missing;
  if (!r.copyData()) GTEST_SKIP() << "no data set (Q9_TEST_DATA)";
  const Lines film = filmLines();
  ASSERT_GT(film.size(), 50u);
  {
    std::string script;
    for (const std::string& line : film) script += line + "\r\n";
    r.h.writeFile("speelflm.dat", script);
  }
  // As a headless run has it: the repair takes a while without a film line, and still the film
  // is no program waiting for input.
  r.h.config.idleSeconds = MachineConfig().idleSeconds;
  // Past the intro to the menu, which deletes the counter as it opens; its new game, then the
  // counter (the menu is there: it took the key), and the second episode.
  r.h.script("wait 1\nkey Esc\nwait 2\nkey 1\nfile Q9.FLM 0\nwait 0.05\nkey 2\n");
  r.h.run("q9_1", std::string("START") + '\xff' + '$');

  // The chain of programs, and each hand-over's entry code and slot: the ship from the menu
  // with a new game, the base by the teleport, the laboratory through the right-hand door, the
  // ship again by the bracelet, and the start program with the closing sequence's entry code 2.
  EXPECT_EQ(r.h.field("start", "program"), (Lines{"q9_1", "KAP2", "KAP2_A", "kap2_b", "kap2", "q9_1"}));
  EXPECT_EQ(r.handOverLines(), (Lines{handOverJson(' ', 0, "0"), handOverJson('\0', 3, "9"),
                                       handOverJson('\0', 3, "9"), handOverJson('\0', 3, "9"),
                                       handOverJson('\0', 2, "0")}));
  // Teleport room, control panel, teleport room, the desert (the grids keep their start), the
  // control room, the corridor, the right lock, the corridor, the laboratory, the teleport room
  // with the scientist, the computer room, the teleport room for the repair.
  EXPECT_EQ(r.h.field("scene", "state"),
            (Lines{"12", "13", "12", "21", "19", "16", "18", "16", "20", "12", "14", "12"}));

  // Every line of the film is read once and in order, across the four hand-overs: each program
  // skips exactly the lines the one before it counted.
  Lines read = r.h.field("film", "text");
  EXPECT_EQ(read, film);
  const Lines counts = r.h.field("film", "line");
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], std::to_string(i + 1));
  // The start program, started again, deleted the counter: the film is over.
  EXPECT_FALSE(r.h.fileExists("Q9.FLM"));

  EXPECT_EQ(r.h.field("item", "name"),
            (Lines{"AMULET", "RELAIS", "KABEL", "BATTERIJEN", "SPIEGEL", "ZAKLAMP", "SPIEGEL", "RELAIS", "RELAIS",
                   "BATTERIJEN", "ZAKLAMP", "SCHROEVENDRAAIER", "BLUSAPPARAAT"}));
  EXPECT_EQ(r.h.field("item", "op"), (Lines{"add", "remove", "remove", "add", "add", "add", "remove", "add",
                                            "remove", "remove", "remove", "remove", "remove"}));
  for (const char* flag : {"osnaState=3", "relayInstalled=1", "cableConnected=1", "mirrorPlaced=1",
                           "rightDoorOpen=1", "scientistState=3", "scientistPresent=1", "batteriesFilled=1",
                           "lampWorks=1", "lampGiven=1", "screwdriverGiven=1", "extinguisherGiven=1"})
    EXPECT_NE(std::find(r.flags().begin(), r.flags().end(), flag), r.flags().end()) << flag;

  // The two dialogues take their choices from the film: Osna's first line, the scientist's
  // fourth (the one that makes him refuse, before the weapon).
  const Lines said = allSaid(r.h);
  for (const char* line : {"osna: Mijn familienaam.", "hero: Wil je met me meekomen?", "other: Ik wil niet meekomen!"})
    EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;

  // The repair through the hatch, and the scientist's last line before the hand-over.
  EXPECT_EQ(saidFrom(r.h, "other: Ziezo!"),
            (Lines{"other: Ziezo!", "other: Nu zou het terug...", "other: ...moeten werken!",
                   "hero: Breng ons dan als de bliksem...", "hero: ...weg van Insula Mortis!",
                   "other: Geen probleem..."}));

  // The closing sequence: the chapter picture, then the end picture, which waits for a key.
  const Lines shown = r.gifsSinceTheLastStartOf("q9_1");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "q9_17.dat"), shown.end());
  EXPECT_EQ(shown.back(), "EINDE.DAT");
  EXPECT_EQ(r.h.field("end", "program"), (Lines{"q9_1"}));
  EXPECT_EQ(r.h.field("end", "reason"), (Lines{"idle"}));
}

}  // namespace
}  // namespace q9::test
