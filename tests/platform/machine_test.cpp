/*
 * Runs small programs on a machine without a window and checks the exit status, the terminal text,
 * the logged events and the files left behind. A test sets up a Harness with its settings and
 * input script, registers lambdas as programs and calls run() with a program's name. The lambdas
 * store what they see in locals, which the test compares after run() returns. The script moves on
 * as the program polls the machine, so the order of readMouse, inkey and timer calls in a lambda
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"
#include "tests/platform/sound/fixtures.h"
#include "tests/platform/chain_programs.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using test::Harness;


// The factory builds a new BodyProgram for each start from its own copy of the body. Captures by
// reference still point at the test's locals, which must outlive run().
void addProgram(Harness& h, const std::string& name, std::function<void(Machine&)> body) {
  h.programs.add(name, [body] { return std::make_unique<test::BodyProgram>(body); });
}

// The reader takes the last row that carries the mark, so the "[older line" put on row 3
// beforehand must lose. It shows the control bytes as digits: 0, 1 and 3 followed by the character
// 9 come out as 0139.
TEST(StartByName, CarriesTheTextScreenAndTheLastMarkedRowWins) {
  Harness h;
  test::registerChainPrograms(h.programs);
  Machine& m = h.machine();
  m.text().locate(3, 1);
  m.text().color(0, 0);
  m.text().print("[older line");
  EXPECT_EQ(h.run("Writer"), 0);
  EXPECT_EQ(h.terminal, "writer: hello\nreader: [from writer0139\n");
  auto starts = h.events("start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[0].find("\"program\":\"Writer\""), std::string::npos);
  EXPECT_NE(starts[1].find("\"program\":\"READER\""), std::string::npos);
  // The invisible line is in the log with its bytes.
  bool logged = false;
  for (const auto& line : h.events("text"))
    logged |= line.find("\"text\":\"[from writer\\u0000\\u0001\\u00039\"") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_NE(h.events("end").back().find("\"reason\":\"exit\""), std::string::npos);
}

// The command tail holds the name that the writer tries to start. Status 2 keeps an unknown name
// apart from a run-time error, which gives 1.
TEST(StartByName, ANameNoProgramOwnsEndsTheRunWithStatus2) {
  Harness h;
  test::registerChainPrograms(h.programs);
  h.config.terminal = true;
  EXPECT_EQ(h.run("writer", "vizorap"), 2);
  EXPECT_NE(h.terminal.find("\"vizorap\""), std::string::npos);
  EXPECT_NE(h.terminal.find("writer"), std::string::npos);
}

TEST(StartByName, EachStartGetsFreshMemoryAndClosedFiles) {
  Harness h;
  h.writeFile("f.dat", "x");
  uint32_t freeAtSecond = 0;
  addProgram(h, "one", [](Machine& m) {
    m.memory().allocBytes(100000);
    m.files().open(1, "f.dat", BasicFiles::Mode::Binary);
    m.startProgram("two");
  });
  addProgram(h, "two", [&](Machine& m) {
    freeAtSecond = m.memory().freeParagraphs();
    m.files().open(1, "f.dat", BasicFiles::Mode::Binary);  // #1 is free again
  });
  // Status 0 also shows that the second OPEN on #1 raised no error, since an untrapped one ends
  // the run with 1.
  EXPECT_EQ(h.run("one"), 0);
  // 600 KiB at 64 paragraphs of 16 bytes per KiB is 38400. Had the first program's 100000 bytes
  // stayed allocated, at least 6250 of them would be missing.
  EXPECT_EQ(freeAtSecond, 600u * 64);
}

TEST(RuntimeErrors, WithoutATrapEndTheRunWithAReportAndStatus1) {
  Harness h;
  addProgram(h, "q9_6", [](Machine& m) { m.files().open(1, "speelflm.dat", BasicFiles::Mode::Input); });
  h.config.terminal = true;
  EXPECT_EQ(h.run("q9_6"), 1);
  EXPECT_NE(h.terminal.find("Run-time error 53 (File not found) in q9_6: OPEN \"speelflm.dat\""),
            std::string::npos);
  EXPECT_NE(h.events("end").back().find("\"reason\":\"error\""), std::string::npos);
}

// The first read sees the button down and the second sees it up. The third already shows the right
// click, because the move holds nothing back and is overtaken before anyone reads 5,6. Once the
// script is used up, the last position stays.
TEST(Script, AClickIsHeldUntilReadDownThenReleasedUntilReadUp) {
  Harness h;
  h.script("click 10 20\nmove 5 6\nrclick 30 40\n");
  std::vector<std::string> seen;
  addProgram(h, "p", [&](Machine& m) {
    for (int i = 0; i < 6; ++i) {
      MouseDevice d = m.readMouse();
      seen.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + ":" + std::to_string(d.buttons));
    }
  });
  h.run("p");
  EXPECT_EQ(seen, (std::vector<std::string>{"10,20:1", "10,20:0", "30,40:2", "30,40:0", "30,40:0",
                                            "30,40:0"}));
}

TEST(Script, KeysWaitForThePreviousOneToBeTakenAndWaitsUseTheClock) {
  Harness h;
  h.script("type ab\nwait 2\nkey Esc\nkey F10\n");
  std::vector<std::string> keys;
  double escAt = 0;
  addProgram(h, "p", [&](Machine& m) {
    double start = m.clock().elapsed();
    // An empty string from inkey means that no key is waiting yet, so the program polls until it
    // has all four.
    while (keys.size() < 4) {
      if (std::string k = m.inkey(); !k.empty()) {
        keys.push_back(k);
        if (k == "\x1b") escAt = m.clock().elapsed() - start;
      }
    }
  });
  h.run("p");
  // F10 arrives as a zero byte and its scan code, the letter D. The explicit length keeps the
  // string from ending at the zero.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "\x1b", std::string("\0D", 2)}));
  EXPECT_GE(escAt, 2.0);
  EXPECT_LT(escAt, 2.1);
}

// The script puts a file into the game's directory in its turn: after the key before it was
// taken, over a file of that name in any case, as one DOS line with its text as written.
TEST(Script, AFileIsWrittenInItsTurnIntoTheCurrentDirectory) {
  Harness h;
  h.writeFile("q9.flm", "12\r\n");
  h.script("key x\nfile Q9.FLM  57\nfile EMPTY.TXT\n");
  std::vector<std::string> seen;
  addProgram(h, "p", [&](Machine& m) {
    seen.push_back(h.readFile("q9.flm"));
    while (m.inkey().empty()) {
    }
    // The loop stops at the call that takes x; this further call gives the script its turn to
    // write the files.
    m.timer();
    seen.push_back(h.readFile("q9.flm"));
  });
  h.run("p");
  // One space ends the name and the second belongs to the text, hence " 57".
  EXPECT_EQ(seen, (std::vector<std::string>{"12\r\n", " 57\r\n"}));
  EXPECT_FALSE(h.fileExists("Q9.FLM"));  // the name the game had, not a second file
  EXPECT_EQ(h.readFile("EMPTY.TXT"), "\r\n");
  EXPECT_EQ(h.field("file", "name"), (std::vector<std::string>{"Q9.FLM", "EMPTY.TXT"}));
  EXPECT_EQ(h.field("file", "ok"), (std::vector<std::string>{"true", "true"}));
}

// The player's directory links the data files to the build's: the script's file replaces the
// link and leaves the build's file alone.
TEST(Script, AFileTakesThePlaceOfALinkAndLeavesWhatItLinksTo) {
  Harness h;
  const std::filesystem::path build = h.dir() / "speelflm.dat";
  std::ofstream(build, std::ios::binary) << "BEKIJK LAMP\r\n";
  const std::filesystem::path link = h.config.currentDirectory / "speelflm.dat";
  std::filesystem::create_symlink(build, link);
  h.script("file SPEELFLM.DAT KAPOT\n");
  addProgram(h, "p", [](Machine& m) { m.timer(); });
  h.run("p");
  EXPECT_EQ(h.field("file", "ok"), std::vector<std::string>{"true"});
  // is_symlink looks at the link itself. Writing through it would have left it in place and
  // changed the build's file.
  EXPECT_FALSE(std::filesystem::is_symlink(link));
  EXPECT_EQ(h.readFile("speelflm.dat"), "KAPOT\r\n");
  std::ifstream in(build, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "BEKIJK LAMP\r\n");
}

// Refused while parsing, before a run exists: a missing name, either kind of slash, a drive
// letter, a parent directory, a wildcard and a pipe.
TEST(Script, AFileNameCannotLeadOutOfTheCurrentDirectory) {
  for (const char* bad : {"file", "file ../Q9.FLM 0", "file ..\\Q9.FLM 0", "file C:Q9.FLM 0", "file \\Q9.FLM 0",
                          "file /tmp/x 0", "file .. 0", "file SUB/ 0", "file Q9*.FLM 0", "file A|B 0"})
    EXPECT_THROW(parseScript(bad), ConfigError) << bad;
}

TEST(Script, WhenUsedUpTheRunEndsAfterTheIdleTime) {
  Harness h;
  h.config.idleSeconds = 5;
  h.script("click 1 1\n");
  addProgram(h, "p", [](Machine& m) {
    while (true) m.readMouse();
  });
  EXPECT_EQ(h.run("p"), 0);
  auto end = h.events("end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_NE(end[0].find("\"reason\":\"idle\""), std::string::npos);
  // The time follows the first five characters of the event line, and stod stops at the end of the
  // number.
  double t = std::stod(end[0].substr(5));
  EXPECT_GE(t, 5.0);
  EXPECT_LT(t, 5.1);
}

TEST(Script, APressedKeyWaitsInTheBufferWhileTheScriptGoesOn) {
  Harness h;
  h.script("press a\nclick 5 6\n");
  std::string key;
  addProgram(h, "p", [&](Machine& m) {
    // Unlike key, press does not wait to be taken. If it did, the click would never come and this
    // loop would not end, as the key is read only after the release.
    while (m.readMouse().buttons == 0) {
    }
    while (m.readMouse().buttons != 0) {
    }
    key = m.inkey();
  });
  h.run("p");
  EXPECT_EQ(key, "a");
}

// Each of these would overflow a number or wait past any clock: refused with the line.
TEST(Script, EventsThatCannotBeMetAreRefusedWithTheirLine) {
  const std::string longName(kMaxShotName + 1, 'x');
  const std::pair<std::string, const char*> bad[] = {
      {"wait inf", "wait takes"},   {"wait nan", "wait takes"},        {"wait 1e300", "wait takes"},
      {"wait -1", "wait takes"},    {"wait 1000000.5", "wait takes"},  {"key F99999999999", "unknown key"},
      {"key F11", "unknown key"},   {"key F0", "unknown key"},         {"click 99999999999 5", "out of range"},
      {"move 3 -40000", "out of range"}, {"shot " + longName, "at most"}, {"key \t ", "unknown key"},
  };
  for (const auto& [event, why] : bad) {
    try {
      parseScript("# first\nclick 1 1\n" + event + "\n");
      ADD_FAILURE() << event << " was taken";
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find("line 3: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
  // The limits themselves are allowed: a million seconds, the ends of the signed 16-bit range, and
  // a name one character shorter than the refused one.
  auto good = parseScript("wait 1000000\nkey F10\nclick -32768 32767\nshot " + longName.substr(1) + "\n");
  ASSERT_EQ(good.size(), 4u);
  EXPECT_EQ(good[0].seconds, 1000000);
  EXPECT_EQ(good[3].name.size(), kMaxShotName);
}

// The settings a run is made from, refused with the variable's name before the run starts.
TEST(Settings, IdleTimesThatNeverEndAndShotsThatCannotBeWrittenAreRefused) {
  struct Env {
    const char* name;
    std::string value;
  };
  // A plain file stands where a directory is needed, so neither it nor a path below it can hold
  // shots.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "q9_not_a_directory";
  std::ofstream(file) << "x";
  const Env bad[] = {{"Q9_IDLE", "nan"}, {"Q9_IDLE", "inf"}, {"Q9_IDLE", "0"}, {"Q9_IDLE", "1e300"},
                     {"Q9_SHOTS", file.string()}, {"Q9_SHOTS", (file / "below").string()}};
  for (const auto& [name, value] : bad) {
    setenv(name, value.c_str(), 1);
    try {
      MachineConfig::fromEnvironment();
      ADD_FAILURE() << name << "=" << value << " was taken";
    } catch (const ConfigError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(name, 0), 0u) << e.what();
    }
    // Left set, the refused Q9_IDLE value would still be there when the Q9_SHOTS cases run.
    unsetenv(name);
  }
  std::filesystem::remove(file);
  setenv("Q9_IDLE", "2.5", 1);
  EXPECT_EQ(MachineConfig::fromEnvironment().idleSeconds, 2.5);
  unsetenv("Q9_IDLE");
}

// A headless run never loads the window system: not for the graphics mode, not for input, not
// for a tune that plays, not for a voice.
TEST(Headless, LoadsNeitherTheHostModuleNorSdl) {
  Harness h;
  h.config.idleSeconds = 1;
  addProgram(h, "p", [](Machine& m) {
    m.kit().setGraphicsMode();
    m.kit().mouseReset();
    SoundBlaster& sb = m.sound();
    sb.fmDetect();
    // One note of 100 ticks; at 140 ticks a second it lasts about 0.71 seconds, less than the idle
    // second that ends the endless loop.
    std::string music = test::hex({0x00, 0xC0, 0x00, 0x00, 0x90, 69, 0x7F}) + test::delta(100) +
                        test::hex({0x80, 69, 0x00, 0x00}) + test::kEndOfTrack;
    std::string tune = test::cmfFile({test::toneInstrument()}, music, 140);
    uint16_t seg = m.memory().allocBytes(static_cast<uint32_t>(tune.size()));
    std::copy(tune.begin(), tune.end(), m.memory().at(seg, 0));
    sb.fmSetInstruments(1, seg, 40);
    // The instruments start at byte 40 and the single record takes 16 bytes, so the music starts
    // at 56.
    sb.fmPlay(seg, 56);
    while (true) m.readMouse();
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_EQ(h.field("fm", "op"), (std::vector<std::string>{"play", "stop"}));
  // Linux lists here what is mapped into the whole process, so a library loaded by an earlier test
  // in the same process would show up as well.
  std::ifstream maps("/proc/self/maps");
  std::stringstream loaded;
  loaded << maps.rdbuf();
  EXPECT_EQ(loaded.str().find("libSDL2"), std::string::npos);
  EXPECT_EQ(loaded.str().find("libq9_host_sdl"), std::string::npos);
}

// A key that does not fit is refused and pushes nothing out: the oldest is still the first taken.
TEST(Keyboard, HoldsFifteenKeys) {
  Keyboard k;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(k.push(Key{static_cast<uint8_t>('a' + i), 0}));
  EXPECT_FALSE(k.push(Key{'z', 0}));
  Key first;
  ASSERT_TRUE(k.take(first));
  EXPECT_EQ(first.ascii, 'a');
}

TEST(Machine, ReadsTheCommandTailAndTheGameVariables) {
  Harness h;
  h.config.environment["BLASTER"] = "A240 I5 D1";
  std::string tail, blaster, sound, date;
  addProgram(h, "p", [&](Machine& m) {
    tail = m.commandTail();
    blaster = m.environment("BLASTER");
    sound = m.environment("SOUND");
    date = m.date();
  });
  // The tail must arrive byte for byte, including 0xFF. A variable that is not set reads as an
  // empty string.
  h.run("p", "VONK\xFF$ 486");
  EXPECT_EQ(tail, "VONK\xFF$ 486");
  EXPECT_EQ(blaster, "A240 I5 D1");
  EXPECT_EQ(sound, "");
  EXPECT_EQ(date, "03-15-1994");
}

}  // namespace
}  // namespace q9
