// The trial: its ten lines as subtitles or spoken, and how long each takes on the virtual
// clock. A wait lasts whole ticks of the DOS clock (about 55 ms), so every gap between two lines
// is a known number of ticks, plus the fades between the views.
#include <gtest/gtest.h>

#include "tests/programs/q9_2r/court_run.h"
#include "tests/platform/sound/fixtures.h"

namespace q9::test {
namespace {

constexpr double kTick = 65536.0 / 1193180.0;
constexpr double kFade = 52.0 / 70.0;  // 26 palette writes, two retraces each
constexpr double kQuickFade = 4.0 / 70.0;

// A gap between two events: waits in ticks, or a voice's length, and the fades in between.
// A fade may end within a tick, so the first wait after it can be a tick short; a wait of half
// a second can end after nine ticks by the rounding of the hundredths, and a wait of a tenth
// can take a third tick when the two readings differ by just under a tenth.
struct Gap {
  double ticks = 0;
  double seconds = 0;
  int fades = 0;
  int quickFades = 0;
  int early = 0;  // ticks it may come early
  int late = 0;   // ticks it may come late
  double expected() const {
    return ticks * kTick + seconds + fades * kFade + quickFades * kQuickFade;
  }
};

void expectGaps(const std::vector<double>& times, const std::vector<Gap>& gaps) {
  ASSERT_EQ(times.size(), gaps.size() + 1);
  for (size_t i = 0; i < gaps.size(); ++i) {
    const Gap& g = gaps[i];
    const double gap = times[i + 1] - times[i];
    const double low = g.expected() - g.early * kTick - (g.fades + g.quickFades) / 70.0 - 0.006;
    const double high = g.expected() + g.late * kTick + 0.006;
    EXPECT_GE(gap, low) << "gap after event " << i;
    EXPECT_LE(gap, high) << "gap after event " << i;
  }
}

std::vector<double> times(const CourtRun& r, std::string_view ev) {
  std::vector<double> out;
  for (const auto& t : r.field(ev, "t")) out.push_back(std::stod(t));
  return out;
}

// From the end of the laugh to the first caption: the fade to the stars, 190 steps of
// scrolling and the caption's colour set to black; `laugh` adds the laugh itself.
Gap flightAfter(Gap laugh) {
  laugh.ticks += 190;
  laugh.fades += 2;
  laugh.quickFades += 2;
  laugh.early += 1;
  return laugh;
}

const std::vector<Gap> kCaptionsToTheEnd = {
    // The first caption, the fade to the surface, the second caption.
    {.ticks = 19, .fades = 4, .quickFades = 2, .early = 1},
    // The second caption, two seconds, the fade out.
    {.ticks = 19 + 37, .fades = 3, .quickFades = 1, .early = 2},
};

const char* const kVoiceFiles[] = {"kuch.dat",     "jheer.dat",  "jawel.dat",  "vonnis.dat",
                                   "verraad.dat",  "vandaag.dat", "onschuld.dat", "heropv.dat",
                                   "insula.dat",   "lachen.dat"};

TEST(Trial, WithoutSpeechEveryLineIsASubtitleForItsTime) {
  CourtRun r;
  r.settings(1, 1, 0);
  for (const char* file : kVoiceFiles) r.voice(file, 1.0);
  r.handOver(0);
  r.run();

  EXPECT_EQ(r.said(), kTrialSubtitles);
  EXPECT_TRUE(r.h.events("speak").empty());
  EXPECT_TRUE(r.h.events("voice").empty()) << "no voice file is played";

  std::vector<double> t = times(r, "say");
  t.push_back(r.endTime());
  std::vector<Gap> gaps = {
      {.ticks = 30, .early = 1, .late = 12},  // 1: the mouth three times, the eyes once
      {.ticks = 30},                          // 2: the mouth five times, quickly
      {.ticks = 20},                          // 3: the hero's mouth five times
      {.ticks = 30},                          // 4: the mouth six times and the eyes
      {.ticks = 37}, {.ticks = 37},           // 5: two parts of two seconds, the hero still
      {.ticks = 37}, {.ticks = 37 + 6, .late = 3},  // 6: two parts, then the hero's eyes
      {.ticks = 37},                          // 7: two seconds
      {.ticks = 37}, {.ticks = 37},           // 8: two parts
      {.ticks = 37}, {.ticks = 37}, {.ticks = 37},
      {.ticks = 37 + 20, .early = 2},         // 9: four parts, then the hero's eyes slowly
      flightAfter({.ticks = 3 * 2 + 20 * 4 + 2 * 2, .late = 45}),  // 10: twenty cycles
  };
  gaps.insert(gaps.end(), kCaptionsToTheEnd.begin(), kCaptionsToTheEnd.end());
  expectGaps(t, gaps);
  EXPECT_NEAR(r.endTime(), 56.8, 0.3);
}

TEST(Trial, WithSpeechEveryLineIsSpokenAndWaitedFor) {
  CourtRun r;
  r.settings(0, 1, 1);  // the effects setting does not matter to the trial's voices
  const double lengths[] = {0.5, 3.0, 0.5, 2.5, 3.0, 1.0, 0.2, 1.5, 2.0, 3.0};
  for (size_t i = 0; i < 10; ++i) r.voice(kVoiceFiles[i], lengths[i]);
  r.handOver(0);
  r.run();

  EXPECT_EQ(r.spoken(), kTrialVoices);
  for (const auto& started : r.field("speak", "started")) EXPECT_EQ(started, "true");
  EXPECT_EQ(r.field("speak", "text")[4],
            "Uw ouders zijn ter dood veroordeeld wegens verraad tegen de Federatie!");
  // No subtitle is ever drawn: only the captions of the flight.
  EXPECT_EQ(r.said(), std::vector<std::string>(kTrialSubtitles.end() - 2, kTrialSubtitles.end()));

  std::vector<double> t = times(r, "speak");
  t.push_back(r.timeOf("say", "caption"));
  t.push_back(r.timeOf("say", "BEWARING"));
  t.push_back(r.endTime());
  // A line with an end lasts as long as its animation or its voice, whichever is longer; after
  // a voice the next wait starts within a tick.
  std::vector<Gap> gaps = {
      {.ticks = 30, .early = 1, .late = 12},  // 1: the voice is shorter than the mouth
      {.seconds = 3.0},                       // 2: the voice is longer
      {.ticks = 20, .early = 1},              // 3
      {.seconds = 2.5},                       // 4
      {.seconds = 3.0},                       // 5: the wait comes before anything moves
      {.seconds = 1.0},                       // 6: the eyes move while the voice goes on
      {.seconds = 0.2},                       // 7
      {.seconds = 1.5},                       // 8
      {.ticks = 20, .seconds = 2.0, .early = 3},  // 9: the eyes move after the voice
      // 10: the laugh ends within a cycle of the voice, then the mouth closes.
      flightAfter({.ticks = 4, .seconds = 3.0, .late = 4 + 2 + 2}),
  };
  gaps.insert(gaps.end(), kCaptionsToTheEnd.begin(), kCaptionsToTheEnd.end());
  expectGaps(t, gaps);
}

// A voice that repeats for ever is waited for as long as one pass of it: the line it speaks,
// and the laugh that lasts as long as its voice.
TEST(Trial, AVoiceThatRepeatsForEverIsWaitedForOnePass) {
  CourtRun r;
  r.settings(0, 1, 1);
  const double lengths[] = {0.5, 3.0, 0.5, 2.5, 3.0, 1.0, 0.2, 1.5, 2.0, 3.0};
  for (size_t i = 0; i < 10; ++i) r.voice(kVoiceFiles[i], lengths[i], i == 3 || i == 9);
  r.handOver(0);
  r.run();
  EXPECT_EQ(r.spoken(), kTrialVoices);
  EXPECT_EQ(r.field("voice", "seconds")[3], "-1.000");
  std::vector<double> t = times(r, "speak");
  ASSERT_EQ(t.size(), 10u);
  expectGaps({t[3], t[4]}, {{.seconds = 2.5}});
  // The laugh, then the flight to its end.
  EXPECT_NEAR(r.endTime() - t[9], 3.0 + flightAfter({}).expected() + 2 * kCaptionsToTheEnd[0].expected(), 2.0);
}

// A damaged first line: a repeat whose later passes sound nothing ends after the second; one
// that repeats a silence of 16.8 s 65534 times (12.7 days) is waited for one pass; one pass
// of more than an hour is not played at all, as a voice that cannot be opened.
TEST(Trial, ADamagedVoiceDoesNotHoldTheTrial) {
  const std::string silence = vocBlock(3, le16(0xFFFF) + std::string(1, '\0'));  // 65536 frames at 3906.25 Hz
  std::string longPass;
  for (int i = 0; i < 215; ++i) longPass += silence;  // 3607 s
  struct Case {
    const char* name;
    std::string voice;
    const char* started;
    Gap first;  // from the first line to the second
  };
  const Case cases[] = {
      {"silent later passes", silentLaterPassesVoice(), "true", {.ticks = 30, .early = 1, .late = 12}},
      {"a long silence repeated", vocFile(vocBlock(6, le16(65534)) + silence + vocBlock(7, "") + '\0'), "true",
       {.seconds = 65536 / 3906.25}},
      {"one pass of more than an hour", vocFile(longPass + '\0'), "false", {.ticks = 30, .early = 1, .late = 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CourtRun r;
    r.settings(0, 1, 1);
    for (const char* file : kVoiceFiles) r.voice(file, 0.5);
    r.h.writeFile("kuch.dat", c.voice);
    r.handOver(0);
    r.run();
    EXPECT_EQ(r.spoken(), kTrialVoices);
    EXPECT_EQ(r.field("speak", "started")[0], c.started);
    std::vector<double> t = times(r, "speak");
    ASSERT_EQ(t.size(), 10u);
    expectGaps({t[0], t[1]}, {c.first});
    EXPECT_EQ(r.arrived.size(), 1u) << "the trial ends in its hand-over";
  }
}

// With speech on but nothing to hear, every wait for a voice ends at once: the trial shows
// no subtitles and runs its animations only.
struct SilentCase {
  const char* what;
  const char* profile;
  bool voiceFiles;
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.what; }

class SilentTrial : public testing::TestWithParam<SilentCase> {};

TEST_P(SilentTrial, RunsTheAnimationsOnly) {
  const SilentCase& c = GetParam();
  CourtRun r;
  r.profile(c.profile);
  r.settings(1, 1, 1);
  if (c.voiceFiles)
    for (const char* file : kVoiceFiles) r.voice(file, 2.0);
  r.handOver(0);
  r.run();

  EXPECT_EQ(r.spoken(), kTrialVoices);
  for (const auto& started : r.field("speak", "started")) EXPECT_EQ(started, "false");
  EXPECT_EQ(r.said(), std::vector<std::string>(kTrialSubtitles.end() - 2, kTrialSubtitles.end()));

  std::vector<double> t = times(r, "speak");
  t.push_back(r.timeOf("say", "caption"));
  expectGaps(t, {{.ticks = 30, .early = 1, .late = 12}, {.ticks = 30}, {.ticks = 20},
                 {.ticks = 30}, {}, {.ticks = 6, .late = 3}, {}, {}, {.ticks = 20, .early = 2},
                 flightAfter({.ticks = 6 + 4 + 4, .late = 7})});  // the laugh: one cycle at least
}

INSTANTIATE_TEST_SUITE_P(Speech, SilentTrial,
                         testing::Values(SilentCase{"voicesMissing", "", false},
                                         SilentCase{"noVoiceDriver", "irq=0", true},
                                         SilentCase{"noCard", "card=0", true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace q9::test
