#pragma once
// The sound card and its drivers: card detection, the resident FM music driver playing CMF data
// from DOS memory, the voice-from-disk driver playing a Creative Voice file from an open handle,
// and the voice driver in memory playing Creative Voice data from a DOS memory block.
//
// Every call is harmless when the card or a driver is missing.

#include <cstdint>

namespace q9 {

class Machine;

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

  // The resident FM music driver.
  int fmDetect();  // nonzero when the driver is resident
  int fmStatus() const;  // the library's status byte: 0 when no tune plays
  void fmSetStatusAddress(uint32_t linearAddress);  // a byte of DOS memory
  void fmRestoreStatusAddress();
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
  void programEnded();

 private:
  struct State;
  Machine& machine_;
  State* state_;
};

}  // namespace q9
