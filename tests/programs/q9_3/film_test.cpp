// The film from the menu's film choice through the whole first episode: the trial, the prison,
// the locks, the offices, the gate, the blast and the escape, the chasm and the bracelet, into
// the interlude and back to the menu. The film script is the data set's own.
#include "tests/programs/q9_3/compound_run.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

// The values of `key` in the events `ev` logged from line `from` of the log on.
Lines fieldFrom(const Harness& h, size_t from, std::string_view ev, std::string_view key) {
  const std::vector<std::string> tail(h.log.begin() + static_cast<std::ptrdiff_t>(from), h.log.end());
  return logField(logEvents(tail, ev), key);
}

TEST(Film, FromTheMenuThroughTheWholeFirstEpisodeToTheInterlude) {
  Harness h;
  h.config.idleSeconds = 120;  // the trial and the fire in the cell take long without a click
  for (const char* program : {"q9_1", "q9_2", "q9_6", "q9_5", "q9_3"})
    ASSERT_TRUE(useGameProgram(h.programs, program)) << program;
  copyDataSet(h.config.currentDirectory, "q9_24.dat");
  const std::string script = filmScript(Q9_FILM_SOURCE);
  h.writeFile("speelflm.dat", script);
  h.writeFile("Q9.INI", "");  // the start program makes its own
  // Past the intro, then the film; long after the film has come to its end, a key for each of
  // the interlude's last two pictures, which wait for the player.
  h.script("wait 1\nkey Esc\nwait 1\nkey 3\nwait 900\nkey Enter\nwait 5\nkey Enter\n");
  h.run("q9_1", std::string("START") + '\xff' + '$');

  const Lines programs = h.field("start", "program");
  ASSERT_GE(programs.size(), 4u);
  // The compound's part: the offices and the gate from the corridor, the blast to the escape,
  // back into the chasm, and the bracelet to the interlude.
  EXPECT_EQ(Lines(programs.end() - 4, programs.end()), (Lines{"q9_3", "q9_2", "q9_3", "q9_1"}));
  EXPECT_EQ(std::count(programs.begin(), programs.end(), "q9_3"), 4);  // both offices, the gate, the chasm
  Lines compoundScenes;
  for (const std::string& s : h.field("scene", "state"))
    if (std::stoi(s) >= 7) compoundScenes.push_back(s);
  EXPECT_EQ(compoundScenes, (Lines{"7", "9", "10", "11"}));
  EXPECT_EQ(h.field("cutscene", "name"), (Lines{"court", "escape"}));
  const Lines handOvers = h.field("handover", "program"), lines = h.field("handover", "line");
  ASSERT_GE(handOvers.size(), 3u);
  const size_t n = handOvers.size();
  EXPECT_EQ(handOvers[n - 3], "q9_2");
  EXPECT_EQ(handOvers[n - 2], "q9_3");
  EXPECT_EQ(handOvers[n - 1], "q9_1");
  // The escape with the chasm's automatic save, and the interlude after the bracelet: entry
  // code 1 and the slot, the line's last two bytes (the log writes control bytes as \u00XX).
  EXPECT_TRUE(lines[n - 3].ends_with("u0001" "9")) << lines[n - 3];
  EXPECT_TRUE(lines[n - 1].ends_with("u0001" "0")) << lines[n - 1];
  const Lines flags = h.field("flag", "name");
  for (const char* flag : {"upperDrawerOpen", "dynamiteTaken", "lowerDrawerOpen", "screwdriverTaken", "kepiGiven",
                           "dynamiteAtGate", "chasmVisited"})
    EXPECT_NE(std::find(flags.begin(), flags.end(), flag), flags.end()) << flag;
  const Lines items = h.field("item", "name");
  EXPECT_EQ(items.back(), "ARMBAND");
  // Every film line was read, the last one by the compound.
  const Lines film = h.field("film", "text");
  ASSERT_FALSE(film.empty());
  EXPECT_EQ(film.back(), "GEBRUIK ZENDER & KABEL MET ARMBAND");
  EXPECT_EQ(h.field("film", "line").back(), std::to_string(std::count(script.begin(), script.end(), '\n')));
  // The interlude, then the menu, where the film is over.
  size_t interlude = 0;
  for (size_t i = 0; i < h.log.size(); ++i)
    if (h.log[i].find("\"ev\":\"start\"") != std::string::npos) interlude = i;
  const Lines pictures = fieldFrom(h, interlude, "gif", "name");
  EXPECT_EQ(pictures, (Lines{"q9_27.dat", "q9_17.dat", "q9_11.dat", "q9_36.dat", "q9_8.dat", "q9_22.dat"}));
  EXPECT_FALSE(h.fileExists("Q9.FLM"));
}

}  // namespace
}  // namespace q9::test
