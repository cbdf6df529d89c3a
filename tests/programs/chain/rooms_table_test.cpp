// Every part program's rooms in one table, against the scene states and the data set: each
// owned state has exactly one room row and no other state has one; each row's pictures and tune
// are files of the data set; every piece the loader cuts is on one of the sheets it shows and
// is a piece of the data set, put where the data set fits it; and every piece a room puts over
// its picture or its figures is one the loader cut in that state, or one the room keeps from its
// picture first.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/inventory.h"
#include "engine/scene_states.h"
#include "kap2/ship.h"
#include "kap2_a/base.h"
#include "kap2_b/lab.h"
#include "q9_3/compound.h"
#include "q9_5/door_lock.h"
#include "q9_6/prison.h"
#include "tests/support/sheet_pieces.h"

namespace q9 {
// A place as the failures name it.
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
}  // namespace q9

namespace q9::test {
namespace {

bool isTune(std::string_view name) {
  for (const data::TuneSpec& t : data::tunes())
    if (t.name == name) return true;
  return false;
}

bool isPicture(std::string_view name, data::PictureKind kind) {
  const data::PictureSpec* p = data::findPicture(name);
  return p != nullptr && p->kind == kind;
}

const data::Cut* dataCut(std::string_view sheet, const Rect& r) {
  for (const data::Cut& d : data::cuts())
    if (d.sheet == sheet && d.rect == data::Rect{r.x1, r.y1, r.x2, r.y2}) return &d;
  return nullptr;
}

template <class P>
void checkRooms(std::string_view owner) {
  SCOPED_TRACE(std::string(owner));
  for (const SceneStateInfo& s : kSceneStates) {
    const auto rows = std::count_if(P::rooms().begin(), P::rooms().end(),
                                    [&](const Room<P>& room) { return room.state == s.state; });
    EXPECT_EQ(rows, s.owner == owner ? 1 : 0) << s.name;
  }
  P program;
  // A piece is the same one as another when it is cut into the same block.
  auto blockOfPiece = [&](const Piece<P>& piece) { return &program.block(piece); };
  for (const Room<P>& room : P::rooms()) {
    SCOPED_TRACE(std::string(sceneOwner(room.state)) + " state " + std::to_string(room.state));
    EXPECT_TRUE(isPicture(room.picture, data::PictureKind::Scene)) << room.picture;
    if (room.otherPicture.when) {
      EXPECT_TRUE(isPicture(room.otherPicture.picture, data::PictureKind::Scene));
    }
    EXPECT_TRUE(isTune(room.tune)) << room.tune;

    const std::vector<Piece<P>> cut = P::piecesOf(room.state);
    std::set<const SpriteBlock*> there;
    for (const Piece<P>& piece : cut) {
      const bool shown = std::any_of(std::begin(P::kSheets), std::end(P::kSheets),
                                     [&](const Sheet& sheet) { return sheet.name == piece.sheet; });
      EXPECT_TRUE(shown) << piece.sheet << " is no sheet the loader shows";
      there.insert(blockOfPiece(piece));
      // A piece the data set draws to fit the picture under it at its place (an opaque piece
      // that shows no foreign rectangle there) is put at that place.
      const data::Cut* d = dataCut(piece.sheet, piece.rect);
      if (d != nullptr && piece.at != kNowhere && d->put == data::Put::Opaque && !d->over.empty()) {
        EXPECT_EQ(piece.at, (Point{d->x, d->y})) << d->id;
        EXPECT_EQ(piece.put, Put::Opaque) << d->id;
      }
    }
    auto checkPut = [&](const Overlay<P>& o, const char* what) {
      if (o.keep) {
        // A piece of the room's own picture, cut from the screen as the room stands.
        EXPECT_TRUE(o.piece->sheet.empty() || o.piece->sheet == room.picture || o.piece->sheet == room.otherPicture.picture)
            << what << " keeps a piece of " << o.piece->sheet;
        there.insert(blockOfPiece(*o.piece));
      } else if (!o.picture.empty()) {
        EXPECT_TRUE(isPicture(o.picture, data::PictureKind::InScene)) << o.picture;
      } else {
        EXPECT_TRUE(there.count(blockOfPiece(*o.piece))) << what << " puts a piece of " << o.piece->sheet << " ("
                                                           << o.piece->rect.x1 << "," << o.piece->rect.y1
                                                           << ") that is not cut in this state";
      }
    };
    for (const Overlay<P>& o : room.overlays) checkPut(o, "an overlay");
    for (const Overlay<P>& o : room.foreground) checkPut(o, "the foreground");
    dataPiecesCut(cut);  // a piece that is none of the data set's fails
  }
}

TEST(RoomTables, EveryOwnedStateHasOneRoomWhosePicturesTuneAndPiecesAreTheDataSets) {
  checkRooms<Prison>(part_name::kPrison);
  checkRooms<DoorLock>(part_name::kDoorLock);
  checkRooms<Compound>(part_name::kCompound);
  checkRooms<Ship>(part_name::kShip);
  checkRooms<Base>(part_name::kBase);
  checkRooms<Lab>(part_name::kLaboratory);
}

}  // namespace
}  // namespace q9::test
