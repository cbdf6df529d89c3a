#pragma once
// Q9_2, the program of the first episode's two cut scenes: the trial that opens a new game,
// with the flight to the prison planet, and the hero's escape from the house of detention.
//
// It has no panel, hotspots, inventory, saves or film: it reads the hand-over line, plays the
// one cut scene that the entry code names, and hands the game on. It builds on the engine's
// GameProgram and has its own forms of the start-up, the hand-over, the traps, the voice
// player and the outlined text (one background store: one line is on screen at a time).
//
//   frame.cpp    the start order, the traps, the start-up, the dispatch and the hand-over
//   sprites.cpp  the sprite stores and the cutting of the sheets
//   voices.cpp   voices, subtitles and captions, and the star field
//   court.cpp    the trial: the two views and the ten lines
//   flight.cpp   the flight to the planet and the building on its surface
//   escape.cpp   the escape from the building

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/game_program.h"
#include "engine/tables.h"
#include "platform/program.h"

namespace q9 {

// The buffers, in the order the program allocates them (sizes as declared, in 16-bit words).
namespace court_buffers {
inline constexpr BufferSpec kAll[] = {
    {"MusicBuffer", GameProgram::kMusicBufferBytes},
    {"CourtFloorTile", wordArray(2001)},
    {"BenchPiece", wordArray(501)},
    {"JudgeImage", wordArray(10001)},
    {"JudgeMouthFrames", wordArray(1001 * 4)},
    {"JudgeEyeFrames", wordArray(501 * 4)},
    {"HeroCloseUp", wordArray(20001)},
    {"HeroMouthFrames", wordArray(1001 * 4)},
    {"HeroEyeFrames", wordArray(501 * 3)},
    {"PlanetImage", wordArray(4864)},
    {"SkyPiece", wordArray(512)},
    {"BuildingImage", wordArray(3451)},
    {"ShipImage", wordArray(4001)},
    {"GroundStrip", wordArray(2724 * 3)},
    {"EscapeFramesA", wordArray(84 * 10)},
    {"EscapeFramesB", wordArray(192 * 16)},
    {"HeroOverlay", wordArray(1194)},
    {"TextBackground", wordArray(2688)},
    {"TextBlock", wordArray(2188)},
};
}  // namespace court_buffers

// Which sprite store a piece of a sheet is cut into.
enum class Store {
  GroundStrip,
  CourtFloorTile,
  BenchPiece,
  PlanetImage,
  SkyPiece,
  BuildingImage,
  ShipImage,
  JudgeImage,
  JudgeMouth,
  JudgeEyes,
  HeroCloseUp,
  HeroMouth,
  HeroEyes,
  EscapeA,
  EscapeB,
  HeroOverlay,
};

// One piece of a sheet: the sheet, the rectangle (corners included) and where it goes.
using SheetCut = SheetPiece<Store>;

// The hero's mouth and eyes in his close-up, which both scenes animate.
inline constexpr std::array<SheetCut, 7> kHeroFaceCuts{{
    {"q9_15.dat", {54, 62, 109, 84}, Store::HeroMouth, 0},
    {"q9_15.dat", {1, 100, 56, 122}, Store::HeroMouth, 1},
    {"q9_15.dat", {58, 100, 113, 122}, Store::HeroMouth, 2},
    {"q9_15.dat", {115, 100, 170, 122}, Store::HeroMouth, 3},
    {"q9_15.dat", {62, 38, 100, 43}, Store::HeroEyes, 0},
    {"q9_15.dat", {172, 113, 210, 118}, Store::HeroEyes, 1},
    {"q9_15.dat", {212, 113, 250, 118}, Store::HeroEyes, 2},
}};

// A frame put without any wait after it.
inline constexpr double kNoWait = 0;

// Who a line on the screen belongs to, as the log names it.
inline constexpr std::string_view kJudge = "judge";
inline constexpr std::string_view kHero = "hero";
inline constexpr std::string_view kCaption = "caption";

// A line of the trial: spoken from its voice file, or shown as subtitles, one part at a time
// when it has more than one.
struct TrialLine {
  std::string_view who;
  std::string_view voice;
  std::array<std::string_view, 4> parts;
  int x, y, colour;
  size_t partCount() const {
    size_t n = 0;
    while (n < parts.size() && !parts[n].empty()) ++n;
    return n;
  }
};

class CourtProgram : public GameProgram {
 public:
  static constexpr std::string_view kPrisonProgram = "q9_6";
  static constexpr std::string_view kCompoundProgram = "q9_3";
  static constexpr std::string_view kStartProgram = "q9_1";
  static constexpr std::string_view kCourtTune = "q9_26.dat";
  static constexpr std::string_view kEscapeTune = "Q9_40.dat";
  static constexpr int kOutline = 254;

  // At most one subtitle or caption is on the screen at a time: one background store.
  CourtProgram() { textBackgrounds.resize(1); }

  // ---- sprite stores ----
  SpriteBlock groundStrip, courtFloorTile, benchPiece, planetImage, skyPiece, buildingImage,
      shipImage, judgeImage, heroCloseUp, heroOverlay;
  std::array<SpriteBlock, 3> judgeMouthFrames, judgeEyeFrames, heroEyeFrames;
  std::array<SpriteBlock, 4> heroMouthFrames;
  std::array<SpriteBlock, 10> escapeFramesA;
  std::array<SpriteBlock, 16> escapeFramesB;
  SpriteBlock& store(Store which, int frame);

  // ---- the frame ----
  void outOfMemoryHandler();
  void memTestFailHandler();
  void startUpFromHandOver();
  [[noreturn]] void handOverTo(std::string_view program);

  // ---- the program's forms of the engine's routines ----
  using GameProgram::drawTextSaved;
  using GameProgram::loadGamePalette;
  // Plays whatever the effects setting says: the trial's voices follow the speech setting.
  int playVoiceFile(std::string_view name) override;
  // The name is not used: the palette is always the game palette of the bank.
  void loadGamePalette(std::string_view name);
  // The engine's outlined text over the program's single background store.
  void drawTextSaved(std::string_view text, int x, int y, int colour, int shadowColour,
                     int restore);
  // Until the voice driver has finished the voice (one pass of a voice that repeats for ever).
  void waitForVoice();
  bool voicePlaying() const;

  // ---- pieces of both scenes ----
  // Shows each sheet once, in the order of the table, and cuts its pieces before the next.
  void cutSheets(std::span<const SheetCut> cuts);
  // Puts frames of a set one after the other (colour 0 transparent), each followed by a wait
  // (none for kNoWait).
  void putFrames(std::span<const SpriteBlock> frames, int x, int y,
                 std::initializer_list<int> order, double seconds);
  void fadeIn() { setPaletteRange(gamePalette, 0, 255, 10); }
  void fadeOut() { setPaletteRange(gamePalette, 0, 255, -10); }
  void starField();
  void fadeCaption(std::string_view text, int x, int y, int colour, double seconds);
  // The ground strip at its four places on the surface of the planet.
  void putGround();
  // The house of detention under the stars on a black screen, faded in.
  void showBuildingUnderStars();

  // ---- the trial ----
  void playCourtIntro();
  void drawJudgeView();
  void drawDefendantView();
  void judgeMouth(std::initializer_list<int> order, double seconds);
  void judgeEyes(std::initializer_list<int> order, double seconds);
  void heroMouth(std::initializer_list<int> order, double seconds);
  void heroEyes(std::initializer_list<int> order, double seconds);
  // The start of a line: its voice played, or its subtitle drawn; a line in parts shows every
  // part for its time, one after the other.
  void beginLine(const TrialLine& line);
  // Where a line ends: the wait for its voice, or its subtitle erased.
  void endLine(const TrialLine& line);
  void eraseSubtitle(const TrialLine& line);
  void flightToPlanet();
  void planetSurface();

  // ---- the escape ----
  void playEscapeCutscene();

 protected:
  // CourtPartMain: the start order, one cut scene, the hand-over.
  void main() override;

 private:
  void showSubtitle(const TrialLine& line, std::string_view text);
};

// The pieces each scene cuts, in the order it cuts them.
std::span<const SheetCut> courtSheetCuts();
std::span<const SheetCut> escapeSheetCuts();

void registerCourtProgram(ProgramRegistry& registry);

}  // namespace q9
