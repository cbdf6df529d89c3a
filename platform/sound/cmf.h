#pragma once
// The music driver's sequencer: plays the music block of a CMF tune on the nine voices of the
// OPL2 chip, one clock tick at a time.
//
// What the music block may hold (the game's tunes are made with this in mind):
// - a delta time (a variable-length number of clock ticks) before every event;
// - note on (9n; velocity 0 is a note off) and note off (8n) on any of the 16 channels,
//   with running status; the velocity does not change the loudness, the instrument's levels do;
// - program change (Cn): the channel's instrument from the tune's instrument block; a number
//   beyond the block keeps the channel's instrument;
// - the controllers (Bn) 66h marker (a nonzero value goes into the status byte), 67h rhythm mode
//   (nonzero on), 68h transpose up and 69h transpose down (semitones, for notes that start
//   afterwards), 7Bh all notes off on the channel; other controllers are ignored;
// - key and channel pressure (An, Dn) and pitch bend (En) are read and ignored; system exclusive
//   (F0, F7) and meta events (FF) are skipped;
// - the end: the meta event FF 2F, the stop byte FC, or the end of the data; a byte that cannot
//   be read as an event (a data byte with no running status, F1 to F6) ends the tune too, and so
//   does a delta time longer than the longest wait the driver allows (an hour at the tune's
//   clock: damaged data, not a pause).
//
// Melodic notes go to the first free voice (the one with the lowest number) and, when all are
// busy, take the voice whose note started first. In rhythm mode voices 6 to 8 play the five
// drums instead: channels 11 to 15 (counted from 0) are the bass drum, snare drum, tom-tom,
// top cymbal and hi-hat. The bass drum takes the whole instrument record; each of the other
// drums sounds on a single operator and takes the record's settings of that operator's kind
// (the modulator's for the hi-hat and tom-tom, the carrier's for the snare and cymbal).
//
// An instrument record is 16 bytes: modulator and carrier characteristic (20h), level (40h),
// attack/decay (60h), sustain/release (80h), wave select (E0h) in pairs, then feedback and
// connection (C0h), then 5 unused bytes.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound/opl.h"

namespace q9 {

using FmInstrument = std::array<uint8_t, 16>;

// A CMF file's header: signature, version, the offsets of the instrument and music blocks, the
// clock, the title's offsets, the channels in use, the number of instruments and the tempo.
inline constexpr int kCmfHeaderBytes = 40;

class CmfSequencer {
 public:
  explicit CmfSequencer(OplChip& chip);

  // The chip back to its power-on state, with waveform selection enabled; no tune, transpose 0.
  void reset();
  void setInstruments(std::vector<FmInstrument> instruments);
  // Starts the music block from its first byte; the events at delta 0 happen at once.
  void start(std::vector<uint8_t> music);
  // One clock tick: the events that are due happen.
  void tick();
  // Every sounding note stops; the tune ends.
  void stop();
  // Every sounding note stops; the tune stays where it is until the next tick.
  void silence();
  // The most clock ticks one delta time may hold; a longer one ends the tune where it stands.
  // Kept across reset and start (the driver sets it from its clock).
  void setLongestWait(uint32_t ticks) { longestWait_ = ticks; }
  // Semitones added to every note that starts from now on (besides the tune's own transpose).
  void setTranspose(int semitones) { userTranspose_ = semitones; }
  int transpose() const { return userTranspose_; }

  bool playing() const { return playing_; }
  // How far into the music block the tune has read: the bytes after it have made no difference.
  size_t bytesRead() const { return pos_; }
  // Ticks that will pass before the next one that has events to run (none when nothing plays).
  uint32_t ticksWithoutEvents() const { return playing_ && wait_ > 1 ? wait_ - 1 : 0; }
  // Called when the tune reaches its end by itself, and for every nonzero marker.
  std::function<void()> onEnd;
  std::function<void(uint8_t)> onMarker;

  // The register values for a note (for tests): F-number in bits 0-9, block in bits 10-12.
  static int frequencyWord(int note);

 private:
  struct Voice {
    int channel = -1;
    int note = -1;         // the note as the tune gave it, to find it again at its note off
    int instrument = -1;   // the record now loaded into the voice's operators
    int frequency = 0;     // the frequency word last written
    bool keyOn = false;
    uint64_t startedAt = 0;
  };

  void runEvents();
  bool readByte(uint8_t& b);
  bool readNumber(uint32_t& n);
  bool event();
  void noteOn(int channel, int note);
  void noteOff(int channel, int note);
  void drumOn(int drum, int note);
  void drumOff(int drum);
  void controller(int channel, int number, int value);
  void setRhythm(bool on);
  void allNotesOff(int channel);  // -1: every channel
  void keyOff(int voice);
  void loadVoice(int voice, int instrument);
  void loadOperator(int op, int instrument, bool carrier);
  const FmInstrument& record(int instrument) const;
  int pitch(int note) const;
  int melodicVoices() const { return rhythm_ ? 6 : 9; }
  bool isDrumChannel(int channel) const { return rhythm_ && channel >= 11; }

  OplChip& chip_;
  std::vector<FmInstrument> instruments_;
  std::vector<uint8_t> music_;
  size_t pos_ = 0;
  uint8_t runningStatus_ = 0;
  uint32_t wait_ = 0;
  uint32_t longestWait_ = UINT32_MAX;
  bool playing_ = false;
  std::array<int, 16> program_{};
  std::array<Voice, 9> voices_{};
  std::array<int, 5> drumInstrument_{};
  bool rhythm_ = false;
  uint8_t rhythmBits_ = 0;  // the drums now keyed in register BDh
  int tuneTranspose_ = 0;
  int userTranspose_ = 0;
  uint64_t noteCounter_ = 0;
};

}  // namespace q9
