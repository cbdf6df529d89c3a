// The sheets of each scene: every sheet is drawn while the screen is off and its pieces are cut
// from it. Rectangles include both corners.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace scene;

constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr int kHeroRow = 1;

}  // namespace

// The icons, the empty inventory slots and the hero's walking frames are the engine's cuts.
std::vector<BaseCut> baseCuts(int scene) {
  std::vector<BaseCut> cuts;
  auto add = [&](std::string piece, std::string_view sheet, Rect r, std::function<SpriteBlock&(Base&)> store) {
    cuts.push_back({std::move(piece), sheet, r, std::move(store)});
  };
  const std::string_view items = PartProgram::kItemSheet;
  if (scene == kBaseCorridor) {
    add("base.leftDoorOpen", items, {260, 41, 284, 87}, [](Base& b) -> SpriteBlock& { return b.openDoorPieces[0]; });
    add("base.rightDoorOpen", items, {286, 41, 304, 98}, [](Base& b) -> SpriteBlock& { return b.openDoorPieces[1]; });
    add("base.mirror", items, {114, 111, 121, 119}, [](Base& b) -> SpriteBlock& { return b.roomPieces[2]; });
  }
  if (scene == kBaseLeftLock || scene == kBaseRightLock) {
    add("lock.screwHole", items, {123, 111, 133, 119}, [](Base& b) -> SpriteBlock& { return b.lockSprites[0]; });
    add("lock.relayLoose", items, {135, 111, 139, 115}, [](Base& b) -> SpriteBlock& { return b.lockSprites[1]; });
    add("lock.socketEmpty", items, {189, 98, 212, 108}, [](Base& b) -> SpriteBlock& { return b.lockSprites[2]; });
  }
  add("hero.mouthRight", kRightSheet, {300, 1, 309, 11}, [](Base& b) -> SpriteBlock& { return b.playerMouths[0]; });
  add("hero.crouchRight", kRightSheet, {272, 1, 298, 29}, [](Base& b) -> SpriteBlock& { return b.crouchFrames[0]; });
  for (size_t k = 0; k < 6; ++k) {
    const int x = 67 + 13 * static_cast<int>(k);
    add("hero.teleport" + std::to_string(k), kRightSheet, {x, 127, x + 11, 169},
        [k](Base& b) -> SpriteBlock& { return b.heroTeleportFrames[k]; });
  }
  add("hero.mouthLeft", kLeftSheet, {189, 1, 198, 11}, [](Base& b) -> SpriteBlock& { return b.playerMouths[1]; });
  add("hero.crouchLeft", kLeftSheet, {189, 37, 215, 65}, [](Base& b) -> SpriteBlock& { return b.crouchFrames[1]; });
  return cuts;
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
  const std::vector<BaseCut> cuts = baseCuts(sceneState);
  auto cutFrom = [&](std::string_view sheet) {
    for (const BaseCut& c : cuts)
      if (c.sheet == sheet) screen.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, c.store(*this));
  };
  // A sheet that is missing draws nothing: its pieces then hold what the screen showed.
  screen.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();
  cutFrom(kItemSheet);
  screen.showGif(kRightSheet, 0, 0);
  cutFigureFrames(0, kHeroRow, playerFrames[0]);
  cutFrom(kRightSheet);
  screen.showGif(kLeftSheet, 0, 0);
  cutFigureFrames(1, kHeroRow, playerFrames[1]);
  cutFrom(kLeftSheet);
  startTune(baseTune(sceneState));
  screen.screenOn();
}

}  // namespace q9
