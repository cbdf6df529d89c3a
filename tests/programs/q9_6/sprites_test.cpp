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

struct Piece {
  std::string id;  // the data set's name for it
  std::function<const SpriteBlock&(const Prison&)> store;
};

std::vector<Piece> piecesOf(int scene) {
  std::vector<Piece> out;
  auto add = [&](std::string id, std::function<const SpriteBlock&(const Prison&)> store) {
    out.push_back({std::move(id), std::move(store)});
  };
  auto num = [](const char* id, size_t k) { return std::string(id) + std::to_string(k); };
  for (size_t k = 0; k < 17; ++k) add(num("icon", k), [k](const Prison& p) -> const SpriteBlock& { return p.itemIcons[k]; });
  for (size_t k = 0; k < 6; ++k)
    add(num("panel.slot", k), [k](const Prison& p) -> const SpriteBlock& { return p.inventorySlotBlanks[k]; });
  for (size_t k = 0; k < 9; ++k) {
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
    add("guard.right0", [](const Prison& p) -> const SpriteBlock& { return p.roomPieces[0]; });  // standing
    const char* floor[] = {"corridor.upperLampDark", "corridor.lowerLampDark", "corridor.kepiFloor",
                           "corridor.lighterFloor", "corridor.weaponFloor", "corridor.extinguisherFloor",
                           "corridor.transmitterFloor"};
    for (size_t k = 0; k < 7; ++k) add(floor[k], [k](const Prison& p) -> const SpriteBlock& { return p.roomPieces[k + 3]; });
    const char* doors[] = {"corridor.rightDoorOpen", "corridor.leftDoorOpen", "corridor.backRightDoorOpen",
                           "corridor.rearDoorOpen"};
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
    const Prison& p = r.prison(scene);
    GraphicsKit& kit = r.h.machine().kit();
    for (const Piece& piece : piecesOf(scene)) {
      const data::Cut* cut = nullptr;
      for (const data::Cut& c : data::cuts())
        if (c.id == piece.id) cut = &c;
      ASSERT_NE(cut, nullptr) << piece.id;
      // The piece as the data set places it on its sheet.
      kit.showGif(cut->sheet, 0, cut->sheet == "q9_4.dat" ? 125 : 0);
      SpriteBlock want;
      kit.getBlock(cut->rect.x1, cut->rect.y1, cut->rect.x2, cut->rect.y2, want);
      const SpriteBlock& mine = piece.store(p);
      EXPECT_EQ(mine.width, want.width) << piece.id;
      EXPECT_EQ(mine.height, want.height) << piece.id;
      EXPECT_EQ(mine.pixels, want.pixels) << piece.id;
    }
  }
}

// The loader's tables hold only pieces of the data set, and in each scene every piece the data
// set draws for that scene's room and its guard.
TEST(PrisonSprites, TheSheetTablesAreTheDataSetsPieces) {
  const std::pair<int, std::vector<std::string>> scenes[] = {{0, {"cell."}}, {1, {"corridor.", "depth"}}};
  for (const auto& [scene, prefixes] : scenes) {
    const std::set<std::string> cut = dataPiecesCut(Prison::sheetPieces(scene));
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
