// The escape: the building, the blast waited for, and the hero out of breath.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/programs/q9_2r/court_run.h"

namespace q9::test {
namespace {

constexpr double kTick = 65536.0 / 1193180.0;
constexpr double kFade = 52.0 / 70.0;

struct EscapeCase {
  const char* what;
  int effects, speech;
  double blast;  // seconds; 0 for no file
  bool blastPlays;
  bool textStays;
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.what; }

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, ThePantingLineWhateverTheSpeechSetting) {
  const EscapeCase& c = GetParam();
  CourtRun r;
  r.settings(c.effects, 1, c.speech);
  if (c.blast > 0) r.voice("q9_23.dat", c.blast);
  r.handOver(1, '9');
  r.run();

  int plays = 0;
  for (const auto& op : r.field("voice", "op")) plays += op == "play";
  EXPECT_EQ(plays, c.blastPlays ? 1 : 0);
  EXPECT_TRUE(r.h.events("speak").empty());
  EXPECT_EQ(r.said(), std::vector<std::string>{"hero: Pff.. Pff... Pff..."});

  // With speech on the line is not erased: it goes with the fade.
  ASSERT_EQ(r.arrived.size(), 1u);
  const int yellow = r.arrived[0].count(14, 30, 89, 31 + 19 * 8, 104);
  if (c.textStays)
    EXPECT_GT(yellow, 100);
  else
    EXPECT_EQ(yellow, 0);

  // From the start to the line: the fade in, a second and a half, the first animation and half
  // a second (or the blast, when it is longer), the second animation, the fade to the close-up.
  const double blastWait = c.blastPlays ? std::max(c.blast, 20 * kTick) : 20 * kTick;
  const double toLine = r.timeOf("say") - r.timeOf("cutscene");
  const double expected = 3 * kFade + (28 + 16) * kTick + blastWait;
  EXPECT_GE(toLine, expected - 3 * kTick - 3 / 70.0 - 0.006);
  EXPECT_LE(toLine, expected + 0.006);
  // The mouth three times, half a second each side: then the fade out.
  const double toEnd = r.endTime() - r.timeOf("say");
  EXPECT_GE(toEnd, 52 * kTick + kFade - 5 * kTick - 1 / 70.0 - 0.006);
  EXPECT_LE(toEnd, 52 * kTick + kFade + 6 * kTick + 0.006);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Escape,
    testing::Values(EscapeCase{"effectsOnly", 1, 0, 2.0, true, false},
                    EscapeCase{"effectsAndSpeech", 1, 1, 2.0, true, true},
                    EscapeCase{"speechOnly", 0, 1, 2.0, false, true},
                    EscapeCase{"neither", 0, 0, 2.0, false, false},
                    EscapeCase{"blastMissing", 1, 0, 0, false, false},
                    EscapeCase{"shortBlast", 1, 1, 0.3, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace q9::test
