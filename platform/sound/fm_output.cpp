#include "platform/sound/fm_output.h"

#include <algorithm>
#include <cstring>

namespace q9 {
namespace {

// How many frames the emulator renders at a time on its own (a pass ahead, a tail, a catch-up).
constexpr int kBatchFrames = 4096;

}  // namespace

// What the sequencer ahead writes goes into the pass being kept, at the frame the pass has
// reached, and on to the emulator.
class FmOutput::AheadPort final : public OplChip {
 public:
  explicit AheadPort(FmOutput& out) : out_(out) {}
  void reset() override {}
  void write(int reg, int value) override {
    out_.recording_.writes.push_back(
        {out_.takeFrames(out_.recording_), static_cast<uint16_t>(reg), static_cast<uint8_t>(value)});
    out_.zeroRun_ = 0;
    out_.chip_->write(reg, value);
  }
  void render(int16_t*, int) override {}

 private:
  FmOutput& out_;
};

struct FmOutput::Ahead {
  explicit Ahead(FmOutput& out) : port(out), sequencer(port) {}
  AheadPort port;
  CmfSequencer sequencer;
  uint32_t divisor = 65536;
  uint64_t tickPhase = 0;  // as the card counts it: PIT units times the sample rate
  int64_t tail = 0;        // frames rendered after the tune's end
};

void FmOutput::Take::clear() {
  music.clear();
  musicRead = 0;
  instruments.clear();
  divisor = 0;
  played = false;
  writes.clear();
  samples.clear();
  ended = silentAfter = false;
}

FmOutput::FmOutput(std::unique_ptr<OplChip> chip, bool takes, int sampleRate, int64_t pitHz)
    : chip_(std::move(chip)), takes_(takes), sampleRate_(sampleRate), pitHz_(pitHz) {}
FmOutput::~FmOutput() = default;

void FmOutput::reset() {
  if (mode_ == Mode::Recording) {
    if (recording_.ended) {
      // The tune ended and was started again before its last notes had died away: the pass
      // keeps them as they would have sounded, so that a later pass may wait longer for its
      // reset and still come from the take.
      scratch_.resize(static_cast<size_t>(kBatchFrames) * 2);
      int64_t tail = 0;
      while (zeroRun_ < kSilentFrames && tail < kMaxTailFrames && takeFrames(recording_) <= kMaxTakeFrames) {
        chip_->render(scratch_.data(), kBatchFrames);
        keep(scratch_.data(), kBatchFrames);
        tail += kBatchFrames;
      }
      finishRecording(zeroRun_ >= kSilentFrames);
    } else {
      abandonRecording();
    }
  } else if (mode_ == Mode::Replaying && source_ == &recording_) {
    // A pass ahead whose tune has ended is finished first, its last notes with it.
    if (recording_.ended) renderAhead(takeFrames(recording_) + kMaxTailFrames + kSilentFrames);
    if (source_ == &recording_) abandonRecording();
  }
  ahead_.reset();
  mode_ = Mode::Live;
  source_ = nullptr;
  chip_->reset();
  resetFrame_ = frame_;
  zeroRun_ = 0;
  skipping_ = false;
  // Nothing sounds between a reset and the tune that follows it, however long the driver takes
  // to start it: the chip stands still meanwhile, so that each pass starts from the same state.
  frozen_ = true;
  if (takes_) {
    recording_.clear();
    mode_ = Mode::Recording;
  }
}

void FmOutput::write(int reg, int value) {
  const Write w{sinceReset(), static_cast<uint16_t>(reg), static_cast<uint8_t>(value)};
  if (mode_ == Mode::Replaying) {
    if (replayWrite_ < source_->writes.size() && source_->writes[replayWrite_] == w) {
      ++replayWrite_;
      return;
    }
    diverge();
  }
  if (mode_ == Mode::Recording) {
    // After the tune's end the pass is whole: what comes after belongs to no pass.
    if (recording_.ended)
      finishRecording(false);
    else
      recording_.writes.push_back(w);
  }
  zeroRun_ = 0;
  skipping_ = false;
  chip_->write(reg, value);
}

void FmOutput::tuneStarts(const std::vector<uint8_t>& music, const std::vector<FmInstrument>& instruments,
                          uint32_t divisor, uint32_t longestWait) {
  if (frozen_) {
    frozen_ = false;
    resetFrame_ = frame_;
  }
  if (mode_ != Mode::Recording) return;
  // The same tune after a reset, with nothing else written since: the pass kept last time is
  // what the chip would give again. The same tune is the same bytes as far as the pass read
  // them: the buffer the driver is given holds whatever the program left after the tune's end.
  const bool sameTune = take_.musicRead <= music.size() &&
                        std::equal(music.begin(), music.begin() + static_cast<std::ptrdiff_t>(take_.musicRead),
                                   take_.music.begin());
  const bool same = take_.played && take_.divisor == divisor && take_.instruments == instruments && sameTune &&
                    take_.writes.size() >= recording_.writes.size() &&
                    std::equal(recording_.writes.begin(), recording_.writes.end(), take_.writes.begin());
  if (same) {
    replayWrite_ = recording_.writes.size();
    recording_.clear();
    source_ = &take_;
    mode_ = Mode::Replaying;
    return;
  }
  if (recording_.played) {  // a second tune without a reset: no pass of one tune
    abandonRecording();
    return;
  }
  recording_.music = music;
  recording_.instruments = instruments;
  recording_.divisor = divisor;
  recording_.played = true;
  if (exact_) return;
  // For the audio device the first pass is rendered ahead, in batches, by a sequencer of its
  // own: the card plays it as it would play a pass kept before.
  replayWrite_ = recording_.writes.size();
  ahead_ = std::make_unique<Ahead>(*this);
  ahead_->divisor = divisor;
  ahead_->sequencer.onEnd = [this] {
    recording_.ended = true;
    recording_.musicRead = ahead_->sequencer.bytesRead();
  };
  ahead_->sequencer.setLongestWait(longestWait);
  ahead_->sequencer.setInstruments(instruments);
  ahead_->sequencer.start(music);
  source_ = &recording_;
  mode_ = Mode::Replaying;
}

void FmOutput::tuneEnded(size_t bytesRead) {
  if (mode_ != Mode::Recording) return;
  recording_.ended = true;
  recording_.musicRead = bytesRead;
}

bool FmOutput::quiet() const {
  if (mode_ == Mode::Replaying)
    return source_->silentAfter && replayWrite_ == source_->writes.size() && sinceReset() >= takeFrames(*source_);
  return zeroRun_ >= kSilentFrames;
}

void FmOutput::skip(int frames) {
  // Frames nobody took cannot be kept.
  if (mode_ == Mode::Replaying && source_ == &recording_) diverge();
  if (mode_ == Mode::Recording && !frozen_) abandonRecording();
  frame_ += frames;
}

void FmOutput::render(int16_t* stereo, int frames) {
  if (frozen_) {
    std::memset(stereo, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
    countZeros(stereo, frames);
    frame_ += frames;
    return;
  }
  int done = 0;
  while (done < frames && mode_ == Mode::Replaying) {
    const int64_t at = sinceReset();
    if (ahead_ && takeFrames(recording_) < at + (frames - done) + kAheadMarginFrames)
      renderAhead(at + (frames - done) + kAheadBatchFrames);
    const Take& from = *source_;
    if (replayWrite_ < from.writes.size() && from.writes[replayWrite_].frame <= at) {
      diverge();  // the take wrote here, the driver did not
      break;
    }
    int64_t n = frames - done;
    if (replayWrite_ < from.writes.size()) n = std::min(n, from.writes[replayWrite_].frame - at);
    const int64_t have = takeFrames(from) - at;
    if (have <= 0 && !from.silentAfter) {
      diverge();  // past the end of what was kept
      break;
    }
    int16_t* out = stereo + 2 * done;
    if (have <= 0) {
      std::memset(out, 0, static_cast<size_t>(n) * 2 * sizeof(int16_t));
    } else {
      n = std::min(n, have);
      const int16_t* kept = &from.samples[static_cast<size_t>(at * channels())];
      if (channels() == 2)
        std::memcpy(out, kept, static_cast<size_t>(n) * 2 * sizeof(int16_t));
      else
        for (int64_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = kept[i];
    }
    frame_ += n;
    done += static_cast<int>(n);
  }
  if (done < frames) renderLive(stereo + 2 * done, frames - done);
}

void FmOutput::renderLive(int16_t* stereo, int frames) {
  if (skipping_)
    std::memset(stereo, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
  else
    chip_->render(stereo, frames);
  frame_ += frames;
  if (mode_ == Mode::Recording) {
    keep(stereo, frames);
    if (takeFrames(recording_) > kMaxTakeFrames)
      abandonRecording();
    else if (recording_.ended && zeroRun_ >= kSilentFrames)
      finishRecording(true);
  } else {
    countZeros(stereo, frames);
  }
  // Silence until the next write: the emulator need not run, unless every frame of it counts.
  if (mode_ == Mode::Live && !exact_ && zeroRun_ >= kSilentFrames) skipping_ = true;
}

void FmOutput::renderAhead(int64_t until) {
  scratch_.resize(static_cast<size_t>(kBatchFrames) * 2);
  const uint64_t perTick = uint64_t{ahead_->divisor} * static_cast<uint64_t>(sampleRate_);
  while (ahead_ && takeFrames(recording_) < until) {
    Ahead& a = *ahead_;
    int64_t n = std::min<int64_t>(until - takeFrames(recording_), kBatchFrames);
    const bool ticking = a.sequencer.playing();
    if (ticking) {
      // As the card counts its ticks: up to the next one that has events.
      const uint64_t ticks = uint64_t{a.sequencer.ticksWithoutEvents()} + 1;
      const auto untilEvents = static_cast<int64_t>((ticks * perTick - a.tickPhase + static_cast<uint64_t>(pitHz_) - 1) /
                                                    static_cast<uint64_t>(pitHz_));
      n = std::min(n, std::max<int64_t>(untilEvents, 1));
    }
    chip_->render(scratch_.data(), static_cast<int>(n));
    keep(scratch_.data(), static_cast<int>(n));
    if (ticking) {
      a.tickPhase += static_cast<uint64_t>(n) * static_cast<uint64_t>(pitHz_);
      while (a.tickPhase >= perTick && a.sequencer.playing()) {
        a.tickPhase -= perTick;
        a.sequencer.tick();
      }
    }
    if (recording_.ended) {
      a.tail += n;
      if (zeroRun_ >= kSilentFrames || a.tail >= kMaxTailFrames) {
        const bool silent = zeroRun_ >= kSilentFrames;
        take_ = std::move(recording_);
        take_.silentAfter = silent;
        recording_.clear();
        source_ = &take_;
        ahead_.reset();
        return;
      }
    } else if (takeFrames(recording_) > kMaxTakeFrames) {
      ahead_.reset();  // too long to keep: the card plays on from the emulator where this ends
      return;
    }
  }
}

void FmOutput::keep(const int16_t* stereo, int frames) {
  if (channels() == 2) {
    recording_.samples.insert(recording_.samples.end(), stereo, stereo + 2 * frames);
  } else {
    for (int i = 0; i < frames; ++i) recording_.samples.push_back(stereo[2 * i]);
  }
  countZeros(stereo, frames);
}

void FmOutput::countZeros(const int16_t* stereo, int frames) {
  int trailing = 0;
  while (trailing < frames && stereo[2 * (frames - 1 - trailing)] == 0 && stereo[2 * (frames - 1 - trailing) + 1] == 0)
    ++trailing;
  zeroRun_ = trailing == frames ? zeroRun_ + frames : trailing;
}

void FmOutput::diverge() {
  const int64_t at = sinceReset();
  const Take& from = *source_;
  const bool ahead = source_ == &recording_;
  ahead_.reset();
  // A pass ahead that ends where the emulator stands leaves it where the card is.
  const bool inStep = ahead && takeFrames(recording_) == at && replayWrite_ == recording_.writes.size();
  if (!inStep) {
    chip_->reset();
    if (exact_) {
      // The emulator plays the take again up to here, so that what follows is what it would give.
      scratch_.resize(static_cast<size_t>(kBatchFrames) * 2);
      int64_t pos = 0;
      auto renderTo = [&](int64_t until) {
        while (pos < until) {
          const int n = static_cast<int>(std::min<int64_t>(until - pos, kBatchFrames));
          chip_->render(scratch_.data(), n);
          pos += n;
        }
      };
      for (size_t i = 0; i < replayWrite_; ++i) {
        renderTo(from.writes[i].frame);
        chip_->write(from.writes[i].reg, from.writes[i].value);
      }
      renderTo(at);
    } else {
      // The registers as the take left them, every key up: the next notes sound as they should.
      for (size_t i = 0; i < replayWrite_; ++i) {
        const Write& w = from.writes[i];
        int value = w.value;
        if (w.reg >= 0xB0 && w.reg <= 0xB8) value &= ~0x20;
        if (w.reg == 0xBD) value &= ~0x1F;
        chip_->write(w.reg, value);
      }
    }
  }
  if (ahead) recording_.clear();
  source_ = nullptr;
  mode_ = Mode::Live;
  zeroRun_ = 0;
  skipping_ = false;
}

void FmOutput::finishRecording(bool silentAfter) {
  if (!recording_.played || !recording_.ended) {
    abandonRecording();
    return;
  }
  take_ = std::move(recording_);
  take_.silentAfter = silentAfter;
  recording_.clear();
  mode_ = Mode::Live;
}

void FmOutput::abandonRecording() {
  recording_.clear();
  if (source_ == &recording_) source_ = nullptr;
  ahead_.reset();
  mode_ = Mode::Live;
}

}  // namespace q9
