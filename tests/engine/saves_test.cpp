// A game played through the panel: sentences, lines, a save, the exit to the second program;
// loading and saving from the slot menus; the name editor; slots that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/slot_layout.h"
#include "tests/engine/fixture.h"
#include "tests/support/part_run.h"

namespace q9::test {
namespace {

namespace fs = std::filesystem;

TEST(Story, FromTheHandOverThroughTheRoomAndOnToTheHall) {
  TestPartRun r;
  r.h.script(player({
      "click 70 190",   // BEKIJK
      "click 50 30",    // the lamp
      "click 75 160",   // NEEM
      "click 100 100",  // the cupboard: a stone
      "click 130 160",  // GEBRUIK
      "click 240 163",  // the stone in the first slot
      "click 50 30",    // the lamp
      "click 160 110",  // the hatch, there since the lamp broke
      "click 200 160",  // BEWAAR
      "click 100 145",  // the second slot
      "type Kamer",
      "key Enter",
      "click 230 60",   // the door
  }));
  r.handOver('\0', 0, 3, '0');
  r.run();

  EXPECT_EQ(r.field("sentence", "text"),
            (std::vector<std::string>{"BEKIJK ", "BEKIJK LAMP", "NEEM ", "NEEM KAST", "GEBRUIK ",
                                      "GEBRUIK STEEN MET ", "GEBRUIK STEEN MET LAMP", "GA NAAR LUIK",
                                      "BEWAAR", "GA NAAR DEUR"}));
  EXPECT_EQ(r.field("sentence", "complete"),
            (std::vector<std::string>{"false", "true", "false", "true", "false", "false", "true",
                                      "true", "false", "true"}));
  EXPECT_EQ(r.lines(), (std::vector<std::string>{"hero: Een lamp aan het plafond.", "hero: Een steen.",
                                                 "hero: Kapot!", "hero: Het luik."}));
  EXPECT_EQ(r.field("item", "op"), (std::vector<std::string>{"add", "remove"}));
  EXPECT_EQ(r.field("save", "index"), (std::vector<std::string>{"1", "8"}));
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
  EXPECT_EQ(r.field("scene", "state"), (std::vector<std::string>{"0", "5"}));

  // The slot saved in the room, and its name in the settings file.
  auto saved = SaveSlot::decode(SlotLayout::EpisodeOne, r.h.readFile("1.BEW"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->head(1), 0);
  EXPECT_EQ(saved->playerX, 146);  // walked to the hatch: 123, 146
  EXPECT_EQ(saved->head(2), 0);
  EXPECT_EQ(saved->head(4), 0);  // the lamp is broken
  EXPECT_EQ(saved->tailNumber(9), 4385);
  EXPECT_TRUE(saved->items.empty());
  std::string settings = r.h.readFile("Q9.INI");
  ASSERT_EQ(settings.size(), kSettingsFileSize);
  EXPECT_EQ(settings.substr(13, 10), "Kamer     ");

  // The hall takes the game up from the automatic save.
  ASSERT_EQ(r.seen.scenes.size(), 2u);
  const Snapshot& hall = r.seen.scenes[1];
  EXPECT_EQ(hall.program, "hallpart");
  EXPECT_EQ(hall.sceneState, 5);
  EXPECT_EQ(hall.lampOn, 0);
  EXPECT_EQ(hall.playerX, 20);
  EXPECT_EQ(hall.handOverSlot, "9");
  for (const auto& f : fs::directory_iterator(r.h.dir() / "game"))
    EXPECT_NE(f.path().extension(), ".$$$") << f.path();
}

TEST(SlotMenus, ALoadedGameStartsTheSceneAfreshAndSavesBackByteForByte) {
  TestPartRun r;
  SaveSlot slot;
  kSlotSceneState.write(slot, 0);
  kSlotPlayerFacing.write(slot, 1);
  // The test program's own bytes (its lamp here, its counter in the tail) and bytes no
  // program of these tests has: by number, as the layouts do not name them for it.
  slot.setHead(4, 0);
  for (int b = 5; b <= 12; ++b) slot.setHead(b, b % 3 == 0);  // story bytes of other programs
  kSlotFirstVisibleItem.write(slot, 0);
  slot.setHead(15, 1);
  slot.playerX = 146;
  slot.otherX = 300;
  slot.walkMinX = 10;
  slot.walkMaxX = 280;
  slot.items = {"STEEN", "KEPI"};
  slot.setTailNumber(9, 1234);
  for (int b = 29; b <= 43; ++b) slot.setTail(b, b == 36 || b == 37 ? 100 + b : b % 2);
  const std::string bytes = slot.encode();
  r.h.writeFile("1.BEW", bytes);
  Settings s;
  s.slotNames[1] = "Kamer     ";
  s.slotNames[3] = "Weg       ";  // named, but its file is gone
  r.h.writeFile("Q9.INI", s.bytes());
  r.h.script(player({
      "click 200 175", "click 100 165",  // LAAD the fourth: refused, nothing happens
      "click 200 175", "click 100 135",  // LAAD the first: empty
      "click 200 175", "click 100 145",  // LAAD the second
      "click 200 160", "click 100 155",  // BEWAAR into the third
      "type Kopie", "key Enter",
  }));
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("load", "index"), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(r.field("load", "ok"), (std::vector<std::string>{"false", "true"}));
  ASSERT_EQ(r.seen.scenes.size(), 2u);
  const Snapshot& loaded = r.seen.scenes[1];
  EXPECT_EQ(loaded.playerX, 146);
  EXPECT_EQ(loaded.playerFacing, 1);
  EXPECT_EQ(loaded.items, (std::vector<std::string>{"STEEN", "KEPI"}));
  EXPECT_EQ(loaded.counter, 1234);
  EXPECT_EQ(loaded.handOverSlot, "2");
  EXPECT_EQ(r.h.readFile("2.BEW"), bytes);
  EXPECT_EQ(r.h.readFile("Q9.INI").substr(23, 10), "Kopie     ");
}

TEST(SlotMenus, TheNameEditor) {
  struct Case {
    const char* name;
    std::vector<std::string_view> events;
    std::string oldName;
    std::string newName;  // empty: nothing saved
  };
  const Case cases[] = {
      {"Esc twice: emptied, then back without a save",
       {"click 100 155", "key Esc", "key Esc"}, "Oud       ", ""},
      {"a new name", {"click 100 155", "type Nieuw", "key Enter"}, "Leeg      ", "Nieuw     "},
      {"Esc empties the old name, then a new one", {"click 100 155", "key Esc", "type Ab", "key Enter"},
       "Oud       ", "Ab        "},
      // The menus would show such a slot as empty and never load it: the editor does not take
      // the marker as a name, and the player types on.
      {"Leeg is not taken: the name goes on", {"click 100 155", "type Leeg", "key Enter", "type 2", "key Enter"},
       "Leeg      ", "Leeg2     "},
      {"nor in another case", {"click 100 155", "type lEEG", "key Enter", "key Esc", "key Esc"}, "Leeg      ", ""},
      {"ten characters at most, and backspace", {"click 100 155", "type ABCDEFGHIJKL", "key Backspace", "key Enter"},
       "Leeg      ", "ABCDEFGHI "},
      {"the old name is edited", {"click 100 155", "key Backspace", "type t", "key Enter"}, "Oud       ",
       "Out       "},
      {"Verder spelen", {"click 100 190"}, "Oud       ", ""},
      {"Esc in the menu", {"key Esc"}, "Oud       ", ""},
      {"a key chooses the slot too", {"key 3", "type X", "key Enter"}, "Leeg      ", "X         "},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    std::string script;
    for (auto e : c.events) script += std::string(e) + "\nwait 0.05\n";
    r.h.script(script);
    TestPart p;
    p.attach(r.h.machine());
    p.iniPath = "Q9.INI";
    for (auto& n : p.saveSlotNames) n = kEmptySlotName;
    p.saveSlotNames[2] = c.oldName;
    p.runSaveMenu();
    if (c.newName.empty()) {
      EXPECT_EQ(p.saveSlotNames[2], c.oldName) << c.name;
      EXPECT_FALSE(r.h.fileExists("2.BEW")) << c.name;
      EXPECT_TRUE(r.h.events("save").empty()) << c.name;
    } else {
      EXPECT_EQ(p.saveSlotNames[2], c.newName) << c.name;
      EXPECT_TRUE(r.h.fileExists("2.BEW")) << c.name;
      EXPECT_EQ(r.h.readFile("Q9.INI").substr(23, 10), c.newName) << c.name;
    }
  }
}

TEST(LoadGame, ASlotThatIsMissingOrCannotBeAGameLeavesTheGameAsItWas) {
  SaveSlot good;
  kSlotSceneState.write(good, 5);
  good.items = {"STEEN"};
  std::string tooMany = good.encode();
  tooMany[13] = 60;
  std::string cut = good.encode().substr(0, 26);
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt}, {"61 items", tooMany}, {"a name past the end", cut},
      {"empty", std::string()}, {"ends inside its head", good.encode().substr(0, 14)}};
  for (const auto& [what, bytes] : cases) {
    TestPartRun r;
    if (bytes) r.h.writeFile("0.BEW", *bytes);
    TestPart p;
    p.attach(r.h.machine());
    p.playerX = 77;
    p.inventoryItems[0] = "KEPI";
    p.itemCount = 1;
    EXPECT_FALSE(p.loadGame(0)) << what;
    EXPECT_EQ(p.sceneState, 0) << what;
    EXPECT_EQ(p.playerX, 77) << what;
    EXPECT_EQ(p.itemCount, 1) << what;
    EXPECT_EQ(r.h.fileExists("0.BEW"), bytes.has_value()) << what;  // not created by the attempt
  }
  // A file that ends after its head is a game, its missing bytes 0.
  TestPartRun r;
  r.h.writeFile("0.BEW", good.encode().substr(0, 15));
  TestPart p;
  p.attach(r.h.machine());
  p.playerX = 77;
  EXPECT_TRUE(p.loadGame(0));
  EXPECT_EQ(p.sceneState, 5);
  EXPECT_EQ(p.playerX, 0);
}

// The room's program, which hands every state but the room's on.
class RoomOnly : public TestPart {
 public:
  std::string_view routeFor(int state) const override { return state == 0 ? std::string_view{} : "hallpart"; }
};

TEST(LoadGame, ASlotOfAStateAnotherProgramRunsGivesItsStateAloneReadInItsEpisodesLayout) {
  // A game of the second episode that the first layout cannot read: its bytes there are no
  // game of the first episode (the teleport's aim where the first has flags, and so on); the
  // second can.
  SaveSlot game(SlotLayout::EpisodeTwo);
  kSlotSceneState.write(game, scene::kBaseCorridor);
  episode_two::kPanelScrewOut1.write(game, 1);
  game.items = {"AMULET", "ZAKLAMP"};
  episode_two::kTeleportX.write(game, episode_two::kStartTeleportX);
  episode_two::kTeleportY.write(game, episode_two::kStartTeleportY);
  episode_two::kTeleportZ.write(game, episode_two::kStartTeleportZ);
  episode_two::kLeftLockNumber.write(game, 1234);
  auto asFirst = SaveSlot::decode(SlotLayout::EpisodeOne, game.encode());
  ASSERT_FALSE(asFirst && slotValuesPossible(*asFirst));
  TestPartRun r;
  r.h.writeFile("0.BEW", game.encode());
  RoomOnly p;
  p.attach(r.h.machine());
  p.playerX = 77;
  p.lampOn = 0;
  EXPECT_TRUE(p.loadGame(0));
  EXPECT_EQ(p.sceneState, 16);
  // Nothing else is read: the program that runs the state reads the slot itself.
  EXPECT_EQ(p.playerX, 77);
  EXPECT_EQ(p.itemCount, 0);
  EXPECT_EQ(p.lampOn, 0);
  EXPECT_EQ(p.counter, 4385);
  // A state that no program owns is read in the program's own layout, and this one cannot be.
  kSlotSceneState.write(game, 30);
  r.h.writeFile("0.BEW", game.encode());
  EXPECT_FALSE(p.loadGame(0));
  EXPECT_EQ(p.sceneState, 16);
}

TEST(SaveGame, FilesAreWrittenWholeAndOldLongerOnesReplaced) {
  TestPartRun r;
  r.h.writeFile("4.BEW", std::string(500, 'x'));
  r.h.writeFile("Q9.INI", Settings{}.bytes() + "old tail");
  TestPart p;
  p.attach(r.h.machine());
  p.iniPath = "Q9.INI";
  for (auto& n : p.saveSlotNames) n = kEmptySlotName;
  p.effectsOn = 1;
  p.saveGame(4);
  EXPECT_EQ(r.h.readFile("4.BEW").size(), 15u + 9u + 43u);
  EXPECT_EQ(r.h.readFile("Q9.INI"), raw("\1\0\0") + Settings{}.bytes().substr(3));
  EXPECT_EQ(r.field("save", "index"), std::vector<std::string>{"4"});
}

// A save made over slot 1 named "Oud": the game of the new save is in scene 5, the old one's in
// scene 7.
struct SaveOverASlot {
  TestPartRun r;
  TestPart p;
  std::string oldGame, oldSettings;
  SaveOverASlot() {
    Settings s;
    s.slotNames[0] = "Oud       ";
    oldSettings = s.bytes();
    SaveSlot old;
    kSlotSceneState.write(old, 7);
    oldGame = old.encode();
    r.h.writeFile("Q9.INI", oldSettings);
    r.h.writeFile("0.BEW", oldGame);
    p.attach(r.h.machine());
    p.iniPath = "Q9.INI";
    p.effectsOn = p.musicOn = p.speechOn = 1;
    p.saveSlotNames = s.slotNames;
    p.saveSlotNames[0] = "Nieuw     ";
    p.sceneState = 5;
  }
  std::string nameOnDisk() const { return r.h.readFile("Q9.INI").substr(3, kSlotNameLength); }
  bool temporaryFileLeft() const {
    for (const auto& e : fs::directory_iterator(r.h.config.currentDirectory))
      if (e.path().extension() == ".$$$") return true;
    return false;
  }
};

// Every create, write, rename and remove that a save makes on the disk, in order.
std::vector<std::string> changesOfASave() {
  SaveOverASlot s;
  std::vector<std::string> changes;
  s.r.h.machine().dos().setFaultHook([&](DosFileSystem::Change c, std::string_view name) {
    changes.push_back(std::to_string(static_cast<int>(c)) + " " + std::string(name));
    return 0;
  });
  EXPECT_TRUE(s.p.saveGame(0));
  return changes;
}

// The next start of a program on the game's directory, after the machine went off.
void restartOn(const fs::path& dir) {
  TestPartRun next;
  next.h.config.currentDirectory = dir;
  next.h.config.idleSeconds = 1;
  next.handOver();
  next.run();
}

// The power goes at each change on disk in turn (at a write also after half of it landed): the
// next start then shows the old name with the old game while the save had files to write, and
// the new name with the new game once it was down to its renames.
TEST(SaveGame, CutOffAtAnyChangeOnDiskARestartShowsEveryNameWithItsOwnGame) {
  struct PowerCut {};
  const std::vector<std::string> changes = changesOfASave();
  ASSERT_GE(changes.size(), 6u);  // two files, each created, written and renamed
  for (size_t cut = 0; cut < changes.size(); ++cut) {
    const bool write = changes[cut][0] == '0' + static_cast<int>(DosFileSystem::Change::Write);
    for (bool torn : {false, true}) {
      if (torn && !write) continue;
      SCOPED_TRACE("cut at " + changes[cut] + (torn ? ", half written" : ""));
      SaveOverASlot s;
      size_t seen = 0;
      DosFileSystem& dos = s.r.h.machine().dos();
      dos.setFaultHook([&](DosFileSystem::Change, std::string_view name) {
        if (seen++ != cut) return 0;
        if (torn) std::ofstream(dos.resolve(name).path, std::ios::binary | std::ios::app) << "\x07\x01half";
        throw PowerCut{};
      });
      EXPECT_THROW(s.p.saveGame(0), PowerCut);
      restartOn(s.r.h.config.currentDirectory);
      auto game = SaveSlot::decode(SlotLayout::EpisodeOne, s.r.h.readFile("0.BEW"));
      ASSERT_TRUE(game.has_value());
      const bool renaming = changes[cut][0] == '0' + static_cast<int>(DosFileSystem::Change::Rename);
      EXPECT_EQ(s.nameOnDisk(), renaming ? "Nieuw     " : "Oud       ");
      EXPECT_EQ(game->head(1), renaming ? 5 : 7);
      EXPECT_FALSE(s.temporaryFileLeft());
    }
  }
}

TEST(SaveGame, ASaveThatFailsAtAnyChangeLeavesBothFilesAsTheyWereAndTheGameGoesOn) {
  const std::vector<std::string> changes = changesOfASave();
  for (size_t failing = 0; failing < changes.size(); ++failing) {
    SCOPED_TRACE("failing: " + changes[failing]);
    SaveOverASlot s;
    size_t seen = 0;
    s.r.h.machine().dos().setFaultHook([&](DosFileSystem::Change, std::string_view) {
      return seen++ == failing ? dos_error::kAccessDenied : 0;
    });
    EXPECT_FALSE(s.p.saveGame(0));
    EXPECT_EQ(s.r.h.readFile("0.BEW"), s.oldGame);
    EXPECT_EQ(s.r.h.readFile("Q9.INI"), s.oldSettings);
    EXPECT_FALSE(s.temporaryFileLeft());
    EXPECT_EQ(s.r.field("save", "ok"), std::vector<std::string>{"false"});
  }
  // A directory where the slot file should be.
  SaveOverASlot s;
  fs::remove(s.r.h.config.currentDirectory / "0.BEW");
  fs::create_directory(s.r.h.config.currentDirectory / "0.BEW");
  EXPECT_FALSE(s.p.saveGame(0));
  EXPECT_EQ(s.r.h.readFile("Q9.INI"), s.oldSettings);
  EXPECT_FALSE(s.temporaryFileLeft());
}

TEST(SaveMenu, ASaveThatCannotBeWrittenKeepsTheSlotsNameAndThePlayerIsToldAndPlaysOn) {
  TestPartRun r;
  fs::create_directory(r.h.config.currentDirectory / "1.BEW");  // where the second slot's file should be
  r.h.script(player({
      "click 200 160",  // BEWAAR
      "click 100 145",  // the second slot
      "type Kamer",
      "key Enter",
      "click 200 160",  // BEWAAR again: the slot is still empty, so Esc leaves it so
      "click 100 145",
      "key Esc",
      "click 230 60",   // the door
  }));
  r.handOver('\0', 0, 3, '0');
  EXPECT_EQ(r.run(), 0);
  EXPECT_EQ(r.field("save", "index"), (std::vector<std::string>{"1", "8"}));
  EXPECT_EQ(r.field("save", "ok"), (std::vector<std::string>{"false", "true"}));
  EXPECT_EQ(r.lines(), std::vector<std::string>{"hero: Het spel kon niet bewaard worden!"});
  EXPECT_EQ(r.h.readFile("Q9.INI"), Settings{}.bytes());
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// One click on a row, or in the slot menu one key, chooses whenever it comes after the menu
// is drawn (a tenth of a second after the click that opens it, and then at several offsets
// into the menu's turn): the menus throw input away only after a choice.
TEST(MenuInput, OneClickOrKeyChoosesAtAnyMoment) {
  struct Case {
    const char* name;
    const char* open;    // the clicks that open the menu
    const char* choose;  // the one input that chooses
    const char* after;   // what follows the choice
  };
  const Case cases[] = {
      {"slot row", "click 199 160\n", "click 100 133\n", "wait 0.05\ntype Kopie\nkey Enter\n"},
      {"slot key", "click 199 160\n", "key 1\n", "wait 0.05\ntype Kopie\nkey Enter\n"},
      {"dialogue row", "click 70 175\nwait 0.05\nclick 100 100\n", "click 100 145\n", ""},
  };
  for (const Case& c : cases) {
    for (const char* offset : {"0.001", "0.013", "0.5", "2"}) {
      TestPartRun r;
      r.h.config.idleSeconds = 5;
      r.h.script(std::string(c.open) + "wait 0.1\nwait " + offset + "\n" + c.choose + c.after);
      r.handOver();
      r.run();
      const std::string what = std::string(c.name) + " after " + offset;
      if (c.after[0] != '\0') {
        EXPECT_EQ(r.field("save", "index"), std::vector<std::string>{"0"}) << what;
        EXPECT_TRUE(r.h.fileExists("0.BEW")) << what;
      } else {
        const auto lines = r.lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "hero: Wie ben jij?"), lines.end()) << what;
      }
    }
  }
}

// A key typed in the scene is no choice of the slot menu that the next click opens: it is thrown
// away with the click, so that "BEWAAR" waits for the player's row, and an Enter after that
// saves nothing. The key comes at once before the click (no pause between them), or while the
// hero was still talking after the command before.
TEST(MenuInput, AKeyTypedInTheSceneChoosesNoSlot) {
  const std::pair<const char*, const char*> cases[] = {
      {"typed just before the click", "press 1\nclick 200 160\n"},
      {"typed while the hero talks", "click 70 190\nwait 0.05\nclick 50 30\nwait 0.3\npress 1\nclick 200 160\n"},
  };
  for (const auto& [what, keyAndClick] : cases) {
    TestPartRun r;
    Settings s;
    s.slotNames[0] = "Oud       ";
    r.h.writeFile("Q9.INI", s.bytes());
    r.h.script(std::string(keyAndClick) + "wait 0.05\nkey Enter\n");
    r.handOver();
    r.run();
    EXPECT_EQ(r.field("sentence", "text").back(), "BEWAAR") << what;
    EXPECT_TRUE(r.h.events("save").empty()) << what;
    EXPECT_FALSE(r.h.fileExists("0.BEW")) << what;
    EXPECT_EQ(r.field("end", "reason"), std::vector<std::string>{"idle"}) << what;
  }
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// Every command of the test program (but the talk, whose menu waits for the player, and the door
// that hands the game over from inside its command), from the start values with a stone carried: the story rows it leaves changed are the `flag` events the
// handler logs once it is done, in the order of the slot's layout, and a row it changes and puts
// back is no event.
TEST(StoryLog, EachCommandLogsExactlyTheRowsItChangedInLayoutOrder) {
  for (const Command<TestPart>& command : TestPart::roomCommands()) {
    for (std::string_view sentence : command.sentences) {
      if (sentence == "PRAAT MET KAST" || sentence == "OPEN DEUR") continue;
      TestPartRun run;
      TestPart p;
      p.attach(run.h.machine());
      p.setStartValues();
      p.addItem("STEEN");
      p.lampOn = 1;
      const std::vector<int> before = storyValues(p, TestPart::storyBytes());
      run.h.log.clear();
      p.sentenceComplete = 1;
      p.handleCommand({std::string(sentence), 100, 199});
      std::vector<std::string> want;
      size_t i = 0;
      for (const auto& row : TestPart::storyBytes()) {
        if (row.get(p) != before[i++]) want.push_back(std::string(row.name()) + "=" + std::to_string(row.get(p)));
      }
      std::vector<std::string> logged;
      const auto names = run.h.field("flag", "name"), values = run.h.field("flag", "value");
      for (size_t k = 0; k < names.size(); ++k) logged.push_back(names[k] + "=" + values[k]);
      EXPECT_EQ(logged, want) << sentence;
    }
  }
  // The two that change the story: the stone breaks the lamp; the push moves the counter before
  // it switches the lamp, and the log still has the lamp first.
  TestPartRun run;
  TestPart p;
  p.attach(run.h.machine());
  p.setStartValues();
  p.sentenceComplete = 1;
  p.handleCommand({"DUW LUIK", 100, 199});
  EXPECT_EQ(run.h.field("flag", "name"), (std::vector<std::string>{"lampOn", "counter"}));
  EXPECT_EQ(run.h.field("flag", "value"), (std::vector<std::string>{"0", "4386"}));
}

// A command that hands the game over from inside (the door) never comes back to its handler's
// log: what it changed of the story is logged before the hand-over, once.
TEST(StoryLog, ACommandThatHandsTheGameOverLogsItsChangesBeforeTheHandOver) {
  TestPartRun r;
  r.h.script("click 20 175\nwait 0.05\nclick 230 60\n");  // OPEN DEUR: the lamp off, then the hall
  r.handOver();
  EXPECT_EQ(r.run(), 0);
  std::vector<std::string> order;
  for (const std::string& line : r.h.log)
    for (const char* ev : {"\"ev\":\"flag\"", "\"ev\":\"handover\""})
      if (line.find(ev) != std::string::npos) order.push_back(line.substr(line.find("\"ev\"")));
  ASSERT_GE(order.size(), 2u) << [&] { std::string a; for (auto& l : r.h.log) a += l + "\n"; return a; }();
  EXPECT_EQ(order[0], "\"ev\":\"flag\",\"name\":\"lampOn\",\"value\":0}");
  EXPECT_EQ(order[1].rfind("\"ev\":\"handover\"", 0), 0u) << order[1];
  EXPECT_EQ(r.field("flag", "name"), std::vector<std::string>{"lampOn"});
}

const std::vector<std::string> kCannotLeave = {"hero: Het spel kon niet bewaard worden:",
                                               "hero: ik blijf nog even hier!"};

// The way out to the hall cannot write the automatic save once: the game stays in the room, back
// as it was before the command that left (the walk to the door undone, the lamp as it was), the
// hero says why, and the next try goes through. Both ways out: the room's exit, which the main
// loop hands over, and the door opened, which hands over from inside its command.
TEST(LeavingTheProgram, AnAutomaticSaveThatCannotBeWrittenKeepsTheGameWhereItWasAndSaysWhy) {
  struct Case {
    const char* what;
    std::vector<std::string_view> leave;
    int lampInTheHall;
  };
  const Case cases[] = {
      {"the room's exit", {"click 230 60"}, 1},
      {"a hand-over inside the command", {"click 20 175", "click 230 60"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPartRun r;
    std::vector<std::string_view> events = {"click 75 160", "click 100 100"};  // NEEM KAST: a stone
    events.insert(events.end(), c.leave.begin(), c.leave.end());
    events.insert(events.end(), c.leave.begin(), c.leave.end());
    std::string script;
    for (auto e : events) script += std::string(e) + "\nwait 0.05\n";
    r.h.script(script);
    refuseToCreate(r.h, "8.$$$", 1);
    r.handOver();
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(r.field("save", "ok"), (std::vector<std::string>{"false", "true"}));
    EXPECT_EQ(r.field("stay", "program"), std::vector<std::string>{"hallpart"});
    EXPECT_EQ(r.field("stay", "state"), std::vector<std::string>{"0"});
    std::vector<std::string> said = {"hero: Een steen."};
    said.insert(said.end(), kCannotLeave.begin(), kCannotLeave.end());
    EXPECT_EQ(r.lines(), said);
    EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
    ASSERT_EQ(r.seen.scenes.size(), 3u);
    const Snapshot& back = r.seen.scenes[1];
    EXPECT_EQ(back.program, "roompart");
    EXPECT_EQ(back.sceneState, 0);
    EXPECT_EQ(back.playerX, 100);
    EXPECT_EQ(back.lampOn, 1);
    EXPECT_EQ(back.items, std::vector<std::string>{"STEEN"});
    EXPECT_EQ(back.handOverSlot, "");
    const Snapshot& hall = r.seen.scenes[2];
    EXPECT_EQ(hall.sceneState, 5);
    EXPECT_EQ(hall.lampOn, c.lampInTheHall);
    EXPECT_EQ(hall.items, std::vector<std::string>{"STEEN"});
  }
}

// In the film nobody is there to be told: a file that cannot be written at the hand-over ends
// the film as a key does, at the start program's menu, and the run goes on there.
TEST(LeavingTheProgram, InTheFilmAFileThatCannotBeWrittenEndsTheFilmAsAKeyDoes) {
  for (const char* file : {"8.$$$", "Q9.FLM"}) {
    SCOPED_TRACE(file);
    TestPartRun r;
    r.h.writeFile("Q9.FLM", "0\r\n");
    r.h.writeFile("speelflm.dat", "NEEM KAST\r\nGA NAAR DEUR\r\n");
    refuseToCreate(r.h, file);
    r.handOver();
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "q9_1"}));
    EXPECT_EQ(r.field("end", "reason"), std::vector<std::string>{"exit"});
    EXPECT_TRUE(r.h.events("stay").empty());
    ASSERT_EQ(r.seen.startLines.size(), 1u);
    EXPECT_EQ(r.seen.startLines[0][30], '\3');  // the menu
    EXPECT_EQ(r.seen.startLines[0][31], '0');   // no slot
  }
}

// A game handed on before any command has run is still whole in the file it was read from: a
// save that fails then loses nothing, and the next program reads the same game.
TEST(LeavingTheProgram, AGameHandedOnAsItWasReadGoesOnWhenItsSaveFails) {
  TestPartRun r;
  SaveSlot hall;
  kSlotSceneState.write(hall, 5);
  hall.setHead(4, 0);  // the lamp broken: the test program's own byte
  hall.playerX = 44;
  r.h.writeFile("8.BEW", hall.encode());
  refuseToCreate(r.h, "8.$$$");
  r.handOver('\0', 0, 3, '9');
  r.run();
  EXPECT_EQ(r.field("save", "ok"), std::vector<std::string>{"false"});
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
  ASSERT_EQ(r.seen.scenes.size(), 1u);
  EXPECT_EQ(r.seen.scenes[0].sceneState, 5);
  EXPECT_EQ(r.seen.scenes[0].playerX, 44);
  EXPECT_EQ(r.seen.scenes[0].lampOn, 0);
}

}  // namespace
}  // namespace q9::test
