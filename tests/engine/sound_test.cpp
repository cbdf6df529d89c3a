// Tunes under the music gate and their restarts while a scene waits, voice files, and waits on
// the DOS clock.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/sound/soundblaster.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// A CMF tune of one note: header, one instrument at 40, the music block after it.
std::string tune(int ticksPerSecond, int noteTicks) {
  std::string f = "CTMF" + le16(0x0101) + le16(40) + le16(56) + le16(48) + le16(ticksPerSecond) +
                  le16(0) + le16(0) + le16(0) + std::string(16, '\1') + le16(1) + le16(120);
  f += raw("\x21\x21\x18\0\xf3\xf3\x35\x35\0\0\x06\0\0\0\0\0");
  f += raw("\0\xc0\0" "\0\x90\x3c\x64");
  f += static_cast<char>(noteTicks);
  f += raw("\x80\x3c\0" "\0\xff\x2f\0");
  return f;
}

// A Creative Voice file of a short sound.
std::string voice() {
  std::string samples(2000, '\x80');
  std::string body = raw("\xa6\0") + samples;
  std::string block = raw("\1") + le16(static_cast<int>(body.size())) + '\0' + body;
  return std::string("Creative Voice File\x1a", 20) + le16(26) + le16(0x010A) + le16(0x1129) + block + '\0';
}

// The rates of the tunes the music driver was told to play.
std::vector<std::string> plays(const TestPartRun& r) {
  std::vector<std::string> out;
  for (const auto& line : r.h.events("fm"))
    if (line.find("\"op\":\"play\"") != std::string::npos) out.push_back(line);
  return out;
}

// The test program started up on the run's machine with its tune buffer, and `file` started as
// the scene's tune.
void startWithTune(TestPartRun& r, TestPart& p, const std::string& file) {
  r.handOver();
  p.attach(r.h.machine());
  p.allocateBuffer(part_buffers::kMusicBuffer);
  p.startUpFromHandOver();
  p.startTune(file);
}

TEST(Tunes, TheGateAndTheClockDivisor) {
  struct Case {
    const char* profile;
    int musicOn;
    bool plays;
  };
  const Case cases[] = {
      {"card=1,fmdriver=1", 1, true},
      {"card=1,fmdriver=1", 10, false},  // the marker of a missing driver keeps the gate shut
      {"card=1,fmdriver=1", 0, false},
      {"card=1,fmdriver=0", 1, false},
      {"card=0", 1, false},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    r.h.profile(c.profile);
    Settings s;
    s.musicOn = c.musicOn;
    r.h.writeFile("Q9.INI", s.bytes());
    r.h.writeFile("tune.dat", tune(140, 10));
    TestPart p;
    startWithTune(r, p, "tune.dat");
    auto played = plays(r);
    ASSERT_EQ(played.size(), c.plays ? 1u : 0u) << c.profile << " music " << c.musicOn;
    if (c.plays) {
      // 1193180 / 140 = 8522.7: the divisor 8523.
      double rate = std::stod(played[0].substr(played[0].find("\"rate\":") + 7));
      EXPECT_EQ(static_cast<int>(std::lround(1193180.0 / rate)), 8523);
    }
  }
}

TEST(Tunes, AScenesTuneStartsAgainWhenItEndsWhileTheSceneWaits) {
  const std::pair<int, bool> cases[] = {{1, true}, {10, false}};
  for (auto [musicOn, again] : cases) {
    TestPartRun r;
    r.h.config.idleSeconds = 3;
    Settings s;
    s.musicOn = musicOn;
    r.h.writeFile("Q9.INI", s.bytes());
    r.h.writeFile("q9_13.dat", tune(100, 20));  // a fifth of a second
    r.handOver();
    r.run();
    if (again)
      EXPECT_GE(plays(r).size(), 5u);
    else
      EXPECT_TRUE(plays(r).empty());
  }
}

// A command that talks for longer than the tune lasts: the hero's next line starts the ended
// tune again, before the scene waits for a click again ("Hallo?...", a second's pause, "Ik krijg
// geen antwoord!").
TEST(Tunes, AHerosLineStartsAnEndedTuneAgain) {
  TestPartRun r;
  r.h.config.idleSeconds = 1;
  Settings s;
  s.musicOn = 1;
  r.h.writeFile("Q9.INI", s.bytes());
  r.h.writeFile("q9_13.dat", tune(100, 20));  // a fifth of a second
  r.h.script(player({"click 75 175", "click 300 50"}));  // PRAAT MET, then no hotspot
  r.handOver();
  r.run();
  ASSERT_EQ(r.lines(), (std::vector<std::string>{"hero: Hallo?...", "hero: Ik krijg geen antwoord!"}));
  const auto sayTimes = r.field("say", "t");
  const double first = std::stod(sayTimes[0]), second = std::stod(sayTimes[1]);
  int playsBetween = 0;
  for (const auto& line : plays(r)) {
    const double t = std::stod(line.substr(line.find("\"t\":") + 4));
    playsBetween += t > first && t <= second;
  }
  EXPECT_EQ(playsBetween, 1);
}

TEST(Tunes, AScenesMissingTuneLeavesTheDriverAloneWhileTheSceneWaits) {
  TestPartRun r;
  r.h.config.idleSeconds = 3;
  r.h.writeFile("Q9.INI", Settings{}.bytes());
  r.handOver();  // no "q9_13.dat": the music buffer holds no tune
  r.run();
  for (const auto& line : r.h.events("fm"))
    EXPECT_EQ(line.find("\"op\":\"reset\""), std::string::npos) << line;
}

TEST(Tunes, ATuneThatCannotBeLoadedLeavesNoOldTuneToStartAgain) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt}, {"empty", std::string()}, {"cut short of its header", tune(140, 10).substr(0, 39)}};
  for (const auto& [what, file] : cases) {
    TestPartRun r;
    r.h.writeFile("Q9.INI", Settings{}.bytes());
    r.h.writeFile("een.dat", tune(140, 10));
    if (file) r.h.writeFile("twee.dat", *file);
    TestPart p;
    startWithTune(r, p, "een.dat");
    ASSERT_EQ(plays(r).size(), 1u);
    p.sound().fmStop();
    p.startTune("twee.dat");
    p.restartTuneIfEnded();
    EXPECT_EQ(plays(r).size(), 1u) << what;
  }
}

// A line starts an ended tune again before it is shown when its speaker row says so: the
// engine's player does, a program's quiet form of him (the click loop alone restarts the tune)
// and the second figure and the offscreen voice do not.
TEST(Tunes, ALineStartsAnEndedTuneAgainAsItsSpeakerSays) {
  constexpr Speaker<TestPart> kQuietPlayer{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                           .mouth = Speaker<TestPart>::Mouth::Player};
  const std::pair<const Speaker<TestPart>*, size_t> cases[] = {{&kEnginePlayerSpeaker<TestPart>, 2},
                                                               {&kQuietPlayer, 1},
                                                               {&kEngineOtherSpeaker<TestPart>, 1},
                                                               {&kEngineOffscreenSpeaker<TestPart>, 1}};
  for (const auto& [row, played] : cases) {
    TestPartRun r;
    r.h.writeFile("Q9.INI", Settings{}.bytes());
    r.h.writeFile("een.dat", tune(140, 10));
    TestPart p;
    startWithTune(r, p, "een.dat");
    p.sound().fmStop();
    say(p, *row, "Hallo");
    EXPECT_EQ(plays(r).size(), played) << row->logName;
  }
}

TEST(Voices, PlayOnlyWithTheEffectsOnAndNeverKeepARefusedFileOpen) {
  struct Case {
    const char* profile;
    int effectsOn;
    int result;
  };
  const Case cases[] = {{"card=1", 1, -1}, {"card=1", 0, 0}, {"card=0", 1, 0}};
  for (const auto& c : cases) {
    TestPartRun r;
    r.h.profile(c.profile);
    r.h.writeFile("stem.dat", voice());
    r.handOver();
    TestPart p;
    p.attach(r.h.machine());
    p.startUpFromHandOver();
    p.effectsOn = c.effectsOn;
    for (int i = 0; i < 30; ++i) EXPECT_EQ(p.playVoiceFile("stem.dat"), c.result) << c.profile;
    EXPECT_EQ(p.playVoiceFile("geen.dat"), 0);
    // Handles are left for the files of the game.
    r.h.machine().files().open(1, "stem.dat", BasicFiles::Mode::Input);
    EXPECT_TRUE(r.h.machine().files().isOpen(1));
  }
}

TEST(Waits, AWaitEndsAcrossMidnight) {
  TestPartRun r;
  r.h.config.profile.timeOfDay = 86399;  // 23:59:59
  TestPart p;
  p.attach(r.h.machine());
  Clock& clock = r.h.machine().clock();
  double before = clock.elapsed();
  p.waitSeconds(2.0);
  EXPECT_GE(clock.elapsed() - before, 2.0);
  EXPECT_LT(clock.elapsed() - before, 2.1);
  EXPECT_LT(r.h.machine().timer(), 10.0);  // the day has turned
}

// The readings a wait of a day and a half takes, a few hours apart: each midnight turns the time
// of day back, and the seconds passed go on growing.
TEST(Waits, AWaitOfADayOrMoreEndsWhenItsTimeIsUp) {
  TimeOfDayWatch watch(43200);  // noon
  const std::pair<double, double> readings[] = {
      {80000, 36800}, {86399.5, 43199.5}, {10, 43210}, {43200, 86400}, {86000, 129200}, {0, 129600}, {100, 129700}};
  for (auto [now, passed] : readings) EXPECT_DOUBLE_EQ(watch.passed(now), passed) << now;
}

}  // namespace
}  // namespace q9::test
