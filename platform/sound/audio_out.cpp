/*
 * Takes finished stereo frames to the host's audio device and to a WAV file. The ring joins two
 * threads without a lock: push alone moves head_, drain alone moves tail_, and each side publishes
 * its index only after it is done with the frames. AudioDevice::open gives the host drainRing and
 * the ring's address, while the ring itself stays the caller's. WavWriter is independent of the
 * ring and needs a successful open before its writes have any effect.
 */
#include "platform/sound/audio_out.h"

#include "platform/backend/host.h"


#include <algorithm>
#include <cstring>

namespace q9 {

// Equal indices mean empty, so one slot stays unused and the vector is one longer than the
// capacity. A lead above the capacity could never be reached and drain would stay silent, hence
// the cap.
AudioRing::AudioRing(size_t capacityFrames, size_t leadFrames)
    : frames_(capacityFrames + 1), lead_(std::min(leadFrames, capacityFrames)) {}

size_t AudioRing::waiting() const {
  size_t head = head_.load(std::memory_order_acquire), tail = tail_.load(std::memory_order_acquire);
  // Adding the size keeps the unsigned difference from wrapping: with 5 slots, head 1 and tail 4,
  // 2 frames wait.
  return (head + frames_.size() - tail) % frames_.size();
}

size_t AudioRing::push(const int16_t* stereo, size_t frames) {
  size_t head = head_.load(std::memory_order_relaxed);
  size_t tail = tail_.load(std::memory_order_acquire);
  size_t room = (tail + frames_.size() - head - 1) % frames_.size();
  size_t n = std::min(frames, room);
  for (size_t i = 0; i < n; ++i) {
    // Left goes in the low half. The casts to uint16_t stop a negative left sample from spreading
    // its sign into the right one.
    uint32_t f = static_cast<uint16_t>(stereo[2 * i]) | (static_cast<uint32_t>(static_cast<uint16_t>(stereo[2 * i + 1])) << 16);
    frames_[head] = f;
    head = head + 1 == frames_.size() ? 0 : head + 1;
  }
  head_.store(head, std::memory_order_release);
  return n;
}

void AudioRing::rest() { resting_.store(true); }

void AudioRing::resume() {
  // In this order: a drain between the two sees either the rest or the new start.
  resumed_.store(true);
  resting_.store(false);
}

void AudioRing::drain(int16_t* stereo, size_t frames) {
  // Taking the flag with exchange makes one resume start one wait for the lead.
  if (resumed_.exchange(false)) priming_ = true;
  size_t have = waiting();
  if (priming_ && have < lead_) have = 0;
  size_t n = std::min(frames, have);
  size_t tail = tail_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < n; ++i) {
    uint32_t f = frames_[tail];
    stereo[2 * i] = static_cast<int16_t>(f & 0xFFFF);
    stereo[2 * i + 1] = static_cast<int16_t>(f >> 16);
    tail = tail + 1 == frames_.size() ? 0 : tail + 1;
  }
  tail_.store(tail, std::memory_order_release);
  // A dry spell counts once: the first short buffer is a gap, then priming_ holds until a buffer
  // is filled completely.
  if (!priming_ && n < frames && !resting_.load()) gaps_.fetch_add(1, std::memory_order_relaxed);
  priming_ = n < frames;
  if (n < frames) std::memset(stereo + 2 * n, 0, (frames - n) * 2 * sizeof(int16_t));
}

namespace {

void drainRing(void* ring, int16_t* stereo, size_t frames) { static_cast<AudioRing*>(ring)->drain(stereo, frames); }

}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<HostAudio> host) : host_(std::move(host)) {}
// Defined here because the header only declares HostAudio, and destroying the unique_ptr needs the
// whole type.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::open(int sampleRate, AudioRing& ring) {
  const HostLibrary* library = hostLibrary();
  if (!library) return nullptr;
  std::unique_ptr<HostAudio> host = library->openAudio(sampleRate, kBufferFrames, &drainRing, &ring);
  if (!host) return nullptr;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(host)));
}

WavWriter::~WavWriter() {
  if (file_) {
    flush();
    std::fclose(file_);
  }
}

bool WavWriter::open(const std::string& path, int sampleRate) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  rate_ = sampleRate;
  dataBytes_ = 0;
  // Written with a data size of 0 for now, it takes up the 44 bytes that the samples must follow.
  writeHeader();
  return true;
}

void WavWriter::write(const int16_t* stereo, size_t frames) {
  if (!file_) return;
  // WAV is little-endian, as the hosts this runs on.
  std::fwrite(stereo, sizeof(int16_t) * 2, frames, file_);
  dataBytes_ += frames * 4;
}

void WavWriter::flush() {
  if (!file_) return;
  writeHeader();
  // The header rewrite left the position near the start, where the next write would overwrite
  // samples.
  std::fseek(file_, 0, SEEK_END);
  std::fflush(file_);
}

void WavWriter::writeHeader() {
  // The RIFF size is 36 more than the data size, so the cap keeps that sum within 32 bits.
  auto data = static_cast<uint32_t>(std::min<uint64_t>(dataBytes_, 0xFFFFFFFFu - 36));
  uint8_t h[44];
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](int at, uint32_t v) {
    h[at] = static_cast<uint8_t>(v);
    h[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(h, "RIFF", 4);
  put32(4, 36 + data);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 2);  // stereo
  put32(24, static_cast<uint32_t>(rate_));
  put32(28, static_cast<uint32_t>(rate_) * 4);
  put16(32, 4);
  put16(34, 16);
  std::memcpy(h + 36, "data", 4);
  put32(40, data);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
}

}  // namespace q9
