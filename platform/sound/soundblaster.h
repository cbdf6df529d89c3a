#pragma once
// The sound card and its drivers: card detection, the resident FM music driver playing CMF data
// from DOS memory, the voice-from-disk driver playing a Creative Voice file from an open handle,
// and the voice driver in memory playing Creative Voice data from a DOS memory block.
//
// Every call is harmless when the card or a driver is missing.
//
// The card follows the machine's clock: whenever the machine polls its clock or input, the card
// plays up to that moment (the tune's events, the voice's samples), so the music driver's status
// byte and the voice status change at the right moment on the virtual clock too. The samples go
// to the host's audio device, or, headless, to nowhere or to the WAV file Q9_AUDIO_OUT names.
//
// The music: fmPlay copies the music block, so the program may load the next tune into the same
// buffer while one plays. The status byte is 0 until a tune plays, nonzero from fmPlay until the
// tune's end or fmStop (also while paused), and takes the value of the tune's nonzero markers.
// fmReset also sets the transpose back to 0.
// The voices: one plays at a time, and a new one replaces it. With the speaker off a voice runs
// silently, its status running. A voice file is read from the program's handle as it plays and
// is never closed by the driver. Packed voice data is refused, and so is a voice one pass of
// which would last more than an hour (damaged data).

#include <cstdint>
#include <memory>

namespace q9 {

class Machine;
class OplChip;

class SoundBlaster {
 public:
  explicit SoundBlaster(Machine& machine);
  ~SoundBlaster();
  SoundBlaster(const SoundBlaster&) = delete;
  SoundBlaster& operator=(const SoundBlaster&) = delete;

  // Card services.
  void setSbBasePort(int port);
  int sbDetect();   // above 4: a card answers at the port
  int sbFindIrq();  // the card's interrupt line; 0 or less when none

  // The resident FM music driver. Its calls do nothing until fmDetect has found it.
  int fmDetect();  // nonzero when the driver is resident
  int fmStatus() const;  // the library's status byte: 0 when no tune plays
  void fmSetStatusAddress(uint32_t linearAddress);  // a byte of DOS memory
  void fmRestoreStatusAddress();
  // Where the driver wrote its status before the last fmDetect (for fmSetStatusAddress).
  uint32_t fmPreviousStatusAddress() const;
  void fmReset();
  void fmSetClock(int divisor);  // ticks per second = 1193180 / divisor
  void fmSetInstruments(int count, uint16_t segment, uint16_t offset);
  void fmPlay(uint16_t segment, uint16_t offset);  // the music block; copied now
  void fmStop();
  void fmPause();
  void fmResume();
  void fmTranspose(int semitones);

  // Voice from an open file.
  int voiceInit(int value);        // 0: ready
  int voicePlayHandle(int handle);  // 0: started
  int voiceStatus() const;          // nonzero while a voice plays
  // Nonzero while a voice plays that has not yet played all its data once: a voice that repeats
  // for ever, or whose repeats would last more than an hour, counts its repeated blocks once;
  // any other voice plays to its end.
  int voiceInFirstPass() const;
  void voiceSpeaker(int on);
  void voiceTerminate();

  // Voice driver in memory.
  void voiceDriverAddress(uint16_t segment);
  int voiceDriverInit();  // 0: the block holds the driver
  int voiceDriverPlay(uint16_t segment, uint16_t offset);
  void voiceDriverSpeaker(int on);
  void voiceDriverStop();
  void voiceDriverTerminate();

  // Called by the machine as its clock moves on, and when a program ends.
  void update();
  // How long the machine may go without moving the card on before the audio device runs short,
  // in microseconds; -1 when nothing is playing to it.
  int64_t sleepBoundMicros() const;
  void programEnded();

  // The music driver's status bytes in DOS memory: the driver's own (where it writes until a
  // program's fmDetect points it at the library's) and the library's, which fmStatus reads.
  static constexpr uint32_t kDriverStatusByte = 0x0FF0;
  static constexpr uint32_t kLibraryStatusByte = 0x0FF1;
  static constexpr int kSampleRate = 44100;

  // Plays the music through this chip from now on (tests record what the driver writes).
  void useChip(std::unique_ptr<OplChip> chip);

 private:
  struct State;
  Machine& machine_;
  State* state_;
};

}  // namespace q9
