// The frame of a part program: the memory probe and the traps, the start-up from the hand-over
// line, and the hand-over to the next program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/tokens.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

TEST(Frame, MemoryProbeAndOutOfMemory) {
  struct Case {
    std::string tail;
    const char* profile;
    std::vector<std::string> texts;  // what was printed
    int colour;
    int status;
  };
  const Case cases[] = {
      // every buffer fits: the probe ends silently, without reading the hand-over line
      {std::string(kMemoryProbeToken), "memory=600", {}, 0, exit_status::kEnded},
      {std::string(kMemoryProbeToken), "memory=100", {std::string(kMemoryProbeLine)}, 0, exit_status::kOutOfMemory},
      {"", "memory=100", {"Te weinig geheugen!"}, 12, exit_status::kOutOfMemory},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    r.h.profile(c.profile);
    EXPECT_EQ(r.run(c.tail), c.status);
    EXPECT_EQ(r.field("text", "text"), c.texts) << c.profile;
    if (!c.texts.empty()) {
      EXPECT_EQ(r.field("text", "fg"), std::vector<std::string>{std::to_string(c.colour)});
      EXPECT_EQ(r.field("text", "row"), std::vector<std::string>{c.colour ? "1" : "10"});
    }
    EXPECT_TRUE(r.h.events("scene").empty());
    if (c.colour == 0 && !c.texts.empty()) {
      EXPECT_NE(readMemoryProbeLine(r.h.machine().text()).find(kMemoryProbeWords), std::string::npos);
    }
  }
}

TEST(Frame, WithoutAHandOverLineTheProgramRefusesToRun) {
  TestPartRun r;
  EXPECT_EQ(r.run(), exit_status::kNotStarted);
  EXPECT_EQ(r.field("text", "text"), std::vector<std::string>{"Typ Q-9 om het spel te starten!"});
  EXPECT_EQ(r.field("text", "fg"), std::vector<std::string>{"12"});
  EXPECT_TRUE(r.h.events("scene").empty());
  EXPECT_FALSE(r.h.fileExists("Q9.FLM"));
}

TEST(StartUp, SettingsFromTheDriveOfTheLineAndDefaultsForWhatIsMissing) {
  TestPartRun r;
  std::filesystem::path c = r.h.makeDrive('C');
  {
    std::ofstream(c / "Q9.INI", std::ios::binary) << raw("\1\0\1Jan       Pi");  // short
    std::ofstream(c / "Q9.FLM", std::ios::binary) << "12\r\n";
  }
  r.handOver('C');
  TestPart p;
  p.attach(r.h.machine());
  p.startUpFromHandOver();
  EXPECT_EQ(p.drivePath, "C:\\");
  EXPECT_EQ(p.iniPath, "C:\\Q9.INI");
  EXPECT_EQ(p.effectsOn, 1);
  EXPECT_EQ(p.musicOn, 0);
  EXPECT_EQ(p.speechOn, 1);
  EXPECT_EQ(p.saveSlotNames[0], "Jan       ");
  EXPECT_EQ(p.saveSlotNames[1], "Pi        ");
  EXPECT_EQ(p.saveSlotNames[2], "Leeg      ");
  EXPECT_EQ(p.filmMode, 1);
  EXPECT_EQ(p.filmLine, 12);
  EXPECT_EQ(p.mouseCursorShape, kMouseCursorShape);
  // Nothing was created on the current drive.
  EXPECT_FALSE(r.h.fileExists("Q9.FLM"));
}

TEST(StartUp, AMissingSettingsFileTakesTheStartProgramsDefaults) {
  struct Case {
    const char* profile;
    int sound, musicOn;
  };
  // The start program writes a new file with everything off when the music driver is missing,
  // though the card still plays voices; the music keeps the marker of the missing driver.
  const Case cases[] = {{"card=1,fmdriver=1", 1, 1}, {"card=1,fmdriver=0", 0, 10}, {"card=0", 0, 0}};
  for (auto [profile, sound, musicOn] : cases) {
    TestPartRun r;
    std::filesystem::remove(r.h.dir() / "game" / "Q9.INI");
    r.h.profile(profile);
    r.handOver();
    TestPart p;
    p.attach(r.h.machine());
    p.startUpFromHandOver();
    EXPECT_EQ(p.effectsOn, sound) << profile;
    EXPECT_EQ(p.musicOn, musicOn) << profile;
    EXPECT_EQ(p.speechOn, sound) << profile;
    for (const auto& name : p.saveSlotNames) EXPECT_EQ(name, "Leeg      ");
    EXPECT_EQ(p.filmMode, 0);
    EXPECT_EQ(p.filmLine, 0);
    EXPECT_FALSE(r.h.fileExists("Q9.INI"));  // reading it did not create it
  }
}

TEST(StartUp, AMusicDriverMissingTurnsMusicOffAndKeepsTheCardForVoices) {
  struct Case {
    const char* profile;
    std::string settings;
    int musicOn, card, fm, voice;
  };
  const Case cases[] = {
      {"card=1,fmdriver=1", Settings{}.bytes(), 1, -1, 1, -1},
      {"card=1,fmdriver=0", Settings{}.bytes(), 10, -1, 0, -1},
      {"card=0", Settings{}.bytes(), 1, 0, 0, 0},
      // a stored 10 stays 10 and keeps the gate shut
      {"card=1,fmdriver=1", raw("\1\n\1") + Settings{}.bytes().substr(3), 10, -1, 1, -1},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    r.h.profile(c.profile);
    r.h.writeFile("Q9.INI", c.settings);
    r.handOver();
    TestPart p;
    p.attach(r.h.machine());
    p.startUpFromHandOver();
    EXPECT_EQ(p.musicOn, c.musicOn) << c.profile;
    EXPECT_EQ(p.soundBlasterPresent, c.card) << c.profile;
    EXPECT_EQ(p.fmDriverReady, c.fm) << c.profile;
    EXPECT_EQ(p.voiceDriverReady, c.voice) << c.profile;
    EXPECT_EQ(p.musicGateOpen(), c.musicOn == 1 && c.fm == 1) << c.profile;
  }
}

TEST(Frame, AFreshStartBeginsInTheProgramsOwnStartValues) {
  TestPartRun r;
  r.handOver('\0', 0, 3, '0');
  r.run();
  ASSERT_EQ(r.seen.scenes.size(), 1u);
  const Snapshot& s = r.seen.scenes[0];
  EXPECT_EQ(s.program, "roompart");
  EXPECT_EQ(s.sceneState, 0);
  EXPECT_EQ(s.playerX, 100);
  EXPECT_EQ(s.handOverSlot, "");
  EXPECT_TRUE(r.h.events("load").empty());
  EXPECT_EQ(r.field("scene", "state"), std::vector<std::string>{"0"});
  EXPECT_NE(r.h.events("end").back().find("\"reason\":\"idle\""), std::string::npos);
}

// The door of the room leads to the hall of the second program.
TEST(HandOver, ARoomExitSavesTheGameAndTheNextProgramTakesItUp) {
  TestPartRun r;
  r.h.script(player({"click 230 60"}));  // GA NAAR DEUR
  r.handOver('\0', 1, 3, '0');
  r.run();
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
  EXPECT_EQ(r.field("save", "index"), std::vector<std::string>{"8"});
  EXPECT_EQ(r.field("load", "index"), std::vector<std::string>{"8"});
  EXPECT_EQ(r.field("handover", "program"), std::vector<std::string>{"hallpart"});
  // The automatic save, byte for byte: the hall, facing right, the guard's place, the room's
  // walk bounds, the lamp and the counter.
  std::string expected = raw("\5\0\1\1\0\0\0\0\0\0\0\0\0\0\0"
                             "\x14\0\xc8\0\x0a\0\xff\x19\0"
                             "\0\0\0\0\0\0\0\0" "4385" "0000" "0000" "0000" "0000"
                             "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0");
  EXPECT_EQ(r.h.readFile("8.BEW"), expected);
  ASSERT_EQ(r.seen.scenes.size(), 2u);
  const Snapshot& hall = r.seen.scenes[1];
  EXPECT_EQ(hall.program, "hallpart");
  EXPECT_EQ(hall.sceneState, 5);
  EXPECT_EQ(hall.playerX, 20);
  EXPECT_EQ(hall.playerFacing, 0);
  EXPECT_EQ(hall.counter, 4385);
  EXPECT_EQ(hall.handOverSlot, "9");
  EXPECT_EQ(hall.entryCode, 3);
  // The line as the hall found it.
  TextScreen& t = r.h.machine().text();
  EXPECT_EQ(t.rowText(10).substr(0, 33), raw("[Vonk Software identificatie\0\1\0039") + " ");
}

TEST(HandOver, EntryCodeAndDriveTravelOnAndZeroIsSentAsThree) {
  const std::pair<int, int> codes[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}};
  for (auto [arrives, sent] : codes) {
    TestPartRun r;
    r.h.makeDrive('C');
    r.h.script(player({"click 230 60"}));
    r.handOver('C', 0, arrives, '0');
    r.run();
    ASSERT_EQ(r.seen.scenes.size(), 2u) << arrives;
    EXPECT_EQ(r.seen.scenes[1].entryCode, sent) << arrives;
    EXPECT_EQ(r.seen.scenes[1].drivePath, "C:\\") << arrives;
    EXPECT_TRUE(std::filesystem::exists(r.h.dir() / "drive_C" / "8.BEW"));
  }
}

TEST(HandOver, AStateOfAnotherProgramIsHandedOnAtOnce) {
  TestPartRun r;
  SaveSlot slot;
  kSlotSceneState.write(slot, 5);
  slot.playerX = 40;
  r.h.writeFile("3.BEW", slot.encode());
  r.handOver('\0', 0, 3, '4');  // the player's slot 4 is file 3
  r.run();
  // roompart loads the slot, finds the hall, and hands the slot digit on without a save.
  EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart"}));
  EXPECT_EQ(r.field("load", "index"), (std::vector<std::string>{"3", "3"}));
  EXPECT_TRUE(r.h.events("save").empty());
  ASSERT_EQ(r.seen.scenes.size(), 1u);
  EXPECT_EQ(r.seen.scenes[0].program, "hallpart");
  EXPECT_EQ(r.seen.scenes[0].playerX, 40);
  EXPECT_EQ(r.seen.scenes[0].handOverSlot, "4");
}

}  // namespace
}  // namespace q9::test
