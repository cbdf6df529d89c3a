#include "jukebox/jukebox.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "doscall/doscall.h"
#include "jukebox/texts.h"
#include "platform/dosint.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/sound/cmf.h"
#include "platform/sound/soundblaster.h"

namespace q9 {
namespace {

namespace tx = jukebox_texts;

constexpr std::string_view kEsc = "\x1B";

std::string lowerKey(std::string key) {
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// What the tune's header says, its 16-bit words read as signed numbers.
struct TuneHeader {
  int version, instrumentOffset, musicOffset, ticksPerSecond, instruments;
};

TuneHeader readHeader(const DosMemory& memory, uint16_t segment) {
  const uint32_t base = DosMemory::linear(segment, 0);
  auto word = [&](uint32_t at) { return static_cast<int>(static_cast<int16_t>(memory.read16(base + at))); };
  return {word(4), word(6), word(8), word(12), word(36)};
}

}  // namespace

void Jukebox::run(Machine& machine) {
  machine_ = &machine;
  runJukebox();
}

TextScreen& Jukebox::text() const { return machine_->text(); }
SoundBlaster& Jukebox::sound() const { return machine_->sound(); }

void Jukebox::runJukebox() {
  lastKey.clear();
  tuneFile.clear();
  playAllCounter = 0;
  musicBuffer = machine().memory().allocBytes(kMusicBufferBytes);
  if (musicBuffer == 0) machine().raise(basic_error::kOutOfMemory, "DIM MusicBuffer");
  // The byte of the program's own data that the music driver writes its status into.
  uint16_t variables = machine().memory().allocBytes(16);
  if (variables == 0) machine().raise(basic_error::kOutOfMemory, "the program's variables");
  statusByte = DosMemory::linear(variables, 0);

  TextScreen& t = text();
  if (machine().commandTail().find(kJukeboxToken) == std::string::npos) {
    t.color(12);
    t.print(tx::kNeedsToken);
    t.print("");
    return;
  }

  while (true) {
    drawMenu();
    lastKey = readMenuKey();
    while (true) {
      t.print(lastKey == "b" ? std::string("1 ") : lastKey + " ", false);
      if (lastKey == kEsc) {
        t.color(7, 0);
        t.clear();
        return;
      }
      // "b" starts the run with the first tune.
      const size_t tune = lastKey == "b" ? 0 : static_cast<size_t>(tuneIndexFor(lastKey));
      if (lastKey == "b") playAllCounter = 1;
      tuneFile = tx::kTunes[tune].file;
      machine().log().write("tune", {{"key", std::string(1, tx::kTunes[tune].key)}, {"file", tuneFile}});
      playTune();
      if (playAllCounter == tx::kPlayableTunes) playAllCounter = 0;
      if (playAllCounter == 0) break;
      ++playAllCounter;
      // The run goes on with the next line's key, as if it had been typed.
      lastKey = tx::kTunes[static_cast<size_t>(playAllCounter - 1)].key;
    }
  }
}

void Jukebox::drawMenu() {
  TextScreen& t = text();
  t.color(7, 0);
  t.clear();
  for (size_t i = 0; i < tx::kBanner.size(); ++i) {
    std::string line(tx::kBanner[i]);
    for (char& c : line)
      if (c == '#') c = tx::kBlock;
    t.color(tx::kBannerColours[i]);
    t.print(line);
  }
  t.print("");
  t.color(14);
  t.print(tx::kCredit);
  t.print("");
  t.color(11);
  t.print("");
  for (const auto& tune : tx::kTunes) t.print(tune.menuLine);
  t.print("");
  t.color(15);
  t.print(tx::kPrompt, false);
}

std::string Jukebox::readMenuKey() {
  while (true) {
    std::string key = lowerKey(machine().inkey());
    if (key == kEsc || key == "b" || tuneIndexFor(key) >= 0) return key;
  }
}

int Jukebox::tuneIndexFor(std::string_view key) {
  if (key.size() != 1) return -1;
  const int wanted = std::toupper(static_cast<unsigned char>(key[0]));
  for (int i = 0; i < tx::kPlayableTunes; ++i)
    if (tx::kTunes[static_cast<size_t>(i)].key == wanted) return i;
  return -1;
}

bool Jukebox::fmDetect() {
  SoundBlaster& sb = sound();
  if (sb.fmDetect() == 0) return false;
  previousStatusAddress = sb.fmPreviousStatusAddress();
  sb.fmSetStatusAddress(statusByte);
  return true;
}

void Jukebox::playTune() {
  TextScreen& t = text();
  SoundBlaster& sb = sound();
  sb.setSbBasePort(kCardPort);
  if (sb.sbDetect() <= 4) {
    t.color(12);
    t.print("");
    t.print(tx::kNoCard);
    return;
  }
  if (!fmDetect()) {
    t.color(12);
    t.print("");
    t.print(tx::kNoMusicDriver);
    return;
  }
  if (loadFileToMemory(tuneFile) == 1) {
    if (readHeader(machine().memory(), musicBuffer).version < 0x0101)
      t.print(tx::kOldVersion);
    else
      playSong();
  }
  sb.fmSetStatusAddress(previousStatusAddress);
}

int Jukebox::loadFileToMemory(std::string name) {
  Machine& m = machine();
  int handle = dosOpenRead(m, name);
  if (handle == 0) {
    // The name as the open left it, with its zero byte.
    text().print(std::string(tx::kOpenFailed) + name + std::string(tx::kOpenFailedEnd));
    return 0;
  }
  int32_t size = fileSizeOfHandle(m, handle);
  uint16_t offset = 0;
  uint16_t segment = musicBuffer;
  // A file larger than the buffer would be written past it, and one shorter than a tune's header
  // would leave the tune before it in the buffer to be played again: both count as a failed read.
  const bool fits = size >= kCmfHeaderBytes && size <= static_cast<int32_t>(kMusicBufferBytes);
  int result = fits ? dosReadHuge(m, handle, offset, segment, size) : 0;
  dosCloseHandle(m, handle);
  if (result == 0) text().print(tx::kReadFailed);
  return result;
}

void Jukebox::playSong() {
  SoundBlaster& sb = sound();
  const TuneHeader h = readHeader(machine().memory(), musicBuffer);
  // A header without a clock, or with a block before the buffer, cannot be played: it is refused
  // before the driver is touched, as the game's own player does.
  if (h.ticksPerSecond <= 0 || h.instrumentOffset < 0 || h.musicOffset < 0) return;
  sb.fmReset();
  sb.fmSetClock(static_cast<int>(std::nearbyint(1193180.0 / h.ticksPerSecond)));  // halves to even
  // The buffer is addressed in 16-bit words, so each block starts at an even offset.
  auto address = [&](int byteOffset) {
    uint32_t at = DosMemory::linear(musicBuffer, 0) + 2 * static_cast<uint32_t>(byteOffset / 2);
    return std::pair<uint16_t, uint16_t>(static_cast<uint16_t>(at / 16), static_cast<uint16_t>(at % 16));
  };
  auto [instrumentSegment, instrumentOffset] = address(h.instrumentOffset);
  sb.fmSetInstruments(h.instruments, instrumentSegment, instrumentOffset);
  auto [musicSegment, musicOffset] = address(h.musicOffset);
  sb.fmPlay(musicSegment, musicOffset);
  waitWhilePlaying();
}

void Jukebox::waitWhilePlaying() {
  SoundBlaster& sb = sound();
  Machine& m = machine();
  int transpose = 0;
  bool paused = false;
  while (m.memory().read8(statusByte) != 0) {
    // A playing tune keeps a scripted run going; a paused one waits for the player like a menu.
    if (!paused) m.keepAlive();
    std::string key = m.inkey();
    if (key.empty()) continue;
    if (key == "S" || key == "s" || key == kEsc) {
      sb.fmStop();
    } else if (key == "P" || key == "p") {
      sb.fmPause();
      paused = true;
    } else if (key == "V" || key == "v") {
      sb.fmResume();
      paused = false;
    } else if (key[0] == '\0') {
      const auto code = static_cast<uint8_t>(key[1]);
      if (code == scan::kLeft) --transpose;
      if (code == scan::kRight) ++transpose;
      sb.fmTranspose(transpose);
    }
  }
}

void registerJukebox(ProgramRegistry& registry) { registry.add<Jukebox>("jukebox"); }

}  // namespace q9
