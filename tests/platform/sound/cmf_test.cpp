#include <gtest/gtest.h>

#include "platform/sound/cmf.h"
#include "tests/platform/sound/fixtures.h"

namespace q9 {
namespace {

using test::hex;

// Records 0 and 1 loaded into voice 0, 1 or 6 (both operators, then feedback/connection).
constexpr const char* kLoad0Voice0 = "20=00 23=01 40=02 43=03 60=04 63=05 80=06 83=07 E0=08 E3=09 C0=0A";
constexpr const char* kLoad1Voice0 = "20=10 23=11 40=12 43=13 60=14 63=15 80=16 83=17 E0=18 E3=19 C0=1A";
constexpr const char* kLoad0Voice1 = "21=00 24=01 41=02 44=03 61=04 64=05 81=06 84=07 E1=08 E4=09 C1=0A";
constexpr const char* kLoad0Voice6 = "30=00 33=01 50=02 53=03 70=04 73=05 90=06 93=07 F0=08 F3=09 C6=0A";

struct SequencerCase {
  const char* name;
  std::string music;
  int ticks;              // clock ticks run after the start
  std::string expected;   // the register writes, in order
  bool endsByItself;
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const SequencerCase& c, std::ostream* os) { *os << c.name; }

std::string join(std::initializer_list<std::string> parts) {
  std::string s;
  for (const auto& p : parts) s += (s.empty() || p.empty() ? "" : " ") + p;
  return s;
}

// A tune that goes on: the next event is 16 ticks away.
const std::string kMore = hex({0x10});

// C4 is F-number 159h in block 4 (A0=59, B0=31 keyed, 11 released); A4 is 244h (44, 32/12).
const SequencerCase kCases[] = {
    {"NoteOnAndOffAfterItsDelta", hex({0x00, 0x90, 60, 0x7F, 0x0A, 0x80, 60, 0x40, 0x00}) + test::kEndOfTrack, 10,
     join({kLoad0Voice0, "A0=59 B0=31", "B0=11"}), true},
    {"RunningStatusAndVelocityZero",
     hex({0x00, 0x90, 60, 0x7F, 0x00, 69, 0x7F, 0x05, 60, 0x00, 0x05}) + test::kEndOfTrack, 10,
     // The note still sounding at the end is released with it.
     join({kLoad0Voice0, "A0=59 B0=31", kLoad0Voice1, "A1=44 B1=32", "B0=11", "B1=12"}), true},
    {"ProgramChangeAndANumberBeyondTheBlock",
     hex({0x00, 0xC0, 0x01, 0x00, 0x90, 60, 0x7F, 0x00, 0xC1, 0x05, 0x00, 0x91, 69, 0x7F}) + kMore, 0,
     join({kLoad1Voice0, "A0=59 B0=31", kLoad0Voice1, "A1=44 B1=32"}), false},
    {"AVoiceKeepsItsInstrumentForTheNextNote",
     hex({0x00, 0x90, 60, 0x7F, 0x01, 0x80, 60, 0x00, 0x01, 0x90, 69, 0x7F}) + kMore, 2,
     join({kLoad0Voice0, "A0=59 B0=31", "B0=11", "A0=44 B0=32"}), false},
    {"TheSameNoteAgainStartsOver", hex({0x00, 0x90, 60, 0x7F, 0x01, 0x90, 60, 0x7F}) + kMore, 1,
     join({kLoad0Voice0, "A0=59 B0=31", "B0=11 A0=59 B0=31"}), false},
    {"TransposeControllersShiftLaterNotes",
     hex({0x00, 0xB0, 0x68, 0x02, 0x00, 0x90, 60, 0x7F, 0x00, 0xB0, 0x69, 0x0C, 0x00, 0x91, 69, 0x7F}) + kMore, 0,
     // D4 is 183h in block 4; A3 is 244h in block 3.
     join({kLoad0Voice0, "A0=83 B0=31", kLoad0Voice1, "A1=44 B1=2E"}), false},
    {"SystemExclusiveAndMetaEventsAreSkipped",
     hex({0x00, 0xF0, 0x02, 0x43, 0xF7, 0x00, 0xFF, 0x01, 0x02, 0x41, 0x42, 0x00, 0x90, 60, 0x7F}) + kMore, 0,
     join({kLoad0Voice0, "A0=59 B0=31"}), false},
    {"TheEndOfTheDataEndsTheTune", hex({0x00, 0x90, 60, 0x7F}), 0, join({kLoad0Voice0, "A0=59 B0=31", "B0=11"}), true},
    {"ADataByteWithoutRunningStatusEndsTheTune", hex({0x00, 60, 0x7F, 0x00}) + test::kEndOfTrack, 0, "", true},
    {"RhythmModeBassDrumAndHiHat",
     hex({0x00, 0xB0, 0x67, 0x01, 0x00, 0x9B, 60, 0x7F, 0x00, 0x9F, 60, 0x7F, 0x02, 0x8B, 60, 0x00, 0x00, 0x9F, 69,
          0x7F}) + kMore,
     2,
     join({"BD=20", kLoad0Voice6, "A6=59 B6=11 BD=30",
           // the hi-hat is the modulator of voice 7 and takes the record's modulator bytes
           "31=00 51=02 71=04 91=06 F1=08 A7=59 B7=11 BD=31", "BD=21",
           // struck again while sounding: off, then on
           "31=00 51=02 71=04 91=06 F1=08 A7=44 B7=12 BD=20 BD=21"}),
     false},
};

class SequencerTable : public testing::TestWithParam<SequencerCase> {};

TEST_P(SequencerTable, WritesTheRegistersOfItsEvents) {
  const SequencerCase& c = GetParam();
  test::RecordingChip chip;
  CmfSequencer seq(chip);
  bool ended = false;
  seq.onEnd = [&] { ended = true; };
  seq.reset();
  seq.setInstruments({test::numberedInstrument(0x00), test::numberedInstrument(0x10)});
  size_t from = chip.writes.size();
  seq.start(std::vector<uint8_t>(c.music.begin(), c.music.end()));
  for (int i = 0; i < c.ticks; ++i) seq.tick();
  EXPECT_EQ(chip.text(from), c.expected);
  EXPECT_EQ(ended, c.endsByItself);
  EXPECT_EQ(seq.playing(), !c.endsByItself);
}

INSTANTIATE_TEST_SUITE_P(Cmf, SequencerTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SequencerCase>& i) { return std::string(i.param.name); });

TEST(CmfSequencer, RhythmModeLeavesVoicesSixToEightToTheDrums) {
  test::RecordingChip chip;
  CmfSequencer seq(chip);
  seq.reset();
  // Seven notes at once on six voices: the seventh takes voice 0, the oldest.
  std::string music = hex({0x00, 0xB0, 0x67, 0x01});
  for (int note = 60; note < 67; ++note) music += hex({0x00, 0x90, note, 0x7F});
  music += kMore;
  seq.start(std::vector<uint8_t>(music.begin(), music.end()));
  std::string w = chip.text();
  for (const char* reg : {"B6=", "B7=", "B8="}) EXPECT_EQ(w.find(reg), std::string::npos) << w;
  EXPECT_NE(w.find("B0=11 A0=E8 B0=31"), std::string::npos) << w;  // F#4: 1E8h
}

TEST(CmfSequencer, EventsComeAfterTheirDeltaTicks) {
  test::RecordingChip chip;
  CmfSequencer seq(chip);
  seq.reset();
  // 200 ticks, written in two bytes, then the end.
  std::string music = hex({0x00, 0x90, 60, 0x7F}) + test::delta(200) + hex({0x80, 60, 0x00, 0x00}) + test::kEndOfTrack;
  seq.start(std::vector<uint8_t>(music.begin(), music.end()));
  for (int i = 0; i < 199; ++i) seq.tick();
  EXPECT_TRUE(seq.playing());
  EXPECT_EQ(chip.writes.back(), (std::pair<int, int>{0xB0, 0x31}));
  seq.tick();
  EXPECT_FALSE(seq.playing());
  EXPECT_EQ(chip.writes.back(), (std::pair<int, int>{0xB0, 0x11}));
}

TEST(CmfSequencer, MarkersReportTheirValueAndAZeroMarkerIsIgnored) {
  test::RecordingChip chip;
  CmfSequencer seq(chip);
  std::vector<int> markers;
  seq.onMarker = [&](uint8_t v) { markers.push_back(v); };
  seq.reset();
  std::string music = hex({0x00, 0xB0, 0x66, 0x07, 0x00, 0x66, 0x00, 0x01, 0x66, 0x02, 0x00}) + test::kEndOfTrack;
  seq.start(std::vector<uint8_t>(music.begin(), music.end()));
  seq.tick();
  EXPECT_EQ(markers, (std::vector<int>{7, 2}));
}

TEST(CmfSequencer, FrequencyWordsFollowTheNoteAcrossBlocks) {
  struct {
    int note, word;
  } cases[] = {
      {69, 0x244 | 4 << 10},  // A4, 440 Hz
      {57, 0x244 | 3 << 10},  // an octave down: the block, not the F-number
      {60, 0x159 | 4 << 10},
      {11, 0x145},             // below the lowest block the F-number halves (B: 28Bh)
      {127, 0x3FF | 7 << 10},  // above the highest block it doubles, up to its largest value
      {200, 0x3FF | 7 << 10},  // clamped to the highest note
  };
  for (auto c : cases) EXPECT_EQ(CmfSequencer::frequencyWord(c.note), c.word) << c.note;
}

TEST(CmfSequencer, ResetClearsTheTransposeAndTheInstruments) {
  test::RecordingChip chip;
  CmfSequencer seq(chip);
  seq.reset();
  seq.setInstruments({test::numberedInstrument(0x10)});
  seq.setTranspose(2);
  std::string music = hex({0x00, 0x90, 60, 0x7F});
  seq.start(std::vector<uint8_t>(music.begin(), music.end() ));
  EXPECT_NE(chip.text().find("A0=83"), std::string::npos);  // D4
  seq.reset();
  EXPECT_EQ(seq.transpose(), 0);
  EXPECT_EQ(chip.writes.back(), (std::pair<int, int>{0x01, 0x20}));
  size_t from = chip.writes.size();
  seq.start(std::vector<uint8_t>(music.begin(), music.end()));
  // The default tone, untransposed C4.
  EXPECT_EQ(chip.text(from).substr(0, 6), "20=21 ");
  EXPECT_NE(chip.text(from).find("A0=59 B0=31"), std::string::npos);
}

}  // namespace
}  // namespace q9
