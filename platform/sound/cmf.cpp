/*
 * Reads a tune's bytes as timed events and turns them into register writes on the FM chip. start
 * takes the music and its first delta, tick counts wait_ down, and runEvents then carries out
 * events until a nonzero delta sets the next wait. event decodes one event and passes it to the
 * note, drum and controller methods; a false from it or from readNumber ends the tune. voices_
 * remembers what each chip voice holds, so an instrument is reloaded only when it differs. reset
 * discards the instruments, so setInstruments has to come after it.
 */
#include "platform/sound/cmf.h"

#include <algorithm>

namespace q9 {
namespace {

// The first operator (modulator) of each voice; its carrier is 3 further on.
constexpr int kModulator[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

// F-numbers of the twelve semitones from C, for the block in which A is 440 Hz * 2^(block - 4).
constexpr int kFnumber[12] = {345, 365, 387, 410, 435, 460, 488, 517, 547, 580, 615, 651};

// A tune that names an instrument it does not have still sounds: a plain sustained tone.
constexpr FmInstrument kDefaultInstrument = {0x21, 0x21, 0x10, 0x00, 0xF2, 0xF2, 0x54, 0x54,
                                             0x00, 0x00, 0x08, 0, 0, 0, 0, 0};

// The order matters: it follows channels 11 to 15, and 0x10 >> drum gives each drum's key bit in
// register BDh.
enum Drum { kBassDrum, kSnare, kTomTom, kCymbal, kHiHat };
constexpr int kFirstDrumChannel = 11;
constexpr uint8_t kRhythmOn = 0x20;

}  // namespace

CmfSequencer::CmfSequencer(OplChip& chip) : chip_(chip) {}

int CmfSequencer::frequencyWord(int note) {
  note = std::clamp(note, 0, 127);
  // Note 69 gives block 4 and F-number 580, the 440 Hz A.
  int block = note / 12 - 1;
  int fnum = kFnumber[note % 12];
  if (block < 0) {
    // Notes 0 to 11 would need block -1, so block 0 with half the F-number gives the same pitch,
    // rounded.
    fnum >>= -block;
    block = 0;
  } else if (block > 7) {
    // Each octave above block 7 doubles the F-number instead. The cap keeps it within its ten
    // bits, clear of the block: note 127 would need 517 * 4 = 2068 and gets 1023.
    fnum = std::min(fnum << (block - 7), 1023);
    block = 7;
  }
  return fnum | (block << 10);
}

void CmfSequencer::reset() {
  chip_.reset();
  chip_.write(0x01, 0x20);  // waveform selection on, as every tune expects
  instruments_.clear();
  music_.clear();
  playing_ = false;
  program_.fill(0);
  voices_.fill(Voice{});
  rhythm_ = false;
  rhythmBits_ = 0;
  tuneTranspose_ = 0;
  userTranspose_ = 0;
}

void CmfSequencer::setInstruments(std::vector<FmInstrument> instruments) {
  instruments_ = std::move(instruments);
  // The same number may now mean another record. No channel's program is ever -1, so the next note
  // on each voice loads its instrument.
  for (Voice& v : voices_) v.instrument = -1;
}

const FmInstrument& CmfSequencer::record(int instrument) const {
  if (instrument >= 0 && static_cast<size_t>(instrument) < instruments_.size())
    return instruments_[static_cast<size_t>(instrument)];
  return kDefaultInstrument;
}

void CmfSequencer::start(std::vector<uint8_t> music) {
  // The old notes are released before rhythm mode changes, because allNotesOff looks only at the
  // voices and drums of the current mode. The user's transpose is left as it is.
  allNotesOff(-1);
  if (rhythm_) setRhythm(false);
  music_ = std::move(music);
  pos_ = 0;
  runningStatus_ = 0;
  program_.fill(0);
  tuneTranspose_ = 0;
  playing_ = true;
  uint32_t delta = 0;
  if (!readNumber(delta) || delta > longestWait_) {
    stop();
    if (onEnd) onEnd();
    return;
  }
  wait_ = delta;
  if (wait_ == 0) runEvents();
}

void CmfSequencer::tick() {
  if (!playing_) return;
  // A wait of 3 is counted down by two ticks, and the third runs the events.
  if (wait_ > 1) {
    --wait_;
    return;
  }
  runEvents();
}

void CmfSequencer::stop() {
  allNotesOff(-1);
  playing_ = false;
}

void CmfSequencer::silence() { allNotesOff(-1); }

void CmfSequencer::runEvents() {
  while (playing_) {
    uint32_t delta = 0;
    if (!event() || !readNumber(delta) || delta > longestWait_) {
      // The tune is stopped before the callback and nothing is touched after it, so onEnd may
      // start another tune.
      stop();
      if (onEnd) onEnd();
      return;
    }
    if (delta > 0) {
      wait_ = delta;
      return;
    }
  }
}

bool CmfSequencer::readByte(uint8_t& b) {
  if (pos_ >= music_.size()) return false;
  b = music_[pos_++];
  return true;
}

bool CmfSequencer::readNumber(uint32_t& n) {
  n = 0;
  for (int i = 0; i < 4; ++i) {
    uint8_t b = 0;
    if (!readByte(b)) return false;
    // Seven bits a byte, highest first, with the top bit set on all but the last: 81h 48h is 128 +
    // 72 = 200. A fourth byte that still asks for more makes the number invalid.
    n = (n << 7) | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// One event; false at the end of the tune.
bool CmfSequencer::event() {
  uint8_t b = 0;
  if (!readByte(b)) return false;
  uint8_t status = b;
  bool haveFirst = false;
  // Running status: this byte is already the first data byte of an event like the last channel
  // event. After 90h 3Ch 40h and a delta of 0, the bytes 3Eh 40h start another note.
  if (b < 0x80) {
    if (runningStatus_ == 0) return false;
    status = runningStatus_;
    haveFirst = true;
  } else if (b < 0xF0) {
    runningStatus_ = b;
  }
  // Hands out the byte already read once, then reads from the music. A data byte of 80h or more
  // fails and so ends the tune.
  auto data = [&](uint8_t& d) {
    if (haveFirst) {
      haveFirst = false;
      d = b;
      return true;
    }
    return readByte(d) && d < 0x80;
  };
  int channel = status & 0x0F;
  uint8_t d1 = 0, d2 = 0;
  switch (status & 0xF0) {
    case 0x80:
      if (!data(d1) || !data(d2)) return false;
      noteOff(channel, d1);
      return true;
    case 0x90:
      if (!data(d1) || !data(d2)) return false;
      if (d2 == 0)
        noteOff(channel, d1);
      else
        noteOn(channel, d1);
      return true;
    case 0xA0:
    case 0xE0:
      return data(d1) && data(d2);
    case 0xB0:
      if (!data(d1) || !data(d2)) return false;
      controller(channel, d1, d2);
      return true;
    case 0xC0:
      if (!data(d1)) return false;
      if (d1 < instruments_.size()) program_[static_cast<size_t>(channel)] = d1;
      return true;
    case 0xD0:
      return data(d1);
    default:
      break;
  }
  uint32_t length = 0;
  switch (status) {
    case 0xF0:
    case 0xF7:
      // Comparing with what is left, rather than adding to pos_, cannot overflow, since pos_ never
      // exceeds the size.
      if (!readNumber(length) || length > music_.size() - pos_) return false;
      pos_ += length;
      return true;
    case 0xFF: {
      uint8_t type = 0;
      if (!readByte(type) || !readNumber(length) || length > music_.size() - pos_) return false;
      pos_ += length;
      return type != 0x2F;
    }
    case 0xFC:
      return false;
    default:
      return status >= 0xF8;  // real-time bytes carry nothing; F1 to F6 cannot be read on
  }
}

int CmfSequencer::pitch(int note) const { return std::clamp(note + tuneTranspose_ + userTranspose_, 0, 127); }

void CmfSequencer::keyOff(int voice) {
  Voice& v = voices_[static_cast<size_t>(voice)];
  // Leaves out only the key bit (20h) and repeats the block and high F-number bits, so the note
  // keeps its pitch while it dies away.
  chip_.write(0xB0 + voice, v.frequency >> 8);
  v.keyOn = false;
}

void CmfSequencer::loadVoice(int voice, int instrument) {
  const FmInstrument& r = record(instrument);
  int m = kModulator[voice], c = m + 3;
  for (int i = 0; i < 5; ++i) {
    static constexpr int kBase[5] = {0x20, 0x40, 0x60, 0x80, 0xE0};
    // Even record bytes are the modulator's and odd ones the carrier's: for voice 3 bytes 0 and 1
    // go to registers 28h and 2Bh.
    chip_.write(kBase[i] + m, r[static_cast<size_t>(2 * i)]);
    chip_.write(kBase[i] + c, r[static_cast<size_t>(2 * i + 1)]);
  }
  chip_.write(0xC0 + voice, r[10]);
  voices_[static_cast<size_t>(voice)].instrument = instrument;
}

void CmfSequencer::loadOperator(int op, int instrument, bool carrier) {
  const FmInstrument& r = record(instrument);
  size_t k = carrier ? 1 : 0;
  chip_.write(0x20 + op, r[0 + k]);
  chip_.write(0x40 + op, r[2 + k]);
  chip_.write(0x60 + op, r[4 + k]);
  chip_.write(0x80 + op, r[6 + k]);
  chip_.write(0xE0 + op, r[8 + k]);
}

void CmfSequencer::noteOn(int channel, int note) {
  if (isDrumChannel(channel)) return drumOn(channel - kFirstDrumChannel, note);
  int n = melodicVoices();
  int pick = -1;
  // The same note already sounding on the channel is struck again on its own voice, so it does not
  // take up a second one.
  for (int i = 0; i < n && pick < 0; ++i) {
    const Voice& v = voices_[static_cast<size_t>(i)];
    if (v.keyOn && v.channel == channel && v.note == note) pick = i;
  }
  for (int i = 0; i < n && pick < 0; ++i)
    if (!voices_[static_cast<size_t>(i)].keyOn) pick = i;
  if (pick < 0) {
    pick = 0;
    for (int i = 1; i < n; ++i)
      if (voices_[static_cast<size_t>(i)].startedAt < voices_[static_cast<size_t>(pick)].startedAt) pick = i;
  }
  Voice& v = voices_[static_cast<size_t>(pick)];
  // The chip starts an envelope when the key bit goes from 0 to 1, so a busy voice must be
  // released first.
  if (v.keyOn) keyOff(pick);
  int instrument = program_[static_cast<size_t>(channel)];
  if (v.instrument != instrument) loadVoice(pick, instrument);
  v.frequency = frequencyWord(pitch(note));
  chip_.write(0xA0 + pick, v.frequency & 0xFF);
  chip_.write(0xB0 + pick, 0x20 | (v.frequency >> 8));
  v.channel = channel;
  v.note = note;
  v.keyOn = true;
  // Counts notes, not time, so even notes started on the same tick have an order when the oldest
  // voice is sought.
  v.startedAt = ++noteCounter_;
}

void CmfSequencer::noteOff(int channel, int note) {
  if (isDrumChannel(channel)) return drumOff(channel - kFirstDrumChannel);
  for (int i = 0; i < melodicVoices(); ++i) {
    const Voice& v = voices_[static_cast<size_t>(i)];
    if (v.keyOn && v.channel == channel && v.note == note) keyOff(i);
  }
}

void CmfSequencer::drumOn(int drum, int note) {
  int instrument = program_[static_cast<size_t>(kFirstDrumChannel + drum)];
  int voice = 0;
  switch (drum) {
    case kBassDrum:
      voice = 6;
      if (voices_[6].instrument != instrument) loadVoice(6, instrument);
      break;
    case kSnare:
      voice = 7;
      // Operator 14h is the carrier of voice 7, whose modulator, 11h, belongs to the hi-hat. Voice
      // 8 is shared in the same way by the tom-tom (12h) and the cymbal (15h).
      loadOperator(0x14, instrument, true);
      break;
    case kHiHat:
      voice = 7;
      loadOperator(0x11, instrument, false);
      break;
    case kTomTom:
      voice = 8;
      loadOperator(0x12, instrument, false);
      break;
    case kCymbal:
      voice = 8;
      loadOperator(0x15, instrument, true);
      break;
  }
  // The two operators may now come from different records, so no single instrument number
  // describes the voice.
  if (voice != 6) voices_[static_cast<size_t>(voice)].instrument = -1;
  Voice& v = voices_[static_cast<size_t>(voice)];
  v.frequency = frequencyWord(pitch(note));
  chip_.write(0xA0 + voice, v.frequency & 0xFF);
  // The key bit stays off, because drums are keyed through BDh. Drums sharing a voice also share
  // its frequency, so the later strike sets the pitch for both.
  chip_.write(0xB0 + voice, v.frequency >> 8);
  auto bit = static_cast<uint8_t>(0x10 >> drum);
  if (rhythmBits_ & bit) {  // struck again while sounding: the drum starts over
    rhythmBits_ &= static_cast<uint8_t>(~bit);
    chip_.write(0xBD, kRhythmOn | rhythmBits_);
  }
  rhythmBits_ |= bit;
  chip_.write(0xBD, kRhythmOn | rhythmBits_);
}

void CmfSequencer::drumOff(int drum) {
  auto bit = static_cast<uint8_t>(0x10 >> drum);
  if (!(rhythmBits_ & bit)) return;
  rhythmBits_ &= static_cast<uint8_t>(~bit);
  chip_.write(0xBD, kRhythmOn | rhythmBits_);
}

void CmfSequencer::setRhythm(bool on) {
  if (on) {
    for (int i = 6; i < 9; ++i) {
      // Melodic notes here must end now: once rhythm_ is set, noteOff no longer looks at voices 6
      // to 8.
      if (voices_[static_cast<size_t>(i)].keyOn) keyOff(i);
      voices_[static_cast<size_t>(i)].instrument = -1;
    }
  }
  rhythm_ = on;
  rhythmBits_ = 0;
  chip_.write(0xBD, on ? kRhythmOn : 0);
  // The drums have loaded their own settings into these voices, so melodic notes must load theirs
  // again.
  if (!on)
    for (int i = 6; i < 9; ++i) voices_[static_cast<size_t>(i)].instrument = -1;
}

void CmfSequencer::controller(int channel, int number, int value) {
  switch (number) {
    case 0x66:
      if (value != 0 && onMarker) onMarker(static_cast<uint8_t>(value));
      break;
    case 0x67:
      setRhythm(value != 0);
      break;
    case 0x68:
      tuneTranspose_ = value;
      break;
    case 0x69:
      // The two transpose controllers replace each other's value and do not add up: up 5 followed
      // by down 2 leaves -2.
      tuneTranspose_ = -value;
      break;
    case 0x7B:
      allNotesOff(channel);
      break;
    default:
      break;
  }
}

void CmfSequencer::allNotesOff(int channel) {
  for (int i = 0; i < melodicVoices(); ++i) {
    const Voice& v = voices_[static_cast<size_t>(i)];
    if (v.keyOn && (channel < 0 || v.channel == channel)) keyOff(i);
  }
  if (rhythm_ && rhythmBits_ != 0) {
    uint8_t keep = rhythmBits_;
    if (channel < 0)
      keep = 0;
    else if (channel >= kFirstDrumChannel)
      keep &= static_cast<uint8_t>(~(0x10 >> (channel - kFirstDrumChannel)));
    if (keep != rhythmBits_) {
      rhythmBits_ = keep;
      chip_.write(0xBD, kRhythmOn | rhythmBits_);
    }
  }
}

}  // namespace q9
