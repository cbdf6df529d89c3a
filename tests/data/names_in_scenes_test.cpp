// The names lettered into the pictures, seen in the scenes as a player sees them: each scene
// below runs in its program with the story standing as the row says, and once it waits for the
// first click the screen it drew and what its hotspots name are taken. Every name of the
// pictures and pieces the scene draws is then either not on the screen at all, or on it whole:
// inside the scene area, every pixel of its letters naming its hotspot (the hotspots' order and
// their conditions as the program has them), clear of the rows where the room's lines are
// spoken, and clear of every other name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/inventory.h"
#include "engine/formats.h"
#include "engine/scene_states.h"
#include "kap2/ship.h"
#include "kap2_a/base.h"
#include "kap2_b/lab.h"
#include "q9_3/compound.h"
#include "q9_5/door_lock.h"
#include "q9_6/prison.h"
#include "tests/data/data_support.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {
namespace {

namespace fs = std::filesystem;
using data::Rect;

// The scene as it waited for its first click.
struct Look {
  bool taken = false;
  int storyState = -1;  // the scene state the story was set to
  int state = -1;       // the scene that waited
  std::vector<uint8_t> screen;          // 320 x 200
  std::vector<std::string> hotspotNames;  // what each hotspot of the scene is called, by number
  std::vector<uint8_t> named;           // 320 x 125: 1 + the number of the name a click gives, 0 none
  int playerX = 0, playerY = 0, otherX = 0;
  bool showsPlayer = false;
  const std::string* nameAt(int x, int y) const {
    uint8_t k = named[size_t(y) * 320 + size_t(x)];
    return k == 0 ? nullptr : &hotspotNames[k - 1u];
  }
};

// The program, its story set before its first scene is drawn, taking a look at the scene's
// first wait for a click.
template <class P>
class LookAtScene : public P {
 public:
  LookAtScene(std::function<void(P&)> setUp, Look* look) : setUp_(std::move(setUp)), look_(look) {}

  void loadSprites() override {
    if (setUp_) {
      auto once = std::move(setUp_);
      setUp_ = nullptr;
      once(*this);
      look_->storyState = this->sceneState;
    }
    P::loadSprites();
  }
  void sceneWaitsForClick() override {
    if (look_->taken) return;
    Look& l = *look_;
    l.taken = true;
    l.state = this->sceneState;
    l.playerX = this->playerX;
    l.playerY = this->playerY;
    l.otherX = this->otherX;
    l.showsPlayer = this->sceneShowsPlayer();
    GraphicsKit& k = this->kit();
    l.screen.resize(320 * 200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) l.screen[size_t(y) * 320 + size_t(x)] = uint8_t(k.getPixel(x, y));
    l.named.assign(320 * 125, 0);
    std::map<std::string, uint8_t> numbers;
    for (int y = 0; y < 125; ++y)
      for (int x = 0; x < 320; ++x) {
        std::string n = this->sceneNameAt(x, y);
        if (n.empty()) continue;
        auto [it, added] = numbers.emplace(n, uint8_t(numbers.size() + 1));
        if (added) l.hotspotNames.push_back(n);
        l.named[size_t(y) * 320 + size_t(x)] = it->second;
      }
  }

 private:
  std::function<void(P&)> setUp_;
  Look* look_;
};

// The data set by links in the run's game directory.
bool linkDataSet(const fs::path& into) {
  std::error_code ec;
  const fs::path from = dataDir();
  if (!fs::exists(from / "q9_14.dat", ec)) return false;
  for (const auto& e : fs::directory_iterator(from, ec))
    if (e.is_regular_file()) fs::create_symlink(fs::absolute(e.path()), into / e.path().filename(), ec);
  return true;
}

// Runs `program` from a hand-over line without a slot: the story is what `setUp` makes of the
// program's start values.
template <class P>
Look lookAt(std::string_view program, std::function<void(P&)> setUp) {
  Look look;
  Harness h;
  h.config.idleSeconds = 1;
  h.programs.add(std::string(program), [&] { return std::make_unique<LookAtScene<P>>(setUp, &look); });
  Settings quiet;
  quiet.effectsOn = 0;
  quiet.musicOn = 0;
  h.writeFile("Q9.INI", quiet.bytes());
  if (!linkDataSet(h.config.currentDirectory)) return look;
  putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kStartMenu, "0"));
  h.run(program);
  return look;
}

struct SceneRow {
  std::string what;
  std::function<Look()> look;
  // The pictures and pieces the scene draws in this state.
  std::vector<std::string> sources;
  // Rows where a line is spoken besides the hero's and the second figure's: the top of the
  // text as the program's own speaker draws it.
  std::vector<int> moreLineTops = {};
  // Figures drawn besides the hero and the second figure (boxes on the screen).
  std::vector<Rect> moreFigures = {};
  // A close-up whose program speaks every line of the hero offscreen, whatever the scene.
  bool closeUp = false;
};

template <class P>
std::function<Look()> in(std::string_view program, std::function<void(P&)> setUp) {
  return [program, setUp] { return lookAt<P>(program, setUp); };
}

const std::vector<SceneRow>& scenes() {
  using namespace scene;
  static const std::vector<SceneRow> rows = {
      // The prison.
      {"the cell of a new game", in<Prison>("q9_6", [](Prison& p) { p.sceneState = kCell; }), {"q9_14.dat"}},
      {"the cell with the shards on the floor",
       in<Prison>("q9_6",
                  [](Prison& p) {
                    p.sceneState = kCell;
                    p.lampIntact = 0;
                    p.shardsInCell = 1;
                    p.stoneInCell = 0;
                  }),
       {"q9_14.dat", "cell.brokenLamp", "cell.bareFloor", "cell.shards"}},
      {"the cell after the fire",
       in<Prison>("q9_6",
                  [](Prison& p) {
                    p.sceneState = kCell;
                    p.lampIntact = 0;
                    p.stoneInCell = 0;
                    p.cableState = 0;
                    p.cellDoorClosed = 0;
                    p.ashesInCell = 1;
                  }),
       {"q9_14.dat", "cell.brokenLamp", "cell.bareFloor", "cell.doorOpen", "cell.smoke6"}},
      {"the corridor with the guard",
       in<Prison>("q9_6",
                  [](Prison& p) {
                    p.sceneState = kPrisonCorridor;
                    p.playerX = 109;
                  }),
       {"q9_9.dat"}},
      {"the corridor with the guard down and the doors open",
       in<Prison>("q9_6",
                  [](Prison& p) {
                    p.sceneState = kPrisonCorridor;
                    p.playerX = 150;
                    p.guardPresent = 0;
                    p.kepiInCorridor = p.aanstekerInCorridor = p.wapenInCorridor = 1;
                    p.blusapparaatInCorridor = p.zenderInCorridor = 1;
                    p.rearDoorClosed = p.otherCellDoorClosed = p.backRoomDoorClosed = p.roomDoorClosed = 0;
                  }),
       {"q9_9.dat", "corridor.fall13", "corridor.rearDoorOpen", "corridor.leftDoorOpen",
        "corridor.backRightDoorOpen", "corridor.rightDoorOpen"}},
      // The door locks.
      {"the lock of the hero's cell, closed",
       in<DoorLock>("q9_5",
                    [](DoorLock& d) {
                      d.sceneState = kOwnCellLock;
                      d.screwOutTopLeft = 1;
                    }),
       {"q9_28.dat", "lock.screwHole"}, {}, {}, true},
      {"the lock of the rear door, open",
       in<DoorLock>("q9_5",
                    [](DoorLock& d) {
                      d.sceneState = kRearDoorLock;
                      d.lockCoverOpen = 1;
                      d.relayLoosened = 1;
                    }),
       {"q9_28.dat", "q9_30.dat", "lock.relayLoose"}, {}, {}, true},
      {"the lock of the room's door, open, its relay taken",
       in<DoorLock>("q9_5",
                    [](DoorLock& d) {
                      d.sceneState = kRoomDoorLock;
                      d.lockCoverOpen = 1;
                      d.relayTaken = 1;
                    }),
       {"q9_29.dat", "q9_30.dat", "lock.socketEmpty"}, {}, {}, true},
      // The compound.
      {"the office of the upper drawer, open",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kUpperOffice;
                      c.playerX = 88;
                      c.upperDrawerOpen = 1;
                    }),
       {"q9_18.dat", "compound.upperDrawerOpen"}},
      {"the office of the lower drawer, emptied",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kLowerOffice;
                      c.playerX = 150;
                      c.lowerDrawerOpen = 1;
                      c.screwdriverTaken = 1;
                    }),
       {"q9_18.dat", "compound.lowerDrawerOpen", "compound.lowerDrawerEmptied"}},
      {"the skeleton's cell",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kSkeletonCell;
                      c.playerX = 208;
                      c.playerFacing = 1;
                    }),
       {"q9_14.dat", "cell.doorOpen", "cell.bareFloor", "compound.skeleton"}},
      {"the gate with its guard",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kGate;
                      c.playerX = 150;
                      c.kepiGiven = 1;
                      c.otherX = Compound::kGuardAtPost;
                    }),
       {"q9_25.dat"}},
      {"the gate with the dynamite and no guard",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kGate;
                      c.playerX = 150;
                      c.kepiGiven = 1;
                      c.otherX = Compound::kGuardGone;
                      c.dynamiteAtGate = 1;
                    }),
       {"q9_25.dat", "compound.dynamite"}},
      {"the chasm",
       in<Compound>("q9_3",
                    [](Compound& c) {
                      c.sceneState = kHotChasm;
                      c.playerX = 283;
                      c.playerFacing = 1;
                      c.chasmVisited = 1;
                    }),
       {"q9_24.dat", "compound.glitter6"}},
      // The ship.
      {"the teleport room with Osna dead",
       in<Ship>("kap2",
                [](Ship& s) {
                  s.sceneState = kTeleportRoom;
                  s.playerX = 132;
                  s.osnaState = 1;
                }),
       {"c_gwp01.dat", "osna.dead"}, {48}},
      {"the teleport room with the scientist",
       in<Ship>("kap2",
                [](Ship& s) {
                  s.sceneState = kTeleportRoom;
                  s.playerX = 201;
                  s.osnaState = 3;
                  s.scientistPresent = 1;
                  s.otherX = 109;
                }),
       {"c_gwp01.dat"}, {48}},
      {"the control panel, two screws out",
       in<Ship>("kap2",
                [](Ship& s) {
                  s.sceneState = kControlPanel;
                  s.panelScrewOut1 = s.panelScrewOut3 = 1;
                }),
       {"c_gwp06.dat", "ship.screwHole"}},
      {"the control panel open, the relay in and the cable on",
       in<Ship>("kap2",
                [](Ship& s) {
                  s.sceneState = kControlPanel;
                  s.panelOpen = s.relayInstalled = s.cableConnected = 1;
                }),
       {"c_gwp07.dat", "ship.relay", "ship.cable"}},
      {"the computer room",
       in<Ship>("kap2",
                [](Ship& s) {
                  s.sceneState = kComputerRoom;
                  s.playerX = 150;
                }),
       {"c_gwp02.dat"}, {}, {Rect{150, 64, 157, 85}}},
      // The base.
      {"the ship's computer screen", in<Base>("kap2_a", [](Base& b) { b.sceneState = kComputerScreen; }),
       {"c_gwp09.dat", "scherm2.dat"}},
      {"the base corridor",
       in<Base>("kap2_a",
                [](Base& b) {
                  b.sceneState = kBaseCorridor;
                  b.playerX = 60;
                }),
       {"c_gwp03.dat"}},
      {"the base corridor, its doors open and the mirror on the alarm",
       in<Base>("kap2_a",
                [](Base& b) {
                  b.sceneState = kBaseCorridor;
                  b.playerX = 60;
                  b.leftDoorOpen = b.rightDoorOpen = b.mirrorPlaced = 1;
                }),
       {"c_gwp03.dat", "base.leftDoorOpen", "base.rightDoorOpen", "base.mirror"}},
      {"the base's left lock", in<Base>("kap2_a", [](Base& b) { b.sceneState = kBaseLeftLock; }), {"c_gwp08.dat"}},
      {"the base's right lock, open, its relay taken",
       in<Base>("kap2_a",
                [](Base& b) {
                  b.sceneState = kBaseRightLock;
                  b.lockCoverOpen = 1;
                  b.relayTaken = 1;
                }),
       {"c_gwp08.dat", "q9_30.dat", "lock.socketEmpty"}},
      {"the control room",
       in<Base>("kap2_a",
                [](Base& b) {
                  b.sceneState = kControlRoom;
                  b.playerX = 150;
                }),
       {"c_gwp04.dat"}},
      {"the desert",
       in<Base>("kap2_a",
                [](Base& b) {
                  b.sceneState = kDesert;
                  b.playerX = 100;
                }),
       {"C_gwp10.dat"}},
      // The laboratory.
      {"the laboratory with the scientist",
       in<Lab>("kap2_b",
               [](Lab& l) {
                 l.sceneState = kLaboratory;
                 l.playerX = 100;
               }),
       {"c_gwp05.dat"}},
      {"the laboratory, the scientist gone",
       in<Lab>("kap2_b",
               [](Lab& l) {
                 l.sceneState = kLaboratory;
                 l.playerX = 100;
                 l.scientistPresent = 1;
               }),
       {"c_gwp05.dat"}},
  };
  return rows;
}

constexpr int kSceneBottom = 124;
constexpr int kTextHeight = 14;  // a line's letters; its outline is one pixel around them

bool inAny(const std::vector<Rect>& boxes, int x, int y) {
  for (const Rect& b : boxes)
    if (b.contains(x, y)) return true;
  return false;
}

// The checks of one scene; a message for each fault.
std::vector<std::string> faultsIn(const SceneRow& row, const Look& look) {
  std::vector<std::string> faults;
  std::vector<Rect> figures = row.moreFigures;
  std::vector<int> lineTops = row.moreLineTops;
  if (look.showsPlayer && !row.closeUp) {
    figures.push_back({look.playerX, look.playerY, look.playerX + 32, look.playerY + 40});
    figures.push_back({look.otherX, look.playerY, look.otherX + 32, look.playerY + 40});
    lineTops.push_back(look.playerY - 15);  // the hero's lines and the second figure's
  } else {
    lineTops.push_back(35);  // the hero's lines, offscreen
  }
  std::vector<Rect> shown;
  std::vector<std::string> shownNames;
  for (const std::string& sourceName : row.sources) {
    Source source;
    if (!findSource(sourceName, source)) {
      faults.push_back(sourceName + " is no picture or piece");
      continue;
    }
    for (const PaintedName& n : paintedNames()) {
      if (n.source != sourceName) continue;
      const std::string label = "\"" + n.text + "\" of " + n.source;
      const Rect letters{n.letters.x1 + source.x, n.letters.y1 + source.y, n.letters.x2 + source.x,
                         n.letters.y2 + source.y};
      const Rect drawn{n.drawn.x1 + source.x, n.drawn.y1 + source.y, n.drawn.x2 + source.x, n.drawn.y2 + source.y};
      // On the screen as it was drawn, but for the figures standing over it?
      int same = 0, compared = 0, ink = 0, inkShown = 0;
      for (int y = n.drawn.y1; y <= n.drawn.y2; ++y)
        for (int x = n.drawn.x1; x <= n.drawn.x2; ++x) {
          const int sx = x + source.x, sy = y + source.y;
          if (sx < 0 || sy < 0 || sx > 319 || sy > 199 || inAny(figures, sx, sy)) continue;
          const uint8_t want = source.image.at(x, y), got = look.screen[size_t(sy) * 320 + size_t(sx)];
          if (source.transparent && want == 0) continue;  // what lies under the piece shows there
          ++compared;
          same += want == got;
          if (want == n.ink) {
            ++ink;
            inkShown += want == got;
          }
        }
      if (same < compared) {
        // Covered whole (by an open cover, an open door), but for what may by chance share the
        // letters' colour; a name that still shows some of its letters is cut.
        if (inkShown * 10 > ink) faults.push_back(label + " is drawn only in part");
        continue;  // not shown in this state
      }
      if (drawn.x1 < 0 || drawn.y1 < 0 || drawn.x2 > 319 || drawn.y2 > kSceneBottom)
        faults.push_back(label + " is not inside the scene");
      int wrong = 0;
      std::string got;
      for (int y = std::max(letters.y1, 0); y <= std::min(letters.y2, kSceneBottom); ++y)
        for (int x = std::max(letters.x1, 0); x <= std::min(letters.x2, 319); ++x) {
          const std::string* at = look.nameAt(x, y);
          if (at && *at == n.hotspot) continue;
          if (wrong++ == 0) got = (at ? "\"" + *at + "\"" : std::string("nothing")) + " at " + std::to_string(x) + "," +
                                  std::to_string(y);
        }
      if (wrong > 0)
        faults.push_back(label + ": a click on " + std::to_string(wrong) + " of its pixels does not name \"" +
                         n.hotspot + "\" (" + got + ")");
      for (int top : lineTops)
        if (drawn.y1 <= top + kTextHeight && drawn.y2 >= top - 1)
          faults.push_back(label + " lies in the rows " + std::to_string(top - 1) + " to " +
                           std::to_string(top + kTextHeight) + " where lines are spoken");
      for (size_t k = 0; k < shown.size(); ++k)
        if (shown[k].overlaps(drawn)) faults.push_back(label + " runs into " + shownNames[k]);
      shown.push_back(drawn);
      shownNames.push_back(label);
    }
  }
  return faults;
}

TEST(NamesInScenes, EveryNameShownLiesWholeOnItsHotspotAndOffTheLinesRows) {
  std::set<std::string> looked;
  for (const SceneRow& row : scenes()) {
    SCOPED_TRACE(row.what);
    Look look = row.look();
    if (!look.taken || look.state != look.storyState) {
      ADD_FAILURE() << "scene " << look.storyState << " never waited for a click";
      continue;
    }
    for (const std::string& fault : faultsIn(row, look)) ADD_FAILURE() << fault;
    looked.insert(row.sources.begin(), row.sources.end());
  }
  // Every picture and piece with names is looked at in a scene that shows it. The door-lock
  // program hands the base's close-ups on to the base, which shows its own picture of the lock:
  // "slotc.gif" is that picture again.
  std::vector<const PaintedName*> inSlotc, inBaseLock;
  for (const PaintedName& n : paintedNames()) {
    if (n.source == "slotc.gif") {
      inSlotc.push_back(&n);
      continue;
    }
    if (n.source == "c_gwp08.dat") inBaseLock.push_back(&n);
    EXPECT_TRUE(looked.count(n.source)) << n.source << " is in no scene";
  }
  ASSERT_EQ(inSlotc.size(), inBaseLock.size());
  for (size_t k = 0; k < inSlotc.size(); ++k) {
    EXPECT_EQ(inSlotc[k]->text, inBaseLock[k]->text);
    EXPECT_EQ(inSlotc[k]->letters, inBaseLock[k]->letters);
  }
}

}  // namespace
}  // namespace q9::test
