// The start checks: who may start the program, the messages of a machine that cannot run the
// game, the drive prompt, the intro's length, the sound card and the settings file.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sound/voice_driver_file.h"
#include "tests/programs/q9_1rv/start_run.h"

namespace q9::test {
namespace {

// Starts the program on machines that differ in processor, card, drivers, memory, date, command
// tail and files, and checks what the start checks print, store and leave on disk. Some tests run
// the whole program and judge it by terminal, colours, exit status and end reason. Others use
// asStartProgram to put a short body in its place, which calls runStartChecks and copies fields of
// the program into local variables for checking after the run. Profile, files, hand-over line and
// script all have to be set before run is called. A fresh start needs the launch token in its
// tail, while a hand-over line does without it.
const std::string kEmptyNames = "Leeg      Leeg      Leeg      Leeg      Leeg      ";

// Byte 0 is effects, byte 1 music and byte 2 speech, so the first slot name starts at byte 3.
// Passing shorter names gives a file that is cut off early.
std::string settings(int effects, int music, int speech, const std::string& names = kEmptyNames) {
  return std::string{static_cast<char>(effects), static_cast<char>(music), static_cast<char>(speech)} + names;
}

// The terminal field is everything printed, line breaks included, while message is the part whose
// colour is checked. An empty profile leaves the machine as it is by default.
struct RefusalCase {
  const char* name;
  const char* profile;
  std::string tail;
  const char* row5;  // a row already on the text screen, or nullptr
  std::string terminal;
  std::string_view message;  // printed in colour 12
  int status;
};

// The checks run in order, and a case shows which one was reached. With an x before the token and
// no VGA, the answer is the VGA message and not the one about starting, so the token was found
// inside the longer tail. The result of the memory probe is read from the text on the screen,
// wherever in the row its words stand.
TEST(StartChecks, AMachineThatCannotRunTheGameGetsItsMessageAndTheProgramEnds) {
  const std::string oom = "Te weinig geheugen vrij voor Q - 9! Zie 'LEESMIJ.TXT' voor meer uitleg.";
  const RefusalCase cases[] = {
      {"no line, no token", "", "", nullptr, "Typ Q-9 om het spel te starten!\n",
       "Typ Q-9 om het spel te starten!", exit_status::kNotStarted},
      {"token in a longer tail still counts", "vga=0", "x" + kLaunch + " 486", nullptr,
       "\nQ-9 vereist VGA of beter.\n\n", "Q-9 vereist VGA of beter.", exit_status::kMachineLacks},
      {"no mouse", "mouse=0", kLaunch, nullptr, "\nQ-9 vereist een Microsoft compatibele muis.\n\n",
       "Q-9 vereist een Microsoft compatibele muis.", exit_status::kMachineLacks},
      {"a 286", "cpu=286", kLaunch, nullptr, "\nQ-9 vereist een 386 of beter.\n\n",
       "Q-9 vereist een 386 of beter.", exit_status::kMachineLacks},
      {"a failed memory probe", "", kLaunch, "]Vonk Soft: memop", oom + "\n", oom, exit_status::kOutOfMemory},
      {"the probe's words after others", "", kLaunch, "]  probe: Vonk Soft: memop  ", oom + "\n", oom,
       exit_status::kOutOfMemory},
      {"too little memory for the buffers", "memory=400", kLaunch, nullptr, oom + "\n", oom,
       exit_status::kOutOfMemory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    r.profile(c.profile);
    if (c.row5) r.screenRow(5, c.row5);
    EXPECT_EQ(r.run(c.tail), c.status);
    EXPECT_EQ(r.h.terminal, c.terminal);
    EXPECT_EQ(r.colourOf(c.message), 12);
    // Messages are printed in colour 12, so the foreground has to be back at 7 before the program
    // ends.
    EXPECT_EQ(r.h.machine().text().foreground(), 7);
    EXPECT_EQ(r.endReason(), "exit");
    EXPECT_TRUE(r.pictures().empty());
    // The refusal must come before the settings are created, so that a machine that cannot run the
    // game is left without a new file.
    EXPECT_FALSE(r.h.fileExists("Q9.INI"));
  }
}

TEST(StartChecks, AProbeRowWithoutTheWordsOrAHandOverLineLetTheStartGoOn) {
  {
    StartRun r;
    // The row has the probe's opening words but not the memop that marks a failure, so the start
    // goes on as far as creating the settings.
    r.screenRow(1, "]Vonk Soft: ok");
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(r.endReason(), "idle");
    EXPECT_TRUE(r.h.fileExists("Q9.INI"));
  }
  {
    // Sent back by another program: no token needed, no write test, straight to the menu.
    StartRun r;
    r.handOverLine(0, 3);
    r.h.writeFile("Q9.FLM", "12\r\n");
    r.h.writeFile("8.BEW", "x");
    EXPECT_EQ(r.run(""), 0);
    EXPECT_EQ(r.h.terminal, "\n");
    EXPECT_EQ(r.pictures(), (std::vector<std::string>{"q9_27.dat", "q9_8.dat", "q9_22.dat"}));
    // Leftovers of a film or a part program are cleared on the way in as well, before the menu can
    // start anything new.
    EXPECT_FALSE(r.h.fileExists("Q9.FLM"));
    EXPECT_FALSE(r.h.fileExists("8.BEW"));
  }
}

TEST(StartChecks, AnUnwritableDriveAsksForAnotherUntilOneCanBeWritten) {
  StartRun r;
  // A directory in the way: the write test cannot create its file here.
  std::filesystem::create_directory(r.h.dir() / "game" / "tmp$$$.$$$");
  auto d = r.h.makeDrive('D');
  r.h.script("key 7\nkey q\nkey d\n");
  EXPECT_EQ(r.run(), 0);
  const std::string prompt =
      "\nKan niet schrijven naar deze schijf. Op welk station mag er wel geschreven\n"
      "worden? (Geef schijfletter of druk op Escape om te annuleren.)\n";
  // The 8 counts the two echoed drives, each four characters long with its line break. Anything
  // the program prints later is left out of the comparison.
  EXPECT_EQ(r.h.terminal.substr(0, 2 * prompt.size() + 8), prompt + "Q:\\\n" + prompt + "D:\\\n");
  EXPECT_EQ(r.colourOf("D:\\"), 15);
  EXPECT_EQ(r.endReason(), "idle");
  EXPECT_EQ(r.h.readFile("../drive_D/Q9.INI"), settings(1, 1, 1));
  // The write test has to remove its own file once it has succeeded.
  EXPECT_FALSE(std::filesystem::exists(d / "tmp$$$.$$$"));

  // Escape at the prompt is a normal end with status 0, not a refusal, but the text colour must
  // still be restored and no settings written.
  StartRun esc;
  std::filesystem::create_directory(esc.h.dir() / "game" / "tmp$$$.$$$");
  esc.h.script("key Esc\n");
  EXPECT_EQ(esc.run(), 0);
  EXPECT_EQ(esc.endReason(), "exit");
  EXPECT_EQ(esc.h.machine().text().foreground(), 7);
  EXPECT_FALSE(esc.h.fileExists("Q9.INI"));
}

TEST(StartChecks, ADriveInTheHandOverLineHoldsTheSettingsAndTheLeftovers) {
  StartRun r;
  auto c = r.h.makeDrive('C');
  r.handOverLine(1, 3, 'C');
  std::filesystem::path flm = c / "Q9.FLM", save = c / "8.BEW";
  for (const auto& p : {flm, save}) std::ofstream(p) << "x";
  // Speech alone is on and the first slot alone is named, so reading the wrong byte or starting
  // the names at the wrong offset would show.
  std::ofstream(c / "Q9.INI", std::ios::binary) << settings(0, 0, 1, "Eerste    " + kEmptyNames.substr(10));
  std::string iniPath, firstSlot;
  int speech = -1;
  asStartProgram(r.h, [&](StartProgram& p, Machine&) {
    p.runStartChecks();
    iniPath = p.iniPath;
    firstSlot = p.saveSlotNames[0];
    speech = p.speechOn;
  });
  EXPECT_EQ(r.run(""), 0);
  EXPECT_EQ(iniPath, "C:\\Q9.INI");
  EXPECT_EQ(firstSlot, "Eerste    ");
  EXPECT_EQ(speech, 1);
  EXPECT_FALSE(std::filesystem::exists(flm));
  EXPECT_FALSE(std::filesystem::exists(save));
  // With a drive in the line, nothing may be created in the current directory.
  EXPECT_FALSE(r.h.fileExists("Q9.INI"));
}

// The tail is the whole command line, so a fresh case has to include the launch token itself. A
// lineReduced of 0 or 1 is the flag carried by a hand-over line.
struct LengthCase {
  const char* name;
  int cpu;
  std::string tail;
  int lineReduced;  // -1: a fresh start with the launch token
  const char* script;
  int reduced;
  std::string terminal;
};

TEST(StartChecks, TheProcessorAndTheWordsOnTheCommandLineChooseTheIntrosLength) {
  const std::string notice =
      "U heeft een 386 processor.\n"
      "Omwille van de snelheid worden de intro en de filmische delen slechts\n"
      "beperkt getoond. Hoewel het niet aan te raden is kan u de volledige\n"
      "intro en de filmische delen zien door 'Q-9 /486' te typen.\n"
      "\n"
      "Druk op een toets om verder te gaan...\n"
      "\n";
  // On a fresh start the processor decides unless the tail names the other one, and the long
  // notice appears only for a 386 without 486 in its tail. With a hand-over line the flag in the
  // line counts: 486 in the tail does not undo a flag of 1, but 386 still turns 0 into 1, without
  // a message.
  const LengthCase cases[] = {
      {"386, fresh", 386, kLaunch, -1, "key x\n", 1, "\n" + notice},
      {"386 with 486", 386, kLaunch + " 486", -1, "", 0, "\n"},
      {"486 with 386", 486, kLaunch + " 386", -1, "", 1, "\nIntro en filmische delen beperkt.\n\n"},
      {"486, fresh", 486, kLaunch, -1, "", 0, "\n"},
      {"386 and a line: the line holds", 386, "486", 1, "", 1, "\n"},
      {"386 and a line of the full intro", 386, "", 0, "", 0, "\n"},
      {"386 on the line's command tail, no notice", 486, "386", 0, "", 1, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    r.h.config.profile.cpu = c.cpu;
    if (c.lineReduced >= 0) r.handOverLine(c.lineReduced, 3);
    r.h.script(c.script);
    int reduced = -1;
    asStartProgram(r.h, [&](StartProgram& p, Machine&) {
      p.runStartChecks();
      reduced = p.reducedEffects;
    });
    r.run(c.tail);
    EXPECT_EQ(reduced, c.reduced);
    EXPECT_EQ(r.h.terminal, c.terminal);
    if (c.terminal.size() > 1) {
      // Takes the first line after the leading line break. In the 386 notice the next break is at
      // index 27, so 26 characters are compared, up to the full stop after "processor". The lone
      // "\n" has no such line and is skipped above.
      EXPECT_EQ(r.colourOf(c.terminal.substr(1, c.terminal.find('\n', 1) - 1)), 12);
    }
  }
}

TEST(StartChecks, The386NoticeTellsInGreyHowToSeeTheFullIntro) {
  StartRun r;
  r.h.config.profile.cpu = 386;
  r.h.script("key Enter\n");
  asStartProgram(r.h, [](StartProgram& p, Machine&) { p.runStartChecks(); });
  r.run();
  EXPECT_EQ(r.colourOf("intro en de filmische delen zien door 'Q-9 /486' te typen."), 7);
  EXPECT_EQ(r.colourOf("Druk op een toets om verder te gaan..."), 7);
}

// The start value -2 is none of the values the tests expect, which are -1, 0 and 1, so a field
// that was never filled in fails its check.
struct SoundState {
  int effects = -2, music = -2, speech = -2, card = -2, fm = -2, voice = -2;
  std::array<std::string, 5> names;
};

// Call it after profile, files and script are set, and with an empty tail when a hand-over line is
// used. The braces fill SoundState by position, so a field added or moved there has to be moved
// here too.
SoundState runChecks(StartRun& r, std::string tail = kLaunch) {
  SoundState s;
  asStartProgram(r.h, [&](StartProgram& p, Machine&) {
    p.runStartChecks();
    s = {p.effectsOn, p.musicOn, p.speechOn, p.soundBlasterPresent, p.fmDriverReady, p.voiceDriverReady,
         p.saveSlotNames};
  });
  r.run(tail);
  return s;
}

// No value for file means that Q9.INI does not exist before the start. For card and voice, -1
// means present and 0 absent, unlike the settings, where 1 is on.
struct SettingsCase {
  const char* name;
  const char* profile;
  std::optional<std::string> file;  // Q9.INI before the start
  const char* script;
  std::string after;  // Q9.INI afterwards
  int effects, music, speech, card, voice;
};

TEST(StartChecks, TheSettingsFileIsCreatedOrReadByTheCardAndItsDrivers) {
  const std::string named = "Cel       " + kEmptyNames.substr(10);
  // A file that exists is left as it was even when the machine cannot honour it: without a card 1,
  // 1, 1 stays on disk while effects and music are 0 in memory. A new file records what was found.
  // A missing music driver therefore counts differently: a new file gets three zeros, but with an
  // existing one only music is held at 0.
  const SettingsCase cases[] = {
      {"new, full machine", "", std::nullopt, "", settings(1, 1, 1), 1, 1, 1, -1, -1},
      {"new, no card", "card=0", std::nullopt, "", settings(0, 0, 0), 0, 0, 0, 0, 0},
      {"new, no music driver", "fmdriver=0", std::nullopt, "key J\n", settings(0, 0, 0), 0, 0, 0, 0, -1},
      {"read, full machine", "", settings(0, 1, 0, named), "", settings(0, 1, 0, named), 0, 1, 0, -1, -1},
      {"read, no music driver: voices stay", "fmdriver=0", settings(1, 1, 0, named), "key j\n",
       settings(1, 1, 0, named), 1, 0, 0, -1, -1},
      {"read, no card: speech as read", "card=0", settings(1, 1, 1, named), "", settings(1, 1, 1, named), 0, 0,
       1, 0, 0},
      {"read, no interrupt line: no voices", "irq=0", settings(1, 1, 1), "", settings(1, 1, 1), 1, 1, 1, -1, 0},
      {"read, cut short after the first name", "", settings(0, 1, 1, "Cel       "), "",
       settings(0, 1, 1, "Cel       "), 0, 1, 1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    r.profile(c.profile);
    // The driver file is there in every case, so a voice value of 0 comes from the card or its
    // interrupt line.
    r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
    if (c.file) r.h.writeFile("Q9.INI", *c.file);
    r.h.script(c.script);
    SoundState s = runChecks(r);
    EXPECT_EQ(r.h.readFile("Q9.INI"), c.after);
    EXPECT_EQ(s.effects, c.effects);
    EXPECT_EQ(s.music, c.music);
    EXPECT_EQ(s.speech, c.speech);
    EXPECT_EQ(s.card, c.card);
    EXPECT_EQ(s.voice, c.voice);
    // The name follows the three flag bytes, so a file must be longer than 3 to hold one. The
    // cut-off file has 13 bytes: its first name is read and the last slot keeps the empty name.
    EXPECT_EQ(s.names[0], c.file && c.file->size() > 3 ? c.file->substr(3, 10) : "Leeg      ");
    EXPECT_EQ(s.names[4], "Leeg      ");
  }
}

TEST(StartChecks, AMissingMusicDriverAsksFirstAndNoEndsTheProgram) {
  const std::string question =
      "Muziekdriver kon niet geladen worden.\n"
      "Zorg dat omgevingsvariabele BLASTER actief is! (Zie LEESMIJ.TXT voor uitleg)\n"
      "Wilt u verder gaan zonder muziek? (J/N)\n";
  StartRun no;
  no.h.config.profile.fmDriver = false;
  // The x is ignored without the question being printed again, and the capital N is taken as no.
  no.h.script("key x\nkey N\n");
  EXPECT_EQ(no.run(), 0);
  EXPECT_EQ(no.h.terminal, "\n" + question);
  EXPECT_EQ(no.colourOf("Muziekdriver kon niet geladen worden."), 12);
  EXPECT_EQ(no.colourOf("Wilt u verder gaan zonder muziek? (J/N)"), 7);
  EXPECT_EQ(no.endReason(), "exit");
  EXPECT_FALSE(no.h.fileExists("Q9.INI"));

  // Sent back from a part program, nothing is asked.
  StartRun back;
  back.h.config.profile.fmDriver = false;
  back.handOverLine(0, 3);
  SoundState s = runChecks(back, "");
  EXPECT_EQ(back.h.terminal, "\n");
  EXPECT_EQ(s.fm, 0);
  // With no file yet, the missing driver leads to all three settings being written as off, just as
  // after answering J on a fresh start.
  EXPECT_EQ(back.h.readFile("Q9.INI"), settings(0, 0, 0));
}

struct TuneCase {
  const char* name;
  int entry;  // -1 fresh start
  bool july11;
  const char* tune;
  const char* voice;
};

TEST(StartChecks, TheTitleTuneAndTheVoiceSampleFollowTheEntryCodeAndTheDate) {
  // The date replaces the title tune at a fresh start and back at the menu, but not the tune after
  // the first episode. The voice sample changes only after the second one.
  const TuneCase cases[] = {
      {"fresh start", -1, false, "q9_12.dat", "q9_35.dat"},
      {"11 July", -1, true, "q9_2.dat", "q9_35.dat"},
      {"11 July, back at the menu", 3, true, "q9_2.dat", "q9_35.dat"},
      {"after the first episode, 11 July", 1, true, "q9_42.dat", "q9_35.dat"},
      {"after the second episode", 2, false, "R1.DAT", "q9_34.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    if (c.july11) r.h.config.profile.date = CalendarDate{1994, 7, 11};
    // Each file holds its own name, so the bytes found in a buffer tell which file was loaded.
    for (const char* f : {"q9_12.dat", "q9_2.dat", "q9_42.dat", "R1.DAT", "q9_35.dat", "q9_34.dat"})
      r.h.writeFile(f, std::string("file ") + f);
    r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
    r.h.writeFile("Q9.INI", settings(1, 0, 1));  // music off: the tune is loaded, not played
    if (c.entry >= 0) r.handOverLine(0, c.entry);
    r.h.script("key x\n");
    std::string tune, voice;
    asStartProgram(r.h, [&](StartProgram& p, Machine& m) {
      // The buffers must exist before the checks load into them, since their segments are read
      // back below.
      p.allocateStartBuffers();
      p.runStartChecks();
      auto read = [&](uint16_t segment) {
        auto s = m.memory().span(segment, 0, 16);
        return std::string(s.begin(), s.end());
      };
      tune = read(p.musicBuffer);
      voice = read(p.voiceBuffer);
    });
    r.run(c.entry >= 0 ? "" : kLaunch);
    // The zero at the end shows that the name stops there. The longest case, "file q9_12.dat" with
    // its zero, is 15 bytes and fits in the 16 that were read.
    EXPECT_EQ(tune.substr(0, 5 + std::string(c.tune).size() + 1), std::string("file ") + c.tune + '\0');
    EXPECT_EQ(voice.substr(0, 5 + std::string(c.voice).size() + 1), std::string("file ") + c.voice + '\0');
    bool notice = r.h.terminal.find("Oeps, het is 11 juli vandaag!") != std::string::npos;
    // The notice belongs to the fresh start alone; coming back to the menu on that day changes the
    // tune without a word.
    EXPECT_EQ(notice, c.july11 && c.entry < 0);
  }
}

TEST(StartChecks, The11JulyNoticeWaitsForAKey) {
  StartRun r;
  r.h.config.profile.date = CalendarDate{1994, 7, 11};
  EXPECT_EQ(r.run(), 0);
  // No key comes: the run idles at the notice, before the graphics.
  EXPECT_EQ(r.endReason(), "idle");
  EXPECT_EQ(r.colourOf("Oeps, het is 11 juli vandaag!"), 14);
  EXPECT_NE(r.h.terminal.find("\nlied? Druk op een toets en vier mee met Vlaanderen!\n"), std::string::npos);
  EXPECT_TRUE(r.pictures().empty());
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// A click while the 386 notice waits for a key is never taken: the run ends as idle, naming
// the click and its line, instead of racing on for ever.
TEST(StartChecks, AClickAtThe386NoticeEndsTheRunAsIdle) {
  StartRun r;
  r.h.config.profile.cpu = 386;
  r.h.config.idleSeconds = 3;
  r.h.script("# the notice\nclick 100 100\n");
  asStartProgram(r.h, [](StartProgram& p, Machine&) { p.runStartChecks(); });
  r.run(kLaunch);
  EXPECT_EQ(r.endReason(), "idle");
  const auto detail = r.field("end", "detail");
  ASSERT_FALSE(detail.empty());
  EXPECT_EQ(detail.back(), "script line 2 (click 100 100) not taken for 3.0 s");
}

}  // namespace
}  // namespace q9::test
