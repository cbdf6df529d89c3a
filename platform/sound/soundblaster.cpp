// Placeholder sound card: no card answers, until the real drivers land.
#include "platform/sound/soundblaster.h"

namespace q9 {

struct SoundBlaster::State {};

SoundBlaster::SoundBlaster(Machine& machine) : machine_(machine), state_(new State) {}
SoundBlaster::~SoundBlaster() { delete state_; }
void SoundBlaster::setSbBasePort(int) {}
int SoundBlaster::sbDetect() { return 0; }
int SoundBlaster::sbFindIrq() { return 0; }
int SoundBlaster::fmDetect() { return 0; }
int SoundBlaster::fmStatus() const { return 0; }
void SoundBlaster::fmSetStatusAddress(uint32_t) {}
void SoundBlaster::fmRestoreStatusAddress() {}
void SoundBlaster::fmReset() {}
void SoundBlaster::fmSetClock(int) {}
void SoundBlaster::fmSetInstruments(int, uint16_t, uint16_t) {}
void SoundBlaster::fmPlay(uint16_t, uint16_t) {}
void SoundBlaster::fmStop() {}
void SoundBlaster::fmPause() {}
void SoundBlaster::fmResume() {}
void SoundBlaster::fmTranspose(int) {}
int SoundBlaster::voiceInit(int) { return 1; }
int SoundBlaster::voicePlayHandle(int) { return 1; }
int SoundBlaster::voiceStatus() const { return 0; }
void SoundBlaster::voiceSpeaker(int) {}
void SoundBlaster::voiceTerminate() {}
void SoundBlaster::voiceDriverAddress(uint16_t) {}
int SoundBlaster::voiceDriverInit() { return 1; }
int SoundBlaster::voiceDriverPlay(uint16_t, uint16_t) { return 1; }
void SoundBlaster::voiceDriverSpeaker(int) {}
void SoundBlaster::voiceDriverStop() {}
void SoundBlaster::voiceDriverTerminate() {}
void SoundBlaster::update() {}
void SoundBlaster::programEnded() {}

}  // namespace q9
