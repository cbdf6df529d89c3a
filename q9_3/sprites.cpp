// The sheets and the tune of each state: every sheet is drawn while the screen is off and the
// pieces are cut from it. Rectangles include both corners.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/kit/kit.h"
#include "q9_3/compound.h"

namespace q9 {

namespace {

using S = Compound::Store;
using Piece = SheetPiece<Compound::Store>;
constexpr std::string_view kItemSheet = PartProgram::kItemSheet;
constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr std::string_view kFishingSheet = "q9_32.dat";

// The figures' rows on the figure sheets: the hero's is y 1 to 41, the guard's y 43 to 83.
constexpr int kHeroRow = 1, kGuardRow = 43;

// "q9_1.dat": the open cell door (the skeleton cell puts it before it cuts its doorway), and the
// room pieces by state.
constexpr Piece kOpenCellDoor{kItemSheet, {0, 86, 82, 156}, S::Doorway};
constexpr Piece kSkeletonCellPieces[] = {
    {kItemSheet, {130, 21, 152, 33}, S::RoomPiece, 1},  // the skeleton, in front of the figures
    {kItemSheet, {123, 21, 128, 25}, S::RoomPiece, 0},  // a patch of the cell floor
};
constexpr Piece kOfficePieces[] = {
    {kItemSheet, {125, 86, 155, 104}, S::RoomPiece, 0},   // upper drawer open
    {kItemSheet, {157, 86, 187, 108}, S::RoomPiece, 1},   // lower drawer open
    {kItemSheet, {128, 106, 155, 109}, S::RoomPiece, 2},  // upper drawer emptied
    {kItemSheet, {157, 110, 184, 116}, S::RoomPiece, 3},  // lower drawer emptied
};
constexpr Piece kGatePieces[] = {{kItemSheet, {154, 19, 158, 26}, S::RoomPiece, 0}};  // the dynamite
constexpr std::array<Piece, 7> kGlitter = [] {
  std::array<Piece, 7> out{};
  for (int k = 0; k < 7; ++k) out[static_cast<size_t>(k)] = {kItemSheet, {178 + 8 * k, 42, 184 + 8 * k, 47}, S::RoomPiece, k};
  return out;
}();

// "q9_31.dat", facing right: the hero's mouth, reach and crouch, the guard's mouth.
constexpr Piece kRightPieces[] = {
    {kRightSheet, {300, 1, 309, 11}, S::PlayerMouth, 0},
    {kRightSheet, {1, 127, 16, 173}, S::Reach},
    {kRightSheet, {272, 1, 298, 29}, S::Crouch, 0},
    {kRightSheet, {300, 13, 309, 23}, S::OtherMouth, 0},
};
// "q9_33.dat", facing left. At the gate the hero hands the kepi over to his left. In the chasm
// the guard's right-facing frames hold the hero's teleport: no guard is there.
constexpr Piece kGateReach{kLeftSheet, {189, 67, 204, 113}, S::Reach};
constexpr Piece kLeftPieces[] = {
    {kLeftSheet, {189, 1, 198, 11}, S::PlayerMouth, 1},
    {kLeftSheet, {189, 37, 215, 65}, S::Crouch, 1},
};
constexpr std::array<Piece, 6> kTeleport = [] {
  std::array<Piece, 6> out{};
  for (int k = 0; k < 6; ++k) out[static_cast<size_t>(k)] = {kLeftSheet, {73 + 13 * k, 127, 84 + 13 * k, 169}, S::OtherFrame, k};
  return out;
}();
// "q9_32.dat": the fishing line, in the chasm.
constexpr std::array<Piece, 6> kFishing = [] {
  std::array<Piece, 6> out{};
  for (int k = 0; k < 6; ++k) {
    const int x = 71 * (k % 3), y = k < 3 ? 143 : 167;
    out[static_cast<size_t>(k)] = {kFishingSheet, {x, y, x + 69, y + 22}, S::Fishing, k};
  }
  return out;
}();

struct Tune {
  int state;
  std::string_view file;
};
constexpr Tune kTunes[] = {{scene::kSkeletonCell, "q9_13.dat"}, {scene::kUpperOffice, "q9_38.dat"},
                           {scene::kLowerOffice, "q9_38.dat"},  {scene::kGate, "q9_39.dat"},
                           {scene::kHotChasm, "q9_41.dat"}};

// The pieces of the state on each sheet, in the order they are cut.
struct StatePieces {
  std::vector<Piece> item, right, left, fishing;
};
StatePieces piecesOf(int state) {
  StatePieces p;
  auto add = [](std::vector<Piece>& to, const auto& table) { to.insert(to.end(), std::begin(table), std::end(table)); };
  p.item.push_back(kOpenCellDoor);
  if (state == scene::kSkeletonCell) add(p.item, kSkeletonCellPieces);
  if (state == scene::kUpperOffice || state == scene::kLowerOffice) add(p.item, kOfficePieces);
  if (state == scene::kGate) add(p.item, kGatePieces);
  if (state == scene::kHotChasm) add(p.item, kGlitter);
  add(p.right, kRightPieces);
  if (state == scene::kGate) p.left.push_back(kGateReach);
  add(p.left, kLeftPieces);
  if (state == scene::kHotChasm) {
    add(p.left, kTeleport);
    add(p.fishing, kFishing);
  }
  return p;
}

}  // namespace

SpriteBlock& Compound::store(Store which, int frame) {
  const auto k = static_cast<size_t>(frame);
  switch (which) {
    case Store::RoomPiece: return roomPieces.at(k);
    case Store::Doorway: return doorwayBlock;
    case Store::PlayerMouth: return playerMouths.at(k);
    case Store::OtherMouth: return otherMouths.at(k);
    case Store::Reach: return reachFrame;
    case Store::Crouch: return crouchFrames.at(k);
    case Store::OtherFrame: return otherFrames[0].at(k);
    case Store::Fishing: return fishingFrames.at(k);
  }
  return doorwayBlock;
}

std::vector<SheetPiece<Compound::Store>> Compound::sheetPieces(int state) {
  StatePieces p = piecesOf(state);
  std::vector<Piece> all = p.item;
  for (const auto* part : {&p.right, &p.left, &p.fishing}) all.insert(all.end(), part->begin(), part->end());
  return all;
}

void Compound::loadCompoundSprites() {
  GraphicsKit& k = kit();
  const StatePieces pieces = piecesOf(sceneState);
  k.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();
  cutSheetPieces(*this, pieces.item, kItemSheet);
  k.showGif(kRightSheet, 0, 0);
  cutFigureFrames(facing::kRight, kHeroRow, playerFrames[0]);
  cutSheetPieces(*this, pieces.right, kRightSheet);
  cutFigureFrames(facing::kRight, kGuardRow, otherFrames[0]);
  k.showGif(kLeftSheet, 0, 0);
  cutFigureFrames(facing::kLeft, kHeroRow, playerFrames[1]);
  cutSheetPieces(*this, pieces.left, kLeftSheet);
  // The guard never faces left here: he comes facing right and only walks off to the right.
  if (!pieces.fishing.empty()) cutSheetPieces(*this, pieces.fishing);
  // The tune starts from its beginning on every entry into a room.
  for (const Tune& t : kTunes)
    if (t.state == sceneState) startTune(t.file);
  k.screenOn();
}

}  // namespace q9
