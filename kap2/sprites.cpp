// The sheets and the tune of each scene: every sheet is drawn while the display is blanked and
// the pieces are cut from the screen, as the tables below give them. Rectangles include both
// corners.
#include "kap2/sprites.h"

#include <array>

#include "platform/kit/kit.h"

namespace q9 {

namespace {

using S = ShipStore;

constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr std::string_view kOsnaSheet = "q9_32.dat";  // Osna, the hatch, the small figure

constexpr int kHeroRow = 1, kScientistRow = 85;

// "q9_1.dat", beside the icons.
constexpr ShipPiece kItemPieces[] = {
    {kItemSheet, {233, 1, 297, 39}, S::ShipBackgrounds, 1},  // the open hatch
    {kItemSheet, {164, 32, 174, 40}, S::ShipPieces, 0},      // the screw hole
    {kItemSheet, {189, 86, 213, 96}, S::ShipPieces, 1},      // the relay
    {kItemSheet, {215, 86, 224, 104}, S::ShipPieces, 2},     // the cable
};

// "q9_31.dat", facing right, beside the hero's and the scientist's frames.
constexpr auto kRightPieces = [] {
  std::array<ShipPiece, 16> p{{
      {kRightSheet, {300, 1, 309, 11}, S::PlayerMouths, 0},
      {kRightSheet, {272, 1, 298, 29}, S::CrouchFrames, 0},
      {kRightSheet, {272, 31, 298, 59}, S::ScientistKneeling, 0},
      {kRightSheet, {300, 25, 309, 35}, S::OtherMouths, 0},
  }};
  for (int i = 0; i < 6; ++i) {
    p[static_cast<size_t>(4 + i)] = {kRightSheet, {67 + 13 * i, 127, 78 + 13 * i, 169}, S::HeroTeleportFrames, i};
    p[static_cast<size_t>(10 + i)] = {kRightSheet, {145 + 12 * i, 127, 155 + 12 * i, 169}, S::ScientistTeleportFrames, i};
  }
  return p;
}();

// "q9_33.dat", facing left.
constexpr ShipPiece kLeftPieces[] = {
    {kLeftSheet, {189, 67, 204, 113}, S::ReachFrame, 0},
    {kLeftSheet, {189, 1, 198, 11}, S::PlayerMouths, 1},
    {kLeftSheet, {189, 25, 198, 35}, S::OtherMouths, 1},
};

// "q9_32.dat": Osna, the scientist in the hatch, Osna's body going.
constexpr auto kOsnaPieces = [] {
  std::array<ShipPiece, 18> p{{
      {kOsnaSheet, {161, 108, 170, 114}, S::OsnaDetails, 0},  // the open mouth
      {kOsnaSheet, {144, 108, 159, 118}, S::OsnaDetails, 1},  // the amulet
      {kOsnaSheet, {102, 118, 141, 131}, S::OsnaImages, 0},   // alive
      {kOsnaSheet, {102, 108, 142, 116}, S::OsnaImages, 1},   // dead
      {kOsnaSheet, {143, 120, 180, 136}, S::OsnaImages, 2},   // dragged
  }};
  for (int i = 0; i < 7; ++i)
    p[static_cast<size_t>(5 + i)] = {
        kOsnaSheet, i < 4 ? Rect{173 + 34 * i, 75, 205 + 34 * i, 114} : Rect{34 * (i - 4), 102, 34 * (i - 4) + 32, 141},
        S::HatchFrames, i};
  for (int i = 0; i < 6; ++i)
    p[static_cast<size_t>(12 + i)] = {
        kOsnaSheet, {173 + 44 * (i % 3), i < 3 ? 51 : 63, 215 + 44 * (i % 3), i < 3 ? 61 : 73}, S::OsnaTeleportFrames, i};
  return p;
}();

// The computer room's small figure, over the screw hole and the relay.
constexpr ShipPiece kSmallFigurePieces[] = {
    {kOsnaSheet, {258, 175, 264, 196}, S::ShipPieces, 0},
    {kOsnaSheet, {266, 151, 273, 171}, S::ShipPieces, 1},
};

}  // namespace

std::vector<ShipPiece> shipSheetPieces(int scene) {
  std::vector<ShipPiece> all;
  auto add = [&](const auto& table) { all.insert(all.end(), std::begin(table), std::end(table)); };
  add(kItemPieces), add(kRightPieces), add(kLeftPieces), add(kOsnaPieces);
  if (scene == scene::kComputerRoom) add(kSmallFigurePieces);
  return all;
}

SpriteBlock& Ship::store(ShipStore s, int element) {
  const auto at = static_cast<size_t>(element);
  switch (s) {
    case S::ShipPieces: return shipPieces.at(at);
    case S::ShipBackgrounds: return shipBackgrounds.at(at);
    case S::PlayerMouths: return playerMouths.at(at);
    case S::OtherMouths: return otherMouths.at(at);
    case S::CrouchFrames: return crouchFrames.at(at);
    case S::ScientistKneeling: return scientistKneeling;
    case S::ReachFrame: return reachFrame.at(at);
    case S::HeroTeleportFrames: return heroTeleportFrames.at(at);
    case S::ScientistTeleportFrames: return scientistTeleportFrames.at(at);
    case S::OsnaDetails: return osnaDetails.at(at);
    case S::OsnaImages: return osnaImages.at(at);
    case S::HatchFrames: return hatchFrames.at(at);
    case S::OsnaTeleportFrames: return osnaTeleportFrames.at(at);
  }
  return padBackground;
}

std::string_view Ship::sceneTune(int state) {
  if (state == scene::kTeleportRoom) return "R5.DAT";
  if (state == scene::kControlPanel || state == scene::kComputerRoom) return "R2.DAT";
  return {};
}

void Ship::loadShipSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();  // leaves the item sheet on the screen
  cutSheetPieces(*this, kItemPieces, kItemSheet);
  k.showGif(kRightSheet, 0, 0);
  cutFigureFrames(0, kHeroRow, playerFrames[0]);
  cutFigureFrames(0, kScientistRow, otherFrames[0]);
  cutSheetPieces(*this, kRightPieces, kRightSheet);
  k.showGif(kLeftSheet, 0, 0);
  cutFigureFrames(1, kHeroRow, playerFrames[1]);
  cutFigureFrames(1, kScientistRow, otherFrames[1]);
  cutSheetPieces(*this, kLeftPieces, kLeftSheet);
  cutSheetPieces(*this, kOsnaPieces);
  if (sceneState == scene::kComputerRoom) cutSheetPieces(*this, kSmallFigurePieces, kOsnaSheet);
  // Every pass of the main loop starts the scene's tune from its beginning; a state of another
  // program has none here.
  if (std::string_view tune = sceneTune(sceneState); !tune.empty()) startTune(tune);
  k.screenOn();
}

}  // namespace q9
