#pragma once
// Q9_1, the start program: the machine checks, the intro on a fresh start, the interlude after
// the first episode and the closing sequence after the second, and the main menu from which the
// game is started, loaded, filmed, set up or left.
//
// The class holds the program's module state; each start of the program gets a fresh object.
// Of the engine it takes the shared state and formats, the buffers, loading a file into memory,
// starting a tune, chance and the settings file; its checks, sequences and menu are its own.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_program.h"

namespace q9 {

class StartProgram : public GameProgram {
 public:
  // ---- the frame ----------------------------------------------------------------------------
  [[noreturn]] void startProgramMain();
  void readProbeLine();
  void armOutOfMemoryTrap();
  void allocateStartBuffers();
  // Stores a file operation's error number and lets the program go on with the next statement.
  void fileErrorHandler(int code) { lastErrorCode = code; }
  void armFileErrorHandler();
  void skippableWait(double seconds, int skippable);
  void loadNamedPalette(std::string_view name);
  void playVoiceSample();
  void drawGraphicsText(std::string_view text, int x, int y, int colour, int mode);

  // ---- start checks -------------------------------------------------------------------------
  void runStartChecks();

  // ---- intro, interlude, closing sequence ---------------------------------------------------
  void starField(int mode);
  void fadeCaption(std::string_view text, int x, int y, int colour, double seconds);
  void buildUpLogo();
  void drawLineFigure(int colour);
  // From the fade-in over the star field to the fly-past, then the intro's or interlude's end.
  [[noreturn]] void flight();
  [[noreturn]] void interludeEnding();
  [[noreturn]] void closingSequence();

  // ---- main menu ----------------------------------------------------------------------------
  [[noreturn]] void runMainMenu();
  [[noreturn]] void quitGame();
  void showClosingPictures(int mode);

  // Thrown by a skippable wait of the intro that a key or a held button cuts short; the frame
  // then opens the menu.
  struct IntroCutShort {};

  // ---- module state beyond the engine's -------------------------------------------------------
  std::string probeLine;

  Palette logoPalette{};
  Palette closingPaletteOne{};
  Palette closingPaletteTwo{};

  SpriteBlock textBackground;
  std::array<SpriteBlock, 12> zoomFrames;
  std::array<SpriteBlock, 3> groundTiles;
  std::array<SpriteBlock, 4> flightSprites;

  static constexpr uint32_t kVoiceBufferBytes = 180 * 512 * 2;
  uint16_t voiceBuffer = 0;  // segment of the voice sample's buffer
  bool tuneLoaded = false;   // the music buffer holds a whole tune
  bool holiday = false;      // 11 July

  // The flight.
  int groundY = 0;
  int groundFrame = 0;
  int tileFrame = 0;
  std::array<int, 4> tileStates{};
  int rideTarget = 0;
  bool shipsSwitch = false;
  bool figureSwitch = false;
  bool againSwitch = false;
  int risingSpriteY = 0;
  bool risingPlaced = false;

 protected:
  void main() override { startProgramMain(); }

 private:
  // Frame.
  void fadeIn() { kit().setPaletteRange(gamePalette, 0, 255, 10); }
  void fadeOut() { kit().setPaletteRange(gamePalette, 0, 255, -10); }
  void readBankPalette(int position, Palette& into);
  // Loads a whole file into a buffer; a file larger than the buffer is refused, not cut.
  bool loadWhole(const std::string& name, uint16_t segment, uint32_t capacity);
  void putStar(int x, int y);

  // Start checks.
  bool writeTest(const std::string& drive);
  int machineTests();  // gives the processor class
  void chooseIntroLength(int processor);
  void setUpSound();
  void readOrCreateSettings();
  void holidayNotice();
  void startGraphics();
  void titleTuneAndSample();
  [[noreturn]] void endWith(std::string_view message);

  // Flight.
  void rise();
  void ride();
  void crossing();
  void descent();
  void flyPast();
  void putGroundStrip(int y, int frame);
  [[noreturn]] void introEnding();
  void readClosingPalettes();

  // Menu.
  void drawMenuScreen();
  void newGameBox();
  void loadBox();
  void optionsBox();
  void quitBox();
  void picturePage(const char* picture, bool waitForRelease);
  void backToMenuScreen();
  void waitForKeyOrButton();
  void waitForRelease();
  // One choice in a menu box: a key, or a held button that `fromClick` turns into a choice by
  // the cursor's position; a click then waits until both buttons are up and no key waits.
  std::string choose(const char* box, std::string (*fromClick)(int x, int y),
                     std::initializer_list<std::string_view> accepted, bool withTune = false,
                     bool lowerKeys = false);
  void stopDrivers();
  [[noreturn]] void handOver(const char* program, char slotDigit);
};

void registerStartProgram(ProgramRegistry& registry);

}  // namespace q9
