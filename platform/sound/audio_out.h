#pragma once
// Where the card's samples go: the host's audio device, through a ring that the device's own
// thread drains, and a WAV file for listening and measuring afterwards.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace q9 {

class HostAudio;

// Stereo 16-bit frames from the machine's thread (which makes them as its clock moves) to the
// audio device's thread. Neither side ever waits for the other.
class AudioRing {
 public:
  // `lead`: after running dry the device plays silence until this many frames are waiting
  // again, so that one late update of the machine does not make it stutter.
  AudioRing(size_t capacityFrames, size_t leadFrames);

  // Machine side: as many frames as fit (the rest are dropped); gives how many went in.
  size_t push(const int16_t* stereo, size_t frames);
  // Device side: fills all `frames`, with silence where nothing is waiting.
  void drain(int16_t* stereo, size_t frames);
  size_t waiting() const;
  // Machine side: nothing is to be heard for now and no frames come; running dry is no gap.
  void rest();
  // Machine side: frames come again; the device waits for the lead before it plays them.
  void resume();
  // How often the device found the ring short while it was playing: each is a gap the player
  // heard (the machine did not make samples in time).
  uint64_t gaps() const { return gaps_.load(std::memory_order_relaxed); }

 private:
  std::vector<uint32_t> frames_;
  std::atomic<size_t> head_{0};  // next frame to write (machine side)
  std::atomic<size_t> tail_{0};  // next frame to read (device side)
  size_t lead_;
  bool priming_ = true;  // device side only
  std::atomic<bool> resting_{false}, resumed_{false};
  std::atomic<uint64_t> gaps_{0};
};

// The host's audio device, playing from a ring. Opening fails on a machine without sound.
class AudioDevice {
 public:
  // Frames the device takes from the ring at a time: 50 ms at 44100 Hz, so that its thread
  // wakes 20 times a second (a whole number of milliseconds, which drivers that pace themselves
  // by sleeping, such as SDL's dummy one, keep exactly).
  static constexpr int kBufferFrames = 2205;
  static std::unique_ptr<AudioDevice> open(int sampleRate, AudioRing& ring);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

 private:
  explicit AudioDevice(std::unique_ptr<HostAudio> host);
  std::unique_ptr<HostAudio> host_;
};

// A 16-bit stereo WAV file whose header is brought up to date on every flush.
class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool open(const std::string& path, int sampleRate);
  bool isOpen() const { return file_ != nullptr; }
  void write(const int16_t* stereo, size_t frames);
  void flush();

 private:
  void writeHeader();
  std::FILE* file_ = nullptr;
  int rate_ = 0;
  uint64_t dataBytes_ = 0;
};

}  // namespace q9
