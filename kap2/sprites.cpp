// The sheets and the tune of each scene: every sheet is drawn while the display is blanked and
// the pieces are cut from the screen, as the table below gives them. Rectangles include both
// corners.
#include "kap2/sprites.h"

#include "platform/kit/kit.h"

namespace q9 {

namespace {

constexpr std::string_view kItemSheet = PartProgram::kItemSheet;         // icons and the panel's pieces
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet; // figures facing right
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;   // figures facing left
constexpr std::string_view kOsnaSheet = "q9_32.dat";  // Osna, the hatch, the small figure

constexpr int kHeroRow = 1, kScientistRow = 85;

using S = ShipStore;

constexpr auto kCuts = [] {
  std::array<ShipCut, kShipCutCount> cuts{};
  size_t n = 0;
  auto add = [&](std::string_view sheet, Rect r, S store, int element = 0, bool computerRoomOnly = false) {
    cuts[n++] = {sheet, r, store, element, computerRoomOnly};
  };
  add(kItemSheet, {233, 1, 297, 39}, S::ShipBackgrounds, 1);  // the open hatch
  add(kItemSheet, {164, 32, 174, 40}, S::ShipPieces, 0);      // the screw hole
  add(kItemSheet, {189, 86, 213, 96}, S::ShipPieces, 1);      // the relay
  add(kItemSheet, {215, 86, 224, 104}, S::ShipPieces, 2);     // the cable

  add(kRightSheet, {300, 1, 309, 11}, S::PlayerMouths, 0);
  add(kRightSheet, {272, 1, 298, 29}, S::CrouchFrames, 0);
  add(kRightSheet, {272, 31, 298, 59}, S::ScientistKneeling);
  add(kRightSheet, {300, 25, 309, 35}, S::OtherMouths, 0);
  for (int i = 0; i < 6; ++i) add(kRightSheet, {67 + 13 * i, 127, 78 + 13 * i, 169}, S::HeroTeleportFrames, i);
  for (int i = 0; i < 6; ++i)
    add(kRightSheet, {145 + 12 * i, 127, 155 + 12 * i, 169}, S::ScientistTeleportFrames, i);

  add(kLeftSheet, {189, 67, 204, 113}, S::ReachFrame, 0);
  add(kLeftSheet, {189, 1, 198, 11}, S::PlayerMouths, 1);
  add(kLeftSheet, {189, 25, 198, 35}, S::OtherMouths, 1);

  add(kOsnaSheet, {161, 108, 170, 114}, S::OsnaDetails, 0);  // the open mouth
  add(kOsnaSheet, {144, 108, 159, 118}, S::OsnaDetails, 1);  // the amulet
  add(kOsnaSheet, {102, 118, 141, 131}, S::OsnaImages, 0);   // alive
  add(kOsnaSheet, {102, 108, 142, 116}, S::OsnaImages, 1);   // dead
  add(kOsnaSheet, {143, 120, 180, 136}, S::OsnaImages, 2);   // dragged
  for (int i = 0; i < 7; ++i)
    add(kOsnaSheet, i < 4 ? Rect{173 + 34 * i, 75, 205 + 34 * i, 114} : Rect{34 * (i - 4), 102, 34 * (i - 4) + 32, 141},
        S::HatchFrames, i);
  for (int i = 0; i < 6; ++i)
    add(kOsnaSheet, {173 + 44 * (i % 3), i < 3 ? 51 : 63, 215 + 44 * (i % 3), i < 3 ? 61 : 73}, S::OsnaTeleportFrames,
        i);
  // The small figure of the computer room, over the screw hole and the relay.
  add(kOsnaSheet, {258, 175, 264, 196}, S::ShipPieces, 0, true);
  add(kOsnaSheet, {266, 151, 273, 171}, S::ShipPieces, 1, true);
  return cuts;
}();

}  // namespace

std::span<const ShipCut> shipSheetCuts() { return kCuts; }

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
  // A missing sheet draws nothing: its pieces then hold what the screen showed.
  auto cutPiecesOf = [&](std::string_view sheet) {
    for (const ShipCut& c : shipSheetCuts()) {
      if (c.sheet != sheet || (c.computerRoomOnly && sceneState != scene::kComputerRoom)) continue;
      k.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, store(c.store, c.element));
    }
  };
  cutInventorySlotBlanks();
  cutItemIcons();  // leaves the item sheet on the screen
  cutPiecesOf(kItemSheet);
  k.showGif(kFiguresRightSheet, 0, 0);
  cutFigureFrames(0, kHeroRow, playerFrames[0]);
  cutFigureFrames(0, kScientistRow, otherFrames[0]);
  cutPiecesOf(kFiguresRightSheet);
  k.showGif(kFiguresLeftSheet, 0, 0);
  cutFigureFrames(1, kHeroRow, playerFrames[1]);
  cutFigureFrames(1, kScientistRow, otherFrames[1]);
  cutPiecesOf(kFiguresLeftSheet);
  k.showGif(kOsnaSheet, 0, 0);
  cutPiecesOf(kOsnaSheet);
  // Every pass of the main loop starts the scene's tune from its beginning; a state of another
  // program has none here.
  if (std::string_view tune = sceneTune(sceneState); !tune.empty()) startTune(tune);
  k.screenOn();
}

}  // namespace q9
