// Four headless runs that between them open every file of the data set: the film of the first
// episode from the start program's menu, a film of the second episode from a new game of it, the
// jukebox playing all its tunes, and a player's tour of what the films pass by. Each is played
// again with one of the files it opens missing at a time: every run ends (no crash, no hang), and
// the game does without the file as it always did: a picture not shown, a tune or a voice not
// played, the film over without its script. A file that no run opens would be a row that cannot
// fail: that fails too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "engine/formats.h"
#include "engine/save_slot.h"
#include "engine/slot_layout.h"
#include "jukebox/jukebox.h"
#include "platform/program.h"
#include "tests/support/harness.h"

namespace q9::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

fs::path dataDirectory() {
  const char* data = std::getenv("Q9_TEST_DATA");
  return data ? fs::path(data) : fs::path();
}

// The data set's files by name (not the build's marker of a data set made).
std::vector<std::string> dataFiles() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dataDirectory()))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file's last component in lower case: the DOS names the programs open, matched to the data
// set's files.
std::string fileKey(std::string_view dosName) {
  const size_t slash = dosName.find_last_of("\\/:");
  return lowerAscii(std::string(dosName.substr(slash == std::string_view::npos ? 0 : slash + 1)));
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What a sweep's run is: its program and tail, its script, and the files it puts in the game
// directory itself (not swept: they are the test's).
struct Sweep {
  std::string program, tail, script;
  double idleSeconds = 2;
  std::map<std::string, std::string> ownFiles;
  bool jukebox = false;
  std::optional<CalendarDate> date;
  // Where a file's absence changes the run's way through the programs or its end.
  struct Other {
    Lines programs;
    std::string end;
    int status;
  };
  std::map<std::string, Other> otherRuns;
};

const std::string kLaunch = std::string("START") + '\xff' + '$';

std::string playerScript(std::initializer_list<const char*> events) {
  std::string script;
  for (const char* e : events) script += std::string(e) + "\nwait 0.05\n";
  return script;
}

Sweep filmOfEpisodeOne() {
  Sweep s;
  s.program = "q9_1";
  s.tail = kLaunch;
  s.script = playerScript({"wait 1", "key Esc", "wait 1", "key 3"});  // past the intro, the film
  // The film ends as a key ends it, and the menu waits for the player.
  s.otherRuns["speelflm.dat"] = {{"q9_1", "q9_2", "q9_6", "q9_1"}, "idle", exit_status::kEnded};
  return s;
}

// The second episode's film (tests/game/chain): the menu's new game of the second episode
// with the film's counter put in place once the menu has deleted it.
Sweep filmOfEpisodeTwo() {
  Sweep s;
  s.program = "q9_1";
  s.tail = kLaunch;
  s.script = "wait 1\nkey Esc\nwait 2\nkey 1\nfile Q9.FLM 0\nwait 0.05\nkey 2\n";
  s.idleSeconds = MachineConfig().idleSeconds;  // the repair takes a while without a film line
  s.ownFiles["speelflm.dat"] = readAll(Q9_FILM_EPISODE_TWO);
  return s;
}

// A player's tour of what the films pass by: on the 11th of July (its notice and its tune), the
// whole intro, the menu's closing pictures and its two picture pages, then a game loaded from
// the menu in the ship's computer room and the ship's computers, the second choice on a second
// visit.
Sweep aTourOnTheNationalHoliday() {
  Sweep s;
  s.program = "q9_1";
  s.tail = kLaunch;
  s.date = CalendarDate{1994, 7, 11};
  s.idleSeconds = 5;  // page 7's key waits through two fades before the menu takes it
  s.script = "key a\nwait 60\n" + playerScript({"key 5", "wait 1", "key a", "wait 1", "key 6", "wait 1", "key a",
                                                  "wait 1", "key 7", "wait 1", "key a", "wait 1", "key 2", "key 1", "wait 3",
                                                  "click 50 80", "wait 5", "click 50 45", "wait 1", "click 50 100",
                                                  "wait 2", "click 50 80", "wait 5", "click 50 62"});
  Settings settings;
  settings.slotNames[0] = "Computers ";
  s.ownFiles["Q9.INI"] = settings.bytes();
  SaveSlot computerRoom(SlotLayout::EpisodeTwo);
  kSlotSceneState.write(computerRoom, scene::kComputerRoom);
  computerRoom.playerX = 150;
  computerRoom.walkMinX = 124;
  computerRoom.walkMaxX = 178;
  computerRoom.items = {"KABEL", "WAPEN", "ARMBAND"};
  s.ownFiles["0.BEW"] = computerRoom.encode();
  return s;
}

Sweep jukeboxPlayingAll() {
  Sweep s;
  s.program = "jukebox";
  s.tail = std::string(kJukeboxToken);
  s.script = "key b\n";
  s.idleSeconds = 1;
  s.jukebox = true;
  return s;
}

struct SweepRun {
  Harness h;
  int status = -1;
  std::string notes;  // what the run said on standard error
  std::set<std::string> opened;

  SweepRun(const Sweep& sweep, const std::string& without) {
    if (sweep.jukebox)
      registerJukebox(h.programs);
    else
      registerGamePrograms(h.programs);
    for (const auto& e : fs::directory_iterator(dataDirectory()))
      if (e.is_regular_file() && e.path().filename() != without)
        fs::copy_file(e.path(), h.config.currentDirectory / e.path().filename());
    for (const auto& [name, bytes] : sweep.ownFiles) h.writeFile(name, bytes);
    h.config.idleSeconds = sweep.idleSeconds;
    if (sweep.date) h.config.profile.date = sweep.date;
    h.script(sweep.script);
    h.machine().dos().setOpenObserver([this](std::string_view name) { opened.insert(fileKey(name)); });
    testing::internal::CaptureStderr();
    status = h.run(sweep.program, sweep.tail);
    notes = testing::internal::GetCapturedStderr();
  }
  Lines programs() const {
    Lines names = h.field("start", "program");
    for (auto& n : names) n = lowerAscii(n);
    return names;
  }
  std::string end() const {
    Lines reason = h.field("end", "reason");
    return reason.size() == 1 ? reason[0] : "no single end";
  }
  // What became of the pictures of that name (`gif` results), the trial's lines spoken from that
  // file (`speak` started) and the jukebox's tunes of that file (played or not).
  Lines uses(const std::string& file) const {
    Lines out;
    const std::string key = fileKey(file);
    std::string tune;  // the jukebox's tune set out to play, until a play or the next one
    for (const std::string& e : h.log) {
      const Lines ev = logField({e}, "ev");
      if (ev.empty()) continue;
      if (ev[0] == "gif" && fileKey(logField({e}, "name")[0]) == key) out.push_back("gif " + logField({e}, "result")[0]);
      if (ev[0] == "speak" && fileKey(logField({e}, "file")[0]) == key)
        out.push_back("speak " + logField({e}, "started")[0]);
      if (ev[0] == "tune") {
        if (!tune.empty()) out.push_back("tune not played");
        tune = fileKey(logField({e}, "file")[0]) == key ? key : "";
      }
      if (ev[0] == "fm" && logField({e}, "op")[0] == "play" && !tune.empty()) {
        out.push_back("tune played");
        tune.clear();
      }
    }
    if (!tune.empty()) out.push_back("tune not played");
    return out;
  }
};

// Plays the sweep whole, then once without each file the whole run opened (a file it does not
// open cannot change it).
void sweepWithoutEachFile(const Sweep& sweep) {
  if (!fs::exists(dataDirectory() / "speelflm.dat")) GTEST_SKIP() << "no data set";
  const SweepRun whole(sweep, "");
  ASSERT_GE(whole.programs().size(), 1u);
  ASSERT_EQ(whole.notes, "");
  size_t files = 0;
  for (const std::string& name : dataFiles()) {
    if (!whole.opened.count(fileKey(name)) || sweep.ownFiles.count(name)) continue;
    SCOPED_TRACE(name);
    ++files;
    const SweepRun r(sweep, name);
    auto other = sweep.otherRuns.find(name);
    if (other == sweep.otherRuns.end()) {
      EXPECT_EQ(r.programs(), whole.programs());
      EXPECT_EQ(r.end(), whole.end());
      EXPECT_EQ(r.status, whole.status);
      // A picture that is not there is not shown (result 0); a line of the trial whose voice is
      // not there is not started; a tune that is not there does not play.
      Lines without = whole.uses(name);
      for (auto& use : without) {
        if (use == "gif 1") use = "gif 0";
        if (use == "speak true") use = "speak false";
        if (use == "tune played") use = "tune not played";
      }
      EXPECT_EQ(r.uses(name), without);
    } else {
      EXPECT_EQ(r.programs(), other->second.programs);
      EXPECT_EQ(r.end(), other->second.end);
      EXPECT_EQ(r.status, other->second.status);
    }
    // Only the palette bank is missed in words: the whole game is black without it.
    EXPECT_EQ(r.notes, name == "q9_19.dat" ? "q9: the palette bank q9_19.dat is missing: the game plays on in black\n" : "");
  }
  EXPECT_GT(files, 0u);
}

TEST(MissingFiles, TheFilmOfTheFirstEpisodeDoesWithoutEachFileItOpens) { sweepWithoutEachFile(filmOfEpisodeOne()); }

TEST(MissingFiles, TheFilmOfTheSecondEpisodeDoesWithoutEachFileItOpens) { sweepWithoutEachFile(filmOfEpisodeTwo()); }

TEST(MissingFiles, TheJukeboxDoesWithoutEachTuneItOpens) { sweepWithoutEachFile(jukeboxPlayingAll()); }

TEST(MissingFiles, APlayersTourDoesWithoutEachFileItOpens) { sweepWithoutEachFile(aTourOnTheNationalHoliday()); }

// Between them the runs open every file of the data set, so that no file's row above is one
// that cannot fail; the one file that no way through the game opens is named with the reason,
// and fails the test as soon as a run does open it.
TEST(MissingFiles, EveryFileOfTheDataSetIsOpenedByOneOfTheRuns) {
  if (!fs::exists(dataDirectory() / "speelflm.dat")) GTEST_SKIP() << "no data set";
  // The door-lock program's picture of the base's locks: this door-lock program sends a game of
  // the second episode on to the ship as it came, and the base shows its locks itself.
  const std::set<std::string> openedByNoWay = {"slotc.gif"};
  std::set<std::string> opened;
  for (const Sweep& sweep : {filmOfEpisodeOne(), filmOfEpisodeTwo(), jukeboxPlayingAll(), aTourOnTheNationalHoliday()}) {
    const SweepRun whole(sweep, "");
    for (const std::string& name : whole.opened)
      if (!sweep.ownFiles.count(name)) opened.insert(name);
  }
  const std::vector<std::string> files = dataFiles();
  EXPECT_GE(files.size(), 80u);
  for (const std::string& name : files) {
    if (openedByNoWay.count(name))
      EXPECT_FALSE(opened.count(fileKey(name))) << name << " is opened now: sweep it";
    else
      EXPECT_TRUE(opened.count(fileKey(name))) << "no run opens " << name;
  }
}

}  // namespace
}  // namespace q9::test
