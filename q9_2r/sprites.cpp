// The sprite stores and the sheets they are cut from. Each scene shows its sheets while the
// palette is still black, so the player sees none of this.
#include "platform/kit/kit.h"
#include "q9_2r/court_program.h"

namespace q9 {

// Links each Store value to the sprite block behind it, fills the blocks from the sheets and draws
// from them. A scene must run cutSheets before it calls the drawing methods. Single pictures
// ignore the frame number, while the sets check it with at(), which throws when it is out of
// range.
SpriteBlock& CourtProgram::store(Store which, int frame) {
  const auto at = static_cast<size_t>(frame);
  switch (which) {
    case Store::GroundStrip: return groundStrip;
    case Store::CourtFloorTile: return courtFloorTile;
    case Store::BenchPiece: return benchPiece;
    case Store::PlanetImage: return planetImage;
    case Store::SkyPiece: return skyPiece;
    case Store::BuildingImage: return buildingImage;
    case Store::ShipImage: return shipImage;
    case Store::JudgeImage: return judgeImage;
    case Store::JudgeMouth: return judgeMouthFrames.at(at);
    case Store::JudgeEyes: return judgeEyeFrames.at(at);
    case Store::HeroCloseUp: return heroCloseUp;
    case Store::HeroMouth: return heroMouthFrames.at(at);
    case Store::HeroEyes: return heroEyeFrames.at(at);
    case Store::EscapeA: return escapeFramesA.at(at);
    case Store::EscapeB: return escapeFramesB.at(at);
    case Store::HeroOverlay: return heroOverlay;
  }
  return heroOverlay;
}

void CourtProgram::cutSheets(std::span<const SheetCut> cuts) { cutSheetPieces(*this, cuts); }

void CourtProgram::putFrames(std::span<const SpriteBlock> frames, int x, int y,
                             std::initializer_list<int> order, double seconds) {
  for (int frame : order) {
    kit().putBlockTransparent(x, y, frames[static_cast<size_t>(frame)]);
    // The last frame stays on the screen, with or without a wait.
    if (seconds != kNoWait) waitSeconds(seconds);
  }
}

void CourtProgram::putGround() {
  // The strip is 80 by 60, so four of them fill the width from row 140 to 199.
  for (int x : {0, 80, 160, 240}) kit().putBlockTransparent(x, 140, groundStrip);
}

void CourtProgram::showBuildingUnderStars() {
  GraphicsKit& k = kit();
  k.fillScreen(0);
  starField();
  putGround();
  // Drawn after the ground, which it overlaps from row 140 down.
  k.putBlockTransparent(116, 139, buildingImage);
  k.putBlockTransparent(237, 48, skyPiece);
  // Callers arrive with a black palette, so the picture is built unseen.
  fadeIn();
}

}  // namespace q9
