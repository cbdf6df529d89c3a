#pragma once
// Creative Voice data: the blocks of a voice file and a player that turns them into samples at
// the card's output rate.
//
// A voice file is a 26-byte header ("Creative Voice File", byte 1Ah, the word at byte 20 giving
// the offset of the first block, version and check words) followed by blocks: a type byte and,
// for every type but 0, a 24-bit length of the block's body. The types:
//   0 end;  1 sound data (time constant, packing, samples);  2 more samples in the format of the
//   last sound data;  3 silence (frames - 1 as a word, time constant);  4 marker;  5 text;
//   6 repeat (a word: how many times the blocks up to the next type 7 play again, FFFFh for
//   ever);  7 end of repeat;  8 extended format for the next type 1 block (a 16-bit time
//   constant, packing, mono or stereo);  9 sound data in the newer format (rate, bits, channels,
//   format code, samples).
// Samples are 8-bit unsigned or 16-bit signed PCM, mono or stereo. Packed (compressed) data is
// not played: a voice holding it is refused. Other block types are skipped. Data that stop
// before their end (no end block, a block cut short) play up to where they stop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace q9 {

// Where the voice data come from: a file open on a DOS handle, DOS memory, or bytes.
class VoiceSource {
 public:
  virtual ~VoiceSource() = default;
  // Up to `n` bytes from `pos` (counted from the source's start); fewer at its end.
  virtual size_t read(uint64_t pos, uint8_t* dst, size_t n) = 0;
  // How many bytes there are.
  virtual uint64_t size() = 0;
};

class BytesSource final : public VoiceSource {
 public:
  explicit BytesSource(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t read(uint64_t pos, uint8_t* dst, size_t n) override;
  uint64_t size() override { return bytes_.size(); }

 private:
  std::string bytes_;
};

// Frames per second as a fraction (the old time constants do not give whole rates).
struct VoiceRate {
  uint64_t num = 0;
  uint64_t den = 1;
};

struct VoiceFormat {
  VoiceRate rate;
  int bits = 8;
  int channels = 1;
  int frameBytes() const { return bits / 8 * channels; }
};

struct VoiceChunk {
  enum class Kind { Sound, Silence, RepeatStart, RepeatEnd, End, Unsupported };
  Kind kind = Kind::End;
  VoiceFormat format;
  uint64_t pos = 0;     // Sound: the first sample byte
  uint64_t frames = 0;  // Sound: the whole frames there are; Silence: its length
  int repeats = 0;      // RepeatStart: how many times more (0xFFFF: for ever)
};

// Walks the blocks from the first one on. With `followRepeats` the walk plays repeated blocks
// again and gives no Repeat chunks; without, it goes straight through and reports them.
class VoiceBlocks {
 public:
  VoiceBlocks(VoiceSource& source, uint64_t firstBlock, bool followRepeats);
  VoiceChunk next();

 private:
  bool readAt(uint64_t pos, uint8_t* dst, size_t n);

  VoiceSource& source_;
  uint64_t pos_;
  bool follow_;
  std::optional<VoiceFormat> last_;      // for continuation blocks
  std::optional<VoiceFormat> extended_;  // for the next sound data block
  bool packedExtended_ = false;
  bool inRepeat_ = false;
  bool repeatProduced_ = false;
  uint64_t repeatStart_ = 0;
  int repeatsLeft_ = 0;
};

// The header of a voice file: the offset of its first block, or nothing when it is not one.
std::optional<uint64_t> voiceFileFirstBlock(VoiceSource& source);

struct VoiceLength {
  bool supported = true;  // false: packed data or a format that cannot be played
  bool endless = false;   // a repeat that never ends
  double seconds = 0;     // the whole voice; for an endless one, its repeat played once
  double firstPass = 0;   // with the blocks of every repeat played once
};
VoiceLength measureVoice(VoiceSource& source, uint64_t firstBlock);

// Plays voice data: stereo frames at the output rate, resampled from the data's own rates.
class VoicePlayer {
 public:
  VoicePlayer(std::unique_ptr<VoiceSource> source, uint64_t firstBlock, int outputRate);
  // Writes `frames` stereo frames (silence after the end); gives how many were still voice.
  int render(int16_t* stereo, int frames);
  bool ended() const { return ended_; }

 private:
  struct Frame {
    int left = 0, right = 0;
    uint64_t step = 0;  // how far one output frame moves on through data of this frame's rate
  };
  bool fetch(Frame& f);
  bool refill();

  std::unique_ptr<VoiceSource> source_;
  VoiceBlocks blocks_;
  int outputRate_;
  VoiceChunk chunk_;
  uint64_t framesLeft_ = 0;
  uint64_t readPos_ = 0;
  std::vector<uint8_t> buffer_;
  size_t bufferPos_ = 0;
  bool started_ = false;
  bool ended_ = false;
  Frame s0_, s1_;
  bool s1Valid_ = false;
  uint64_t step_ = 0;  // data frames per output frame in the current chunk, 32.32 fixed point
  uint64_t frac_ = 0;
};

}  // namespace q9
