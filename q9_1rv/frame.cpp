// The start program's frame: the memory probe, the buffers, the order of the start and the
// dispatch on the entry code, and the small routines the sequences and the menu share.

#include "engine/formats.h"
#include "engine/scene_states.h"
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"
#include "q9_1rv/start_program.h"
#include "q9_1rv/texts.h"

namespace q9 {
namespace {

// The buffers in the order they are taken from memory; a sprite block holds 2724 integers.
constexpr uint32_t kBlock = 2724;
constexpr BufferSpec kStartBuffers[] = {
    {"TextBackground", wordArray(2188)},
    {"TextBlock", wordArray(2188)},
    {"ZoomFrames", wordArray(kBlock * 12)},
    {"GroundTiles", wordArray(kBlock * 3)},
    {"FlightSprites", wordArray(kBlock * 4)},
    {"MusicBuffer", GameProgram::kMusicBufferBytes},
    {"VoiceBuffer", StartProgram::kVoiceBufferBytes},
};

}  // namespace

void StartProgram::startProgramMain() {
  readProbeLine();
  armOutOfMemoryTrap();
  // A part program that the launcher probed found too little memory: say so before anything.
  if (probeLine.find(kMemoryProbeWords) != std::string::npos) machine().raise(1, "memory probe");
  allocateStartBuffers();
  runStartChecks();

  kit().screenOff();
  loadNamedPalette("rotsen.grf");
  kit().setPaletteRange(logoPalette, 0, 255, -128);
  kit().screenOn();
  try {
    if (entryCode == entry_code::kNewGame) {
      kit().showGif("q9_16.dat", 0, 0);
      kit().setPaletteRange(logoPalette, 1, 255, 10);
      skippableWait(2.0, 1);
      kit().setPaletteRange(logoPalette, 1, 255, -10);
    }
    // The star field lies ready under a black palette for whichever sequence comes.
    kit().screenOff();
    kit().fillScreen(0);
    starField(0);
    kit().setPaletteRange(gamePalette, 0, 255, -128);
    kit().screenOn();
    if (entryCode == entry_code::kSecondEpisodeEnd) closingSequence();
    if (entryCode == entry_code::kStartMenu) runMainMenu();
    flight();
  } catch (const IntroCutShort&) {
  }
  runMainMenu();
}

void StartProgram::readProbeLine() { probeLine = readMemoryProbeLine(machine().text()); }

void StartProgram::armOutOfMemoryTrap() {
  machine().armTrap([this](int) {
    TextScreen& t = machine().text();
    t.clear();
    t.color(12);
    t.print(start_texts::kOutOfMemory);
    t.color(7);
    machine().endProgram(exit_status::kOutOfMemory);
  });
}

void StartProgram::allocateStartBuffers() {
  // Every buffer is charged against DOS memory, so that a machine short of it says so before
  // the first picture; the tune and the voice live in theirs.
  allocateBuffers(kStartBuffers);
  voiceBuffer = bufferSegment("VoiceBuffer");
}

void StartProgram::armFileErrorHandler() {
  machine().armTrap([this](int code) { fileErrorHandler(code); });
}

void StartProgram::skippableWait(double seconds, int skippable) {
  double start = machine().timer();
  while (true) {
    double passed = machine().timer() - start;
    if (passed < 0) passed += 86400;  // the time of day starts again at midnight
    if (passed >= seconds) break;
  }
  if (skippable != 1 || entryCode != 0) return;
  // The intro plays on its own: it is no wait for input the idle end should count.
  machine().keepAlive();
  int x, y, buttons;
  kit().mouseStatus(x, y, buttons);
  std::string key = machine().inkey();
  if (!key.empty() || (buttons & 3) != 0) {
    kit().fillScreen(0);
    throw IntroCutShort{};
  }
}

void StartProgram::readBankPalette(int position, Palette& into) {
  // The bank is read, never made: a missing one gives black, not an empty new file.
  into.fill(0);
  auto bank = readPaletteBank();
  if (!bank) return;
  for (size_t i = 0; i < into.size() && position - 1 + i < bank->size(); ++i)
    into[i] = static_cast<uint8_t>((*bank)[position - 1 + i]);
}

void StartProgram::loadNamedPalette(std::string_view name) {
  readBankPalette(1 + paletteBankOffset(name == "VONK.GRF" ? 4 : 3), gamePalette);
  kit().setPaletteFromString(gamePalette, 0, 255);
}

void StartProgram::playVoiceSample() {
  if (effectsOn == 0 || voiceDriverReady == 0) return;
  SoundBlaster& sb = sound();
  sb.voiceDriverStop();
  uint32_t base = DosMemory::linear(voiceBuffer, 0);
  int first = machine().memory().read16(base + 20);
  // The buffer is counted in words: the play starts at the word nearest the first data block.
  int word = roundHalfEven(first / 2.0 + 1);
  uint32_t at = base + 2 * static_cast<uint32_t>(word - 1);
  sb.voiceDriverPlay(static_cast<uint16_t>(at >> 4), static_cast<uint16_t>(at & 15));
}

void StartProgram::drawGraphicsText(std::string_view text, int x, int y, int colour, int mode) {
  kit().renderText(text, colour, textBlock);
  if (mode == 0) kit().putBlockTransparent(x, y, textBlock);
  if (mode == 1) kit().putBlock(x, y, textBlock);
}

bool StartProgram::loadWhole(const std::string& name, uint16_t segment, uint32_t capacity) {
  return loadFileToMemory(name, segment, 0, capacity) == 1;
}

void StartProgram::putStar(int x, int y) {
  if (kit().getPixel(x, y) == 0) kit().setPixel(x, y, 22 + 7 * randomBetween(0, 13));
}

void registerStartProgram(ProgramRegistry& registry) { registry.add<StartProgram>("q9_1"); }

}  // namespace q9
