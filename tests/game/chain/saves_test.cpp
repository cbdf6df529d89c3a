// A game saved from the panel in each part program's scenes, one slot each, then loaded from the
// start program's menu: the start program hands the slot to the prison, and every program on
// the way reads it and passes it on by its digit until the program that owns the scene shows
// it, with the hero where he stood and the items he carried.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/part_program.h"
#include "engine/save_slot.h"
#include "engine/scene_states.h"
#include "engine/slot_layout.h"
#include "tests/game/chain/game_run.h"
#include "tests/support/game_programs.h"
#include "tests/support/part_run.h"

namespace q9::test {
namespace {

namespace one = episode_one;
namespace two = episode_two;

// The owning program as the run left it: scene, position and items.
struct Reached {
  int scene = -1;
  int playerX = -1;
  Lines items;
};

struct SaveCase {
  const char* program;  // the program the game is saved in
  SlotLayout layout;
  int scene;
  int playerX;  // where the hero stands, and is found again
  Lines items;
  std::function<void(SaveSlot&)> story;  // the story bytes of the game
  Lines chain;  // the programs after the start program that a load from the menu starts, as
                // their callers spell them
};

Lines withStartItems(Lines more) {
  Lines items(std::begin(two::kStartItems), std::end(two::kStartItems));
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// The game as the program before hands it over: the automatic save, and the line.
SaveSlot arrival(const SaveCase& c) {
  SaveSlot s(c.layout);
  kSlotSceneState.write(s, c.scene);
  s.playerX = c.playerX;
  s.items = c.items;
  if (c.story) c.story(s);
  return s;
}

// Plays the programs that the cases need in one game directory: each case's game arrives in its
// program and is saved there from the panel into slot k (the k-th case), and then each slot is
// loaded from the start program's menu.
void saveEachAndLoadEach(const std::vector<SaveCase>& cases) {
  GameRun home;
  if (!home.copyData()) GTEST_SKIP() << "no data set (Q9_TEST_DATA)";
  const std::filesystem::path dir = home.h.config.currentDirectory;
  home.h.writeFile("Q9.INI", Settings{}.bytes());
  std::string notBuilt;
  std::vector<bool> saved(cases.size(), false);

  for (size_t k = 0; k < cases.size(); ++k) {
    const SaveCase& c = cases[k];
    const char slot = static_cast<char>('1' + k);
    SCOPED_TRACE(std::string(c.program) + ", slot " + slot);
    Lines needed{"q9_1"};
    needed.insert(needed.end(), c.chain.begin(), c.chain.end());
    if (std::string missing = missingGamePrograms(needed); !missing.empty()) {
      notBuilt += std::string(notBuilt.empty() ? "" : "; ") + c.program + " (needs " + missing + ")";
      continue;
    }

    // The save, in the program's scene.
    GameRun save;
    save.h.config.currentDirectory = dir;
    save.h.config.idleSeconds = 2;
    ASSERT_TRUE(save.useGamePrograms({c.program}).empty());
    save.h.writeFile("8.BEW", arrival(c).encode());
    // The panel's "BEWAAR", the slot's row by its key, the program's name for the slot.
    save.h.script(std::string("wait 2\nclick 200 160\nwait 0.05\nkey ") + slot + "\nwait 0.05\ntype " + c.program +
                  "\nkey Enter\n");
    TextScreen& t = save.h.machine().text();
    t.locate(kHandOverRow, 1);
    t.color(0);
    t.print(handOverLineText('\0', 0, 3, "9"));
    save.h.run(c.program);
    EXPECT_EQ(save.h.field("scene", "state"), (Lines{std::to_string(c.scene)}));
    EXPECT_EQ(save.h.field("save", "index"), (Lines{std::to_string(k)}));
    std::optional<SaveSlot> game = SaveSlot::decode(c.layout, save.h.readFile(std::to_string(k) + ".BEW"));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->head(SaveSlot::kSceneStateByte), c.scene);
    EXPECT_EQ(game->items, c.items);
    saved[k] = true;
  }

  for (size_t k = 0; k < cases.size(); ++k) {
    const SaveCase& c = cases[k];
    const char slot = static_cast<char>('1' + k);
    if (!saved[k]) continue;
    SCOPED_TRACE(std::string("loading ") + c.program + "'s game, slot " + slot);
    GameRun load;
    load.h.config.currentDirectory = dir;
    load.h.config.idleSeconds = 2;
    ASSERT_TRUE(load.useGamePrograms({"q9_1"}).empty());
    Reached reached;
    for (size_t i = 0; i < c.chain.size(); ++i) {
      if (i + 1 < c.chain.size()) {
        ASSERT_TRUE(load.useGamePrograms({c.chain[i].c_str()}).empty());
        continue;
      }
      ASSERT_TRUE(watchGameProgram(load.h.programs, c.chain[i], [&](const Program& p) {
        const auto* part = dynamic_cast<const PartProgram*>(&p);
        if (part == nullptr) return;
        reached.scene = part->sceneState;
        reached.playerX = part->playerX;
        reached.items.assign(part->inventoryItems.begin(), part->inventoryItems.begin() + part->itemCount);
      }));
    }
    load.h.script(std::string("wait 1\nkey Esc\nwait 2\nkey 2\nwait 0.05\nkey ") + slot + "\n");
    load.h.run("q9_1", std::string("START") + '\xff' + '$');

    Lines started{"q9_1"};
    started.insert(started.end(), c.chain.begin(), c.chain.end());
    EXPECT_EQ(load.h.field("start", "program"), started);
    // The game travels by the slot's digit: every program on the way reads the same file, and
    // none writes the automatic save.
    for (const std::string& line : load.handOverLines()) EXPECT_EQ(line.back(), slot) << line;
    EXPECT_EQ(load.h.field("load", "index"), Lines(c.chain.size(), std::to_string(k)));
    EXPECT_EQ(load.h.field("load", "ok"), Lines(c.chain.size(), "true"));
    EXPECT_TRUE(load.h.field("save", "index").empty());
    EXPECT_EQ(load.h.field("scene", "state"), (Lines{std::to_string(c.scene)}));
    EXPECT_EQ(reached.scene, c.scene);
    EXPECT_EQ(reached.playerX, c.playerX);
    EXPECT_EQ(reached.items, c.items);
    EXPECT_EQ(load.h.field("end", "reason"), (Lines{"idle"}));
  }
  if (!notBuilt.empty()) FAIL() << "not in the build, so not saved and loaded: " << notBuilt;
}

TEST(SavesAcrossPrograms, EpisodeOneInThePrisonTheLocksAndTheCompound) {
  saveEachAndLoadEach({
      // The corridor, the guard knocked down and his things taken.
      {"q9_6", SlotLayout::EpisodeOne, scene::kPrisonCorridor, 150, {"KEPI", "AANSTEKER", "WAPEN", "ZENDER & KABEL"},
       [](SaveSlot& s) {
         one::kCableState.write(s, 0);
         one::kGuardPresent.write(s, 0);
         for (const SlotField& door : {one::kRearDoorClosed, one::kOtherCellDoorClosed, one::kBackRoomDoorClosed,
                                       one::kRoomDoorClosed})
           door.write(s, 1);
       },
       {"q9_6"}},
      // A lock's close-up, its counter stepped.
      {"q9_5", SlotLayout::EpisodeOne, scene::kLeftDoorLock, 109, {"ZENDER & KABEL", "SCHROEVENDRAAIER"}, {},
       {"q9_6", "q9_5"}},
      // The compound's office.
      {"q9_3", SlotLayout::EpisodeOne, scene::kUpperOffice, 150, {"SCHROEVENDRAAIER", "WAPEN"}, {},
       {"q9_6", "q9_5", "q9_3"}},
  });
}

TEST(SavesAcrossPrograms, EpisodeTwoOnTheShipInTheBaseAndTheLaboratory) {
  saveEachAndLoadEach({
      // The computer room, Osna dead at his place.
      {"KAP2", SlotLayout::EpisodeTwo, scene::kComputerRoom, 150, withStartItems({"AMULET"}),
       [](SaveSlot& s) { two::kOsnaState.write(s, 1); }, {"q9_6", "q9_5", "kap2"}},
      // The base's control room, the batteries found.
      {"KAP2_A", SlotLayout::EpisodeTwo, scene::kControlRoom, 180, withStartItems({"AMULET", "BATTERIJEN"}),
       [](SaveSlot& s) {
         two::kOsnaState.write(s, 3);
         two::kBatteriesFound.write(s, 1);
       },
       {"q9_6", "q9_5", "kap2", "KAP2_A"}},
      // The laboratory, the scientist met.
      {"kap2_b", SlotLayout::EpisodeTwo, scene::kLaboratory, 120, withStartItems({"AMULET", "SPIEGEL"}),
       [](SaveSlot& s) { two::kScientistState.write(s, 1); }, {"q9_6", "q9_5", "kap2", "KAP2_A", "kap2_b"}},
  });
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

namespace fs = std::filesystem;

// Every program of the game that a run can start, as the chain spells them.
const char* const kGamePrograms[] = {"q9_1", "q9_2", "q9_6", "q9_5", "q9_3", "KAP2", "KAP2_A", "kap2_b"};
const char* const kPartPrograms[] = {"q9_6", "q9_5", "q9_3", "KAP2", "KAP2_A", "kap2_b"};

// A run of one of the game's programs, every other program a stand-in that notes its arrival.
struct OneProgram {
  GameRun run;
  std::vector<Arrival> arrivals;
  std::string missing;
  explicit OneProgram(const char* program) {
    run.h.config.idleSeconds = 1;
    addArrivalStandIns(run.h, {"q9_1", "q9_2", "q9_6", "q9_5", "q9_3", "KAP2", "KAP2_A", "kap2_b"}, arrivals);
    missing = run.useGamePrograms({program});
  }
  bool temporaryFileLeft() const {
    for (const auto& e : fs::directory_iterator(run.h.config.currentDirectory))
      if (e.path().extension() == ".$$$") return true;
    return false;
  }
};

// A save that the power cut short with only its renames left (both new files whole beside the
// old ones), or while it wrote the settings' new file (half of it there): every program's start
// finishes the first and undoes the second before it reads the settings, so that the name on
// the menus is the name of the game in the slot.
TEST(InterruptedSave, EveryProgramsStartFinishesItOrUndoesIt) {
  Settings oldSettings, newSettings;
  oldSettings.slotNames[0] = "Oud       ";
  newSettings.slotNames[0] = "Nieuw     ";
  SaveSlot oldGame, newGame;
  kSlotSceneState.write(oldGame, scene::kUpperOffice);
  kSlotSceneState.write(newGame, scene::kGate);
  std::string notBuilt;
  for (const char* program : kGamePrograms) {
    for (bool whole : {true, false}) {
      SCOPED_TRACE(std::string(program) + (whole ? ": renames left" : ": settings half written"));
      OneProgram p(program);
      if (!p.missing.empty()) {
        notBuilt += std::string(notBuilt.empty() ? "" : ", ") + program;
        break;
      }
      Harness& h = p.run.h;
      h.writeFile("Q9.INI", oldSettings.bytes());
      h.writeFile("0.BEW", oldGame.encode());
      h.writeFile("0.$$$", newGame.encode());
      h.writeFile("Q9.$$$", whole ? newSettings.bytes() : newSettings.bytes().substr(0, 20));
      putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kStartMenu, "0"));
      h.run(program, std::string("START") + '\xff' + '$');
      EXPECT_EQ(h.readFile("Q9.INI"), whole ? newSettings.bytes() : oldSettings.bytes());
      EXPECT_EQ(h.readFile("0.BEW"), whole ? newGame.encode() : oldGame.encode());
      EXPECT_FALSE(p.temporaryFileLeft());
    }
  }
  if (!notBuilt.empty()) FAIL() << "not in the build: " << notBuilt;
}

// Slot files that hold no game: shorter than the head of the layout they are read in, or with a
// scene state that no program owns, in either layout.
std::vector<std::pair<std::string, std::string>> damagedSlots() {
  std::vector<std::pair<std::string, std::string>> out;
  SaveSlot prison(SlotLayout::EpisodeOne), ship(SlotLayout::EpisodeTwo);
  kSlotSceneState.write(prison, scene::kCell);
  kSlotSceneState.write(ship, scene::kTeleportRoom);
  out.emplace_back("empty", "");
  out.emplace_back("a first episode's head cut short", prison.encode().substr(0, 14));
  out.emplace_back("a second episode's head cut short", ship.encode().substr(0, 15));
  for (SlotLayout layout : {SlotLayout::EpisodeOne, SlotLayout::EpisodeTwo}) {
    for (int state : {22, 30, 100, 200, 255}) {
      SaveSlot s(layout);
      kSlotSceneState.write(s, state);
      s.items = {"STEEN"};
      out.emplace_back(std::string(layout == SlotLayout::EpisodeOne ? "first" : "second") +
                           " layout, state " + std::to_string(state),
                       s.encode());
    }
  }
  return out;
}

// At the start, whichever program the slot's digit reaches first: the slot is refused, the game
// goes to the start program's menu, and nothing is written.
TEST(DamagedSlots, EveryProgramRefusesThemAtTheStartAndGoesToTheMenuWritingNothing) {
  Settings settings;
  settings.slotNames[0] = "Kapot     ";
  std::string notBuilt;
  for (const char* program : kPartPrograms) {
    for (const auto& [what, bytes] : damagedSlots()) {
      SCOPED_TRACE(std::string(program) + ", " + what);
      OneProgram p(program);
      if (!p.missing.empty()) {
        notBuilt += std::string(notBuilt.empty() ? "" : ", ") + program;
        break;
      }
      Harness& h = p.run.h;
      h.writeFile("Q9.INI", settings.bytes());
      h.writeFile("0.BEW", bytes);
      putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kNewGame, "1"));
      h.run(program);
      EXPECT_EQ(h.field("load", "ok"), Lines{"false"});
      EXPECT_TRUE(h.events("scene").empty());
      EXPECT_TRUE(h.events("save").empty());
      ASSERT_EQ(p.arrivals.size(), 1u);
      EXPECT_EQ(p.arrivals[0].program, "q9_1");
      EXPECT_EQ(p.arrivals[0].line, handOverLineText('\0', 0, entry_code::kStartMenu, "0"));
      EXPECT_FALSE(p.arrivals[0].autoSave.has_value());
      EXPECT_EQ(h.readFile("0.BEW"), bytes);
      EXPECT_EQ(h.readFile("Q9.INI"), settings.bytes());
    }
  }
  if (!notBuilt.empty()) FAIL() << "not in the build: " << notBuilt;
}

// From the panel's "LAAD", in a scene of each part program: the slot is refused and the game
// goes on in the scene as it was.
TEST(DamagedSlots, LoadedFromThePanelTheyAreRefusedAndTheGameGoesOn) {
  struct Playing {
    const char* program;
    SlotLayout layout;
    int scene;
    std::function<void(SaveSlot&)> story;
  };
  const Playing games[] = {
      {"q9_6", SlotLayout::EpisodeOne, scene::kCell, {}},
      {"q9_5", SlotLayout::EpisodeOne, scene::kLeftDoorLock, {}},
      {"q9_3", SlotLayout::EpisodeOne, scene::kUpperOffice, {}},
      {"KAP2", SlotLayout::EpisodeTwo, scene::kComputerRoom, [](SaveSlot& s) { two::kOsnaState.write(s, 1); }},
      {"KAP2_A", SlotLayout::EpisodeTwo, scene::kControlRoom, [](SaveSlot& s) { two::kOsnaState.write(s, 3); }},
      {"kap2_b", SlotLayout::EpisodeTwo, scene::kLaboratory, [](SaveSlot& s) { two::kScientistState.write(s, 1); }},
  };
  Settings settings;
  settings.slotNames[1] = "Kapot     ";
  std::string notBuilt;
  for (const Playing& g : games) {
    for (const auto& [what, bytes] : damagedSlots()) {
      SCOPED_TRACE(std::string(g.program) + ", " + what);
      OneProgram p(g.program);
      if (!p.missing.empty()) {
        notBuilt += std::string(notBuilt.empty() ? "" : ", ") + g.program;
        break;
      }
      Harness& h = p.run.h;
      h.config.idleSeconds = 2;
      SaveSlot game(g.layout);
      kSlotSceneState.write(game, g.scene);
      game.playerX = 150;
      if (g.story) g.story(game);
      h.writeFile("Q9.INI", settings.bytes());
      h.writeFile("8.BEW", game.encode());
      h.writeFile("1.BEW", bytes);
      // "LAAD", then the second slot by its key.
      h.script("wait 2\nclick 200 175\nwait 0.05\nkey 2\n");
      putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kStartMenu, "9"));
      h.run(g.program);
      EXPECT_EQ(h.field("load", "index"), (Lines{"8", "1"}));
      EXPECT_EQ(h.field("load", "ok"), (Lines{"true", "false"}));
      EXPECT_EQ(h.field("scene", "state"), Lines{std::to_string(g.scene)});
      EXPECT_TRUE(p.arrivals.empty());
      EXPECT_EQ(h.field("end", "reason"), Lines{"idle"});
      EXPECT_EQ(h.readFile("1.BEW"), bytes);
    }
  }
  if (!notBuilt.empty()) FAIL() << "not in the build: " << notBuilt;
}

// A game of the ship's teleport room loaded from the compound's panel: the compound names the
// program outside the game for that state, as it always did; that program is not there, so the
// ship takes the game with the same line, and plays it.
TEST(SavesAcrossPrograms, TheTeleportRoomLoadedInTheCompoundGoesOnToTheShip) {
  OneProgram p("q9_3");
  ASSERT_TRUE(p.missing.empty() && p.run.useGamePrograms({"KAP2"}).empty()) << "q9_3 or KAP2 not in the build";
  Harness& h = p.run.h;
  h.config.idleSeconds = 2;
  Settings settings;
  settings.slotNames[1] = "Schip     ";
  h.writeFile("Q9.INI", settings.bytes());
  SaveSlot office(SlotLayout::EpisodeOne);
  kSlotSceneState.write(office, scene::kUpperOffice);
  office.playerX = 150;
  h.writeFile("8.BEW", office.encode());
  SaveSlot ship(SlotLayout::EpisodeTwo);
  kSlotSceneState.write(ship, scene::kTeleportRoom);
  ship.playerX = two::kStartPlayerX;
  ship.items = withStartItems({});
  two::kOsnaState.write(ship, 3);  // sent away: the room waits for the player
  h.writeFile("1.BEW", ship.encode());
  h.script("wait 2\nclick 200 175\nwait 0.05\nkey 2\n");
  putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kStartMenu, "9"));
  h.run("q9_3");
  EXPECT_EQ(h.field("handover", "program"), (Lines{"vizorap", "KAP2"}));
  const Lines lines = p.run.handOverLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(lines[1].back(), '2');
  EXPECT_EQ(h.field("start", "program"), (Lines{"q9_3", "KAP2"}));
  EXPECT_EQ(h.field("load", "ok"), (Lines{"true", "true", "true"}));
  EXPECT_EQ(h.field("scene", "state"), (Lines{"7", "12"}));
  EXPECT_EQ(h.field("end", "reason"), Lines{"idle"});
}

}  // namespace
}  // namespace q9::test
