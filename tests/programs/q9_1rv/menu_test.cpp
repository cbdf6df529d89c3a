// The main menu: what each choice hands over, the boxes' clicks, the options under each sound
// set-up, and quitting.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sound/voice_driver_file.h"
#include "tests/programs/q9_1rv/start_run.h"
#include "tests/support/shot.h"

namespace q9::test {
namespace {

// Plays scripted keys and clicks into the main menu and checks what comes out: the program started
// and its line, the recorded choices, the pictures, or the bytes of Q9.INI. Files and machine
// profile are set first, then a hand-over line with entry code 3 takes the run straight to the
// menu, and the script must be in place before the run. Tables build a new StartRun for each case,
// so no case sees another's files. The names below are five slots of ten characters padded with
// spaces, which is why tests cut them at multiples of ten.
const std::string kEmptyNames = "Leeg      Leeg      Leeg      Leeg      Leeg      ";

// The flags are raw byte values and not digits: settings(1, 0, 1) gives the bytes 1, 0, 1 followed
// by fifty characters of names, 53 bytes in all.
std::string settings(int effects, int music, int speech, const std::string& names = kEmptyNames) {
  return std::string{static_cast<char>(effects), static_cast<char>(music), static_cast<char>(speech)} + names;
}

// The reduced flag is a raw byte and the NUL after it belongs to the line, so the text has to be
// built and compared as a std::string; a C string would end there. The slot is a digit, '0' when
// no saved game is chosen.
std::string line(char drive, int reduced, char slot) {
  return std::string("[Vonk Software identificatie") + drive + static_cast<char>(reduced) + '\0' + slot;
}

// The 4 steps over the characters "t": so that atof begins at the number and stops at whatever
// follows it. The event must have that field.
double timeOf(const std::string& event) { return std::atof(event.c_str() + event.find("\"t\":") + 4); }

// A lineDrive of '\0' means no drive: the settings then lie in the current directory, and the
// expected line has a space where the letter would be.
struct HandOverCase {
  const char* name;
  char lineDrive;  // the drive the start program was sent back with
  int reduced;
  const char* script;  // after the menu has opened
  const char* program;
  std::string line;
};

TEST(MainMenu, EachWayIntoTheGameHandsOverItsOwnLine) {
  // Thirty characters fill slots one to three, and substr(30) adds the two empty ones left. Slot
  // three needs a real name because choosing an empty slot starts nothing, and the saved-game case
  // picks it with key 3.
  const std::string named = "Leeg      Leeg      Kelder    " + kEmptyNames.substr(30);
  const HandOverCase cases[] = {
      {"new game, first episode", '\0', 0, "key 1\nkey 1\n", "q9_2", line(' ', 0, '0')},
      {"new game, second episode", '\0', 1, "key 1\nkey 2\nkey x\n", "KAP2", line(' ', 1, '0')},
      {"the film", '\0', 0, "key 3\n", "q9_2", line(' ', 0, '0')},
      {"a saved game", '\0', 0, "key 2\nkey 3\n", "q9_6", line(' ', 0, '3')},
      {"on drive C", 'C', 1, "key 1\nkey 1\n", "q9_2", line('C', 1, '0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    std::filesystem::path dir = r.h.config.currentDirectory;
    if (c.lineDrive) dir = r.h.makeDrive(c.lineDrive);
    std::ofstream(dir / "Q9.INI", std::ios::binary) << settings(1, 1, 1, named);
    r.handOverLine(c.reduced, 3, c.lineDrive);
    r.h.script(std::string("wait 2\n") + c.script);
    EXPECT_EQ(r.run(""), 0);
    ASSERT_EQ(r.started.size(), 1u);
    EXPECT_EQ(r.started[0].program, c.program);
    EXPECT_EQ(r.started[0].line, c.line);
    auto handovers = r.h.events("handover");
    ASSERT_EQ(handovers.size(), 1u);
    EXPECT_NE(handovers[0].find(std::string("\"program\":\"") + c.program + "\""), std::string::npos);
    // The film and a new first episode start the same program with the same line, so Q9.FLM is
    // what tells them apart. It must be absent in the other cases.
    bool film = std::string(c.name) == "the film";
    EXPECT_EQ(std::filesystem::exists(dir / "Q9.FLM"), film);
    if (film) {
      EXPECT_EQ(r.h.readFile("Q9.FLM"), "0\r\n");
    }
  }
}

TEST(MainMenu, TheSecondEpisodeOpensWithItsPictureForFiveSecondsThatNoKeyShortens) {
  StartRun r;
  r.handOverLine(0, 3);
  r.h.script("wait 2\nkey 1\nkey 2\nkey x\nkey y\n");
  r.run("");
  auto menus = r.h.events("menu");
  ASSERT_EQ(menus.size(), 2u);
  // The second menu event is the choice of episode, so the span runs from there to the hand-over.
  // The keys x and y come after that choice; if either ended the picture, the span would drop
  // below five seconds.
  double waited = timeOf(r.h.events("handover").at(0)) - timeOf(menus[1]);
  EXPECT_GE(waited, 5.0);
  EXPECT_LT(waited, 7.5);  // the picture's two fades besides
  EXPECT_EQ(r.pictures().back(), "q9_17.dat");
}

TEST(MainMenu, ClicksChooseByRowAndAnEmptySlotOnlyShowsItsNotice) {
  StartRun r;
  r.handOverLine(0, 3);
  r.h.script(
      "wait 2\nclick 160 73\n"        // the load row
      "wait 0.5\nclick 150 79\n"      // its second slot, which is empty
      "wait 0.2\nkey x\n"             // the notice goes
      "wait 2\nclick 160 56\n"        // the new-game row
      "wait 0.5\nclick 190 118\n"     // below the episodes: back
      "wait 2\nclick 160 74\n");      // the film
  EXPECT_EQ(r.run(""), 0);
  // The key that clears the notice leaves no choice in the list, and the click below the episodes
  // is recorded as new:3. The load row ends at y 73 and the film row begins at 74, so the first
  // and last clicks also test that bound.
  EXPECT_EQ(r.choices(), (std::vector<std::string>{"main:2", "load:2", "main:1", "new:3", "main:3"}));
  ASSERT_EQ(r.started.size(), 1u);
  EXPECT_EQ(r.started[0].program, "q9_2");
}

// The menu fades in and each box fades out, and the mouse window puts the cursor in its middle
// when the menu is back: a click made before is still taken where it was made, by the box that
// was on the screen then. The first click comes while the menu fades in; with no pause, each
// next click comes as soon as the one before has been seen down and up.
TEST(MainMenu, AClickAroundAFadeIsTakenWhereItWasMade) {
  const char* clicks[] = {
      "click 160 100",  // OPTIES
      "click 160 104",  // SPRAAK in the options box
      "click 160 100",  // OPTIES again, on the menu
      "click 160 94",   // EFFECTEN
  };
  for (const char* pause : {"", "wait 0.3\n"}) {
    SCOPED_TRACE(*pause ? "with pauses" : "no pause");
    StartRun r;
    r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
    r.h.writeFile("Q9.INI", settings(1, 1, 1));
    r.handOverLine(0, 3);
    std::string script = "wait 0.2\n";  // the menu is fading in
    for (const char* c : clicks) script += std::string(c) + "\n" + pause;
    r.h.script(script);
    r.run("");
    EXPECT_EQ(r.choices(), (std::vector<std::string>{"main:4", "options:3", "main:4", "options:2"}));
    EXPECT_EQ(r.h.readFile("Q9.INI"), settings(0, 1, 0));
  }
}

TEST(MainMenu, TheNewGameBoxTakesTheEpisodeByItsHalf) {
  // Both clicks are at y 117, the last line that still counts as an episode, so x alone decides:
  // 159 is in the left half, 160 in the right.
  const std::pair<int, const char*> cases[] = {{159, "q9_2"}, {160, "KAP2"}};
  for (const auto& [x, program] : cases) {
    StartRun r;
    r.handOverLine(0, 3);
    r.h.script("wait 2\nkey 1\nwait 0.5\nclick " + std::to_string(x) + " 117\n");
    r.run("");
    ASSERT_EQ(r.started.size(), 1u) << x;
    EXPECT_EQ(r.started[0].program, program);
  }
}

// Both before and after are the complete Q9.INI, so a case also fails when a name or another flag
// changes.
struct OptionsCase {
  const char* name;
  const char* profile;
  bool voiceDriver;
  std::string before;
  const char* script;
  std::string after;
};

// Rows and bytes differ in order: key 1 flips music, the second byte, and key 2 flips effects, the
// first. The file receives the state held in memory, not the old bytes with one flipped. Without a
// card effects and music are held at 0, so 1, 1, 1 comes back as 0, 0, 1.
TEST(MainMenu, TheOptionsChangeOneSettingAVisitAsFarAsTheCardAllows) {
  const OptionsCase cases[] = {
      {"music off", "", true, settings(1, 1, 1), "key 4\nkey 1\n", settings(1, 0, 1)},
      {"music back on", "", true, settings(1, 0, 1), "key 4\nkey 1\n", settings(1, 1, 1)},
      {"effects off", "", true, settings(1, 1, 1), "key 4\nkey 2\n", settings(0, 1, 1)},
      {"speech on", "", true, settings(1, 1, 0), "key 4\nkey 3\n", settings(1, 1, 1)},
      {"the fourth row changes nothing", "", true, settings(1, 1, 0), "key 4\nkey 4\n", settings(1, 1, 0)},
      {"clicked rows", "", true, settings(1, 1, 1), "key 4\nwait 0.5\nclick 150 89\n", settings(0, 1, 1)},
      {"two visits, two changes", "", true, settings(1, 1, 1), "key 4\nkey 1\nwait 2\nkey 4\nkey 2\n",
       settings(0, 0, 1)},
      {"no card: written as it stands", "card=0", true, settings(1, 1, 1), "key 4\nkey 1\n", settings(0, 0, 1)},
      {"no music driver: music stays off", "fmdriver=0", true, settings(1, 1, 1), "key 4\nkey 1\n",
       settings(1, 0, 1)},
      {"no voice driver: effects stay", "", false, settings(1, 1, 1), "key 4\nkey 2\n", settings(1, 1, 1)},
      {"no voice driver: speech stays", "", false, settings(1, 1, 0), "key 4\nkey 3\n", settings(1, 1, 0)},
      {"Esc leaves the box", "", true, settings(1, 10, 1), "key 4\nkey Esc\n", settings(1, 0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun r;
    r.profile(c.profile);
    if (c.voiceDriver) r.h.writeFile("CT-VOICE.DRV", voiceDriverFile());
    r.h.writeFile("Q9.INI", c.before);
    r.handOverLine(0, 3);
    r.h.script(std::string("wait 2\n") + c.script);
    r.run("");
    EXPECT_EQ(r.h.readFile("Q9.INI"), c.after);
    EXPECT_EQ(r.endReason(), "idle");
  }
}

TEST(MainMenu, EscOpensTheQuitQuestionAndYesEndsTheGameWithoutItsLeftovers) {
  StartRun r;
  r.handOverLine(0, 3);
  r.h.script("wait 2\nkey Esc\nkey N\nwait 2\nkey 8\nwait 0.5\nclick 180 99\n");
  EXPECT_EQ(r.run(""), 0);
  EXPECT_EQ(r.choices(), (std::vector<std::string>{"main:Esc", "quit:n", "main:8", "quit:j"}));
  EXPECT_EQ(r.endReason(), "exit");
  EXPECT_TRUE(r.started.empty());
  EXPECT_EQ(r.h.machine().kit().getVideoMode(), GraphicsKit::kTextMode);

  // What a film or a part program left while the game ran is gone after quitting.
  Harness h;
  h.writeFile("Q9.FLM", "3\r\n");
  h.writeFile("8.BEW", "x");
  // quitGame is called directly because a full run with a hand-over line already deletes both
  // files in its start checks, and the test could then not tell whether quitting does so too.
  asStartProgram(h, [](StartProgram& p, Machine&) {
    p.armFileErrorHandler();
    p.quitGame();
  });
  EXPECT_EQ(h.run("q9_1"), 0);
  EXPECT_FALSE(h.fileExists("Q9.FLM"));
  EXPECT_FALSE(h.fileExists("8.BEW"));
}

TEST(MainMenu, ThePicturePagesAndTheClosingPictureComeBackToTheMenu) {
  StartRun r;
  r.handOverLine(0, 3);
  r.h.script("wait 2\nkey 6\nwait 1\nkey a\nwait 2\nkey 7\nwait 1\nclick 10 10\nwait 2\nkey 5\nwait 2\nkey b\n");
  r.run("");
  EXPECT_EQ(r.choices(), (std::vector<std::string>{"main:6", "main:7", "main:5"}));
  // The first three pictures belong to the start. After them each choice adds its own picture and
  // then q9_22.dat, the menu again: q9_21.dat for 6, q9_17.dat for 7 and q9_36.dat for 5.
  EXPECT_EQ(r.pictures(), (std::vector<std::string>{"q9_27.dat", "q9_8.dat", "q9_22.dat", "q9_21.dat",
                                                    "q9_22.dat", "q9_17.dat", "q9_22.dat", "q9_36.dat",
                                                    "q9_22.dat"}));
  EXPECT_EQ(r.endReason(), "idle");
}

// The closing picture stands in the bank's fifth palette, and the menu after it in the third.
TEST(MainMenu, TheClosingPictureIsShownInItsOwnPalette) {
  StartRun r;
  std::string bank;
  for (int k = 1; k <= 5; ++k) bank += std::string(768, static_cast<char>(10 * k));  // palette k: all 10k
  r.h.writeFile("q9_19.dat", bank);
  r.h.config.shotsDir = (r.h.dir() / "shots").string();
  r.handOverLine(0, 3);
  r.h.script("wait 2\nkey 5\nwait 2\nshot closing\nkey b\nwait 2\nshot menu\n");
  r.run("");
  EXPECT_EQ(r.choices(), std::vector<std::string>{"main:5"});
  // Scales a palette value of 0 to 63 up to 0 to 255, with the 31 rounding to the nearest: 50
  // becomes 12781 / 63 = 202, and 30 becomes 121.
  auto level = [](int v) { return (v * 255 + 31) / 63; };
  for (auto [name, palette] : {std::pair{"closing", 5}, std::pair{"menu", 3}}) {
    auto shot = readShot(r.h.dir() / "shots" / (std::string(name) + ".png"));
    ASSERT_TRUE(shot.has_value()) << name;
    ASSERT_EQ(shot->rgb.size(), 768u) << name;
    EXPECT_EQ(shot->rgb[3 * 7], level(10 * palette)) << name;
    EXPECT_EQ(shot->rgb[3 * 200 + 2], level(10 * palette)) << name;
  }
}

// The rows and halves of the menu and its boxes, probed on either side of each bound.
TEST(MainMenu, TheBoundsOfTheMenusRowsAndTheBoxesHalves) {
  struct Case {
    const char* opens;  // the key that opens the box; "" for the menu itself
    int x, y;
    const char* choice;
  };
  // Menu rows are 17 lines high, from 57 to 73, 74 to 90 and so on, and anything from 159 down is
  // row 8. Below the last row each box has an answer of its own: new:3, load:6 or options:Enter.
  const Case cases[] = {
      {"", 160, 56, "main:1"},     {"", 160, 57, "main:2"},     {"", 160, 73, "main:2"},
      {"", 160, 74, "main:3"},     {"", 160, 90, "main:3"},     {"", 160, 91, "main:4"},
      {"", 160, 107, "main:4"},    {"", 160, 108, "main:5"},    {"", 160, 124, "main:5"},
      {"", 160, 125, "main:6"},    {"", 160, 141, "main:6"},    {"", 160, 142, "main:7"},
      {"", 160, 158, "main:7"},    {"", 160, 159, "main:8"},
      {"1", 150, 117, "new:1"},    {"1", 150, 118, "new:3"},    {"1", 159, 100, "new:1"},
      {"1", 160, 100, "new:2"},
      {"2", 150, 78, "load:1"},    {"2", 150, 79, "load:2"},    {"2", 150, 88, "load:2"},
      {"2", 150, 89, "load:3"},    {"2", 150, 98, "load:3"},    {"2", 150, 99, "load:4"},
      {"2", 150, 108, "load:4"},   {"2", 150, 109, "load:5"},   {"2", 150, 118, "load:5"},
      {"2", 150, 119, "load:6"},
      {"4", 150, 88, "options:1"}, {"4", 150, 89, "options:2"}, {"4", 150, 99, "options:2"},
      {"4", 150, 100, "options:3"}, {"4", 150, 108, "options:3"}, {"4", 150, 109, "options:Enter"},
      {"8", 186, 100, "quit:j"},   {"8", 187, 100, "quit:n"},
  };
  for (const Case& c : cases) {
    StartRun r;
    r.handOverLine(0, 3);
    std::string script = "wait 2\n";
    if (*c.opens) script += std::string("key ") + c.opens + "\nwait 1\n";
    r.h.script(script + "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    r.run("");
    auto choices = r.choices();
    // Opening a box records a main choice first, so the click's own choice is second there and
    // first in the menu itself.
    const size_t at = *c.opens ? 1 : 0;
    ASSERT_GT(choices.size(), at) << c.choice;
    EXPECT_EQ(choices[at], c.choice) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace q9::test
