// The sheets of each scene: every sheet is drawn while the screen is off and its pieces are cut
// from it. Rectangles include both corners.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace scene;
using S = Base::Store;
using StorePiece = SheetPiece<Base::Store>;
constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr int kHeroRow = 1;
using facing::kLeft;
using facing::kRight;

// "q9_1.dat": the corridor's open doors and the mirror on the alarm; the lock's screw hole,
// loosened relay and empty socket.
constexpr StorePiece kCorridorPieces[] = {
    {kItemSheet, {260, 41, 284, 87}, S::OpenDoor, 0},
    {kItemSheet, {286, 41, 304, 98}, S::OpenDoor, 1},
    {kItemSheet, {114, 111, 121, 119}, S::RoomPiece, 2},
};
constexpr StorePiece kLockPieces[] = {
    {kItemSheet, {123, 111, 133, 119}, S::LockPiece, 0},
    {kItemSheet, {135, 111, 139, 115}, S::LockPiece, 1},
    {kItemSheet, {189, 98, 212, 108}, S::LockPiece, 2},
};
// "q9_31.dat" and "q9_33.dat": the mouths, the crouching hero, and the six frames of his
// (de)materialising.
constexpr StorePiece kRightPieces[] = {
    {kRightSheet, {300, 1, 309, 11}, S::HeroMouth, kRight}, {kRightSheet, {272, 1, 298, 29}, S::Crouch, kRight},
    {kRightSheet, {67, 127, 78, 169}, S::Teleport, 0},      {kRightSheet, {80, 127, 91, 169}, S::Teleport, 1},
    {kRightSheet, {93, 127, 104, 169}, S::Teleport, 2},     {kRightSheet, {106, 127, 117, 169}, S::Teleport, 3},
    {kRightSheet, {119, 127, 130, 169}, S::Teleport, 4},    {kRightSheet, {132, 127, 143, 169}, S::Teleport, 5},
};
constexpr StorePiece kLeftPieces[] = {
    {kLeftSheet, {189, 1, 198, 11}, S::HeroMouth, kLeft},
    {kLeftSheet, {189, 37, 215, 65}, S::Crouch, kLeft},
};

}  // namespace

SpriteBlock& Base::store(Store which, int frame) {
  const auto k = static_cast<size_t>(frame);
  switch (which) {
    case Store::OpenDoor: return openDoorPieces.at(k);
    case Store::RoomPiece: return roomPieces.at(k);
    case Store::LockPiece: return lockSprites.at(k);
    case Store::HeroMouth: return playerMouths.at(k);
    case Store::Crouch: return crouchFrames.at(k);
    case Store::Teleport: return heroTeleportFrames.at(k);
  }
  return roomPieces[0];
}

std::vector<SheetPiece<Base::Store>> Base::sheetPieces(int scene) {
  std::vector<StorePiece> all;
  auto add = [&](const auto& table) { all.insert(all.end(), std::begin(table), std::end(table)); };
  if (scene == kBaseCorridor) add(kCorridorPieces);
  if (scene == kBaseLeftLock || scene == kBaseRightLock) add(kLockPieces);
  add(kRightPieces);
  add(kLeftPieces);
  return all;
}

// The desert's tune also plays, for a moment, under every state that the main loop then hands
// over.
std::string_view baseTune(int scene) {
  switch (scene) {
    case kComputerScreen: return "R3.DAT";
    case kBaseCorridor: return "Q9_40.dat";
    case kBaseLeftLock:
    case kBaseRightLock: return "q9_37.dat";
    case kControlRoom: return "R4.DAT";
    default: return "q9_41.dat";
  }
}

void Base::loadBaseSprites() {
  GraphicsKit& screen = kit();
  // A sheet that is missing draws nothing: its pieces then hold what the screen showed.
  screen.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();
  if (sceneState == kBaseCorridor) cutSheetPieces(*this, kCorridorPieces, kItemSheet);
  if (sceneState == kBaseLeftLock || sceneState == kBaseRightLock) cutSheetPieces(*this, kLockPieces, kItemSheet);
  screen.showGif(kRightSheet, 0, 0);
  cutFigureFrames(kRight, kHeroRow, playerFrames[0]);
  cutSheetPieces(*this, kRightPieces, kRightSheet);
  screen.showGif(kLeftSheet, 0, 0);
  cutFigureFrames(kLeft, kHeroRow, playerFrames[1]);
  cutSheetPieces(*this, kLeftPieces, kLeftSheet);
  startTune(baseTune(sceneState));
  screen.screenOn();
}

}  // namespace q9
