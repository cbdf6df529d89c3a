/*
 * Composes the game's tunes from a table of styles and builds them in memory as CMF files.
 * tuneFile picks a style by index, a Composer turns it into timed note events, and these are
 * packed behind a header and the instrument records the tune needs. The melody's choices come from
 * a generator seeded by the style, so an index gives the same bytes at each call; the
 * accompaniment follows the chord progression without chance. The end tick is known once compose
 * has run. cmfSeconds goes the other way and measures a file by adding up its delta times.
 */
#include "data/tunes.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "data/inventory.h"

namespace q9::data {
namespace {

// FM instrument records: modulator/carrier characteristics, levels, attack/decay,
// sustain/release, waveforms, feedback and connection.
using Patch = std::array<uint8_t, 16>;
// These values index kPatches, so both lists must keep the same order; a new instrument goes
// before kInstrumentCount.
enum Instrument {
  kBrass, kBass, kStrings, kOrgan, kBell, kPluck, kFlute, kKick, kSnare, kSynth, kChoir,
  kDrone, kHat, kMarimba, kInstrumentCount
};
// Eleven bytes are given and the other five are zero, which keeps a record at the 16 bytes that
// the header's music offset is reckoned with.
constexpr Patch kPatches[kInstrumentCount] = {
    Patch{0x21, 0x21, 0x1B, 0x02, 0x72, 0x72, 0x13, 0x25, 0, 0, 0x0C},  // brass lead
    Patch{0x01, 0x01, 0x19, 0x00, 0xF5, 0xF3, 0x45, 0x76, 0, 0, 0x08},  // plucked bass
    Patch{0x21, 0x21, 0x24, 0x05, 0x41, 0x51, 0x14, 0x14, 0, 0, 0x06},  // strings
    Patch{0x22, 0x21, 0x12, 0x06, 0xF1, 0xF1, 0x05, 0x05, 0, 0, 0x01},  // organ (additive)
    Patch{0x07, 0x01, 0x1C, 0x00, 0xF4, 0xF2, 0x35, 0x24, 0, 0, 0x04},  // bell
    Patch{0x01, 0x01, 0x16, 0x03, 0xF9, 0xF6, 0x87, 0x96, 0, 0, 0x0A},  // pluck
    Patch{0x61, 0x21, 0x2C, 0x03, 0x75, 0x75, 0x15, 0x15, 0, 0, 0x02},  // flute
    Patch{0x00, 0x00, 0x0A, 0x00, 0xFA, 0xF8, 0xF8, 0xF9, 0, 0, 0x00},  // kick drum
    Patch{0x0F, 0x00, 0x00, 0x00, 0xF9, 0xF8, 0xF9, 0xF9, 0, 0, 0x0E},  // snare (noise)
    Patch{0x22, 0x21, 0x14, 0x00, 0xA4, 0x92, 0x23, 0x34, 0, 0, 0x0E},  // synth lead
    Patch{0x62, 0x21, 0x2A, 0x06, 0x31, 0x41, 0x13, 0x13, 0, 0, 0x04},  // choir pad
    Patch{0x21, 0x20, 0x1E, 0x08, 0x22, 0x32, 0x04, 0x04, 0, 0, 0x0A},  // low drone
    Patch{0x0E, 0x0F, 0x00, 0x08, 0xFC, 0xFC, 0xFF, 0xFF, 0, 0, 0x0E},  // hi-hat (noise)
    Patch{0x05, 0x01, 0x18, 0x00, 0xF8, 0xF7, 0xB7, 0xA6, 0, 0, 0x06},  // marimba
};

// Semitones above the root for the steps of one octave; stepKey adds 12 for each further octave.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kMixolydian[] = {0, 2, 4, 5, 7, 9, 10};
constexpr int kHarmonic[] = {0, 2, 3, 5, 7, 8, 11};
constexpr int kPhrygianDominant[] = {0, 1, 4, 5, 7, 8, 10};
// The Composer knows this scale by its address and then counts five steps to the octave. Another
// five-step scale would need its own test there, or stepKey would read past its end.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

enum BassMode { kBassHeld, kBassRootFifth, kBassWalking, kBassEighths, kBassOff };
enum ArpMode { kArpNone, kArpUp, kArpUpDown };
// Rock, march and heavy put hits on the fourth beat, so they need bars of four; in a bar of three
// those hits would fall into the next bar.
enum DrumMode { kDrumsNone, kDrumsRock, kDrumsMarch, kDrumsTicking, kDrumsHeavy, kDrumsWaltz };

struct Style {
  int bpm;
  int beats;             // per bar: 3 or 4
  int root;              // MIDI note of the key's root in the melody's octave
  const int* scale;      // seven steps, or five for the pentatonic
  // The first degree must not be 0, because the length of the list is used as a divisor. A short
  // list repeats: with {1, 7, 4, 1, 0}, bar 5, counted from 0, is degree 7 again.
  std::array<int, 8> progression;  // scale degrees 1..7, one a bar; 0 ends the list
  // The melody is laid in sections of four bars; bars left over would get accompaniment but no
  // melody.
  int bars;              // a multiple of 4
  int lead, pad, arp;    // instruments, -1 for none
  BassMode bass;
  ArpMode arpMode;
  DrumMode drums;
  int density;           // 0 long notes, 1 quarters, 2 eighths
  // Changing it gives another melody over the same accompaniment.
  uint32_t seed;
};

// One per tune, in the inventory's order, each in the mood of where it plays.
const Style kStyles[] = {
    // q9_12: the title, heroic and a little dark.
    {112, 4, 62, kMinor, {1, 6, 3, 7, 1, 4, 5, 5}, 16, kBrass, kStrings, kPluck, kBassRootFifth,
     kArpUp, kDrumsRock, 1, 12},
    // q9_2: the holiday's title tune, a festive march.
    {120, 4, 67, kMajor, {1, 4, 5, 1, 1, 4, 2, 5}, 16, kBrass, kOrgan, -1, kBassRootFifth,
     kArpNone, kDrumsMarch, 1, 711},
    // R1: the end of the game and the laboratory: wide and hopeful.
    {88, 4, 65, kMajor, {1, 5, 6, 4, 1, 5, 4, 4}, 12, kFlute, kChoir, kBell, kBassHeld, kArpUp,
     kDrumsNone, 0, 101},
    // q9_42: the chase.
    {150, 4, 64, kHarmonic, {1, 1, 6, 5, 1, 1, 4, 5}, 16, kSynth, -1, kPluck, kBassEighths,
     kArpUpDown, kDrumsRock, 2, 42},
    // R3: the ship's computer, bright and electronic.
    {124, 4, 60, kMixolydian, {1, 7, 4, 1, 0}, 12, kBell, kChoir, kPluck, kBassEighths,
     kArpUpDown, kDrumsTicking, 1, 303},
    // q9_26: the trial, solemn.
    {72, 4, 57, kMinor, {1, 4, 1, 5, 6, 4, 5, 1}, 8, kOrgan, kStrings, -1, kBassHeld, kArpNone,
     kDrumsHeavy, 0, 26},
    // Q9_40: the escape and the base corridor: tense and fast.
    {140, 4, 62, kDorian, {1, 1, 7, 4, 0}, 16, kSynth, kStrings, kPluck, kBassEighths, kArpUp,
     kDrumsRock, 2, 40},
    // q9_13: the cell, slow and lonely.
    {76, 4, 57, kMinor, {1, 6, 4, 5, 0}, 8, kFlute, kStrings, -1, kBassHeld, kArpNone,
     kDrumsNone, 0, 13},
    // q9_10: the corridor, a steady walk with the guard near.
    {100, 4, 59, kDorian, {1, 4, 1, 5, 0}, 12, kMarimba, -1, kPluck, kBassWalking, kArpNone,
     kDrumsTicking, 1, 10},
    // q9_37: the door locks, a ticking puzzle.
    {118, 4, 69, kPentatonic, {1, 4, 2, 5, 0}, 12, kBell, -1, kMarimba, kBassRootFifth,
     kArpUpDown, kDrumsTicking, 2, 37},
    // q9_38: the offices, light and a little silly.
    {108, 3, 65, kMajor, {1, 2, 5, 1, 4, 2, 5, 1}, 16, kMarimba, kOrgan, -1, kBassRootFifth,
     kArpNone, kDrumsWaltz, 1, 38},
    // q9_39: the gate, suspense.
    {88, 4, 55, kHarmonic, {1, 1, 6, 5, 0}, 8, kDrone, kStrings, kPluck, kBassHeld, kArpUp,
     kDrumsHeavy, 0, 39},
    // q9_41: the hot chasm and the desert.
    {84, 4, 62, kPhrygianDominant, {1, 2, 1, 7, 0}, 8, kFlute, kDrone, kPluck, kBassRootFifth,
     kArpUp, kDrumsHeavy, 1, 41},
    // R5: the teleport room, wide space.
    {74, 4, 60, kMixolydian, {1, 7, 4, 1, 0}, 8, kChoir, kStrings, kBell, kBassHeld, kArpUp,
     kDrumsNone, 0, 5},
    // R2: the ship's machinery.
    {126, 4, 64, kDorian, {1, 3, 4, 1, 0}, 12, kSynth, -1, kPluck, kBassEighths, kArpUpDown,
     kDrumsRock, 1, 2},
    // R4: the base's control room, cool and mechanical.
    {110, 4, 58, kMinor, {1, 7, 6, 7, 0}, 12, kBell, kStrings, kMarimba, kBassWalking,
     kArpUp, kDrumsTicking, 1, 4},
    // MUZ06 "Osna": a sad waltz.
    {66, 3, 62, kMinor, {1, 4, 6, 5, 1, 4, 5, 1}, 12, kFlute, kStrings, -1, kBassHeld,
     kArpNone, kDrumsNone, 0, 6},
    // Muz03 "Zen": calm.
    {70, 4, 64, kPentatonic, {1, 3, 1, 5, 0}, 8, kBell, kChoir, kFlute, kBassHeld, kArpUp,
     kDrumsNone, 0, 3},
    // MUZ04 "Observatie": watching and waiting.
    {96, 4, 57, kHarmonic, {1, 2, 1, 5, 0}, 12, kMarimba, kStrings, kBell, kBassRootFifth,
     kArpUp, kDrumsTicking, 1, 44},
    // muz05 "Bunker": heavy and low.
    {80, 4, 52, kMinor, {1, 1, 6, 7, 0}, 8, kBrass, kDrone, -1, kBassEighths, kArpNone,
     kDrumsHeavy, 0, 55},
    // muz02 "Machine": an ostinato that never stops.
    {132, 4, 60, kDorian, {1, 1, 4, 1, 0}, 16, kSynth, -1, kMarimba, kBassEighths, kArpUpDown,
     kDrumsRock, 2, 22},
    // muz01 "11/07!": a feast.
    {126, 4, 65, kMajor, {1, 4, 1, 5, 1, 4, 5, 1}, 16, kBrass, kOrgan, kPluck, kBassRootFifth,
     kArpUp, kDrumsMarch, 2, 1107},
};

struct Event {
  int tick;
  // If a key ends on the tick where it starts again, a release sorted last would silence the new
  // note. The march's snare depends on this: in odd bars the hit at tick 84 lasts 6 ticks and the
  // next comes at 90.
  int order;  // note-offs before note-ons at the same tick
  std::array<uint8_t, 3> bytes;
  int length;
};

class Rng {
 public:
  // The state must not become zero, since shifts and xors would keep it there for good.
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Gives 0 to n - 1; n must be above zero.
  int below(int n) { return int(next() % uint32_t(n)); }

 private:
  uint32_t s_;
};

// 24 divides evenly into the lengths used here: 12 ticks for an eighth, 6 for a snare hit, 4 for a
// hat.
constexpr int kTicksPerQuarter = 24;
constexpr int kEighth = kTicksPerQuarter / 2;

// Channels are fixed: 0 melody, 1 bass, 2 arpeggio, 3 to 5 pad, 6 kick, 7 snare, 8 hat. tuneFile
// assigns instruments by the same numbers, so the two must change together. The style is held by
// reference and must outlive the Composer.
class Composer {
 public:
  // The melody's range follows the size of the scale: steps 4 to 15 with seven steps to the
  // octave, 2 to 10 with five.
  explicit Composer(const Style& s)
      : s_(s), rng_(s.seed), n_(s.scale == kPentatonic ? 5 : 7), lo_(4 * n_ / 7), hi_(15 * n_ / 7) {}

  // Adds the on and the off together, with the same clamped key, so that no note is left sounding.
  // A duration below one tick becomes one, or the off would sort before its own on.
  void note(int channel, int tick, int duration, int key, int velocity) {
    key = std::clamp(key, 12, 108);
    events_.push_back({tick, 1, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)}, 3});
    events_.push_back({tick + std::max(1, duration), 0, {uint8_t(0x80 | channel), uint8_t(key), 0}, 3});
  }

  int progressionLength() const {
    int n = 0;
    while (n < 8 && s_.progression[n] != 0) ++n;
    return n;
  }
  int degreeAt(int bar) const { return s_.progression[bar % progressionLength()]; }
  // MIDI note of scale step `step` (0 = the root, n = an octave up) from `base`.
  int stepKey(int base, int step) const {
    // Rounds down, so steps below the root land in the octave beneath. Step -1 of a seven-step
    // scale gives octave -((1 + 6) / 7) = -1 and i = 6, the seventh note an octave lower.
    int octave = step >= 0 ? step / n_ : -((-step + n_ - 1) / n_);
    int i = step - octave * n_;
    return base + 12 * octave + s_.scale[i];
  }
  // The chord of a degree as scale steps.
  std::array<int, 3> chord(int degree) const {
    // Takes every other step: degree 5 gives 4, 6 and 8. Steps beyond the octave are wrapped by
    // stepKey.
    int d = degree - 1;
    return {d, d + 2, d + 4};
  }

  // Two four-bar phrases alternate by section, with small changes from the third section on. Notes
  // are appended to events_, so a second call would add the tune again.
  std::vector<Event> compose() {
    const int barTicks = s_.beats * kTicksPerQuarter;
    std::vector<std::vector<std::array<int, 3>>> phrases(2);  // (start, length, step)
    for (auto& p : phrases) p = melodyPhrase(barTicks);
    int sections = s_.bars / 4;
    for (int section = 0; section < sections; ++section) {
      const auto& phrase = phrases[section % 2];
      bool last = section == sections - 1;
      for (size_t i = 0; i < phrase.size(); ++i) {
        auto [start, len, step] = phrase[i];
        if (last && i + 1 == phrase.size()) {
          // The tune comes home before it starts again.
          step = nearestChordStep(step, 1);
          // This comes to 4 * barTicks - start, so the note is held to the end of the section even
          // where the phrase closed with a rest. In a four-beat tune a last note at tick 360 gets
          // 384 - 360 = 24 ticks.
          len = section * 4 * barTicks + 4 * barTicks - (section * 4 * barTicks + start);
        } else if (section >= 2 && rng_.below(5) == 0) {
          step += rng_.below(2) ? 1 : -1;  // a little variation the second time round
          step = std::clamp(step, lo_, hi_);
        }
        if (s_.lead >= 0)
          note(0, section * 4 * barTicks + start, len - 2, stepKey(s_.root, step), 110);
      }
    }
    for (int bar = 0; bar < s_.bars; ++bar) accompany(bar, barTicks);
    // The file stores time differences, which cannot be negative, so the parts must be merged in
    // time order. Events that tie keep the order in which they were added.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    endTick_ = s_.bars * barTicks;
    return events_;
  }
  int endTick() const { return endTick_; }

 private:
  // Tries the chord's steps from low to high over four octaves. An equal distance does not replace
  // the best, so ties go down: in a seven-step scale, step 8 lies between 7 and 9 of degree 1 and
  // becomes 7.
  int nearestChordStep(int step, int degree) const {
    auto c = chord(degree);
    int best = step, bestDistance = 99;
    for (int octave = -n_; octave <= 2 * n_; octave += n_)
      for (int t : c) {
        int candidate = t + octave;
        int d = std::abs(candidate - step);
        if (d < bestDistance) bestDistance = d, best = candidate;
      }
    return best;
  }

  // Starts are counted from the beginning of the phrase. The order of the random draws is part of
  // the result: one call more or less changes the notes that follow, in later phrases too.
  std::vector<std::array<int, 3>> melodyPhrase(int barTicks) {
    // Note lengths in eighths, by density. A pattern must add up to 8 here and to 6 in the
    // three-beat table, or bars would overlap or leave a gap.
    static const std::vector<std::vector<int>> kFour[3] = {
        {{8}, {4, 4}, {6, 2}, {4, 2, 2}},
        {{2, 2, 2, 2}, {4, 2, 2}, {2, 2, 4}, {3, 1, 2, 2}, {2, 1, 1, 4}},
        {{1, 1, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 2}}};
    static const std::vector<std::vector<int>> kThree[3] = {
        {{6}, {4, 2}},
        {{2, 2, 2}, {4, 2}, {2, 1, 1, 2}},
        {{1, 1, 2, 2}, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 2}}};
    const int density = s_.density < 0 ? 0 : s_.density > 2 ? 2 : s_.density;
    const auto& patterns = (s_.beats == 3 ? kThree : kFour)[density];
    std::vector<std::array<int, 3>> out;
    int step = (9 * n_) / 7 + rng_.below(3);
    for (int bar = 0; bar < 4; ++bar) {
      int degree = degreeAt(bar);
      const auto& rhythm = patterns[size_t(rng_.below(int(patterns.size())))];
      int pos = 0;
      for (size_t i = 0; i < rhythm.size(); ++i) {
        int len = rhythm[i] * kEighth;
        bool strong = pos % (2 * kEighth) == 0;
        if (bar == 3 && i + 1 == rhythm.size()) {
          step = nearestChordStep(step, degree);
        } else if (strong) {
          // On a beat the line drifts by up to two steps and then snaps to the chord; between
          // beats it moves freely by one or two steps and may leave the chord.
          step = nearestChordStep(step + rng_.below(5) - 2, degree);
        } else {
          static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2};
          step += kMoves[rng_.below(6)];
        }
        step = std::clamp(step, lo_, hi_);
        // The step keeps its change when the note is left out, so the line continues from there.
        // At density 0 the test stops early and draws no random number.
        if (!(s_.density > 0 && !strong && rng_.below(9) == 0))  // now and then a rest
          out.push_back({bar * barTicks + pos, len, step});
        pos += len;
      }
    }
    return out;
  }

  void accompany(int bar, int barTicks) {
    int t0 = bar * barTicks;
    int degree = degreeAt(bar);
    auto c = chord(degree);
    // The bass lies two octaves below the melody's root and the pad one octave below it, which
    // keeps the parts apart.
    int bassBase = s_.root - 24;
    int rootKey = stepKey(bassBase, c[0]);
    int fifthKey = stepKey(bassBase, c[2]);
    switch (s_.bass) {
      case kBassHeld:
        note(1, t0, barTicks - 2, rootKey, 100);
        break;
      case kBassRootFifth:
        note(1, t0, barTicks / 2 - 2, rootKey, 100);
        // A three-beat bar of 72 ticks is split at 36, and its second half repeats the root.
        note(1, t0 + barTicks / 2, barTicks / 2 - 2, s_.beats == 3 ? rootKey : fifthKey, 90);
        break;
      case kBassWalking:
        for (int b = 0; b < s_.beats; ++b) {
          int step = c[0] + (b == 1 ? 2 : b == 2 ? 4 : b == 3 ? 5 : 0);
          note(1, t0 + b * kTicksPerQuarter, kTicksPerQuarter - 2, stepKey(bassBase, step), 95);
        }
        break;
      case kBassEighths:
        // The fourth eighth of each group of four jumps up an octave.
        for (int e = 0; e < 2 * s_.beats; ++e)
          note(1, t0 + e * kEighth, kEighth - 2, e % 4 == 3 ? rootKey + 12 : rootKey, 95);
        break;
      case kBassOff:
        break;
    }
    if (s_.pad >= 0)
      for (int i = 0; i < 3; ++i)
        note(3 + i, t0, barTicks - 3, stepKey(s_.root - 12, c[size_t(i)]), 70);
    if (s_.arp >= 0 && s_.arpMode != kArpNone) {
      static constexpr int kUp[] = {0, 1, 2, 1};
      static constexpr int kUpDown[] = {0, 1, 2, 3, 2, 1};
      int count = 2 * s_.beats;
      for (int e = 0; e < count; ++e) {
        // The up-down figure has six notes but restarts with the bar, so eight eighths give 0 1 2
        // 3 2 1 0 1. The value 3 is not a chord index; it stands for the root an octave up.
        int k = s_.arpMode == kArpUp ? kUp[e % 4] : kUpDown[e % 6];
        int step = k == 3 ? c[0] + n_ : c[size_t(k)];
        note(2, t0 + e * kEighth, kEighth - 2, stepKey(s_.root, step), 75);
      }
    }
    // Drum keys are fixed and do not follow the chord.
    auto kick = [&](int tick) { note(6, tick, kEighth, 36, 110); };
    auto snare = [&](int tick) { note(7, tick, kEighth / 2, 60, 100); };
    auto hat = [&](int tick) { note(8, tick, kEighth / 3, 80, 70); };
    switch (s_.drums) {
      case kDrumsRock:
        kick(t0);
        kick(t0 + 2 * kTicksPerQuarter);
        snare(t0 + kTicksPerQuarter);
        snare(t0 + 3 * kTicksPerQuarter);
        for (int e = 0; e < 8; ++e) hat(t0 + e * kEighth);
        break;
      case kDrumsMarch:
        kick(t0);
        kick(t0 + 2 * kTicksPerQuarter);
        for (int b = 0; b < 4; ++b) snare(t0 + b * kTicksPerQuarter + kEighth);
        if (bar % 2 == 1) snare(t0 + 3 * kTicksPerQuarter + kEighth + kEighth / 2);
        break;
      case kDrumsTicking:
        for (int e = 0; e < 2 * s_.beats; ++e) hat(t0 + e * kEighth);
        kick(t0);
        break;
      case kDrumsHeavy:
        kick(t0);
        if (bar % 2 == 1) snare(t0 + 3 * kTicksPerQuarter);
        break;
      case kDrumsWaltz:
        kick(t0);
        hat(t0 + kTicksPerQuarter);
        hat(t0 + 2 * kTicksPerQuarter);
        break;
      case kDrumsNone:
        break;
    }
  }

  const Style& s_;
  Rng rng_;
  // n_ must stay declared before lo_ and hi_, which are computed from it during construction.
  int n_, lo_, hi_;
  std::vector<Event> events_;
  int endTick_ = 0;
};

// Low byte first; both bytes must already exist in the vector.
void put16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = uint8_t(value & 0xFF);
  v[at + 1] = uint8_t((value >> 8) & 0xFF);
}

// Collects groups of seven bits from the lowest up, then writes them in reverse, with the high bit
// set on every byte but the last. 200 is 1 * 128 + 72 and becomes 0x81 0x48; 0 becomes one zero
// byte. Five groups hold any 32-bit value.
void putVarLen(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = value & 0x7F;
  while (value >>= 7) buf[n++] = uint8_t(0x80 | (value & 0x7F));
  while (n) out.push_back(buf[--n]);
}

}  // namespace

std::vector<uint8_t> tuneFile(int index) {
  if (index < 0 || index >= int(std::size(kStyles))) throw std::out_of_range("no such tune");
  static_assert(std::size(kStyles) == 22);
  const Style& style = kStyles[index];
  Composer composer(style);
  std::vector<Event> events = composer.compose();

  // The instruments this tune uses, numbered from 0 in the file.
  int channelInstrument[16];
  std::fill(std::begin(channelInstrument), std::end(channelInstrument), -1);
  channelInstrument[0] = style.lead;
  channelInstrument[1] = kBass;
  channelInstrument[2] = style.arp;
  for (int c = 3; c < 6; ++c) channelInstrument[c] = style.pad;
  channelInstrument[6] = kKick;
  channelInstrument[7] = kSnare;
  channelInstrument[8] = kHat;
  bool used[16] = {};
  // Marks channels from the notes really written, so a silent part, such as the snare in a tune
  // without drums, takes no record.
  for (const Event& e : events) used[e.bytes[0] & 0x0F] = true;
  std::vector<int> patches;
  std::map<int, int> fileNumber;
  // Channels with the same instrument share a record, as the three pad channels do. The second
  // tune gets brass, bass, organ, kick and snare as 0 to 4, so its music starts at 40 + 16 * 5 =
  // 120.
  for (int c = 0; c < 16; ++c)
    if (used[c] && channelInstrument[c] >= 0 && !fileNumber.count(channelInstrument[c])) {
      fileNumber[channelInstrument[c]] = int(patches.size());
      patches.push_back(channelInstrument[c]);
    }

  // Rounds down, so a tune can run a little slow: 112 beats a minute give 2688 / 60 = 44 ticks a
  // second, which is 110 beats.
  const int ticksPerSecond = kTicksPerQuarter * style.bpm / 60;
  std::vector<uint8_t> file(40, 0);
  file[0] = 'C', file[1] = 'T', file[2] = 'M', file[3] = 'F';
  put16(file, 4, 0x0101);
  put16(file, 6, 40);                                    // instruments
  put16(file, 8, 40 + 16 * int(patches.size()));         // music
  put16(file, 10, kTicksPerQuarter);
  put16(file, 12, ticksPerSecond);
  for (int c = 0; c < 16; ++c) file[20 + size_t(c)] = used[c] ? 1 : 0;
  put16(file, 36, int(patches.size()));
  put16(file, 38, style.bpm);
  for (int p : patches) file.insert(file.end(), kPatches[p].begin(), kPatches[p].end());

  std::vector<uint8_t> music;
  // Instruments are set at tick 0, ahead of the first note. The test matches the one that filled
  // fileNumber, so the lookup finds an entry and does not create one.
  for (int c = 0; c < 16; ++c)
    if (used[c] && channelInstrument[c] >= 0) {
      putVarLen(music, 0);
      music.push_back(uint8_t(0xC0 | c));
      music.push_back(uint8_t(fileNumber[channelInstrument[c]]));
    }
  int tick = 0;
  for (const Event& e : events) {
    putVarLen(music, uint32_t(e.tick - tick));
    tick = e.tick;
    music.insert(music.end(), e.bytes.begin(), e.bytes.begin() + e.length);
  }
  // Waits out the rest of the last bar, so the tune's length is a whole number of bars. The max
  // keeps a note-off beyond the end from turning into a huge unsigned delay.
  putVarLen(music, uint32_t(std::max(0, composer.endTick() - tick)));
  music.push_back(0xFF);
  music.push_back(0x2F);
  music.push_back(0x00);
  file.insert(file.end(), music.begin(), music.end());
  return file;
}

// The first tune has 16 bars of 96 ticks, so 1536 / 44 gives about 34.9 seconds. A delta time with
// nothing after it makes at() throw std::out_of_range; the sum otherwise ends at the end mark or
// where the data stop.
double cmfSeconds(const std::vector<uint8_t>& f) {
  auto get16 = [&](size_t at) { return int(f.at(at)) | int(f.at(at + 1)) << 8; };
  size_t p = size_t(get16(8));
  int ticksPerSecond = get16(12);
  long ticks = 0;
  uint8_t status = 0;
  while (p < f.size()) {
    uint32_t delta = 0;
    uint8_t b;
    do {
      b = f.at(p++);
      delta = (delta << 7) | (b & 0x7F);
    } while (b & 0x80);
    ticks += delta;
    uint8_t first = f.at(p);
    // A byte below 0x80 is already data and belongs to an event with the previous status. It is
    // left unread here, because the skip below counts it.
    if (first & 0x80) status = f.at(p++);
    if (status == 0xFF) {
      uint8_t type = f.at(p++);
      uint8_t len = f.at(p++);
      p += len;
      if (type == 0x2F) break;
      continue;
    }
    // Program change and channel pressure carry one data byte; the other channel events carry two.
    int kind = status >> 4;
    p += (kind == 0xC || kind == 0xD) ? 1 : 2;
  }
  return double(ticks) / ticksPerSecond;
}

}  // namespace q9::data
