// The hero's escape from the house of detention, after the blast at the gate: the building
// with two short animations in front of it and the blast's sound, then the hero's close-up,
// out of breath. Nothing the player does shortens it.
#include "platform/sound/soundblaster.h"
#include "q9_2r/court_program.h"

namespace q9 {
namespace {

// Sixteen frames of 47 by 8, six to a row and four on the last, from x 1 every 48 pixels.
constexpr std::array<SheetCut, 16> kEscapeFramesBCuts = [] {
  std::array<SheetCut, 16> cuts{};
  for (int k = 0; k < 16; ++k) {
    const int x = 1 + 48 * (k % 6), y = 139 + 9 * (k / 6);
    cuts[static_cast<size_t>(k)] = {"q9_27.dat", {x, y, x + 46, y + 7}, Store::EscapeB, k};
  }
  return cuts;
}();

// Ten frames of 16 by 10, four to a row and two on the last, from x 212 every 17 pixels.
constexpr std::array<SheetCut, 10> kEscapeFramesACuts = [] {
  std::array<SheetCut, 10> cuts{};
  for (int k = 0; k < 10; ++k) {
    const int x = 212 + 17 * (k % 4), y = 63 + 11 * (k / 4);
    cuts[static_cast<size_t>(k)] = {"q9_8.dat", {x, y, x + 15, y + 9}, Store::EscapeA, k};
  }
  return cuts;
}();

constexpr auto kEscapeCuts = joinArrays(
    std::array<SheetCut, 1>{{{"q9_27.dat", {1, 78, 80, 137}, Store::GroundStrip}}},
    kEscapeFramesBCuts, kEscapeFramesACuts,
    std::array<SheetCut, 4>{{
        {"q9_8.dat", {176, 63, 210, 91}, Store::SkyPiece},
        {"q9_8.dat", {176, 1, 288, 61}, Store::BuildingImage},
        {"q9_15.dat", {252, 113, 312, 151}, Store::HeroOverlay},
        {"q9_15.dat", {0, 0, 170, 98}, Store::HeroCloseUp},
    }},
    kHeroFaceCuts);

constexpr std::string_view kBlast = "q9_23.dat";
constexpr std::string_view kPanting = "Pff.. Pff... Pff...";

}  // namespace

std::span<const SheetCut> escapeSheetCuts() { return kEscapeCuts; }

void CourtProgram::playEscapeCutscene() {
  GraphicsKit& k = kit();
  cutSheets(kEscapeCuts);
  if ((speechOn | effectsOn) != 0) sound().voiceSpeaker(1);

  // The building.
  showBuildingUnderStars();
  waitSeconds(1.5);

  if (effectsOn != 0) playVoiceFile(kBlast);
  // Each frame replaces the one before it.
  for (const SpriteBlock& frame : escapeFramesA) {
    k.putBlock(152, 166, frame);
    waitSeconds(0.01);
  }
  waitSeconds(0.5);
  if (effectsOn != 0) waitForVoice();
  for (const SpriteBlock& frame : escapeFramesB) {
    k.putBlock(155, 168, frame);
    waitSeconds(0.01);
  }

  // The close-up.
  fadeOut();
  k.fillScreen(0);
  starField();
  putGround();
  k.putBlockTransparent(75, 101, heroCloseUp);
  k.putBlockTransparent(129, 164, heroMouthFrames[3]);
  k.putBlockTransparent(153, 161, heroOverlay);
  k.putBlockTransparent(137, 139, heroEyeFrames[1]);
  k.putBlockTransparent(237, 48, skyPiece);
  fadeIn();

  // Shown whatever the speech setting: there is no voice for it.
  logSay(kHero, kPanting);
  drawTextSaved(kPanting, 31, 90, 14, kOutline, 0);
  for (int i = 0; i < 3; ++i) {
    waitSeconds(0.5);
    heroMouth({2, 3}, 0.1);
  }
  waitSeconds(0.5);
  if (speechOn == 1) waitForVoice();
  if (speechOn == 0) drawTextSaved(kPanting, 31, 90, 0, 0, 1);
  fadeOut();
}

}  // namespace q9
