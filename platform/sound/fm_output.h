#pragma once
// The FM chip as the sound card plays it: the emulator behind the music driver, and a tune's
// pass kept as the emulator gave it, so that the tune played again after a reset comes from
// there instead of the emulator. The game starts a scene's tune again whenever it ends, for as
// long as the player waits: every pass after the first costs next to nothing.
//
// The chip's output is a pure function of what was written to it, and when, since its reset. A
// take holds both (every write since a reset, and every frame the chip gave), and a pass plays
// from the take for as long as the driver writes what the take holds at the same frames. The
// first write that differs (a stop, a pause, a transposed note, another tune), or a write that
// the take holds but that does not come, ends it: the emulator is brought to where the take
// stands and the chip plays on from there.
//
// Two ways, by what the output is for:
// - `exact` (the output goes to a file, which must come out the same however the tune was
//   played): the first pass is rendered as the card's clock reaches it and kept; a replay that
//   ends brings the emulator to its frame by playing the take's writes again, frame for frame.
// - otherwise (the audio device): the first pass is rendered ahead of the card's clock, a second
//   or so at a time, by a sequencer of its own playing the same tune, and the card plays it as a
//   replay; a replay that ends gives the emulator the take's registers at once with every key up
//   (the notes that were sounding are cut). A chip that fell silent (every frame 0 since the
//   last write) is not run at all until the next write, and the card need not feed its device.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/cmf.h"
#include "platform/sound/opl.h"

namespace q9 {

class FmOutput final : public OplChip {
 public:
  // `takes`: whether passes may be kept and played again (a chip that must see every write, as a
  // test's, says no). The card's clock: `sampleRate` frames a second, ticks of `pitHz` / divisor.
  FmOutput(std::unique_ptr<OplChip> chip, bool takes, int sampleRate, int64_t pitHz);
  ~FmOutput() override;

  void setExact(bool exact) { exact_ = exact; }

  // What the driver writes, at the frame the card has reached.
  void reset() override;
  void write(int reg, int value) override;
  // The next `frames` frames of the chip.
  void render(int16_t* stereo, int frames) override;
  bool stereo() const override { return chip_->stereo(); }
  // The card moves on without taking the chip's frames (nobody listens).
  void skip(int frames);

  // The driver starts a tune: this one, with these instruments, at this clock, ending it at a
  // delta time longer than `longestWait` ticks.
  void tuneStarts(const std::vector<uint8_t>& music, const std::vector<FmInstrument>& instruments, uint32_t divisor,
                  uint32_t longestWait = UINT32_MAX);
  // The tune came to its end by itself, having read this much of its music block.
  void tuneEnded(size_t bytesRead);

  // Nothing to hear until the next write.
  bool quiet() const;
  // Whether the frames now come from a take (for tests).
  bool replaying() const { return mode_ == Mode::Replaying; }

  // The longest pass that is kept.
  static constexpr int64_t kMaxTakeFrames = 60 * 44100;
  // Frames of 0 since the last write after which the chip counts as silent.
  static constexpr int64_t kSilentFrames = 4096;
  // The most of a tune's last notes that is kept after its end.
  static constexpr int64_t kMaxTailFrames = 10 * 44100;
  // How far ahead of the card a first pass is rendered: a batch when less than the margin is left.
  static constexpr int64_t kAheadBatchFrames = 44100;
  static constexpr int64_t kAheadMarginFrames = 22050;

 private:
  struct Write {
    int64_t frame;  // since the take's reset
    uint16_t reg;
    uint8_t value;
    bool operator==(const Write&) const = default;
  };
  struct Take {
    std::vector<uint8_t> music;  // as the driver was given it: the tune and what follows in its buffer
    size_t musicRead = 0;        // how much of it the pass read
    std::vector<FmInstrument> instruments;
    uint32_t divisor = 0;
    bool played = false;  // a tune started after the reset
    std::vector<Write> writes;
    std::vector<int16_t> samples;  // `channels` a frame, from the reset on
    bool ended = false;            // the tune came to its end by itself
    bool silentAfter = false;      // and the chip fell silent: silence follows until a write
    void clear();
  };
  // The sequencer that plays a first pass ahead of the card, on the emulator, and its clock.
  struct Ahead;
  class AheadPort;
  enum class Mode { Live, Recording, Replaying };

  int64_t sinceReset() const { return frame_ - resetFrame_; }
  int channels() const { return chip_->stereo() ? 2 : 1; }
  int64_t takeFrames(const Take& t) const { return static_cast<int64_t>(t.samples.size()) / channels(); }
  void renderLive(int16_t* stereo, int frames);
  void renderAhead(int64_t until);
  void keep(const int16_t* stereo, int frames);
  void countZeros(const int16_t* stereo, int frames);
  // The replay ends here: the emulator is brought to this frame.
  void diverge();
  void finishRecording(bool silentAfter);
  void abandonRecording();

  std::unique_ptr<OplChip> chip_;
  bool takes_;
  int sampleRate_;
  int64_t pitHz_;
  bool exact_ = false;
  Mode mode_ = Mode::Live;
  int64_t frame_ = 0;       // frames since the card started
  int64_t resetFrame_ = 0;  // where the frames since the last reset are counted from
  int64_t zeroRun_ = 0;     // frames of 0 since the last write
  bool skipping_ = false;   // quiet, and the emulator is not run
  bool frozen_ = false;     // reset, and no tune started since: the chip stands still
  Take take_;               // the last whole pass
  Take recording_;          // the pass being kept
  const Take* source_ = nullptr;  // what a replay plays from
  size_t replayWrite_ = 0;        // the source's next write to come
  std::unique_ptr<Ahead> ahead_;
  std::vector<int16_t> scratch_;
};

}  // namespace q9
