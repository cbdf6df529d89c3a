// The sheets of each scene: every sheet is drawn while the screen is off and its pieces are cut
// from it. Rectangles include both corners.
#include "kap2_a/base.h"

namespace q9 {

namespace {

using namespace base_state;

constexpr std::string_view kItemSheet = "q9_1.dat";   // icons and room pieces
constexpr std::string_view kRightSheet = "q9_31.dat"; // the hero facing right
constexpr std::string_view kLeftSheet = "q9_33.dat";  // the hero facing left

// The hero's columns: frame 0 standing, 1 to 8 walking, on the row y 1 to 41.
constexpr int kFacingRight[9][2] = {{1, 10},    {12, 40},   {42, 73},   {75, 106}, {108, 140},
                                    {142, 170}, {172, 203}, {205, 236}, {238, 270}};
constexpr int kFacingLeft[9][2] = {{1, 10},   {12, 40},   {42, 68},   {70, 87}, {89, 98},
                                   {100, 128}, {130, 156}, {158, 176}, {178, 187}};

}  // namespace

std::vector<BaseCut> baseCuts(int scene) {
  std::vector<BaseCut> cuts;
  auto add = [&](std::string piece, std::string_view sheet, Rect r, std::function<SpriteBlock&(Base&)> store) {
    cuts.push_back({std::move(piece), sheet, r, std::move(store)});
  };
  auto num = [](const char* id, size_t k) { return std::string(id) + std::to_string(k); };

  for (size_t k = 0; k < 6; ++k) {
    const int x = inventorySlotX(static_cast<int>(k)), y = inventorySlotY(static_cast<int>(k));
    add(num("panel.slot", k), PartProgram::kPanelPicture, {x, y, x + 20, y + 20},
        [k](Base& b) -> SpriteBlock& { return b.inventorySlotBlanks[k]; });
  }
  for (size_t k = 0; k < 17; ++k) {
    // Eight in the upper row, nine in the lower.
    const int x = 96 + 22 * static_cast<int>(k < 8 ? k : k - 8), y = k < 8 ? 121 : 143;
    add(num("icon", k), kItemSheet, {x, y, x + 20, y + 20}, [k](Base& b) -> SpriteBlock& { return b.itemIcons[k]; });
  }
  if (scene == kCorridor) {
    add("base.leftDoorOpen", kItemSheet, {260, 41, 284, 87}, [](Base& b) -> SpriteBlock& { return b.openDoorPieces[0]; });
    add("base.rightDoorOpen", kItemSheet, {286, 41, 304, 98}, [](Base& b) -> SpriteBlock& { return b.openDoorPieces[1]; });
    add("base.mirror", kItemSheet, {114, 111, 121, 119}, [](Base& b) -> SpriteBlock& { return b.roomPieces[2]; });
  }
  if (scene == kLeftLock || scene == kRightLock) {
    add("lock.screwHole", kItemSheet, {123, 111, 133, 119}, [](Base& b) -> SpriteBlock& { return b.lockSprites[0]; });
    add("lock.relayLoose", kItemSheet, {135, 111, 139, 115}, [](Base& b) -> SpriteBlock& { return b.lockSprites[1]; });
    add("lock.socketEmpty", kItemSheet, {189, 98, 212, 108}, [](Base& b) -> SpriteBlock& { return b.lockSprites[2]; });
  }

  for (size_t k = 0; k < 9; ++k)
    add(num("hero.right", k), kRightSheet, {kFacingRight[k][0], 1, kFacingRight[k][1], 41},
        [k](Base& b) -> SpriteBlock& { return b.playerFrames[0][k]; });
  add("hero.mouthRight", kRightSheet, {300, 1, 309, 11}, [](Base& b) -> SpriteBlock& { return b.playerMouths[0]; });
  add("hero.crouchRight", kRightSheet, {272, 1, 298, 29}, [](Base& b) -> SpriteBlock& { return b.crouchFrames[0]; });
  for (size_t k = 0; k < 6; ++k) {
    const int x = 67 + 13 * static_cast<int>(k);
    add(num("hero.teleport", k), kRightSheet, {x, 127, x + 11, 169},
        [k](Base& b) -> SpriteBlock& { return b.heroTeleportFrames[k]; });
  }

  for (size_t k = 0; k < 9; ++k)
    add(num("hero.left", k), kLeftSheet, {kFacingLeft[k][0], 1, kFacingLeft[k][1], 41},
        [k](Base& b) -> SpriteBlock& { return b.playerFrames[1][k]; });
  add("hero.mouthLeft", kLeftSheet, {189, 1, 198, 11}, [](Base& b) -> SpriteBlock& { return b.playerMouths[1]; });
  add("hero.crouchLeft", kLeftSheet, {189, 37, 215, 65}, [](Base& b) -> SpriteBlock& { return b.crouchFrames[1]; });
  return cuts;
}

// The desert's tune also plays, for a moment, under every state that the main loop then hands
// over.
std::string_view baseTune(int scene) {
  switch (scene) {
    case kComputerScreen: return "R3.DAT";
    case kCorridor: return "Q9_40.dat";
    case kLeftLock:
    case kRightLock: return "q9_37.dat";
    case kControlRoom: return "R4.DAT";
    default: return "q9_41.dat";
  }
}

void Base::loadBaseSprites() {
  GraphicsKit& screen = kit();
  screen.screenOff();
  // A sheet that is missing draws nothing: its pieces then hold what the screen showed.
  std::string_view shown;
  for (const BaseCut& c : baseCuts(sceneState)) {
    if (c.sheet != shown) {
      screen.showGif(c.sheet, 0, c.sheet == kPanelPicture ? kPanelTop : 0);
      shown = c.sheet;
    }
    screen.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, c.store(*this));
  }
  startTune(baseTune(sceneState));
  screen.screenOn();
}

}  // namespace q9
