// The tunes play through the music driver's sequencer to their end; the voices parse.
#include <gtest/gtest.h>

#include <set>

#include "data/inventory.h"
#include "platform/sound/cmf.h"
#include "platform/sound/opl.h"
#include "platform/sound/voc.h"
#include "tests/data/data_support.h"

namespace q9 {
namespace {

using namespace data;

int word(const std::string& f, size_t at) { return uint8_t(f[at]) | uint8_t(f[at + 1]) << 8; }

// A chip that counts the notes keyed on.
class CountingChip final : public OplChip {
 public:
  void reset() override {}
  void write(int reg, int value) override {
    if (reg >= 0xB0 && reg <= 0xB8 && (value & 0x20)) ++keyOns;
  }
  void render(int16_t*, int) override {}
  int keyOns = 0;
};

TEST(Tunes, AreCmf11FilesThatPlayToTheirEndInTenToFortySeconds) {
  std::set<std::string> music;
  for (const TuneSpec& t : tunes()) {
    SCOPED_TRACE(std::string(t.name));
    std::string f = test::readData(t.name);
    ASSERT_GE(f.size(), 40u);
    EXPECT_LE(f.size(), size_t(kMaxTuneBytes));
    EXPECT_EQ(f.substr(0, 4), "CTMF");
    EXPECT_EQ(word(f, 4), 0x0101);  // the jukebox refuses older versions
    int instrumentsAt = word(f, 6), musicAt = word(f, 8), ticksPerSecond = word(f, 12);
    int count = word(f, 36);
    // The programs address the blocks in words.
    EXPECT_EQ(instrumentsAt % 2, 0);
    EXPECT_EQ(musicAt % 2, 0);
    ASSERT_EQ(instrumentsAt + 16 * count, musicAt);
    ASSERT_LT(size_t(musicAt), f.size());
    ASSERT_GT(ticksPerSecond, 0);
    std::vector<FmInstrument> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
      for (int b = 0; b < 16; ++b) records[size_t(i)][size_t(b)] = uint8_t(f[size_t(instrumentsAt + 16 * i + b)]);
    CountingChip chip;
    CmfSequencer sequencer(chip);
    bool ended = false;
    sequencer.onEnd = [&] { ended = true; };
    sequencer.reset();
    sequencer.setInstruments(records);
    std::vector<uint8_t> block(f.begin() + musicAt, f.end());
    music.insert(std::string(block.begin(), block.end()));
    sequencer.start(block);
    long ticks = 0;
    while (sequencer.playing() && ticks < 100 * ticksPerSecond) {
      sequencer.tick();
      ++ticks;
    }
    EXPECT_TRUE(ended);
    double seconds = double(ticks) / ticksPerSecond;
    EXPECT_GE(seconds, 10.0);
    EXPECT_LE(seconds, 40.0);
    EXPECT_GT(chip.keyOns, 50);
  }
  EXPECT_EQ(music.size(), tunes().size());  // every tune its own
}

// Every instrument record makes sound on the emulated chip: the first seconds of every tune are
// audible.
TEST(Tunes, SoundOnTheFmChip) {
  constexpr int kRate = 22050;
  for (const TuneSpec& t : tunes()) {
    SCOPED_TRACE(std::string(t.name));
    std::string f = test::readData(t.name);
    int instrumentsAt = word(f, 6), musicAt = word(f, 8), ticksPerSecond = word(f, 12), count = word(f, 36);
    std::vector<FmInstrument> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
      for (int b = 0; b < 16; ++b) records[size_t(i)][size_t(b)] = uint8_t(f[size_t(instrumentsAt + 16 * i + b)]);
    std::unique_ptr<OplChip> chip = makeOplChip(OplKind::Emu, kRate);
    CmfSequencer sequencer(*chip);
    sequencer.reset();
    sequencer.setInstruments(records);
    sequencer.start(std::vector<uint8_t>(f.begin() + musicAt, f.end()));
    int peak = 0;
    std::vector<int16_t> frames(2 * size_t(kRate / ticksPerSecond + 1));
    for (int tick = 0; tick < 3 * ticksPerSecond; ++tick) {
      sequencer.tick();
      chip->render(frames.data(), kRate / ticksPerSecond);
      for (int16_t v : frames) peak = std::max(peak, std::abs(int(v)));
    }
    EXPECT_GT(peak, 1000);
  }
}

TEST(Voices, AreEightBitCreativeVoiceFilesAboutAsLongAsTheirLines) {
  for (const VoiceSpec& v : voices()) {
    SCOPED_TRACE(std::string(v.name));
    std::string f = test::readData(v.name);
    if (v.maxBytes) {
      EXPECT_LE(f.size(), size_t(v.maxBytes));
    }
    ASSERT_GE(f.size(), 32u);
    EXPECT_EQ(f.substr(0, 20), std::string("Creative Voice File\x1A", 20));
    // The start program plays from the word at byte 20, which must be even.
    EXPECT_EQ(word(f, 20), 26);
    EXPECT_EQ(word(f, 22), 0x010A);
    EXPECT_EQ(word(f, 24), ((~0x010A) + 0x1234) & 0xFFFF);
    BytesSource source(f);
    ASSERT_EQ(voiceFileFirstBlock(source), std::optional<uint64_t>(26));
    VoiceBlocks blocks(source, 26, true);
    VoiceChunk first = blocks.next();
    EXPECT_EQ(first.kind, VoiceChunk::Kind::Sound);
    EXPECT_EQ(first.format.bits, 8);
    EXPECT_EQ(blocks.next().kind, VoiceChunk::Kind::End);
    VoiceLength length = measureVoice(source, 26);
    EXPECT_TRUE(length.supported);
    if (v.text.empty()) {
      EXPECT_LE(length.seconds, 3.0);
    } else {
      EXPECT_GE(length.seconds, v.seconds - 0.05);  // at least as long as its subtitle shows
      EXPECT_LE(length.seconds, v.seconds + 4.0);
    }
    // Not silence.
    int loud = 0;
    for (size_t i = 32; i + 1 < f.size(); ++i) loud += std::abs(int(uint8_t(f[i])) - 128) > 40;
    EXPECT_GT(loud, 50);
  }
  // The intro restarts its sample every frame of the crossing: it is short.
  BytesSource intro(test::readData("q9_35.dat"));
  EXPECT_LT(measureVoice(intro, 26).seconds, 1.0);
}

}  // namespace
}  // namespace q9
