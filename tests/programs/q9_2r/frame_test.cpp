// Where the game goes after the cut scene, and when the program refuses to run at all.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "tests/programs/q9_2r/court_run.h"

namespace q9::test {
namespace {

struct DispatchCase {
  int entryCode;
  char slotIn;
  const char* next;
  int entryOut;
  char slotOut;
  const char* scene;  // the cut scene the log names, or "" for none
  char driveIn = ' ';
};

// A case's name: the entry code and the slot digit it comes with, and a drive byte of zero.
std::string caseName(const DispatchCase& c) {
  return "entry" + std::to_string(c.entryCode) + "_slot" + std::string(1, c.slotIn) + (c.driveIn == '\0' ? "_zeroDrive" : "");
}
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << caseName(c); }

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, PlaysTheSceneOfTheEntryCodeAndHandsTheGameOn) {
  const DispatchCase& c = GetParam();
  CourtRun r;
  // Both tunes are there, so that a tune started without its scene would show.
  r.writeTune("q9_26.dat");
  r.writeTune("Q9_40.dat");
  r.handOver(c.entryCode, c.slotIn, c.driveIn, 1);
  EXPECT_EQ(r.run(), 0);

  ASSERT_EQ(r.arrived.size(), 1u);
  const Arrived& a = r.arrived[0];
  EXPECT_EQ(a.program, c.next);
  ASSERT_TRUE(a.handOver.has_value());
  EXPECT_EQ(a.handOver->entryCode, c.entryOut);
  EXPECT_EQ(a.handOver->loadSlot, c.slotOut);
  EXPECT_EQ(a.handOver->reducedEffects, 1);
  // The current directory goes out as a blank, and the line has no line end.
  EXPECT_EQ(a.line, handOverLineText(' ', 1, c.entryOut, std::string(1, c.slotOut)));
  EXPECT_EQ(a.cursorRow, kHandOverRow);
  EXPECT_EQ(a.cursorCol, 33);

  std::vector<std::string> scenes = r.field("cutscene", "name");
  if (*c.scene) {
    EXPECT_EQ(scenes, std::vector<std::string>{c.scene});
  } else {
    EXPECT_TRUE(scenes.empty());
    for (const auto& op : r.field("fm", "op")) EXPECT_NE(op, "play") << "no tune without a scene";
  }
}

INSTANTIATE_TEST_SUITE_P(EntryCodes, Dispatch,
                         testing::Values(
                             // A new game: the cell starts from its own start values.
                             DispatchCase{0, '5', "q9_6", 0, '0', "court"},
                             // After the blast: the compound reloads its automatic save.
                             DispatchCase{1, '9', "q9_3", 1, '9', "escape"},
                             DispatchCase{1, '0', "q9_3", 1, '0', "escape"},
                             // The part programs write a zero byte for the current directory.
                             DispatchCase{1, '9', "q9_3", 1, '9', "escape", '\0'},
                             // Anything else: the start program's menu at once.
                             DispatchCase{2, '4', "q9_1", 3, '4', ""},
                             DispatchCase{3, '0', "q9_1", 3, '0', ""},
                             DispatchCase{7, '9', "q9_1", 3, '9', ""}),
                         [](const auto& info) { return caseName(info.param); });

TEST(HandOver, ADriveLetterTravelsOnAndItsSettingsAreRead) {
  CourtRun r;
  Settings s;
  s.effectsOn = 0;
  s.musicOn = 0;
  s.speechOn = 0;
  std::ofstream(r.h.makeDrive('C') / "Q9.INI", std::ios::binary) << s.bytes();
  r.settings(1, 1, 1);  // the current directory's file must not be the one read
  r.handOver(1, '9', 'C');
  r.run();

  ASSERT_EQ(r.arrived.size(), 1u);
  EXPECT_EQ(r.arrived[0].line, handOverLineText('C', 0, 1, "9"));
  // Speech and effects off in C:\Q9.INI: the panting is shown and erased, and no blast plays.
  EXPECT_TRUE(r.h.events("voice").empty());
  EXPECT_EQ(r.said(), std::vector<std::string>{"hero: Pff.. Pff... Pff..."});
}

TEST(HandOver, TheTuneOfTheSceneStartsOnceUnderTheMusicGate) {
  struct Case {
    int entryCode, music;
    const char* profile;
    bool plays;
  };
  for (const Case& c : {Case{0, 1, "", true}, Case{1, 1, "", true}, Case{0, 0, "", false},
                        Case{0, 10, "", false}, Case{0, 1, "fmdriver=0", false},
                        Case{0, 1, "card=0", false}}) {
    CourtRun r;
    r.profile(c.profile);
    r.settings(0, c.music, 0);
    r.writeTune(c.entryCode == 0 ? "q9_26.dat" : "Q9_40.dat");
    r.handOver(c.entryCode);
    r.run();
    int plays = 0;
    for (const auto& op : r.field("fm", "op")) plays += op == "play";
    EXPECT_EQ(plays, c.plays ? 1 : 0) << "entry " << c.entryCode << " music " << c.music << " "
                                      << c.profile;
  }
}

TEST(Start, WithoutAHandOverLineTheProgramRefusesToRun) {
  CourtRun r;
  EXPECT_EQ(r.run(), exit_status::kNotStarted);
  EXPECT_EQ(r.h.terminal, "Typ Q-9 om het spel te starten!\n");
  EXPECT_TRUE(r.arrived.empty());
  EXPECT_TRUE(r.h.events("mode").empty());
}

// The memory probe: the launcher's token, a probe line left on the screen, too little memory.
struct ProbeCase {
  const char* what;
  bool token;
  bool probeLineOnScreen;
  int memoryKiB;
  const char* printed;  // visible text, or "" when nothing visible is printed
  bool probeLinePrinted;
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.what; }

class Probe : public testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, EndsBeforeTheScreenChanges) {
  const ProbeCase& c = GetParam();
  CourtRun r;
  r.h.config.profile.memoryKiB = c.memoryKiB;
  r.handOver(0);
  if (c.probeLineOnScreen) r.screenRow(12, std::string(kMemoryProbeLine));
  r.run(c.token ? kProbeToken : std::string());

  EXPECT_TRUE(r.arrived.empty());
  EXPECT_TRUE(r.h.events("mode").empty()) << "the graphics mode is never set";
  EXPECT_EQ(r.h.terminal, c.printed);
  // No screen clear: the hand-over line that came in is still there, unless the probe line
  // was printed over it, black on black.
  const TextScreen& t = r.h.machine().text();
  const std::string row = t.rowText(kHandOverRow);
  if (c.probeLinePrinted) {
    EXPECT_EQ(row.substr(0, 17), kMemoryProbeLine);
    EXPECT_EQ(t.at(kHandOverRow, 1).fg, 0);
  } else {
    EXPECT_EQ(row.substr(0, 28), "[Vonk Software identificatie");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Probe,
    testing::Values(
        ProbeCase{"token, enough memory", true, false, 600, "", false},
        ProbeCase{"token, too little memory", true, false, 200, "", true},
        ProbeCase{"too little memory", false, false, 200, "Te weinig geheugen!\n", false},
        ProbeCase{"probe line on the screen", false, true, 600, "Te weinig geheugen!\n", false},
        ProbeCase{"token and probe line", true, true, 600, "", true}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace q9::test
