// The pieces each scene cuts from its sheets are the pieces the data set draws for them.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/inventory.h"
#include "tests/programs/q9_6/prison_run.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

// Pairs a name with a way to reach the block in a given prison, so the list can be built before
// any prison is looked at.
struct Piece {
  std::string id;  // the data set's name for it
  std::function<const SpriteBlock&(const Prison&)> store;
};

// Lists where the prison keeps each piece in the given scene. The scene matters because arrays are
// shared: roomPieces and otherFrames hold different pictures in the cell and in the corridor.
std::vector<Piece> piecesOf(int scene) {
  std::vector<Piece> out;
  // The lambdas passed in spell out their reference return type. Without it they would return a
  // copy, and the function object would hand back a reference to a temporary already gone.
  auto add = [&](std::string id, std::function<const SpriteBlock&(const Prison&)> store) {
    out.push_back({std::move(id), std::move(store)});
  };
  // Joins a prefix and an index: "icon" and 3 give "icon3".
  auto num = [](const char* id, size_t k) { return std::string(id) + std::to_string(k); };
  // The index is captured by value, as the lambda is called long after the loop has ended.
  for (size_t k = 0; k < 17; ++k) add(num("icon", k), [k](const Prison& p) -> const SpriteBlock& { return p.itemIcons[k]; });
  for (size_t k = 0; k < 6; ++k)
    add(num("panel.slot", k), [k](const Prison& p) -> const SpriteBlock& { return p.inventorySlotBlanks[k]; });
  for (size_t k = 0; k < 9; ++k) {
    // The first index is the direction the figure faces, 0 for right and 1 for left; the mouths
    // and the crouching frames follow the same order.
    add(num("hero.right", k), [k](const Prison& p) -> const SpriteBlock& { return p.playerFrames[0][k]; });
    add(num("hero.left", k), [k](const Prison& p) -> const SpriteBlock& { return p.playerFrames[1][k]; });
  }
  add("hero.mouthRight", [](const Prison& p) -> const SpriteBlock& { return p.playerMouths[0]; });
  add("hero.mouthLeft", [](const Prison& p) -> const SpriteBlock& { return p.playerMouths[1]; });
  for (size_t k = 0; k < 5; ++k) add(num("hero.reach", k), [k](const Prison& p) -> const SpriteBlock& { return p.reachFrames[k]; });
  add("hero.crouchRight", [](const Prison& p) -> const SpriteBlock& { return p.stoopFrames[0]; });
  add("hero.crouchLeft", [](const Prison& p) -> const SpriteBlock& { return p.stoopFrames[1]; });
  if (scene == 0) {
    const char* cellPieces[] = {"cell.brokenLamp", "cell.shard", "cell.shards", "cell.bareFloor", "cell.flyingStone"};
    // The order of the names is the order of the slots: "cell.flyingStone" is roomPieces[4].
    for (size_t k = 0; k < 5; ++k) add(cellPieces[k], [k](const Prison& p) -> const SpriteBlock& { return p.roomPieces[k]; });
    for (size_t k = 0; k < 4; ++k) add(num("cell.lamp", k), [k](const Prison& p) -> const SpriteBlock& { return p.lampSwingFrames[k]; });
    for (size_t k = 0; k < 7; ++k) add(num("cell.smoke", k), [k](const Prison& p) -> const SpriteBlock& { return p.smokeFrames[k]; });
    for (size_t k = 0; k < 5; ++k) add(num("cell.foam", k), [k](const Prison& p) -> const SpriteBlock& { return p.foamFrames[k]; });
    add("cell.doorOpen", [](const Prison& p) -> const SpriteBlock& { return p.cellDoorPiece; });
    add("guard.spray", [](const Prison& p) -> const SpriteBlock& { return p.guardSprayPiece; });
    for (size_t k = 0; k < 9; ++k) {
      add(num("guard.right", k), [k](const Prison& p) -> const SpriteBlock& { return p.otherFrames[0][k]; });
      add(num("guard.left", k), [k](const Prison& p) -> const SpriteBlock& { return p.otherFrames[1][k]; });
    }
    add("guard.mouthRight", [](const Prison& p) -> const SpriteBlock& { return p.otherMouths[0]; });
    add("guard.mouthLeft", [](const Prison& p) -> const SpriteBlock& { return p.otherMouths[1]; });
  } else {
    // In the corridor the first room piece is the standing guard, where the cell keeps its broken
    // lamp.
    add("guard.right0", [](const Prison& p) -> const SpriteBlock& { return p.roomPieces[0]; });  // standing
    const char* floor[] = {"corridor.upperLampDark", "corridor.lowerLampDark", "corridor.kepiFloor",
                           "corridor.lighterFloor", "corridor.weaponFloor", "corridor.extinguisherFloor",
                           "corridor.transmitterFloor"};
    // The names start at slot 3, so "corridor.upperLampDark" is roomPieces[3] and
    // "corridor.transmitterFloor" roomPieces[9].
    for (size_t k = 0; k < 7; ++k) add(floor[k], [k](const Prison& p) -> const SpriteBlock& { return p.roomPieces[k + 3]; });
    const char* doors[] = {"corridor.rightDoorOpen", "corridor.leftDoorOpen", "corridor.backRightDoorOpen",
                           "corridor.rearDoorOpen"};
    // The corridor keeps its open doors in the first four places of the row that holds the guard's
    // left-facing frames in the cell.
    for (size_t k = 0; k < 4; ++k) add(doors[k], [k](const Prison& p) -> const SpriteBlock& { return p.otherFrames[1][k]; });
    for (size_t k = 0; k < 14; ++k) add(num("corridor.fall", k), [k](const Prison& p) -> const SpriteBlock& { return p.guardFallFrames[k]; });
    for (size_t k = 0; k < 15; ++k) {
      add(num("depth0.", k), [k](const Prison& p) -> const SpriteBlock& { return p.depthFrames[0][k]; });
      add(num("depth1.", k), [k](const Prison& p) -> const SpriteBlock& { return p.depthFrames[1][k]; });
    }
  }
  return out;
}

TEST(PrisonSprites, EachSceneCutsThePiecesTheDataSetDrawsForIt) {
  for (int scene : {0, 1}) {
    PrisonRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    const Prison& p = r.bench(scene);
    GraphicsKit& kit = r.h.machine().kit();
    for (const Piece& piece : piecesOf(scene)) {
      // Stays null when the data set has no piece of that name. The assertion below then ends the
      // test before the pointer is used.
      const data::Cut* cut = nullptr;
      for (const data::Cut& c : data::cuts())
        if (c.id == piece.id) cut = &c;
      ASSERT_NE(cut, nullptr) << piece.id;
      // The piece as the data set places it on its sheet.
      kit.showGif(cut->sheet, 0, cut->sheet == "q9_4.dat" ? 125 : 0);
      SpriteBlock want;
      // Copies from the picture just shown, so the sheet has to be on the screen first. The
      // prison's own blocks were cut before this loop and are only read here.
      kit.getBlock(cut->rect.x1, cut->rect.y1, cut->rect.x2, cut->rect.y2, want);
      const SpriteBlock& mine = piece.store(p);
      EXPECT_EQ(mine.width, want.width) << piece.id;
      EXPECT_EQ(mine.height, want.height) << piece.id;
      EXPECT_EQ(mine.pixels, want.pixels) << piece.id;
    }
  }
}

// A few pieces of each scene cut from rectangles written out here, where the scene's sheets
// fix them: a rectangle copied wrong into the program and the data set alike shows.
TEST(PrisonSprites, PiecesStandWhereTheirSheetsHoldThem) {
  struct Pin {
    int scene;
    const char* id;
    const char* sheet;
    // Both corners belong to the piece: {123, 14, 129, 19} is 129 - 123 + 1 = 7 wide and 19 - 14 +
    // 1 = 6 high.
    Rect rect;
  };
  const Pin pins[] = {
      {0, "cell.shards", "q9_1.dat", {123, 14, 129, 19}},
      {0, "cell.doorOpen", "q9_1.dat", {0, 86, 82, 156}},
      {0, "cell.foam0", "q9_1.dat", {129, 1, 144, 10}},
      {0, "cell.lamp3", "q9_1.dat", {92, 1, 121, 46}},
      {0, "guard.spray", "q9_31.dat", {296, 61, 317, 101}},
      {0, "guard.mouthLeft", "q9_33.dat", {189, 13, 198, 23}},
      {0, "guard.left2", "q9_33.dat", {42, 43, 68, 83}},
      {0, "hero.mouthRight", "q9_31.dat", {300, 1, 309, 11}},
      {0, "hero.crouchLeft", "q9_33.dat", {189, 37, 215, 65}},
      {0, "hero.reach4", "q9_31.dat", {56, 127, 65, 175}},
      {0, "hero.right8", "q9_31.dat", {238, 1, 270, 41}},
      {1, "corridor.extinguisherFloor", "q9_1.dat", {108, 105, 122, 109}},
      {1, "corridor.rearDoorOpen", "q9_1.dat", {108, 86, 123, 103}},
      {1, "corridor.fall12", "q9_32.dat", {105, 51, 136, 106}},
      {1, "depth1.0", "q9_32.dat", {259, 151, 264, 165}},
      {1, "depth0.10", "q9_32.dat", {296, 146, 306, 174}},
      {1, "depth0.11", "q9_31.dat", {217, 127, 229, 160}},
      {1, "guard.right0", "q9_31.dat", {1, 43, 10, 83}},
  };
  for (int scene : {0, 1}) {
    PrisonRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    const Prison& p = r.bench(scene);
    GraphicsKit& kit = r.h.machine().kit();
    const auto pieces = piecesOf(scene);
    for (const Pin& pin : pins) {
      // Pins of the other scene are passed over, as this prison has not cut their pieces.
      if (pin.scene != scene) continue;
      const std::string id = pin.id;
      const Piece* piece = nullptr;
      for (const Piece& candidate : pieces)
        if (candidate.id == id) piece = &candidate;
      ASSERT_NE(piece, nullptr) << id;
      // Shown without the shift of 125 that the test above gives q9_4.dat. No pin lies on that
      // sheet; one added for it would have to take the shift into account.
      kit.showGif(pin.sheet, 0, 0);
      SpriteBlock want;
      kit.getBlock(pin.rect.x1, pin.rect.y1, pin.rect.x2, pin.rect.y2, want);
      const SpriteBlock& mine = piece->store(p);
      // The size is worked out from the written rectangle, not from the block just read, so it
      // does not depend on getBlock.
      EXPECT_EQ(mine.width, pin.rect.x2 - pin.rect.x1 + 1) << id;
      EXPECT_EQ(mine.height, pin.rect.y2 - pin.rect.y1 + 1) << id;
      EXPECT_EQ(mine.pixels, want.pixels) << id;
    }
  }
}

// The loader's tables hold only pieces of the data set, and in each scene every piece the data
// set draws for that scene's room and its guard.
TEST(PrisonSprites, TheSheetTablesAreTheDataSetsPieces) {
  // The prefixes choose which pieces of the data set a scene must cut. "depth" has no dot, so it
  // covers both depth0. and depth1.
  const std::pair<int, std::vector<std::string>> scenes[] = {{0, {"cell."}}, {1, {"corridor.", "depth"}}};
  for (const auto& [scene, prefixes] : scenes) {
    // This is the program's own table, Prison::piecesOf, not the helper of the same name above.
    const std::set<std::string> cut = dataPiecesCut(Prison::piecesOf(scene));
    // Goes from the data set to the table, so a piece the table has left out is found. Cuts with a
    // non-empty `within` are not asked for.
    for (const data::Cut& d : data::cuts()) {
      const std::string id(d.id);
      for (const std::string& prefix : prefixes) {
        if (id.starts_with(prefix) && d.within.empty()) {
          EXPECT_TRUE(cut.count(id)) << id << " is never cut in scene " << scene;
        }
      }
    }
  }
}

}  // namespace
}  // namespace q9::test
