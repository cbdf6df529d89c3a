#include "platform/sound/soundblaster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <vector>

#include "platform/machine.h"
#include "platform/sound/audio_out.h"
#include "platform/sound/cmf.h"
#include "platform/sound/fm_output.h"
#include "platform/sound/opl.h"
#include "platform/sound/voc.h"
#include "platform/sound/voice_driver_file.h"

namespace q9 {
namespace {

constexpr int64_t kPitHz = 1193180;
constexpr uint8_t kPlaying = 0xFF;
// The music driver sits on the first software interrupt it looks for.
constexpr int kFmInterrupt = 0x80;
// A tune's music block is read from its address on; the game's tunes fit in their buffer.
constexpr uint32_t kMusicWindow = 0x20000;
constexpr int kMaxInstruments = 128;
// The most the card renders at a time: the longest sleep of a waiting program, and then some.
constexpr int kChunkFrames = 4096;
constexpr int64_t kLazyFrames = 64;  // 1.5 ms
// The device plays 110 ms behind the card and takes 50 ms at a time: the machine that made its
// samples up to now may sleep 40 ms and still be in time, with room for the host's delays.
constexpr int64_t kDeviceSleepMicros = 40000;

// A voice file open on a DOS handle of the program. The program owns the handle: the driver
// reads from it as the voice plays and never closes it.
class HandleSource final : public VoiceSource {
 public:
  HandleSource(Machine& m, int handle) : m_(m), handle_(handle) {}
  size_t read(uint64_t pos, uint8_t* dst, size_t n) override {
    if (pos != position_ && m_.dos().seek(handle_, static_cast<int64_t>(pos), 0) < 0) return 0;
    int64_t got = m_.dos().read(handle_, dst, static_cast<int64_t>(n));
    if (got <= 0) {
      position_ = UINT64_MAX;
      return 0;
    }
    position_ = pos + static_cast<uint64_t>(got);
    return static_cast<size_t>(got);
  }
  uint64_t size() override {
    int64_t s = m_.dos().size(handle_);
    return s > 0 ? static_cast<uint64_t>(s) : 0;
  }

 private:
  Machine& m_;
  int handle_;
  uint64_t position_ = UINT64_MAX;
};

// Voice data in DOS memory, read as they play: the program must keep them there meanwhile.
class MemorySource final : public VoiceSource {
 public:
  MemorySource(DosMemory& memory, uint32_t base) : memory_(memory), base_(base) {}
  size_t read(uint64_t pos, uint8_t* dst, size_t n) override {
    if (pos >= size()) return 0;
    auto span = memory_.span(static_cast<uint32_t>(base_ + pos), static_cast<uint32_t>(std::min<uint64_t>(n, size() - pos)));
    std::memcpy(dst, span.data(), span.size());
    return span.size();
  }
  uint64_t size() override { return DosMemory::kAddressSpace - base_; }

 private:
  DosMemory& memory_;
  uint32_t base_;
};

}  // namespace

struct SoundBlaster::State {
  // The device plays 110 ms behind the card: room for a sleep of the window backend (40 ms) and
  // a device buffer (50 ms) besides the host's own delays.
  explicit State(Machine& m) : machine(m), ring(16384, 4851) {}

  Machine& machine;
  const Profile& profile() const { return machine.profile(); }

  // Output and time: frames made since the machine started.
  int64_t framePos = 0;
  AudioRing ring;
  std::unique_ptr<AudioDevice> device;
  WavWriter wav;
  bool wanted = false;  // someone listens: the samples are worth making
  std::vector<int16_t> voiceBuffer, mixBuffer;

  // The card.
  int basePort = 0x220;
  std::unique_ptr<FmOutput> fm;
  std::unique_ptr<CmfSequencer> music;
  // Whether the device is left to run dry: nothing is to be heard.
  bool resting = false;

  // The music driver.
  bool fmFound = false;  // this program's fmDetect found it
  bool paused = false;
  uint32_t divisor = 65536;
  uint64_t tickPhase = 0;  // PIT units (1/1193180 s) times the sample rate since the last tick
  uint8_t status = 0;
  uint32_t statusAddress = kDriverStatusByte;
  uint32_t previousStatusAddress = kDriverStatusByte;
  int instruments = 0;
  std::vector<FmInstrument> instrumentRecords;  // as the last fmSetInstruments gave them

  // The voice drivers. One voice plays at a time, whichever driver started it.
  bool diskReady = false;
  bool memoryReady = false;
  uint16_t driverSegment = 0;
  bool speaker = false;
  std::unique_ptr<VoicePlayer> voice;
  bool voiceFromFile = false;
  // Where the voice's first pass ends, in frames: set for a voice that repeats for ever or for
  // more than an hour.
  std::optional<int64_t> voicePassEnd;

  bool cardAnswers() const { return profile().card && basePort == profile().port; }

  void setStatus(uint8_t value) {
    status = value;
    machine.memory().write8(statusAddress, value);
  }

  // A pause in a tune longer than an hour at the driver's clock ends the tune (damaged data).
  uint32_t longestWait() const {
    const double ticks = Clock::kLongestDataWait * static_cast<double>(kPitHz) / divisor;
    return static_cast<uint32_t>(std::min<double>(ticks, UINT32_MAX));
  }
  void setLongestWait() {
    if (music) music->setLongestWait(longestWait());
  }

  void makeMusic(std::unique_ptr<OplChip> chip, bool takes) {
    fm = std::make_unique<FmOutput>(std::move(chip), takes, kSampleRate, kPitHz);
    fm->setExact(wav.isOpen());
    music = std::make_unique<CmfSequencer>(*fm);
    music->onEnd = [this] {
      fm->tuneEnded(music->bytesRead());
      setStatus(0);
      machine.log().write("fm", {{"op", "end"}});
    };
    music->onMarker = [this](uint8_t v) { setStatus(v); };
    music->reset();
    setLongestWait();
  }

  // The audio device opens when the card first has something to play, and only beside a
  // window: a program that never plays, or a run whose window could not open, leaves the
  // host's sound alone. A machine without sound plays on in silence.
  bool deviceTried = false;
  void openDevice() {
    if (deviceTried) return;
    deviceTried = true;
    if (!profile().card) return;
    device = machine.backend().openAudio(kSampleRate, ring);
    wanted = device || wav.isOpen();
  }

  void stopVoice(bool log) {
    if (!voice) return;
    if (log) machine.log().write("voice", {{"op", "stop"}});
    voice.reset();
  }

  // Plays from the last moment played up to the machine's clock. A program that only polls
  // (`lazy`) on the real clock may poll far more often than samples fall due: the card then
  // waits for a small batch, so that a busy wait does not cost a call into the chip per sample.
  void catchUp(bool lazy = false) {
    int64_t target = machine.clock().elapsedMicros() * kSampleRate / 1000000;
    if (lazy && machine.clock().kind() == Clock::Kind::Real && target - framePos < kLazyFrames) return;
    while (framePos < target) {
      int64_t n = std::min<int64_t>(target - framePos, kChunkFrames);
      bool ticking = music && music->playing() && !paused;
      uint64_t perTick = static_cast<uint64_t>(divisor) * kSampleRate;
      if (ticking) {
        // Up to the next tick that has events: the ticks before it change nothing on the chip.
        const uint64_t ticks = uint64_t{music->ticksWithoutEvents()} + 1;
        auto untilEvents = static_cast<int64_t>((ticks * perTick - tickPhase + kPitHz - 1) / kPitHz);
        n = std::min(n, std::max<int64_t>(untilEvents, 1));
      }
      render(static_cast<int>(n));
      framePos += n;
      if (ticking) {
        tickPhase += static_cast<uint64_t>(n) * kPitHz;
        while (tickPhase >= perTick && music->playing()) {
          tickPhase -= perTick;
          music->tick();
        }
      }
    }
  }

  void render(int frames) {
    auto samples = static_cast<size_t>(frames) * 2;
    bool voiceSounds = false;
    if (voice) {
      voiceBuffer.assign(samples, 0);
      voice->render(voiceBuffer.data(), frames);
      voiceSounds = speaker;
      if (voice->ended()) {
        voice.reset();
        machine.log().write("voice", {{"op", "end"}});
      }
    }
    if (!wanted) {
      if (fm) fm->skip(frames);
      return;
    }
    mixBuffer.resize(samples);
    if (fm)
      fm->render(mixBuffer.data(), frames);
    else
      std::fill(mixBuffer.begin(), mixBuffer.end(), int16_t{0});
    if (voiceSounds) {
      for (size_t i = 0; i < samples; ++i)
        mixBuffer[i] = static_cast<int16_t>(std::clamp(mixBuffer[i] + voiceBuffer[i], -32768, 32767));
    }
    if (device) {
      // Nothing to be heard: the device plays silence on its own, and the machine need not
      // wake to feed it.
      const bool silent = !voiceSounds && (!fm || fm->quiet());
      if (silent && !resting) {
        ring.rest();
        resting = true;
      } else if (!silent) {
        if (resting) ring.resume();
        resting = false;
        ring.push(mixBuffer.data(), static_cast<size_t>(frames));
      }
    }
    wav.write(mixBuffer.data(), static_cast<size_t>(frames));
  }
};

SoundBlaster::SoundBlaster(Machine& machine) : machine_(machine), state_(new State(machine)) {
  State& s = *state_;
  const MachineConfig& config = machine.config();
  if (!config.audioOut.empty() && !s.wav.open(config.audioOut, kSampleRate)) {
    delete state_;
    throw ConfigError("Q9_AUDIO_OUT: cannot write " + config.audioOut);
  }
  s.wanted = s.wav.isOpen();
  if (config.profile.card) s.makeMusic(makeOplChip(oplKindFromName(config.opl), kSampleRate), true);
}

SoundBlaster::~SoundBlaster() {
  // A gap in the sound is not something the program sees, so it is not an event of the log; the
  // player (or a benchmark) hears of it here.
  if (state_->device && state_->ring.gaps() > 0)
    std::fprintf(stderr, "q9: the sound ran short %llu times (the machine made its samples too late)\n",
                 static_cast<unsigned long long>(state_->ring.gaps()));
  delete state_;
}

void SoundBlaster::useChip(std::unique_ptr<OplChip> chip) {
  // Every write reaches this chip: no pass is played again from what was kept.
  state_->makeMusic(std::move(chip), false);
}

void SoundBlaster::update() { state_->catchUp(true); }

int64_t SoundBlaster::sleepBoundMicros() const { return state_->device && !state_->resting ? kDeviceSleepMicros : -1; }

void SoundBlaster::programEnded() {
  State& s = *state_;
  s.catchUp();
  // The drivers linked into the program go with it, and so does the memory the resident music
  // driver was told to write its status into.
  s.stopVoice(true);
  s.diskReady = s.memoryReady = false;
  s.driverSegment = 0;
  s.speaker = false;
  if (s.music && s.music->playing()) {
    s.music->stop();
    s.setStatus(0);
    machine_.log().write("fm", {{"op", "stop"}});
  }
  s.paused = false;
  s.fmFound = false;
  s.statusAddress = s.previousStatusAddress = kDriverStatusByte;
  s.wav.flush();
}

// ---- card services -------------------------------------------------------------------------

void SoundBlaster::setSbBasePort(int port) { state_->basePort = port; }

int SoundBlaster::sbDetect() { return state_->cardAnswers() ? 5 : 0; }

int SoundBlaster::sbFindIrq() { return state_->cardAnswers() ? std::max(machine_.profile().irq, 0) : 0; }

// ---- the music driver ----------------------------------------------------------------------

int SoundBlaster::fmDetect() {
  State& s = *state_;
  if (!machine_.profile().card || !machine_.profile().fmDriver) return 0;
  s.catchUp();
  s.fmFound = true;
  s.previousStatusAddress = s.statusAddress;
  s.statusAddress = kLibraryStatusByte;
  s.setStatus(s.status);
  return kFmInterrupt;
}

int SoundBlaster::fmStatus() const {
  state_->catchUp(true);
  return machine_.memory().read8(kLibraryStatusByte);
}

void SoundBlaster::fmSetStatusAddress(uint32_t linearAddress) {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  s.statusAddress = linearAddress;
  s.setStatus(s.status);
  machine_.log().write("fm", {{"op", "status"}, {"address", linearAddress}});
}

void SoundBlaster::fmRestoreStatusAddress() {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  s.statusAddress = s.previousStatusAddress;
}

uint32_t SoundBlaster::fmPreviousStatusAddress() const { return state_->previousStatusAddress; }

void SoundBlaster::fmReset() {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  // A reset comes before every tune: the device is there for its first note, so that the first
  // pass is kept.
  s.openDevice();
  s.music->reset();
  s.paused = false;
  s.divisor = 65536;
  s.setLongestWait();
  s.instruments = 0;
  s.instrumentRecords.clear();
  s.setStatus(0);
  machine_.log().write("fm", {{"op", "reset"}});
}

void SoundBlaster::fmSetClock(int divisor) {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  // The timer chip takes a 16-bit divisor, 0 standing for 65536.
  auto d = static_cast<uint32_t>(divisor) & 0xFFFF;
  s.divisor = d == 0 ? 65536 : d;
  s.setLongestWait();
}

void SoundBlaster::fmSetInstruments(int count, uint16_t segment, uint16_t offset) {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  count = std::clamp(count, 0, kMaxInstruments);
  std::vector<FmInstrument> records(static_cast<size_t>(count));
  uint32_t base = DosMemory::linear(segment, offset);
  for (size_t i = 0; i < records.size(); ++i)
    for (size_t j = 0; j < 16; ++j) records[i][j] = machine_.memory().read8(static_cast<uint32_t>(base + i * 16 + j));
  s.instruments = count;
  s.instrumentRecords = records;
  s.music->setInstruments(std::move(records));
}

void SoundBlaster::fmPlay(uint16_t segment, uint16_t offset) {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  // Copied now: the program may load the next tune into the same buffer while this one plays.
  auto span = machine_.memory().span(DosMemory::linear(segment, offset), kMusicWindow);
  s.openDevice();
  s.paused = false;
  s.tickPhase = 0;
  s.setStatus(kPlaying);
  machine_.log().write("fm", {{"op", "play"}, {"instruments", s.instruments},
                              {"rate", static_cast<double>(kPitHz) / s.divisor}});
  std::vector<uint8_t> tune(span.begin(), span.end());
  s.fm->tuneStarts(tune, s.instrumentRecords, s.divisor, s.longestWait());
  s.music->start(std::move(tune));
}

void SoundBlaster::fmStop() {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  s.music->stop();
  s.paused = false;
  s.setStatus(0);
  machine_.log().write("fm", {{"op", "stop"}});
}

void SoundBlaster::fmPause() {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  // The notes fall silent; the tune, and its status, stay where they are.
  s.music->silence();
  s.paused = true;
  machine_.log().write("fm", {{"op", "pause"}});
}

void SoundBlaster::fmResume() {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  s.paused = false;
  machine_.log().write("fm", {{"op", "resume"}});
}

void SoundBlaster::fmTranspose(int semitones) {
  State& s = *state_;
  if (!s.fmFound) return;
  s.catchUp();
  s.music->setTranspose(semitones);
  machine_.log().write("fm", {{"op", "transpose"}, {"semitones", semitones}});
}

// ---- voice from an open file ---------------------------------------------------------------

int SoundBlaster::voiceInit(int) {
  State& s = *state_;
  if (!s.cardAnswers() || machine_.profile().irq <= 0) return 1;
  s.catchUp();
  if (s.voiceFromFile) s.stopVoice(true);
  s.diskReady = true;
  s.speaker = false;
  return 0;
}

namespace {

void logRefusal(Machine& m, const char* source, const char* reason) {
  m.log().write("voice", {{"op", "refused"}, {"source", source}, {"reason", reason}});
}

// Why a voice that was measured cannot be played, as the driver's nonzero answer; 0 when it can.
// One pass through it that would last longer than an hour is damaged data: nobody waits for it.
int refusal(Machine& m, const char* source, const VoiceLength& length) {
  if (!length.supported) {
    logRefusal(m, source, "packed or unknown sample format");
    return 3;
  }
  if (length.firstPass > Clock::kLongestDataWait) {
    logRefusal(m, source, "longer than an hour");
    return 4;
  }
  return 0;
}

}  // namespace

int SoundBlaster::voicePlayHandle(int handle) {
  State& s = *state_;
  if (!s.diskReady) return 1;
  s.catchUp();
  auto source = std::make_unique<HandleSource>(machine_, handle);
  std::optional<uint64_t> first = voiceFileFirstBlock(*source);
  if (!first) {
    logRefusal(machine_, "file", "not a voice file");
    return 2;
  }
  VoiceLength length = measureVoice(*source, *first);
  if (int refused = refusal(machine_, "file", length)) return refused;
  s.openDevice();
  s.stopVoice(false);
  s.voice = std::make_unique<VoicePlayer>(std::move(source), *first, kSampleRate);
  s.voiceFromFile = true;
  s.voicePassEnd.reset();
  // A voice that repeats for ever, or for longer than any the game plays, is over for the
  // program after its first pass; it sounds on until the next voice or the program's end.
  if (length.endless || length.seconds > Clock::kLongestDataWait)
    s.voicePassEnd = s.framePos + static_cast<int64_t>(std::ceil(length.firstPass * kSampleRate));
  machine_.log().write("voice", {{"op", "play"}, {"source", "file"},
                                 {"seconds", length.endless ? -1.0 : length.seconds}});
  return 0;
}

int SoundBlaster::voiceStatus() const {
  State& s = *state_;
  if (!s.diskReady) return 0;
  s.catchUp(true);
  return s.voice && s.voiceFromFile ? 1 : 0;
}

int SoundBlaster::voiceInFirstPass() const {
  State& s = *state_;
  if (voiceStatus() == 0) return 0;
  return !s.voicePassEnd || s.framePos < *s.voicePassEnd ? 1 : 0;
}

void SoundBlaster::voiceSpeaker(int on) {
  State& s = *state_;
  if (!s.diskReady) return;
  s.catchUp();
  s.speaker = on != 0;
}

void SoundBlaster::voiceTerminate() {
  State& s = *state_;
  if (!s.diskReady) return;
  s.catchUp();
  if (s.voiceFromFile) s.stopVoice(true);
  s.diskReady = false;
}

// ---- voice driver in memory ----------------------------------------------------------------

void SoundBlaster::voiceDriverAddress(uint16_t segment) { state_->driverSegment = segment; }

int SoundBlaster::voiceDriverInit() {
  State& s = *state_;
  const Profile& p = machine_.profile();
  if (!p.card || p.irq <= 0 || s.driverSegment == 0) return 1;
  std::string_view driver = voiceDriverFile();
  auto block = machine_.memory().span(s.driverSegment, 0, static_cast<uint32_t>(driver.size()));
  if (block.size() != driver.size() || !std::equal(driver.begin(), driver.end(), block.begin())) return 1;
  s.catchUp();
  if (s.voice && !s.voiceFromFile) s.stopVoice(true);
  s.memoryReady = true;
  s.speaker = false;
  return 0;
}

int SoundBlaster::voiceDriverPlay(uint16_t segment, uint16_t offset) {
  State& s = *state_;
  if (!s.memoryReady) return 1;
  s.catchUp();
  uint32_t address = DosMemory::linear(segment, offset);
  MemorySource probe(machine_.memory(), address);
  VoiceLength length = measureVoice(probe, 0);
  if (int refused = refusal(machine_, "memory", length)) return refused;
  s.openDevice();
  s.stopVoice(false);
  s.voice = std::make_unique<VoicePlayer>(std::make_unique<MemorySource>(machine_.memory(), address), 0, kSampleRate);
  s.voiceFromFile = false;
  machine_.log().write("voice", {{"op", "play"}, {"source", "memory"},
                                 {"seconds", length.endless ? -1.0 : length.seconds}});
  return 0;
}

void SoundBlaster::voiceDriverSpeaker(int on) {
  State& s = *state_;
  if (!s.memoryReady) return;
  s.catchUp();
  s.speaker = on != 0;
}

void SoundBlaster::voiceDriverStop() {
  State& s = *state_;
  if (!s.memoryReady) return;
  s.catchUp();
  if (s.voice && !s.voiceFromFile) s.stopVoice(true);
}

void SoundBlaster::voiceDriverTerminate() {
  State& s = *state_;
  if (!s.memoryReady) return;
  s.catchUp();
  if (s.voice && !s.voiceFromFile) s.stopVoice(true);
  s.memoryReady = false;
}

}  // namespace q9
