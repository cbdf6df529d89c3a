// The main menu and its boxes: a new game of either episode, a saved game, the film, the
// options, the picture pages and quitting; the hand-over to the program that takes the game.

#include <cctype>

#include "engine/formats.h"
#include "engine/scene_states.h"
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"
#include "q9_1rv/start_program.h"

namespace q9 {
namespace {

constexpr const char* kEsc = "\x1b";
constexpr const char* kEnter = "\r";

// The menu's pieces on the sheet, cut once per run into the intro's zoom frames.
struct MenuPiece {
  int x1, y1, x2, y2;
};
constexpr MenuPiece kMenuPieces[10] = {
    {123, 96, 176, 146},   // 0 options box, left half
    {177, 96, 229, 146},   // 1 options box, right half
    {113, 125, 121, 134},  // 2 the tick of an option that is on
    {73, 148, 171, 168},   // 3 the quit question
    {0, 0, 65, 70},        // 4 load box, left half
    {264, 85, 319, 155},   // 5 load box, right half
    {0, 72, 48, 105},      // 6 new-game box, top left
    {272, 157, 319, 190},  // 7 new-game box, top right
    {173, 157, 269, 190},  // 8 new-game box, bottom
    {1, 171, 163, 191},    // 9 the notice that a slot is empty
};

std::string menuRow(int, int y) {
  if (y < 57) return "1";
  if (y <= 73) return "2";
  if (y <= 90) return "3";
  if (y <= 107) return "4";
  if (y <= 124) return "5";
  if (y <= 141) return "6";
  if (y <= 158) return "7";
  return "8";
}

std::string newGameChoice(int x, int y) {
  if (y > 117) return "3";
  return x < 160 ? "1" : "2";
}

std::string loadRow(int, int y) {
  if (y < 79) return "1";
  if (y <= 88) return "2";
  if (y <= 98) return "3";
  if (y <= 108) return "4";
  if (y <= 118) return "5";
  return "6";
}

std::string optionsRow(int, int y) {
  if (y <= 88) return "1";
  if (y <= 99) return "2";
  if (y <= 108) return "3";
  return kEnter;
}

std::string quitChoice(int x, int) { return x < 187 ? "j" : "n"; }

// How a choice reads in the log.
std::string choiceName(const std::string& choice) {
  if (choice == kEsc) return "Esc";
  if (choice == kEnter) return "Enter";
  return choice;
}

}  // namespace

std::string StartProgram::choose(const char* box, std::string (*fromClick)(int x, int y),
                                 std::initializer_list<std::string_view> accepted, bool withTune,
                                 bool lowerKeys) {
  SoundBlaster& sb = sound();
  while (true) {
    std::string choice = machine().inkey();
    if (lowerKeys && choice.size() == 1)
      choice[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(choice[0])));
    // The title tune starts again a second after it ends, for as long as the menu waits. A
    // tune that never loaded is not played.
    if (withTune && (musicOn & soundBlasterPresent) != 0 && sb.fmStatus() == 0 && tuneLoaded) {
      skippableWait(1.0, 0);
      playSong();
    }
    int x, y, buttons;
    kit().mouseStatus(x, y, buttons);
    if ((buttons & 3) != 0) {
      choice = fromClick(x, y);
      waitForRelease();
    }
    for (std::string_view a : accepted) {
      if (choice == a) {
        logEvent("menu", {{"box", box}, {"choice", choiceName(choice)}});
        return choice;
      }
    }
  }
}

void StartProgram::waitForKeyOrButton() {
  while (true) {
    int x, y, buttons;
    kit().mouseStatus(x, y, buttons);
    if ((buttons & 3) != 0 || machine().keyWaiting()) return;
  }
}

void StartProgram::waitForRelease() {
  while (true) {
    int x, y, buttons;
    kit().mouseStatus(x, y, buttons);
    bool key = !machine().inkey().empty();
    if ((buttons & 3) == 0 && !key) return;
  }
}

void StartProgram::backToMenuScreen() {
  fadeOut();
  kit().fillScreen(0);
}

void StartProgram::runMainMenu() {
  GraphicsKit& k = kit();
  armFileErrorHandler();
  // Whatever film was running is over once the menu shows.
  machine().files().kill(drivePath + "Q9.FLM");
  k.setClipWindow(0, 0, 319, 199);
  k.fillScreen(0);
  k.screenOff();
  k.showGif("q9_8.dat", 0, 0);
  for (int i = 0; i < 10; ++i) {
    const MenuPiece& p = kMenuPieces[i];
    k.getBlock(p.x1, p.y1, p.x2, p.y2, zoomFrames[i]);
  }
  k.fillScreen(0);
  k.screenOn();

  while (true) {
    drawMenuScreen();
    std::string choice =
        choose("main", menuRow, {"1", "2", "3", "4", "5", "6", "7", "8", kEsc}, true);
    k.mouseHide();
    if (choice == "1") {
      newGameBox();
    } else if (choice == "2") {
      loadBox();
    } else if (choice == "3") {
      // The film: the part programs play it from the counter file, starting at its first line.
      BasicFiles& f = machine().files();
      f.open(1, drivePath + "Q9.FLM", BasicFiles::Mode::Output);
      f.print(1, "0");
      f.close(1);
      fadeOut();
      handOver("q9_2", '0');
    } else if (choice == "4") {
      optionsBox();
    } else if (choice == "5") {
      showClosingPictures(0);
    } else if (choice == "6") {
      picturePage("q9_21.dat", true);
    } else if (choice == "7") {
      picturePage("q9_17.dat", false);
    } else {
      quitBox();
    }
  }
}

void StartProgram::drawMenuScreen() {
  GraphicsKit& k = kit();
  while (!machine().inkey().empty()) {
  }
  // A click made while the box before faded out was meant for that box; one made while the menu
  // fades in is the menu's, where it was made, however quick.
  k.mouseNewScreen();
  k.setPaletteRange(gamePalette, 0, 255, -128);
  k.fillScreen(0);
  k.showGif("q9_22.dat", 0, 0);
  fadeIn();
  k.mouseWindow(50, 41, 269, 175);
  k.mouseShow();
}

void StartProgram::newGameBox() {
  GraphicsKit& k = kit();
  k.putBlock(111, 66, zoomFrames[6]);
  k.putBlock(160, 66, zoomFrames[7]);
  k.putBlock(111, 100, zoomFrames[8]);
  k.mouseWindow(113, 84, 205, 131);
  k.mouseShow();
  std::string choice = choose("new", newGameChoice, {"1", "2", "3", kEsc});
  k.mouseHide();
  if (choice == "3" || choice == kEsc) return backToMenuScreen();
  fadeOut();
  if (choice == "2") {
    // The second episode opens with its own tune over the chapter picture.
    if (soundBlasterPresent != 0) {
      tuneLoaded = loadWhole("R3.DAT", musicBuffer, kMusicBufferBytes);
      if (tuneLoaded) playSong();
    }
    k.showGif("q9_17.dat", 0, 0);
    fadeIn();
    skippableWait(5.0, 0);
    fadeOut();
  }
  handOver(choice == "1" ? "q9_2" : "KAP2", '0');
}

void StartProgram::loadBox() {
  GraphicsKit& k = kit();
  k.putBlock(99, 64, zoomFrames[4]);
  k.putBlock(165, 64, zoomFrames[5]);
  for (int i = 0; i < 5; ++i) {
    drawGraphicsText(saveSlotNames[i], 113, 68 + 10 * i, 230, 0);
    drawGraphicsText(saveSlotNames[i], 112, 67 + 10 * i, 228, 0);
  }
  k.mouseWindow(101, 66, 218, 132);
  k.mouseShow();
  std::string choice = choose("load", loadRow, {"1", "2", "3", "4", "5", "6", kEsc});
  k.mouseHide();
  if (choice == "6" || choice == kEsc) return backToMenuScreen();
  if (saveSlotNames[choice[0] - '1'] == kEmptySlotName) {
    k.putBlock(78, 89, zoomFrames[9]);
    waitForKeyOrButton();
    waitForRelease();
    return backToMenuScreen();
  }
  backToMenuScreen();
  // The prison program loads the slot and passes the game on to whichever program owns it.
  handOver("q9_6", choice[0]);
}

void StartProgram::optionsBox() {
  GraphicsKit& k = kit();
  SoundBlaster& sb = sound();
  k.putBlock(107, 74, zoomFrames[0]);
  k.putBlock(161, 74, zoomFrames[1]);
  if (effectsOn != 0) k.putBlockTransparent(116, 89, zoomFrames[2]);
  if (musicOn != 0) k.putBlockTransparent(116, 79, zoomFrames[2]);
  if (speechOn != 0) k.putBlockTransparent(116, 99, zoomFrames[2]);
  k.mouseWindow(109, 76, 211, 122);
  k.mouseShow();
  std::string choice = choose("options", optionsRow, {"1", "2", "3", "4", kEnter, kEsc});
  k.mouseHide();
  if (choice == "1" && (fmDriverReady & soundBlasterPresent) != 0) {
    if (musicOn == 0) {
      musicOn = 1;  // the menu starts the tune again when it is back
    } else {
      musicOn = 0;
      sb.fmStop();
    }
  }
  bool voices = (soundBlasterPresent & voiceDriverReady) != 0;
  if (choice == "2" && voices) effectsOn = effectsOn == 0 ? 1 : 0;
  if (choice == "3" && voices) speechOn = speechOn == 0 ? 1 : 0;
  if (musicOn == 10) musicOn = 0;
  writeSettingsFile();
  backToMenuScreen();
}

void StartProgram::quitBox() {
  GraphicsKit& k = kit();
  k.putBlock(111, 89, zoomFrames[3]);
  k.mouseWindow(174, 94, 201, 104);
  k.mouseShow();
  std::string choice = choose("quit", quitChoice, {"j", "n", kEsc}, false, true);
  k.mouseHide();
  backToMenuScreen();
  if (choice == "j") quitGame();
}

void StartProgram::picturePage(const char* picture, bool waitForReleaseToo) {
  fadeOut();
  kit().mouseNewScreen();
  kit().showGif(picture, 0, 0);
  fadeIn();
  waitForKeyOrButton();
  if (waitForReleaseToo) waitForRelease();
  backToMenuScreen();
}

void StartProgram::showClosingPictures(int mode) {
  GraphicsKit& k = kit();
  k.mouseNewScreen();
  if (mode == 1) k.showGif("q9_11.dat", 0, 0);
  if (mode == 2) k.showGif("EINDE.DAT", 0, 0);
  if (mode == 1 || mode == 2) {
    k.crossFadePalette(closingPaletteTwo, gamePalette, 0, 255, 10);
    waitForKeyOrButton();
    waitForRelease();
  }
  fadeOut();
  k.mouseNewScreen();
  readBankPalette(3073, gamePalette);
  k.showGif("q9_36.dat", 0, 0);
  fadeIn();
  waitForKeyOrButton();
  waitForRelease();
  fadeOut();
  k.fillScreen(0);
  // The menu's palette, for its next fade-in.
  readBankPalette(1537, gamePalette);
}

void StartProgram::stopDrivers() {
  SoundBlaster& sb = sound();
  if ((fmDriverReady & soundBlasterPresent) != 0) {
    sb.fmStop();
    sb.fmRestoreStatusAddress();
  }
  if ((voiceDriverReady & soundBlasterPresent) != 0) {
    sb.voiceDriverSpeaker(0);
    sb.voiceDriverTerminate();
  }
  kit().mouseStop();
}

void StartProgram::handOver(const char* program, char slotDigit) {
  kit().setVideoMode(savedVideoMode);
  stopDrivers();
  // The program that takes over starts its game from the beginning, or from the slot.
  entryCode = entry_code::kNewGame;
  loadSlot = std::string(1, slotDigit);
  printHandOverLineAndStart(program, drivePath.empty() ? ' ' : drivePath[0]);
}

void StartProgram::quitGame() {
  kit().setVideoMode(savedVideoMode);
  machine().text().locate(24, 1);
  stopDrivers();
  armFileErrorHandler();
  machine().files().kill(drivePath + "Q9.FLM");
  machine().files().kill(drivePath + "8.BEW");
  machine().endProgram();
}

}  // namespace q9
