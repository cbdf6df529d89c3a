/*
 * Builds small voice files block by block and checks how they are measured and what frames they
 * play. A file's header gives the offset of the first block; measureVoice and VoicePlayer both
 * start from there, the first to give the length and whether the voice can be played, the second
 * to give the samples. Most voices are played at the rate of their data, so that the expected
 * frames can be worked out by hand. Repeats and resampling have tests of their own.
 */
#include <gtest/gtest.h>

#include "platform/sound/voc.h"
#include "tests/platform/sound/fixtures.h"

namespace q9 {
namespace {

using test::hex;
using test::le16;
using test::le32;
using test::vocBlock;
using test::vocSound;

// Time constant 131 is 8000 frames a second; played at 8000 every data frame is one output frame.
constexpr int k8000 = 131;
constexpr int kRate = 8000;

// Given a length because the literal "\0" alone would make an empty string.
std::string end() { return std::string(1, '\0'); }
// Block 9 carries the rate in plain hertz, then bits, channels, a format code and four reserved
// bytes before the samples. Code 0 is unsigned 8-bit, 4 signed 16-bit and 6 A-law.
std::string newFormat(uint32_t rate, int bits, int channels, int code, const std::string& samples) {
  return vocBlock(9, le32(rate) + hex({bits, channels}) + le16(code) + std::string(4, '\0') + samples);
}

struct VocCase {
  const char* name;
  std::string blocks;
  // When false, the test stops after measuring, and the length must be 0.
  bool supported;
  double seconds;
  std::vector<int> frames;  // left, right of every output frame until the end
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const VocCase& c, std::ostream* os) { *os << c.name; }

// An 8-bit sample becomes (value - 128) * 256: C0h gives 64 * 256 = 16384 and FFh gives 32512.
// Mono samples appear twice, left and right. Silence lengths are stored less one and repeat counts
// leave out the first pass, so a count of 2 plays the block three times.
const VocCase kCases[] = {
    {"SoundData8Bit", vocSound(k8000, hex({0x80, 0xFF, 0x00})) + end(), true, 3.0 / kRate,
     {0, 0, 32512, 32512, -32768, -32768}},
    {"ContinuationKeepsTheFormat", vocSound(k8000, hex({0xC0})) + vocBlock(2, hex({0x40})) + end(), true, 2.0 / kRate,
     {16384, 16384, -16384, -16384}},
    {"SilenceBetweenSounds", vocSound(k8000, hex({0xC0})) + vocBlock(3, le16(1) + hex({k8000})) + vocSound(k8000, hex({0xC0})) + end(),
     true, 4.0 / kRate, {16384, 16384, 0, 0, 0, 0, 16384, 16384}},
    {"MarkersAndTextAreSkipped", vocBlock(4, le16(7)) + vocBlock(5, "hallo\0") + vocSound(k8000, hex({0xC0})) + end(), true,
     1.0 / kRate, {16384, 16384}},
    {"RepeatPlaysTheBlocksAgain", vocBlock(6, le16(2)) + vocSound(k8000, hex({0xC0})) + vocBlock(7, "") + vocSound(k8000, hex({0x40})) + end(),
     true, 4.0 / kRate, {16384, 16384, 16384, 16384, 16384, 16384, -16384, -16384}},
    {"ExtendedStereoOverridesTheTimeConstant",
     // 65536 - 256000000 / (2 * 8000); the sound block's own time constant (0) does not count
     vocBlock(8, le16(65536 - 16000) + hex({0, 1})) + vocSound(0, hex({0xC0, 0x40, 0xFF, 0x80})) + end(), true, 2.0 / kRate,
     {16384, -16384, 32512, 0}},
    {"NewFormat16BitStereo", newFormat(kRate, 16, 2, 4, le16(1000) + le16(0xFC18)) + end(), true, 1.0 / kRate, {1000, -1000}},
    {"RateChangeBetweenBlocks",
     // the 4000 Hz frames last two output frames each, the step between them interpolated
     vocSound(k8000, hex({0x80, 0xC0})) + newFormat(4000, 8, 1, 0, hex({0x40, 0x00})) + end(), true,
     2.0 / kRate + 2.0 / 4000, {0, 0, 16384, 16384, -16384, -16384, -24576, -24576, -32768, -32768, -32768, -32768}},
    {"MissingTerminatorEndsAtTheEndOfTheData", vocSound(k8000, hex({0xC0, 0x40})), true, 2.0 / kRate,
     {16384, 16384, -16384, -16384}},
    {"TruncatedBlockPlaysWhatIsThere", std::string(1, '\1') + test::le24(100) + hex({k8000, 0, 0xC0, 0x40}), true, 2.0 / kRate,
     {16384, 16384, -16384, -16384}},
    {"PackedDataIsRefused", vocBlock(1, hex({k8000, 1, 0x12, 0x34})) + end(), false, 0, {}},
    {"ALawIsRefused", newFormat(kRate, 8, 1, 6, hex({0x12})) + end(), false, 0, {}},
    {"ContinuationWithoutSoundDataIsRefused", vocBlock(2, hex({0x40})) + end(), false, 0, {}},
    {"NothingButTheEnd", end(), true, 0, {}},
};

class VocTable : public testing::TestWithParam<VocCase> {};

TEST_P(VocTable, MeasuresAndPlaysTheBlocks) {
  const VocCase& c = GetParam();
  std::string file = test::vocFile(c.blocks);
  BytesSource source(file);
  std::optional<uint64_t> first = voiceFileFirstBlock(source);
  ASSERT_EQ(first, 26u);
  // Measuring comes first, since a voice that is not supported is never given to a player here.
  VoiceLength length = measureVoice(source, *first);
  EXPECT_EQ(length.supported, c.supported);
  EXPECT_FALSE(length.endless);
  EXPECT_NEAR(length.seconds, c.seconds, 1e-9);
  if (!c.supported) return;
  VoicePlayer player(std::make_unique<BytesSource>(file), *first, kRate);
  // Filled with 1 so that the zeros after the end must have been written by render.
  std::vector<int16_t> out(64, 1);
  int played = player.render(out.data(), 32);
  EXPECT_TRUE(player.ended());
  // render gives the frames up to the voice's end, not the 32 it was asked for; each is two
  // samples.
  ASSERT_EQ(static_cast<size_t>(played) * 2, c.frames.size());
  EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + played * 2), c.frames);
  for (size_t i = static_cast<size_t>(played) * 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "silence after the end";
}

INSTANTIATE_TEST_SUITE_P(Voc, VocTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<VocCase>& i) { return std::string(i.param.name); });

// A count of FFFFh repeats without end: one data frame fills all 1000 frames asked for. With just
// a marker between the repeat's ends, the voice counts as finite and goes on to the single frame
// after it.
TEST(Voc, AnEndlessRepeatPlaysOnAndAnEmptyOneOnce) {
  std::string endless = test::vocFile(vocBlock(6, le16(0xFFFF)) + vocSound(k8000, hex({0xC0})) + vocBlock(7, "") + end());
  BytesSource source(endless);
  EXPECT_TRUE(measureVoice(source, 26).endless);
  VoicePlayer player(std::make_unique<BytesSource>(endless), 26, kRate);
  std::vector<int16_t> out(2 * 1000);
  EXPECT_EQ(player.render(out.data(), 1000), 1000);
  EXPECT_FALSE(player.ended());

  // Going round a repeat with nothing to play in it would never end.
  std::string empty = test::vocFile(vocBlock(6, le16(0xFFFF)) + vocBlock(4, le16(1)) + vocBlock(7, "") +
                                    vocSound(k8000, hex({0xC0})) + end());
  BytesSource emptySource(empty);
  EXPECT_FALSE(measureVoice(emptySource, 26).endless);
  VoicePlayer once(std::make_unique<BytesSource>(empty), 26, kRate);
  EXPECT_EQ(once.render(out.data(), 10), 1);
}

TEST(Voc, ARepeatEndsAfterAPassThatSoundsNothing) {
  std::string file = test::silentLaterPassesVoice();
  BytesSource source(file);
  VoiceBlocks blocks(source, 26, true);
  std::vector<uint64_t> frames;
  // Bounded, so that a repeat that failed to end would fail the comparison below instead of
  // hanging the test.
  for (int i = 0; i < 10; ++i) {
    VoiceChunk c = blocks.next();
    if (c.kind == VoiceChunk::Kind::End) break;
    frames.push_back(c.frames);
  }
  ASSERT_EQ(frames, (std::vector<uint64_t>{1, 0})) << "the second pass sounds nothing and ends the repeat";
  VoicePlayer player(std::make_unique<BytesSource>(file), 26, kRate);
  std::vector<int16_t> out(2 * 10);
  EXPECT_EQ(player.render(out.data(), 10), 1);
  EXPECT_TRUE(player.ended());
}

TEST(Voc, ResamplesToTheOutputRate) {
  // 11111 Hz data (time constant 166) at 44100: four output frames or so for every data frame.
  std::string file = test::vocFile(vocSound(166, test::squareSamples(11111)) + end());
  // 1000000 / (256 - 166) = 11111.1 Hz, so 11111 samples last just under a second, about 44099.6
  // frames. The buffer has room for 50000, so the count is set by the voice's end.
  VoicePlayer player(std::make_unique<BytesSource>(file), 26, 44100);
  std::vector<int16_t> out(2 * 50000);
  int played = player.render(out.data(), 50000);
  EXPECT_NEAR(played, 44100 * 11111 / 11111.111, 5);
}

TEST(Voc, OnlyAVoiceFileHeaderGivesAFirstBlock) {
  // One letter of the signature differs while its length of 20 bytes stays the same. The next case
  // has the right signature but stops before the offset.
  BytesSource notVoice(std::string("Creative Voice Fil\x1a\x1a", 20) + le16(26));
  EXPECT_FALSE(voiceFileFirstBlock(notVoice));
  BytesSource shortFile(std::string("Creative Voice File\x1a", 20));
  EXPECT_FALSE(voiceFileFirstBlock(shortFile));
  BytesSource other(std::string("Creative Voice File\x1a", 20) + le16(32));
  // The offset is taken from the two bytes at 20 and is not fixed at 26.
  EXPECT_EQ(voiceFileFirstBlock(other), 32u);
}

}  // namespace
}  // namespace q9
