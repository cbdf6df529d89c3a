#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sound/audio_out.h"

namespace q9 {
namespace {

std::vector<int16_t> frames(int first, int count) {
  std::vector<int16_t> v;
  for (int i = 0; i < count; ++i) {
    v.push_back(static_cast<int16_t>(first + i));
    v.push_back(static_cast<int16_t>(-(first + i)));
  }
  return v;
}

TEST(AudioRing, WaitsForItsLeadAfterRunningDry) {
  AudioRing ring(16, 4);
  std::vector<int16_t> out(2 * 6, 99);
  ring.push(frames(1, 3).data(), 3);
  ring.drain(out.data(), 2);
  EXPECT_EQ(out[0], 0) << "three frames are less than the lead: silence";
  EXPECT_EQ(ring.waiting(), 3u);

  ring.push(frames(4, 3).data(), 3);
  ring.drain(out.data(), 6);  // six waiting: played in order, left and right
  EXPECT_EQ(out, frames(1, 6));

  ring.push(frames(7, 2).data(), 2);
  ring.drain(out.data(), 3);  // ran dry after two: the rest silence
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 6), (std::vector<int16_t>{7, -7, 8, -8, 0, 0}));
  ring.push(frames(9, 2).data(), 2);
  ring.drain(out.data(), 1);
  EXPECT_EQ(out[0], 0) << "priming again";
}

TEST(AudioRing, DropsWhatDoesNotFit) {
  AudioRing ring(4, 2);
  EXPECT_EQ(ring.push(frames(1, 6).data(), 6), 4u);
  std::vector<int16_t> out(2 * 4);
  ring.drain(out.data(), 4);
  EXPECT_EQ(out, frames(1, 4));
}

// Running short while playing is a gap; waiting for the lead at the start or after one is not.
TEST(AudioRing, CountsTheGapsThePlayerHears) {
  AudioRing ring(16, 4);
  std::vector<int16_t> out(2 * 4);
  ring.push(frames(1, 2).data(), 2);
  ring.drain(out.data(), 2);  // priming: silence
  EXPECT_EQ(ring.gaps(), 0u);
  ring.push(frames(1, 6).data(), 6);
  ring.drain(out.data(), 4);  // plays
  ring.drain(out.data(), 4);  // four frames asked, four waiting
  EXPECT_EQ(ring.gaps(), 0u);
  ring.drain(out.data(), 4);  // none waiting: a gap
  EXPECT_EQ(ring.gaps(), 1u);
  ring.drain(out.data(), 4);  // priming again
  EXPECT_EQ(ring.gaps(), 1u);
}

// Nothing to be heard: the machine stops feeding the ring, and running dry is no gap; when it
// feeds it again, the device waits for the lead first, though it never ran dry.
TEST(AudioRing, ARestIsNoGapAndTheDeviceWaitsForTheLeadAfterIt) {
  AudioRing ring(16, 4);
  std::vector<int16_t> out(2 * 4);
  ring.push(frames(1, 6).data(), 6);
  ring.drain(out.data(), 4);  // plays
  ring.rest();
  ring.drain(out.data(), 4);  // two left, then nothing
  ring.drain(out.data(), 4);
  EXPECT_EQ(ring.gaps(), 0u);
  ring.resume();
  ring.push(frames(20, 3).data(), 3);
  ring.drain(out.data(), 2);
  EXPECT_EQ(out[0], 0) << "three frames are less than the lead";
  EXPECT_EQ(ring.gaps(), 0u);

  // A short rest that ends before the ring ran dry: still the lead first, and no gap.
  ring.push(frames(23, 3).data(), 3);
  ring.drain(out.data(), 4);
  EXPECT_EQ(out, frames(20, 4));
  ring.rest();
  ring.resume();
  ring.drain(out.data(), 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(ring.gaps(), 0u);
}

// The device's own thread drains the ring (SDL's dummy driver stands in for a sound card).
TEST(AudioDevice, DrainsTheRingFromItsOwnThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioRing ring(8192, 1024);
  std::vector<int16_t> tone = frames(0, 4096);
  ring.push(tone.data(), 4096);
  std::unique_ptr<AudioDevice> device = AudioDevice::open(44100, ring);
  unsetenv("SDL_AUDIODRIVER");
  if (!device) GTEST_SKIP() << "no dummy audio driver in this SDL";
  auto start = std::chrono::steady_clock::now();
  while (ring.waiting() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ring.waiting(), 0u);
}

}  // namespace
}  // namespace q9
