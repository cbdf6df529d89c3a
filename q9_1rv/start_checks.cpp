// The start checks: may the program run at all, where can it write, is the machine good enough,
// the full or the shortened intro, the sound card, the settings file, and the switch to graphics.

#include <cctype>

#include "doscall/doscall.h"
#include "engine/formats.h"
#include "engine/tokens.h"
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"
#include "q9_1rv/start_program.h"
#include "q9_1rv/texts.h"

namespace q9 {
namespace {

// Matches anywhere in the text and minds the case, so 386 also counts inside a longer word of the
// command tail.
bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

}  // namespace

void StartProgram::endWith(std::string_view message) {
  TextScreen& t = machine().text();
  t.print(message);
  t.print("");
  t.color(7);
  machine().endProgram(exit_status::kMachineLacks);
}

// The file statements go on after an error and only leave its number in lastErrorCode, so one look
// at the end covers open, close and kill. The handler must be armed first. An empty drive tests
// the current directory.
bool StartProgram::writeTest(const std::string& drive) {
  BasicFiles& f = machine().files();
  std::string name = drive + "tmp$$$.$$$";
  lastErrorCode = 0;
  f.open(1, name, BasicFiles::Mode::Output);
  f.close(1);
  f.kill(name);
  return lastErrorCode == 0;
}

void StartProgram::runStartChecks() {
  TextScreen& t = machine().text();
  BasicFiles& f = machine().files();
  if (takeHandOverLine()) {
    // Another program of the game sent the player back: its line says what to show.
    armFileErrorHandler();
  } else {
    if (!contains(machine().commandTail(), kLaunchToken)) refuseWithoutHandOver();
    lastErrorCode = 0;
    reducedEffects = 10;  // undecided until the processor is known
    armFileErrorHandler();
    std::string chosen;
    while (!writeTest(chosen)) {
      lastErrorCode = 0;
      f.closeAll();
      t.color(15);
      t.print("");
      t.print(start_texts::kCannotWrite1);
      t.print(start_texts::kCannotWrite2);
      while (true) {
        int c = std::toupper(machine().waitKey().ascii);
        if (c == 27) {
          t.color(7);
          machine().endProgram();
        }
        if (c >= 'A' && c <= 'Z') {
          chosen = std::string(1, static_cast<char>(c)) + ":\\";
          t.print(chosen);
          break;
        }
      }
    }
    entryCode = 0;
    drivePath = chosen;
    iniPath = drivePath + std::string(kSettingsFileName);
  }

  // What an earlier game left: a save cut short, finished before anything reads the settings
  // (and before the automatic save it may belong to goes), a film that was running, and the
  // automatic save.
  finishInterruptedSave();
  f.kill(drivePath + "Q9.FLM");
  f.kill(drivePath + "8.BEW");

  int processor = machineTests();
  chooseIntroLength(processor);
  setUpSound();
  readOrCreateSettings();
  holiday = machine().date().compare(0, 5, "07-11") == 0;
  if (holiday && entryCode == 0) holidayNotice();
  startGraphics();
  titleTuneAndSample();
  kit().mouseStart();
}

int StartProgram::machineTests() {
  TextScreen& t = machine().text();
  int processor = kit().processorClass();
  t.print("");
  t.color(12);
  // Read before the switch to graphics; handOver() and quitGame() go back to this mode.
  savedVideoMode = kit().getVideoMode();
  if (kit().detectChipset() == 0) endWith(start_texts::kNeedsVga);
  if (kit().mouseReset() == 0) endWith(start_texts::kNeedsMouse);
  if (processor < 386) endWith(start_texts::kNeeds386);
  return processor;
}

void StartProgram::chooseIntroLength(int processor) {
  TextScreen& t = machine().text();
  const std::string& tail = machine().commandTail();
  // An undecided 386 is given the short intro unless the command tail says 486; the notice and its
  // key wait come on a fresh start only. In the other cases the word 386 in the tail asks for the
  // short intro.
  if (processor == 386 && reducedEffects == 10) {
    if (contains(tail, "486")) {
      reducedEffects = 0;
    } else {
      if (entryCode == 0) {
        t.print(start_texts::kIs386);
        t.color(7);
        for (std::string_view l : start_texts::kIs386Lines) t.print(l);
        t.print("");
        t.print(start_texts::kPressAKey);
        t.print("");
        t.color(12);
        machine().waitKey();
      }
      reducedEffects = 1;
    }
  } else if (contains(tail, "386")) {
    reducedEffects = 1;
    if (entryCode == 0) {
      t.print(start_texts::kReduced);
      t.print("");
      skippableWait(0.5, 0);
    }
  }
  // Nothing asked for the short intro. The 10 has to go, because drawLineFigure() and others take
  // any value but 0 as reduced.
  if (reducedEffects == 10) reducedEffects = 0;
}

void StartProgram::setUpSound() {
  TextScreen& t = machine().text();
  SoundBlaster& sb = sound();
  sb.setSbBasePort(blasterPort(machine().environment("BLASTER")));
  if (sb.sbDetect() > 4) {
    // With -1 all bits are set, so a test such as fmDriverReady & soundBlasterPresent gives the
    // first value: 1 & -1 is 1.
    soundBlasterPresent = -1;
    fmDriverReady = 1;
    if (sb.fmDetect() == 0) {
      if (entryCode == 0) {
        t.color(12);
        t.print(start_texts::kNoMusicDriver1);
        t.print(start_texts::kNoMusicDriver2);
        t.color(7);
        t.print(start_texts::kGoOnWithoutMusic);
        while (true) {
          int c = std::tolower(machine().waitKey().ascii);
          if (c == 'n') machine().endProgram();
          if (c == 'j') break;
        }
        t.print("");
      }
      fmDriverReady = 0;
      musicOn = 10;  // marks the missing music driver for the settings below
      soundBlasterPresent = 0;
    }
  } else {
    soundBlasterPresent = 0;
  }

  voiceDriverReady = 0;
  // soundBlasterPresent is also 0 when just the music driver is missing; the 10 in musicOn tells
  // that case apart and lets the voice driver load.
  if (soundBlasterPresent == 0 && musicOn != 10) return;
  if (sb.sbFindIrq() <= 0) return;
  uint16_t segment = loadVoiceDriver(machine());
  if (segment == 0) return;
  sb.voiceDriverAddress(segment);
  if (sb.voiceDriverInit() == 0) {
    voiceDriverReady = -1;
    // The speaker stays off until titleTuneAndSample() has dealt with the sample.
    sb.voiceDriverSpeaker(0);
  }
}

void StartProgram::readOrCreateSettings() {
  BasicFiles& f = machine().files();
  lastErrorCode = 0;
  // Opening for input only probes whether the file can be read: on failure lastErrorCode is set
  // and a new file is written with the defaults.
  f.open(1, iniPath, BasicFiles::Mode::Input);
  f.close(1);
  int fresh = soundBlasterPresent == 0 ? 0 : 1;
  // This must be read before the assignment below overwrites the mark 10 in musicOn.
  bool noMusicDriver = musicOn == 10;
  // What the file does not hold takes the values of a new one.
  effectsOn = musicOn = speechOn = fresh;
  saveSlotNames.fill(std::string(kEmptySlotName));
  if (lastErrorCode != 0) {
    writeSettingsFile();
    return;
  }
  readSettingsFile();
  if (noMusicDriver) {
    // No music driver this time, but the card still plays voices.
    musicOn = 0;
    soundBlasterPresent = -1;
  }
  if (soundBlasterPresent == 0) effectsOn = musicOn = 0;
}

void StartProgram::holidayNotice() {
  TextScreen& t = machine().text();
  t.color(14);
  t.print("");
  for (std::string_view l : start_texts::kHoliday) t.print(l);
  machine().waitKey();
}

void StartProgram::startGraphics() {
  kit().setGraphicsMode();
  kit().screenOff();
  loadNamedPalette("VONK.GRF");
  // A copy for introEnding(), whose flash works on this palette whatever gamePalette holds by
  // then.
  logoPalette = gamePalette;
  // Only colour 15 shows while the logo's frames are built: the "please wait" of a slow machine.
  kit().setPaletteRange(gamePalette, 0, 255, -128);
  kit().setPaletteRange(gamePalette, 15, 15, 128);
  kit().screenOn();
  if (reducedEffects != 0) drawGraphicsText(start_texts::kPleaseWait, 85, 180, 15, 1);
  buildUpLogo();
  // buildUpLogo() leaves its working pictures on the screen in darkened colours; they are cleared
  // before the palette comes up.
  kit().fillScreen(0);
}

void StartProgram::titleTuneAndSample() {
  if (soundBlasterPresent != 0) {
    const char* tune = "q9_12.dat";
    // Later lines win: on the holiday a fresh start plays q9_2.dat, but entry codes 1 and 2 still
    // get their own tunes.
    if (holiday) tune = "q9_2.dat";
    if (entryCode == 2) tune = "R1.DAT";
    if (entryCode == 1) tune = "q9_42.dat";
    tuneLoaded = loadWhole(tune, musicBuffer, kMusicBufferBytes);
    if (tuneLoaded) playSong();
  }
  if (voiceDriverReady != 0) {
    loadWhole(entryCode == 2 ? "q9_34.dat" : "q9_35.dat", voiceBuffer, kVoiceBufferBytes);
    machine().sound().voiceDriverSpeaker(1);
  }
}

}  // namespace q9
