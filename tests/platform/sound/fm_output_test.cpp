// A tune played again after a reset comes from its first pass: the same frames as the emulator
// would give, in both ways of keeping passes, and the emulator is not run while it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/fm_output.h"
#include "tests/platform/sound/fixtures.h"

namespace q9 {
namespace {

constexpr int kRate = 44100;
constexpr int64_t kPitHz = 1193180;
constexpr uint32_t kDivisor = 1193180 / 70;

// The emulator, counting the frames it is asked for.
class CountingChip final : public OplChip {
 public:
  explicit CountingChip(int64_t& frames) : chip_(makeOplChip(OplKind::Emu, kRate)), frames_(frames) {}
  void reset() override { chip_->reset(); }
  void write(int reg, int value) override { chip_->write(reg, value); }
  void render(int16_t* stereo, int frames) override {
    frames_ += frames;
    chip_->render(stereo, frames);
  }
  bool stereo() const override { return chip_->stereo(); }

 private:
  std::unique_ptr<OplChip> chip_;
  int64_t& frames_;
};

// A vibrato and tremolo tone (so that a chip whose low-frequency oscillator ran on would sound
// different), and a few notes of different lengths, two at a time, the last one ringing out.
FmInstrument wobblyTone() { return {0xE1, 0xE1, 0x18, 0x00, 0xF3, 0xF3, 0x35, 0x35, 0x00, 0x00, 0x06, 0, 0, 0, 0, 0}; }

std::vector<uint8_t> someNotes() {
  std::string m = test::hex({0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F}) + test::delta(20) + test::hex({0x90, 64, 0x7F}) +
                  test::delta(35) + test::hex({0x80, 60, 0x00}) + test::delta(10) + test::hex({0x90, 67, 0x7F}) +
                  test::delta(40) + test::hex({0x80, 64, 0x00, 0x00, 0x80, 67, 0x00}) + test::delta(1) + test::kEndOfTrack;
  return {m.begin(), m.end()};
}

// The card around a sequencer on the chip: frames in batches up to the next tick with events,
// as the sound card counts them.
class Card {
 public:
  explicit Card(FmOutput& out) : out_(out), music_(out) {
    music_.onEnd = [this] {
      ended_ = true;
      out_.tuneEnded(music_.bytesRead());
    };
  }
  // The driver's order of calls for a tune, `wait` frames after the reset; `buffer` is what the
  // driver is given, the tune and whatever follows it.
  void play(int wait = 0, const std::vector<uint8_t>& buffer = someNotes()) {
    music_.reset();
    run(wait);
    out_.tuneStarts(buffer, {wobblyTone()}, kDivisor);
    music_.setInstruments({wobblyTone()});
    ended_ = false;
    phase_ = 0;
    music_.start(buffer);
  }
  void run(int64_t frames) {
    const uint64_t perTick = uint64_t{kDivisor} * kRate;
    while (frames > 0) {
      int64_t n = std::min<int64_t>(frames, 1000);
      const bool ticking = music_.playing();
      if (ticking) {
        const uint64_t ticks = uint64_t{music_.ticksWithoutEvents()} + 1;
        n = std::min<int64_t>(n, std::max<int64_t>(static_cast<int64_t>((ticks * perTick - phase_ + kPitHz - 1) / kPitHz), 1));
      }
      std::vector<int16_t> block(static_cast<size_t>(n) * 2);
      out_.render(block.data(), static_cast<int>(n));
      out.insert(out.end(), block.begin(), block.end());
      frames -= n;
      if (ticking) {
        phase_ += static_cast<uint64_t>(n) * kPitHz;
        while (phase_ >= perTick && music_.playing()) {
          phase_ -= perTick;
          music_.tick();
        }
      }
    }
  }
  // Until the tune's end, and `after` frames more.
  void runToEnd(int64_t after) {
    while (!ended_) run(100);
    run(after);
  }
  CmfSequencer& music() { return music_; }
  std::vector<int16_t> out;

 private:
  FmOutput& out_;
  CmfSequencer music_;
  bool ended_ = false;
  uint64_t phase_ = 0;
};

struct Way {
  const char* name;
  bool takes, exact;
};
const Way kWays[] = {{"rendered anew", false, true}, {"kept for a file", true, true}, {"kept for the device", true, false}};

// The card's chip kept one way, on the emulator, with the count of the frames it renders.
struct Chip {
  explicit Chip(const Way& way) : fm(std::make_unique<CountingChip>(rendered), way.takes, kRate, kPitHz), card(fm) {
    fm.setExact(way.exact);
  }
  int64_t rendered = 0;
  FmOutput fm;
  Card card;
};

// Three passes with a different wait before each restart and between reset and play; and what
// the emulator rendered during the third.
struct Passes {
  std::vector<int16_t> out;
  int64_t emulatorFramesInThird = 0;
  bool replayedThird = false;
};

Passes threePasses(const Way& way, const std::function<void(Card&)>& duringSecond = nullptr) {
  Chip chip(way);
  Card& card = chip.card;
  FmOutput& fm = chip.fm;
  const int64_t& rendered = chip.rendered;
  card.play();
  card.runToEnd(300);
  card.play(17);
  if (duringSecond) duringSecond(card);
  card.runToEnd(9000);
  const int64_t before = rendered;
  card.play(3);
  card.run(2000);
  Passes p;
  p.replayedThird = fm.replaying();
  card.runToEnd(20000);
  p.emulatorFramesInThird = rendered - before;
  p.out = std::move(card.out);
  return p;
}

TEST(FmTakes, APassPlayedAgainGivesTheFramesTheEmulatorWouldGive) {
  const Passes anew = threePasses(kWays[0]);
  double sum = 0;
  for (int16_t v : anew.out) sum += double(v) * v;
  ASSERT_GT(std::sqrt(sum / double(anew.out.size())), 500) << "the tune sounds";
  EXPECT_FALSE(anew.replayedThird);
  for (const Way& way : {kWays[1], kWays[2]}) {
    SCOPED_TRACE(way.name);
    const Passes kept = threePasses(way);
    ASSERT_EQ(kept.out.size(), anew.out.size());
    EXPECT_TRUE(kept.out == anew.out) << "frame " << (std::mismatch(kept.out.begin(), kept.out.end(), anew.out.begin()).first - kept.out.begin()) / 2;
    EXPECT_TRUE(kept.replayedThird);
    // The third pass comes from the take, the silence after it too: the emulator is not run.
    EXPECT_EQ(kept.emulatorFramesInThird, 0);
  }
}

TEST(FmTakes, WhatChangesAPassEndsItsReplayExactlyForAFile) {
  struct Change {
    const char* name;
    std::function<void(Card&)> make;
  } changes[] = {
      {"a transpose", [](Card& c) { c.run(1500); c.music().setTranspose(2); }},
      {"a pause and on", [](Card& c) { c.run(1500); c.music().silence(); c.run(5000); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const Passes anew = threePasses(kWays[0], change.make);
    const Passes file = threePasses(kWays[1], change.make);
    EXPECT_TRUE(file.out == anew.out);
    EXPECT_TRUE(file.replayedThird);
    // For the device the notes sounding at the change are cut, and the tune plays on.
    const Passes device = threePasses(kWays[2], change.make);
    ASSERT_EQ(device.out.size(), anew.out.size());
    EXPECT_TRUE(device.replayedThird) << "a changed pass is not kept: the first one plays again";
  }
}

// The program gives the driver its tune buffer whole: what stands after the tune's end is
// whatever was loaded there before, and may change between two passes without changing the tune.
TEST(FmTakes, TheSameTuneInABufferThatHoldsOtherBytesAfterItsEndIsPlayedAgain) {
  auto buffer = [](uint8_t fill, size_t changeAt = SIZE_MAX) {
    std::vector<uint8_t> b = someNotes();
    const size_t tuneBytes = b.size();
    b.resize(tuneBytes + 64, fill);
    if (changeAt < tuneBytes) b[changeAt] = 66;  // another note
    return b;
  };
  const std::vector<uint8_t> notes = someNotes();
  const uint8_t thirdKey[] = {0x90, 67};
  const size_t noteOfThirdKey = static_cast<size_t>(std::search(notes.begin(), notes.end(), thirdKey, thirdKey + 2) - notes.begin()) + 1;
  ASSERT_LT(noteOfThirdKey, notes.size());
  const struct {
    const char* name;
    std::vector<uint8_t> second;
    bool replayed;
  } cases[] = {
      {"other bytes after the end", buffer(0xEE), true},
      {"a note of the tune changed", buffer(0x00, noteOfThirdKey), false},
  };
  for (const Way& way : {kWays[1], kWays[2]}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ", " + c.name);
      Chip chip(way);
      chip.card.play(0, buffer(0x00));
      chip.card.runToEnd(9000);
      chip.card.play(0, c.second);
      const int64_t before = chip.rendered;
      chip.card.run(2000);
      // Played again, the pass comes from the take: the emulator is not run.
      EXPECT_EQ(chip.rendered == before, c.replayed);
    }
  }
}

TEST(FmTakes, ASilentChipIsQuietAndForTheDeviceNotRun) {
  for (const Way& way : {kWays[1], kWays[2]}) {
    SCOPED_TRACE(way.name);
    Chip c(way);
    c.card.play();
    c.card.run(500);
    EXPECT_FALSE(c.fm.quiet());
    c.card.runToEnd(2 * kRate);
    EXPECT_TRUE(c.fm.quiet());
    const int64_t before = c.rendered;
    c.card.run(kRate);
    if (way.exact)
      EXPECT_EQ(c.rendered - before, kRate) << "every frame of a file is the emulator's";
    else
      EXPECT_EQ(c.rendered - before, 0);
    c.card.play();
    c.card.run(500);
    EXPECT_FALSE(c.fm.quiet());
  }
}

}  // namespace
}  // namespace q9
