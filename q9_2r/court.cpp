// The trial that opens the first episode: the judge at his bench and the hero in the dock, ten
// lines spoken from their voice files or shown as subtitles, then the flight to the prison.
// Nothing the player does shortens it.
#include <string>

#include "platform/sound/soundblaster.h"
#include "q9_2r/court_program.h"

namespace q9 {
namespace {

// Runs a fixed script from top to bottom: it fills the sprite stores, draws one of two full-screen
// views, and for the spoken lines starts a voice or a subtitle while small mouth and eye frames
// are laid over the portrait. The speech setting picks between voice and subtitle at each step.
// Starting a voice does not wait for it, so the animation runs alongside and a later wait holds
// the script. A subtitle has to be erased before the view changes or another is drawn, because one
// background store serves them all.
constexpr auto kCourtCuts = joinArrays(std::array<SheetCut, 8>{{
                                         {"q9_27.dat", {1, 78, 80, 137}, Store::GroundStrip},
                                         {"q9_8.dat", {90, 92, 121, 123}, Store::CourtFloorTile},
                                         {"q9_8.dat", {73, 92, 88, 131}, Store::BenchPiece},
                                         {"q9_8.dat", {67, 1, 174, 90}, Store::PlanetImage},
                                         {"q9_8.dat", {176, 63, 210, 91}, Store::SkyPiece},
                                         {"q9_8.dat", {176, 1, 288, 61}, Store::BuildingImage},
                                         {"q9_8.dat", {1, 111, 71, 169}, Store::ShipImage},
                                         {"q9_15.dat", {172, 0, 295, 111}, Store::JudgeImage},
                                     }},
                                     std::array<SheetCut, 7>{{
                                         {"q9_15.dat", {200, 61, 264, 85}, Store::JudgeMouth, 0},
                                         {"q9_15.dat", {1, 124, 65, 148}, Store::JudgeMouth, 1},
                                         {"q9_15.dat", {67, 124, 131, 148}, Store::JudgeMouth, 2},
                                         {"q9_15.dat", {209, 35, 260, 45}, Store::JudgeEyes, 0},
                                         {"q9_15.dat", {199, 120, 250, 130}, Store::JudgeEyes, 1},
                                         {"q9_15.dat", {199, 132, 250, 142}, Store::JudgeEyes, 2},
                                         {"q9_15.dat", {0, 0, 170, 98}, Store::HeroCloseUp},
                                     }},
                                     kHeroFaceCuts);

constexpr int kJudgeColour = 154;
constexpr int kHeroColour = 14;

// The lines, in the order they are said.
constexpr TrialLine kClearsThroat{kJudge, "kuch.dat", {"Uche, uche uch..."}, 31, 17, kJudgeColour};
constexpr TrialLine kCallsTheHero{kJudge, "jheer.dat", {"Jongeheer Spinner!"}, 31, 17, kJudgeColour};
constexpr TrialLine kHeroAnswers{kHero, "jawel.dat", {"Jawel edelachtbare."}, 94, 83, kHeroColour};
constexpr TrialLine kVerdict{kJudge, "vonnis.dat", {"Het vonnis is geveld!"}, 31, 17, kJudgeColour};
constexpr TrialLine kParents{kJudge, "verraad.dat",
                             {"Uw ouders zijn ter dood veroordeeld",
                              "wegens verraad tegen de Federatie!"},
                             21, 17, kJudgeColour};
constexpr TrialLine kExecution{kJudge, "vandaag.dat",
                               {"De executie wordt vandaag nog", "uitgevoerd..."},
                               31, 17, kJudgeColour};
constexpr TrialLine kInnocent{kJudge, "onschuld.dat", {"U bent onschuldig verklaard."}, 31, 17,
                              kJudgeColour};
constexpr TrialLine kReeducation{kJudge, "heropv.dat",
                                 {"Wel krijgt u...", "een verplichte heropvoeding!"},
                                 31, 17, kJudgeColour};
// All four part slots are filled, so partCount stops at the size of the array and not at an empty
// part. With speech off the line takes 4 times 2 seconds.
constexpr TrialLine kInsulaMortis{kJudge, "insula.dat",
                                  {"Hiervoor zal u tijdelijk...", "geplaatst worden in het...",
                                   "huis van bewaring op de planeet...", "INSULA MORTIS!"},
                                  31, 17, kJudgeColour};
constexpr TrialLine kLaugh{kJudge, "lachen.dat", {"HAHAHAHA..."}, 31, 17, kJudgeColour};

// A subtitle of a line in parts stays this long before the next part.
constexpr double kPartSeconds = 2.0;

}  // namespace

std::span<const SheetCut> courtSheetCuts() { return kCourtCuts; }

void CourtProgram::playCourtIntro() {
  // The sheets are shown on the screen while they are cut, so this comes before the first view,
  // whose floor tiles then cover them.
  cutSheets(kCourtCuts);
  if (speechOn != 0) sound().voiceSpeaker(1);
  drawJudgeView();
  fadeIn();

  beginLine(kClearsThroat);
  for (int i = 0; i < 3; ++i) judgeMouth({0, 1, 1, 0}, 0.1);
  judgeEyes({0, 1, 2, 2, 1, 0}, 0.01);
  endLine(kClearsThroat);

  beginLine(kCallsTheHero);
  // Five rounds of six frames at 0.01 second ask for 0.3 second, and with speech off that is how
  // long the subtitle stands. Ending on frame 0, cut from the portrait itself, leaves the mouth at
  // rest.
  for (int i = 0; i < 5; ++i) judgeMouth({0, 1, 2, 2, 1, 0}, 0.01);
  endLine(kCallsTheHero);

  drawDefendantView();
  beginLine(kHeroAnswers);
  for (int i = 0; i < 5; ++i) heroMouth({1, 2, 2, 1}, 0.01);
  endLine(kHeroAnswers);

  drawJudgeView();
  beginLine(kVerdict);
  for (int i = 0; i < 6; ++i) judgeMouth({0, 1, 1, 0}, 0.01);
  judgeEyes({0, 1, 2, 2, 1, 0}, 0.01);
  endLine(kVerdict);

  // The hero hears what became of his parents without moving.
  drawDefendantView();
  // A line in parts gets no endLine: with speech off, beginLine has already shown and erased both
  // parts, so only a voice is left to wait for.
  beginLine(kParents);
  if (speechOn == 1) waitForVoice();

  beginLine(kExecution);
  heroEyes({0, 1, 2}, 0.1);
  if (speechOn == 1) waitForVoice();

  beginLine(kInnocent);
  heroMouth({1}, kNoWait);
  if (speechOn == 1) waitForVoice();
  // This line has one part, so its subtitle is still up. The single mouth frame has no wait, and
  // endLine would erase the text at once; hence the pause first.
  if (speechOn == 0) {
    waitSeconds(kPartSeconds);
    eraseSubtitle(kInnocent);
  }

  beginLine(kReeducation);
  heroMouth({0}, kNoWait);
  heroEyes({1}, kNoWait);
  if (speechOn != 0) waitForVoice();

  beginLine(kInsulaMortis);
  heroEyes({0}, kNoWait);
  if (speechOn != 0) waitForVoice();
  heroEyes({1, 2}, 0.5);

  // The judge laughs for as long as his voice does, at least one cycle.
  drawJudgeView();
  beginLine(kLaugh);
  judgeMouth({0, 1, 2}, 0.1);
  if (speechOn == 1) {
    do judgeMouth({1, 2}, 0.1);
    while (voicePlaying());
  }
  // Without a voice to set the length, 20 rounds of two frames at 0.1 second give a laugh of about
  // 4 seconds.
  if (speechOn == 0) {
    for (int i = 0; i < 20; ++i) judgeMouth({1, 2}, 0.1);
    eraseSubtitle(kLaugh);
  }
  judgeMouth({1, 0}, 0.1);

  flightToPlanet();
  planetSurface();
}

void CourtProgram::drawJudgeView() {
  GraphicsKit& k = kit();
  // The tiles are 32 by 32: ten columns fill 320 pixels exactly, and the seventh row starts at 192
  // and runs past the bottom edge.
  for (int x = 0; x <= 288; x += 32)
    for (int y = 0; y <= 192; y += 32) k.putBlock(x, y, courtFloorTile);
  // Twelve pieces of 16 by 40 cover x 64 to 255 and rows 160 to 199. The judge, 112 rows high from
  // 48, ends at 159, right on top of the bench.
  for (int x = 64; x <= 240; x += 16) k.putBlock(x, 160, benchPiece);
  k.putBlockTransparent(98, 48, judgeImage);
}

void CourtProgram::drawDefendantView() {
  GraphicsKit& k = kit();
  // The tiles are shifted by half a tile against the judge's view; the kit clips the edges.
  for (int x = -16; x <= 304; x += 32)
    for (int y = -16; y <= 208; y += 32) k.putBlock(x, y, courtFloorTile);
  k.putBlockTransparent(75, 101, heroCloseUp);
}

// The position follows from the sheet: frame 0 lies 28 right and 61 down in the judge's image,
// which stands at 98, 48, giving 126, 109. Moving the judge means moving his mouth and eyes too.
void CourtProgram::judgeMouth(std::initializer_list<int> order, double seconds) {
  putFrames(judgeMouthFrames, 126, 109, order, seconds);
}

void CourtProgram::judgeEyes(std::initializer_list<int> order, double seconds) {
  putFrames(judgeEyeFrames, 135, 83, order, seconds);
}

void CourtProgram::heroMouth(std::initializer_list<int> order, double seconds) {
  putFrames(heroMouthFrames, 129, 164, order, seconds);
}

void CourtProgram::heroEyes(std::initializer_list<int> order, double seconds) {
  putFrames(heroEyeFrames, 137, 139, order, seconds);
}

void CourtProgram::beginLine(const TrialLine& line) {
  if (speechOn == 1) {
    // The log gets the parts as one sentence, joined by blanks, whereas subtitles are logged part
    // by part in showSubtitle.
    std::string whole;
    for (size_t i = 0; i < line.partCount(); ++i) {
      if (i > 0) whole += ' ';
      whole += line.parts[i];
    }
    const int started = playVoiceFile(line.voice);
    logEvent("speak", {{"who", line.who}, {"file", line.voice}, {"text", whole},
                       {"started", started != 0}});
  }
  if (speechOn == 0) {
    const size_t parts = line.partCount();
    // A single part stays on the screen when this returns, so the caller can animate under it and
    // must erase it afterwards.
    if (parts == 1) {
      showSubtitle(line, line.parts[0]);
      return;
    }
    for (size_t i = 0; i < parts; ++i) {
      showSubtitle(line, line.parts[i]);
      waitSeconds(kPartSeconds);
      eraseSubtitle(line);
    }
  }
}

void CourtProgram::endLine(const TrialLine& line) {
  if (speechOn == 1) waitForVoice();
  if (speechOn == 0) eraseSubtitle(line);
}

void CourtProgram::showSubtitle(const TrialLine& line, std::string_view text) {
  logSay(line.who, text);
  drawTextSaved(text, line.x, line.y, line.colour, kOutline, 0);
}

// The final 1 asks for the saved background instead of text, so text and colours are left blank.
// The position must be the one the subtitle was drawn at.
void CourtProgram::eraseSubtitle(const TrialLine& line) {
  drawTextSaved({}, line.x, line.y, 0, 0, 1);
}

}  // namespace q9
