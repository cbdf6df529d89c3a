// The sequences: which one plays for each entry code, what cuts the intro short and what does
// not, and a whole headless run from the launch to the menu.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound/voice_driver_file.h"
#include "tests/programs/q9_1rv/start_run.h"
#include "tests/platform/sound/fixtures.h"

namespace q9::test {
namespace {

using Pictures = std::vector<std::string>;

double timeOf(const std::string& event) { return std::atof(event.c_str() + event.find("\"t\":") + 4); }

// When the first picture of that name was shown; -1 when it never was.
double shownAt(const StartRun& r, const std::string& name) {
  for (const auto& e : r.h.events("gif"))
    if (e.find("\"name\":\"" + name + "\"") != std::string::npos) return timeOf(e);
  return -1;
}

struct DispatchCase {
  int entry;  // -1: a fresh start
  Pictures pictures;
  double menuAfter;  // at least this many seconds before the menu
};

TEST(Sequences, TheEntryCodeChoosesWhatPlaysBeforeTheMenu) {
  const DispatchCase cases[] = {
      {-1, {"q9_27.dat", "q9_16.dat", "q9_3.dat", "q9_8.dat", "q9_22.dat"}, 40},
      {1, {"q9_27.dat", "q9_17.dat", "q9_11.dat", "q9_36.dat", "q9_8.dat", "q9_22.dat"}, 30},
      {2, {"q9_27.dat", "q9_8.dat", "q9_17.dat", "EINDE.DAT", "q9_36.dat", "q9_8.dat", "q9_22.dat"}, 8},
      {3, {"q9_27.dat", "q9_8.dat", "q9_22.dat"}, 0},
      // An unknown code: the flight without captions, then the interlude's ending.
      {7, {"q9_27.dat", "q9_17.dat", "q9_11.dat", "q9_36.dat", "q9_8.dat", "q9_22.dat"}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    StartRun r;
    if (c.entry >= 0) r.handOverLine(0, c.entry);
    // Keys typed from the start: only the pictures that wait for one take them.
    r.h.script("key a\nwait 2\nkey b\n");
    EXPECT_EQ(r.run(c.entry >= 0 ? "" : kLaunch + " 486"), 0);
    if (c.entry < 0) {
      // The fresh start's intro was cut short by the first key; once more without keys.
      EXPECT_EQ(r.pictures(), (Pictures{"q9_27.dat", "q9_16.dat", "q9_8.dat", "q9_22.dat"}));
      StartRun quiet;
      quiet.h.config.idleSeconds = 60;
      quiet.run();
      EXPECT_EQ(quiet.pictures(), c.pictures);
      EXPECT_GE(shownAt(quiet, "q9_22.dat"), c.menuAfter);
      continue;
    }
    EXPECT_EQ(r.pictures(), c.pictures);
    EXPECT_GE(shownAt(r, "q9_22.dat"), c.menuAfter);
    EXPECT_EQ(r.endReason(), "idle");
  }
}

TEST(Sequences, AKeyDuringTheFlightEndsTheIntroAtTheEndOfThatFramesWait) {
  StartRun r;
  r.h.script("wait 20\nkey Space\n");
  r.run();
  double menu = shownAt(r, "q9_8.dat");
  EXPECT_GT(menu, 20.0);
  EXPECT_LT(menu, 20.1);
  EXPECT_EQ(shownAt(r, "q9_3.dat"), -1);
  EXPECT_EQ(r.endReason(), "idle");
}

struct WaitCase {
  const char* name;
  int entry;
  int skippable;
  const char* script;
  bool readMouseFirst;  // the program saw the button down before the wait began
  bool cut;
};

TEST(Sequences, OnlyAKeyOrAButtonStillHeldAtTheEndOfAnIntroWaitCutsItShort) {
  const WaitCase cases[] = {
      {"a key", 0, 1, "key x\n", false, true},
      {"a held button", 0, 1, "rclick 5 5\n", false, true},
      {"a click released before the end", 0, 1, "click 5 5\n", true, false},
      {"a wait that is not skippable", 0, 0, "key x\n", false, false},
      {"the interlude", 1, 1, "key x\n", false, false},
      {"the closing sequence", 2, 1, "key x\n", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.script(c.script);
    bool cut = false, keyLeft = false;
    asStartProgram(h, [&](StartProgram& p, Machine& m) {
      p.entryCode = c.entry;
      int x, y, buttons;
      if (c.readMouseFirst) m.kit().mouseStatus(x, y, buttons);
      try {
        p.skippableWait(0.5, c.skippable);
      } catch (const StartProgram::IntroCutShort&) {
        cut = true;
      }
      keyLeft = m.keyWaiting();
    });
    h.run("q9_1");
    EXPECT_EQ(cut, c.cut);
    EXPECT_EQ(keyLeft, !c.cut && std::string(c.script).rfind("key", 0) == 0);
  }
}

TEST(Sequences, WaitsRunOnTheDosClockAndEndAcrossMidnight) {
  const struct {
    int timeOfDay;
    double seconds;
    double atLeast, atMost;
  } cases[] = {
      // A wait ends at the first tick of the clock that is far enough on; a tick is 0.055 s.
      {36000, 0.01, 0.0, 0.056},
      {36000, 1.0, 0.94, 1.06},
      {86399, 2.0, 1.94, 2.06},  // from 23:59:59 into the next day
  };
  for (const auto& c : cases) {
    Harness h;
    h.config.profile.timeOfDay = c.timeOfDay;
    double took = -1, before = 0, after = 0;
    asStartProgram(h, [&](StartProgram& p, Machine& m) {
      before = m.timer();
      double start = m.clock().elapsed();
      p.skippableWait(c.seconds, 0);
      took = m.clock().elapsed() - start;
      after = m.timer();
    });
    h.run("q9_1");
    EXPECT_GE(took, c.atLeast) << c.seconds;
    EXPECT_LE(took, c.atMost) << c.seconds;
    EXPECT_NE(before, after);
  }
}

TEST(Sequences, TheClosingSequencePlaysItsSampleOnlyWithEffectsOn) {
  for (int effects : {1, 0}) {
    StartRun r;
    r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
    r.h.writeFile("Q9.INI", std::string{static_cast<char>(effects), 0, 1} + std::string(50, ' '));
    bool sample = r.copyData({"q9_34.dat"});
    r.handOverLine(0, 2);
    r.h.script("key a\nwait 2\nkey b\n");
    r.run("");
    EXPECT_EQ(r.pictures().back(), "q9_22.dat");
    auto plays = r.field("voice", "op");
    long played = std::count(plays.begin(), plays.end(), "play");
    if (sample || effects == 0) {
      EXPECT_EQ(played, effects) << effects;
    }
  }
}

// A damaged sample whose repeat sounds only on its first pass: it ends after the second, and
// the intro plays on into the menu.
TEST(Sequences, ASampleThatRepeatsWithoutASoundEndsAndTheIntroGoesOn) {
  StartRun r;
  r.h.config.idleSeconds = 60;
  r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
  r.h.writeFile("q9_35.dat", silentLaterPassesVoice());
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.pictures(), (Pictures{"q9_27.dat", "q9_16.dat", "q9_3.dat", "q9_8.dat", "q9_22.dat"}));
  // Every time the intro plays it, it ends by itself or is cut off by the next.
  auto ops = r.field("voice", "op");
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops.front(), "play");
  EXPECT_EQ(ops[1], "end");
  EXPECT_EQ(r.endReason(), "idle");
}

// The red of colour 15, the captions' colour, after every change of the DAC, and whether colour
// 14 was in full colour then.
struct CaptionLevel {
  double t;
  int level;
  bool othersFull;
};

// How long each caption stood in its full colour: its colour alone goes black at once (in the
// two halves of one paced write), fades in, stands, and fades out.
std::vector<double> captionsHeld(const std::vector<CaptionLevel>& levels) {
  std::vector<double> held;
  for (size_t i = 2; i < levels.size(); ++i) {
    if (levels[i].level != 0 || levels[i - 2].level != 63 || !levels[i].othersFull) continue;
    size_t j = i;
    while (j + 1 < levels.size() && levels[j + 1].level > levels[j].level) ++j;  // the fade in
    if (j + 1 < levels.size()) held.push_back(levels[j + 1].t - levels[j].t);
  }
  return held;
}

// The author's credit, and after the title the two tribute lines and the closing credit: each
// caption stands a second in full colour between its fades.
TEST(Sequences, EachCaptionOfTheIntroStandsASecond) {
  StartRun r;
  r.h.config.idleSeconds = 60;
  r.h.writeFile("q9_19.dat", std::string(5 * 768, '\x3f'));  // every colour white
  std::vector<CaptionLevel> levels;
  Machine& m = r.h.machine();
  m.kit().setDacObserver([&] {
    const int red = m.kit().dac()[15 * 3];
    if (levels.empty() || levels.back().level != red)
      levels.push_back({m.clock().elapsed(), red, m.kit().dac()[14 * 3] == 63});
  });
  r.run(kLaunch + " 486");
  const std::vector<double> held = captionsHeld(levels);
  ASSERT_EQ(held.size(), 4u);
  for (size_t i = 0; i < held.size(); ++i) {
    // The wait ends at a tick of the DOS clock.
    EXPECT_GE(held[i], 1.0) << "caption " << i;
    EXPECT_LT(held[i], 1.1) << "caption " << i;
  }
}

TEST(Sequences, AHeadlessRunFromTheLaunchPlaysTheIntroIntoTheMenu) {
  StartRun r;
  const char* dir = std::getenv("Q9_TEST_DATA");
  bool data = dir && std::filesystem::exists(std::filesystem::path(dir) / "q9_22.dat");
  if (data) {
    // The data files only: a game played in the data directory leaves its settings there.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      std::string name = lowerAscii(entry.path().filename().string());
      if (entry.is_regular_file() && (name.ends_with(".dat") || name == "ct-voice.drv"))
        std::filesystem::copy_file(entry.path(), r.h.config.currentDirectory / entry.path().filename());
    }
  }
  std::filesystem::path shots = r.h.dir() / "shots";
  std::filesystem::create_directories(shots);
  r.h.config.shotsDir = shots.string();
  r.h.script("wait 60\nshot menu\n");
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.pictures(), (Pictures{"q9_27.dat", "q9_16.dat", "q9_3.dat", "q9_8.dat", "q9_22.dat"}));
  EXPECT_LT(shownAt(r, "q9_22.dat"), 60);
  EXPECT_EQ(r.endReason(), "idle");
  EXPECT_TRUE(std::filesystem::exists(shots / "menu.png"));
  if (data) {
    for (const auto& e : r.h.events("gif")) EXPECT_NE(e.find("\"result\":1"), std::string::npos) << e;
    const auto& pixels = r.h.machine().kit().pixels();
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
    auto fm = r.field("fm", "op");
    EXPECT_NE(std::find(fm.begin(), fm.end(), "play"), fm.end());
  }
}

}  // namespace
}  // namespace q9::test
