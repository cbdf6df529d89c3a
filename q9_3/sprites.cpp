// The sheets and the tune of each state: every sheet is drawn while the screen is off and the
// pieces are cut from it. Rectangles include both corners.
#include "q9_3/sprites.h"

#include "platform/kit/kit.h"

namespace q9 {

namespace {

size_t at(int i) { return static_cast<size_t>(i); }

constexpr std::string_view kPanelSheet = "q9_4.dat";
constexpr std::string_view kItemSheet = "q9_1.dat";     // icons and room pieces
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr std::string_view kFishingSheet = "q9_32.dat";

constexpr const auto& kFacingRight = PartProgram::kFrameColumns[0];
constexpr const auto& kFacingLeft = PartProgram::kFrameColumns[1];

struct RoomPiece {
  int state;  // 7 stands for both offices
  int index;
  Rect rect;
  std::string_view piece;
};
constexpr RoomPiece kRoomPieces[] = {
    {8, 1, {130, 21, 152, 33}, "compound.skeleton"},
    {8, 0, {123, 21, 128, 25}, "cell.bareFloor"},
    {7, 0, {125, 86, 155, 104}, "compound.upperDrawerOpen"},
    {7, 1, {157, 86, 187, 108}, "compound.lowerDrawerOpen"},
    {7, 2, {128, 106, 155, 109}, "compound.upperDrawerEmptied"},
    {7, 3, {157, 110, 184, 116}, "compound.lowerDrawerEmptied"},
    {10, 0, {154, 19, 158, 26}, "compound.dynamite"},
};

struct Tune {
  int state;
  std::string_view file;
};
constexpr Tune kTunes[] = {
    {8, "q9_13.dat"}, {7, "q9_38.dat"}, {9, "q9_38.dat"}, {10, "q9_39.dat"}, {11, "q9_41.dat"}};

std::string numbered(std::string_view name, int k) { return std::string(name) + std::to_string(k); }

}  // namespace

std::vector<CompoundCut> compoundCuts(int state) {
  using C = CompoundCut;
  std::vector<C> out;
  auto add = [&](std::string_view sheet, Rect r, C::Store store, int facing, int frame, std::string piece) {
    out.push_back({std::string(sheet), r, store, facing, frame, std::move(piece)});
  };
  for (int k = 0; k < 6; ++k) {
    const int x = 230 + 24 * (k % 3), y = k < 3 ? 153 : 177;
    add(kPanelSheet, {x, y, x + 20, y + 20}, C::SlotBlank, 0, k, numbered("panel.slot", k));
  }
  for (int k = 0; k < 17; ++k) {
    const int column = k < 8 ? k : k - 8, top = k < 8 ? 121 : 143;
    add(kItemSheet, {96 + 22 * column, top, 116 + 22 * column, top + 20}, C::Icon, 0, k, numbered("icon", k));
  }
  add(kItemSheet, {0, 86, 82, 156}, C::Doorway, 0, 0, "cell.doorOpen");
  const int office = state == 9 ? 7 : state;
  for (const RoomPiece& p : kRoomPieces)
    if (p.state == office) add(kItemSheet, p.rect, C::RoomPiece, 0, p.index, std::string(p.piece));
  if (state == 11)
    for (int k = 0; k < 7; ++k)
      add(kItemSheet, {178 + 8 * k, 42, 184 + 8 * k, 47}, C::RoomPiece, 0, k, numbered("compound.glitter", k));

  for (int k = 0; k < 9; ++k)
    add(kRightSheet, {kFacingRight[k].x1, 1, kFacingRight[k].x2, 41}, C::PlayerFrame, 0, k, numbered("hero.right", k));
  add(kRightSheet, {300, 1, 309, 11}, C::PlayerMouth, 0, 0, "hero.mouthRight");
  add(kRightSheet, {1, 127, 16, 173}, C::Reach, 0, 0, "hero.reach0");
  add(kRightSheet, {272, 1, 298, 29}, C::Crouch, 0, 0, "hero.crouchRight");
  for (int k = 0; k < 9; ++k)
    add(kRightSheet, {kFacingRight[k].x1, 43, kFacingRight[k].x2, 83}, C::OtherFrame, 0, k, numbered("guard.right", k));
  add(kRightSheet, {300, 13, 309, 23}, C::OtherMouth, 0, 0, "guard.mouthRight");

  // At the gate the hero hands the kepi over to his left.
  if (state == 10) add(kLeftSheet, {189, 67, 204, 113}, C::Reach, 0, 0, "hero.reachLeft");
  for (int k = 0; k < 9; ++k)
    add(kLeftSheet, {kFacingLeft[k].x1, 1, kFacingLeft[k].x2, 41}, C::PlayerFrame, 1, k, numbered("hero.left", k));
  add(kLeftSheet, {189, 1, 198, 11}, C::PlayerMouth, 1, 0, "hero.mouthLeft");
  add(kLeftSheet, {189, 37, 215, 65}, C::Crouch, 1, 0, "hero.crouchLeft");
  // No guard in the chasm: his right-facing frames hold the hero's teleport.
  if (state == 11)
    for (int k = 0; k < 6; ++k)
      add(kLeftSheet, {73 + 13 * k, 127, 84 + 13 * k, 169}, C::OtherFrame, 0, k, numbered("chasm.teleport", k));

  if (state == 11)
    for (int k = 0; k < 6; ++k) {
      const int x = 71 * (k % 3), y = k < 3 ? 143 : 167;
      add(kFishingSheet, {x, y, x + 69, y + 22}, C::Fishing, 0, k, numbered("chasm.fishing", k));
    }
  return out;
}

SpriteBlock& cutStore(Compound& c, const CompoundCut& cut) {
  switch (cut.store) {
    case CompoundCut::Icon: return c.itemIcons[at(cut.frame)];
    case CompoundCut::SlotBlank: return c.inventorySlotBlanks[at(cut.frame)];
    case CompoundCut::RoomPiece: return c.roomPieces[at(cut.frame)];
    case CompoundCut::Doorway: return c.doorwayBlock;
    case CompoundCut::PlayerFrame: return c.playerFrames[at(cut.facing)][at(cut.frame)];
    case CompoundCut::PlayerMouth: return c.playerMouths[at(cut.facing)];
    case CompoundCut::OtherFrame: return c.otherFrames[at(cut.facing)][at(cut.frame)];
    case CompoundCut::OtherMouth: return c.otherMouths[at(cut.facing)];
    case CompoundCut::Reach: return c.reachFrame;
    case CompoundCut::Crouch: return c.crouchFrames[at(cut.facing)];
    case CompoundCut::Fishing: return c.fishingFrames[at(cut.frame)];
  }
  return c.doorwayBlock;
}

void Compound::loadCompoundSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  std::string shown;
  for (const CompoundCut& cut : compoundCuts(sceneState)) {
    if (cut.sheet != shown) {
      k.showGif(cut.sheet, 0, cut.sheet == kPanelSheet ? kPanelTop : 0);
      shown = cut.sheet;
    }
    k.getBlock(cut.rect.x1, cut.rect.y1, cut.rect.x2, cut.rect.y2, cutStore(*this, cut));
  }
  // The tune starts from its beginning on every entry into a room.
  for (const Tune& t : kTunes)
    if (t.state == sceneState) startTune(t.file);
  k.screenOn();
}

}  // namespace q9
