#include "engine/game_program.h"

#include <cmath>

#include "doscall/doscall.h"
#include "engine/save_slot.h"
#include "platform/dosint.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/sound/cmf.h"
#include "platform/sound/soundblaster.h"

namespace q9 {

void GameProgram::run(Machine& machine) {
  machine_ = &machine;
  main();
}

GraphicsKit& GameProgram::kit() const { return machine_->kit(); }
SoundBlaster& GameProgram::sound() const { return machine_->sound(); }

// ---- buffers ---------------------------------------------------------------------------------

uint16_t GameProgram::allocateBuffer(const BufferSpec& buffer) {
  uint16_t segment = machine().memory().allocBytes(buffer.bytes);
  if (segment == 0) {
    machine().raise(basic_error::kOutOfMemory, std::string("DIM ") + buffer.name);
    return 0;
  }
  // Recorded only after a successful allocation, so bufferSegment can use 0 to mean that there is
  // no such buffer.
  buffers_.emplace_back(buffer.name, segment);
  if (std::string_view(buffer.name) == "MusicBuffer") musicBuffer = segment;
  return segment;
}

void GameProgram::allocateBuffers(std::span<const BufferSpec> buffers) {
  for (const auto& b : buffers) allocateBuffer(b);
}

uint16_t GameProgram::bufferSegment(std::string_view name) const {
  for (const auto& [n, segment] : buffers_)
    if (n == name) return segment;
  return 0;
}

// ---- tunes, voices, waits, chance ------------------------------------------------------------

void GameProgram::restartTuneIfEnded() {
  if (musicGateOpen() && sound().fmStatus() == 0) playSong();
}

int GameProgram::loadFileToMemory(std::string name, uint16_t segment, uint16_t offset,
                                  int64_t capacity, int64_t minimum) {
  Machine& m = machine();
  int handle = dosOpenRead(m, name);
  if (handle == 0) return 0;
  int32_t size = fileSizeOfHandle(m, handle);
  int result = 0;
  if ((capacity < 0 || size <= capacity) && size >= minimum) result = dosReadHuge(m, handle, offset, segment, size);
  dosCloseHandle(m, handle);
  return result;
}

void GameProgram::startTune(std::string_view name) {
  if (!musicGateOpen() || musicBuffer == 0) return;
  // A file shorter than a tune's header is no tune: read into the buffer, it would leave the
  // tune before it there to be played again.
  if (loadFileToMemory(std::string(name), musicBuffer, 0, kMusicBufferBytes, kCmfHeaderBytes) == 1) {
    playSong();
    return;
  }
  // The scene has no tune: its restarts while it waits must not play the last scene's tune.
  const uint32_t base = DosMemory::linear(musicBuffer, 0);
  for (uint32_t i = 0; i < static_cast<uint32_t>(kCmfHeaderBytes); ++i) machine().memory().write8(base + i, 0);
}

void GameProgram::playSong(uint16_t segment, uint16_t offset) {
  if (musicOn == 0) return;
  SoundBlaster& sb = sound();
  DosMemory& mem = machine().memory();
  const uint32_t base = DosMemory::linear(segment, offset);
  // Header words are read as signed, so an offset of 0x8000 or more comes out negative and is
  // refused below.
  auto field = [&](uint32_t at) { return static_cast<int16_t>(mem.read16(base + at)); };
  const int instrumentOffset = field(6);
  const int musicOffset = field(8);
  const int ticksPerSecond = field(12);
  const int instruments = field(36);
  // A header without a clock or with blocks before the tune cannot be played (the game's tunes
  // always have both); it is refused before the driver is touched, so a scene whose tune is
  // missing does not reset the driver at every poll of its click loop.
  if (ticksPerSecond <= 0 || instrumentOffset < 0 || musicOffset < 0) return;
  sb.fmReset();
  // The PC timer's input rate divided by the tune's rate gives the clock divisor: 96 ticks per
  // second gives 12428.96, rounded to 12429.
  sb.fmSetClock(roundHalfEven(1193180.0 / ticksPerSecond));
  // The tune is addressed in 16-bit words, so each block starts at an even offset.
  auto address = [&](int byteOffset) {
    // Integer division drops an odd byte, so offset 41 becomes 40. The linear address is then
    // split so that the offset stays below 16: 0x12345 becomes segment 0x1234, offset 5.
    uint32_t at = base + 2 * static_cast<uint32_t>(byteOffset / 2);
    return std::pair<uint16_t, uint16_t>(static_cast<uint16_t>(at / 16), static_cast<uint16_t>(at % 16));
  };
  auto [iseg, ioff] = address(instrumentOffset);
  sb.fmSetInstruments(instruments, iseg, ioff);
  auto [mseg, moff] = address(musicOffset);
  sb.fmPlay(mseg, moff);
}

int GameProgram::playVoiceFile(std::string_view name) {
  if (effectsOn == 0) return 0;
  Machine& m = machine();
  // The file of the voice before stays open while it may still play; once it is done, or a new
  // voice has taken the driver, its handle is closed.
  if (voiceHandle_ != 0 && sound().voiceStatus() == 0) {
    dosCloseHandle(m, voiceHandle_);
    voiceHandle_ = 0;
  }
  std::string file(name);
  int handle = dosOpenRead(m, file);
  if (handle == 0) return 0;
  // On refusal only the new handle is closed; voiceHandle_ keeps the earlier file, which may still
  // be playing.
  if (sound().voicePlayHandle(handle) != 0) {
    dosCloseHandle(m, handle);
    return 0;
  }
  if (voiceHandle_ != 0) dosCloseHandle(m, voiceHandle_);
  voiceHandle_ = handle;
  return -1;
}

void GameProgram::waitSeconds(double seconds) {
  Machine& m = machine();
  // The wait is a busy loop on the timer; zero or negative seconds end it at the first reading.
  TimeOfDayWatch watch(m.timer());
  while (watch.passed(m.timer()) < seconds) {
  }
}

int GameProgram::randomBetween(int low, int high) {
  // A linear congruential step modulo 2^24; the product needs 64 bits. The state divided by 2^24
  // is a fraction from 0 to below 1, exact in a float. For low 1 and high 6, a fraction of 0.5
  // gives 0.5 * 6 + 1 = 4. The fixed starting state makes the sequence repeat from run to run.
  randomState_ = static_cast<uint32_t>((static_cast<uint64_t>(randomState_) * 1140671485u + 12820163u) % 16777216u);
  float r = static_cast<float>(randomState_) / 16777216.0f;
  return static_cast<int>(std::floor(r * static_cast<float>(high - low + 1) + static_cast<float>(low)));
}

// ---- palette and text ------------------------------------------------------------------------

void GameProgram::loadGamePalette() {
  gamePalette.fill(0);
  if (auto bank = readPaletteBank()) {
    size_t from = static_cast<size_t>(paletteBankOffset(kGamePaletteNumber));
    for (size_t i = 0; i < gamePalette.size() && from + i < bank->size(); ++i)
      gamePalette[i] = static_cast<uint8_t>((*bank)[from + i]);
  }
  kit().setPaletteFromString(gamePalette, 0, 255);
}

void GameProgram::setPaletteRange(const Palette& palette, int first, int last, int step) {
  kit().setPaletteRange(palette, first, last, step);
}

void GameProgram::drawTextSaved(std::string_view text, int x, int y, int colour, int shadowColour,
                                int restore, int slot) {
  GraphicsKit& k = kit();
  SpriteBlock& background = textBackgrounds.at(static_cast<size_t>(slot));
  if (restore != 0) {
    k.putBlock(x - 1, y - 1, background);
    return;
  }
  const int length = static_cast<int>(text.size());
  k.getBlock(x - 1, y - 1, x + GraphicsKit::kFontWidth * length + 1, y + GraphicsKit::kFontHeight + 1,
             background);
  putText(text, x, y, colour, shadowColour);
}

void GameProgram::putText(std::string_view text, int x, int y, int colour, int shadowColour) {
  GraphicsKit& k = kit();
  k.renderText(text, shadowColour, textBlock);
  if (shadowColour == kTextOutline) {
    static constexpr int kOutline[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1},
                                           {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& d : kOutline) k.putBlockTransparent(x + d[0], y + d[1], textBlock);
  } else {
    k.putBlockTransparent(x + 1, y + 1, textBlock);
  }
  k.renderText(text, colour, textBlock);
  k.putBlockTransparent(x, y, textBlock);
}

// ---- settings and files ----------------------------------------------------------------------

size_t GameProgram::readSettingsFile(bool names) {
  auto bytes = readFileBytes(iniPath);
  if (!bytes) return 0;
  const std::string& b = *bytes;
  auto byteAt = [&](size_t i) { return static_cast<uint8_t>(b[i]); };
  if (b.size() > 0) effectsOn = byteAt(0);
  if (b.size() > 1) musicOn = byteAt(1);
  if (b.size() > 2) speechOn = byteAt(2);
  if (names) {
    for (size_t i = 0; i < saveSlotNames.size(); ++i) {
      // Names follow the three flag bytes, so slot index 2 starts at byte 23. A slot beyond the
      // end keeps its old name; one cut short is padded with blanks.
      size_t from = 3 + kSlotNameLength * i;
      if (from >= b.size()) break;
      std::string name = b.substr(from, kSlotNameLength);
      name.resize(kSlotNameLength, ' ');
      saveSlotNames[i] = name;
    }
  }
  return b.size();
}

std::string GameProgram::settingsBytes() const {
  Settings s;
  s.effectsOn = effectsOn;
  s.musicOn = musicOn;
  s.speechOn = speechOn;
  s.slotNames = saveSlotNames;
  return s.bytes();
}

void GameProgram::writeSettingsFile() { writeFileAtomically(iniPath, settingsBytes()); }

std::optional<std::string> GameProgram::readFileBytes(std::string_view name) {
  DosFileSystem& dos = machine().dos();
  int handle = dos.open(name, DosFileSystem::Access::Read);
  if (handle < 0) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (true) {
    int64_t n = dos.read(handle, buffer, sizeof buffer);
    // End of file and a read error both end the loop, so an error midway gives the bytes read so
    // far. An empty file gives an empty string, not nullopt.
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  dos.close(handle);
  return out;
}

std::optional<std::string> GameProgram::readPaletteBank() {
  std::optional<std::string> bank = readFileBytes(kPaletteBankFile);
  const std::string file(kPaletteBankFile);
  constexpr size_t kWhole = kPaletteBankCount * kPaletteBytes;
  if (!bank)
    machine().noteOnce(file, "the palette bank " + file + " is missing: the game plays on in black");
  else if (bank->size() < kWhole)
    machine().noteOnce(file, "the palette bank " + file + " is short (" + std::to_string(bank->size()) + " of " +
                                 std::to_string(kWhole) + " bytes): the colours it lacks stay black");
  return bank;
}

std::string GameProgram::temporaryFileName(std::string_view name) {
  std::string temp(name);
  size_t leaf = temp.find_last_of("\\/:");
  size_t dot = temp.find('.', leaf == std::string::npos ? 0 : leaf + 1);
  return (dot == std::string::npos ? temp : temp.substr(0, dot)) + ".$$$";
}

int GameProgram::writeTemporaryFile(std::string_view name, std::string_view bytes) {
  DosFileSystem& dos = machine().dos();
  const std::string temp = temporaryFileName(name);
  int handle = dos.create(temp);
  if (handle < 0) return basicErrorForDos(-handle);
  int64_t written = dos.write(handle, bytes.data(), static_cast<int64_t>(bytes.size()));
  dos.close(handle);
  if (written != static_cast<int64_t>(bytes.size())) {
    dos.remove(temp);
    return written < 0 ? basic_error::kDeviceIoError : basic_error::kDiskFull;
  }
  return 0;
}

int GameProgram::renameTemporaryOver(std::string_view name) {
  DosFileSystem& dos = machine().dos();
  const std::string temp = temporaryFileName(name);
  if (int error = dos.renameOver(temp, name); error < 0) {
    dos.remove(temp);
    return basicErrorForDos(-error);
  }
  return 0;
}

int GameProgram::replaceFile(std::string_view name, std::string_view bytes) {
  if (int error = writeTemporaryFile(name, bytes)) return error;
  return renameTemporaryOver(name);
}

void GameProgram::finishInterruptedSave() {
  DosFileSystem& dos = machine().dos();
  const std::string settingsTemp = temporaryFileName(iniPath);
  const std::optional<std::string> settings = readFileBytes(settingsTemp);
  // A save writes its slot's temporary file whole before it begins the settings' one, so a
  // whole settings file vouches for the slot's: the save had only its renames left to make.
  bool finish = settings && settings->size() == kSettingsFileSize;
  for (int index : {0, 1, 2, 3, 4, kAutoSaveIndex}) {
    const std::string slot = slotFileName(drivePath, index);
    const std::string temp = temporaryFileName(slot);
    if (dos.findFirst(temp) != 0) continue;
    // A slot that cannot take its new game keeps the old one, and its name too.
    if (!finish || dos.renameOver(temp, slot) < 0) {
      dos.remove(temp);
      finish = false;
    }
  }
  if (finish) {
    // The slot holds its new game now: a settings file that cannot take its place stays for the
    // next start to try again, rather than leave the old name over the new game.
    dos.renameOver(settingsTemp, iniPath);
    return;
  }
  if (settings) dos.remove(settingsTemp);
}

void GameProgram::writeFileAtomically(std::string_view name, std::string_view bytes) {
  if (int error = replaceFile(name, bytes)) machine().raise(error, "OPEN \"" + std::string(name) + "\"");
}

// ---- hand-over -------------------------------------------------------------------------------

bool GameProgram::takeHandOverLine() {
  auto line = readHandOverLine(machine().text());
  if (!line) return false;
  drivePath = drivePathFor(line->drive);
  reducedEffects = line->reducedEffects;
  entryCode = line->entryCode;
  loadSlot = std::string(1, line->loadSlot);
  // Drive C gives "C:\Q9.INI", drive 0 plain "Q9.INI". readSettingsFile opens this path, so it has
  // to run afterwards.
  iniPath = drivePath + std::string(kSettingsFileName);
  return true;
}

void GameProgram::refuseWithoutHandOver() {
  TextScreen& t = machine().text();
  t.color(12);
  t.print("Typ Q-9 om het spel te starten!");
  t.color(7);
  machine().endProgram(exit_status::kNotStarted);
}

void GameProgram::fillMissingSoundSettings(size_t bytesRead) {
  // The start program writes 0, 0, 0 when the music driver is missing, even though the card
  // still plays voices.
  const int sound = fmDriverReady ? 1 : 0;
  // With 2 bytes read, effects and music came from the file and only speech is filled in.
  if (bytesRead < 1) effectsOn = sound;
  if (bytesRead < 2 && musicOn != 10) musicOn = sound;
  if (bytesRead < 3) speechOn = sound;
}

void GameProgram::setUpMachine(size_t settingsBytesRead) {
  GraphicsKit& k = kit();
  k.detectChipset();
  k.processorClass();
  // Read before the program switches modes, since shutDownDrivers returns to this one.
  savedVideoMode = k.getVideoMode();
  k.mouseReset();
  setUpSoundBlaster();
  fillMissingSoundSettings(settingsBytesRead);
}

void GameProgram::setUpSoundBlaster() {
  SoundBlaster& sb = sound();
  sb.setSbBasePort(blasterPort(machine().environment("BLASTER")));
  if (sb.sbDetect() > 4) {
    soundBlasterPresent = -1;
    fmDriverReady = 1;
    if (sb.fmDetect() == 0) {
      fmDriverReady = 0;
      // Replaces the value from the settings file, and settingsBytes writes it out again. It also
      // lets the voice set-up below go ahead although the card flag is cleared; if that succeeds
      // the flag returns to -1, but fmDriverReady stays 0 and keeps the music gate closed.
      musicOn = 10;
      soundBlasterPresent = 0;
    }
  } else {
    soundBlasterPresent = 0;
  }
  voiceDriverReady = 0;
  // A card whose music driver is missing still plays voices once the voice driver is set up.
  if (musicOn == 10 || soundBlasterPresent != 0) {
    if (sb.sbFindIrq() > 0 && sb.voiceInit(16) == 0) {
      sb.voiceSpeaker(0);
      voiceDriverReady = -1;
      soundBlasterPresent = -1;
    }
  }
}

void GameProgram::shutDownDrivers() {
  SoundBlaster& sb = sound();
  // -1 has all bits set, so the AND is nonzero only when both flags are. The driver stops before
  // the voice file it may be reading is closed.
  if ((voiceDriverReady & soundBlasterPresent) != 0) sb.voiceTerminate();
  if (voiceHandle_ != 0) {
    dosCloseHandle(machine(), voiceHandle_);
    voiceHandle_ = 0;
  }
  kit().setVideoMode(savedVideoMode);
  if ((fmDriverReady & soundBlasterPresent) != 0) {
    sb.fmStop();
    sb.fmRestoreStatusAddress();
  }
  kit().mouseStop();
}

void GameProgram::printHandOverLineAndStart(std::string_view program, char driveByte, bool lineEnd) {
  std::string line = handOverLineText(driveByte, reducedEffects, entryCode, loadSlot);
  TextScreen& t = machine().text();
  t.locate(kHandOverRow, 1);
  t.color(0);
  t.print(line, lineEnd);
  logEvent("handover", {{"program", program}, {"line", line}});
  if (!machine().hasProgram(program)) {
    if (std::string_view instead = programInsteadOf(program); !instead.empty()) {
      // The line stays on the screen for the program that goes in its place.
      logEvent("handover", {{"program", instead}, {"line", line}});
      machine().startProgram(instead);
    }
  }
  machine().startProgram(program);
}

// ---- the event log ---------------------------------------------------------------------------

void GameProgram::logEvent(std::string_view event, std::initializer_list<EventLog::Field> fields) {
  machine().log().write(event, fields);
}

void GameProgram::logSay(std::string_view who, std::string_view text) {
  logEvent("say", {{"who", who}, {"text", text}});
}

}  // namespace q9
