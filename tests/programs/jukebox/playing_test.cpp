// Playing: the card and the music driver, the tune files, the keys while a tune plays, the
// play-all run, and the game's own tunes from the data set.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/cp437.h"
#include "platform/sound/cmf.h"
#include "platform/sound/soundblaster.h"
#include "tests/programs/jukebox/jukebox_run.h"

namespace q9::test {
namespace {

namespace tx = jukebox_texts;

// Written in the form that fm() gives, op and value with a blank between, so that it can stand in
// a list of whole driver calls.
const std::string kDriverByte = "status " + std::to_string(SoundBlaster::kDriverStatusByte);

// The files in the table's order, so that index i belongs to line i, counted from 0; play-all must
// name them in just this order.
std::vector<std::string> tableFiles() {
  std::vector<std::string> files;
  for (int i = 0; i < tx::kPlayableTunes; ++i) files.emplace_back(tx::kTunes[static_cast<size_t>(i)].file);
  return files;
}

TEST(JukeboxSound, WithoutACardAtItsPortOrWithoutTheDriverATuneGetsItsMessage) {
  struct Case {
    const char* name;
    const char* profile;
    const char* blaster;
    std::string_view message;
    const char* shown;  // what the player reads, as UTF-8
  };
  const Case cases[] = {
      {"no card", "card=0", "", tx::kNoCard, "Geen Sound Blaster"},
      {"the card at another port, which BLASTER names", "port=240", "A240 I5 D1", tx::kNoCard, "Geen Sound Blaster"},
      {"no music driver", "fmdriver=0", "", tx::kNoMusicDriver, "SBFMDRV driver niet ge\xC3\xAFnstalleerd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JukeboxRun r;
    r.writeTunes();
    r.h.profile(c.profile);
    if (*c.blaster) r.h.config.environment["BLASTER"] = c.blaster;
    EXPECT_EQ(r.run("key 3\nkey Esc\n"), 0);
    const std::string message = c.shown;
    EXPECT_EQ(r.afterPrompt().substr(0, 3 + message.size() + 1), "3 \n" + message + "\n");
    EXPECT_EQ(r.coloursOf(c.message), std::vector<int>{12});
    EXPECT_TRUE(r.fmOps("play").empty());
    EXPECT_TRUE(r.fmOps("status").empty());
    EXPECT_EQ(r.tunes(), std::vector<std::string>{"MUZ06.dat"});
    EXPECT_EQ(r.timesPrinted(tx::kPrompt), 2) << "back at the menu";
    EXPECT_EQ(r.endReason(), "exit");
  }
  // BLASTER is not read: the card at 220h plays whatever it says.
  JukeboxRun r;
  r.writeTunes();
  r.h.config.environment["BLASTER"] = "A240 I5 D1";
  EXPECT_EQ(r.run("key 3\nwait 0.3\nkey Esc\n"), 0);
  EXPECT_EQ(r.fmOps("play"), std::vector<std::string>{"play 3"});
}

TEST(JukeboxSound, PlayAllWithoutACardMakesTenAttemptsAndTheMenuComesBack) {
  JukeboxRun r;
  // No tune files are written here. The missing card must be noticed before a file is opened, or
  // the lines would show the open error instead.
  r.h.profile("card=0");
  EXPECT_EQ(r.run("key b\nkey Esc\n"), 0);
  std::string expected;
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"})
    expected += std::string(key) + " \nGeen Sound Blaster\n";
  EXPECT_EQ(r.afterPrompt().substr(0, expected.size()), expected);
  EXPECT_EQ(r.tunes(), tableFiles());
  EXPECT_EQ(r.h.field("tune", "key"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"}));
  EXPECT_EQ(r.coloursOf(tx::kNoCard), std::vector<int>(10, 12));
  // The first echo in the prompt's colour, the others in the message's.
  EXPECT_EQ(r.coloursOf("1 "), std::vector<int>{15});
  EXPECT_EQ(r.coloursOf("A "), std::vector<int>{12});
  EXPECT_EQ(r.timesPrinted(tx::kPrompt), 2);
  EXPECT_TRUE(r.fm().empty());
}

TEST(JukeboxFiles, AFaultyFileGetsItsMessageOrNoneNothingPlaysAndTheJukeboxGoesOn) {
  const std::string tune = heldNoteTune(14);
  auto padded = [&](size_t size) { return tune + std::string(size - tune.size(), '\0'); };
  struct Case {
    const char* name;
    bool present;
    std::string bytes;
    std::string message;  // printed after the echo, on its row; empty for none
    bool plays;
  };
  const Case cases[] = {
      {"missing", false, "", std::string("Open q9_42.dat\0fout.", 20), false},
      {"format version 1.0", true, heldNoteTune(14, 1, 140, 0x0100), std::string(tx::kOldVersion), false},
      {"a version word above 7FFFh", true, heldNoteTune(14, 1, 140, 0x8101), std::string(tx::kOldVersion), false},
      {"larger than the buffer", true, padded(131073), std::string(tx::kReadFailed), false},
      {"empty", true, "", std::string(tx::kReadFailed), false},
      {"cut short of its header", true, tune.substr(0, kCmfHeaderBytes - 1), std::string(tx::kReadFailed), false},
      {"exactly the buffer's size", true, padded(131072), "", true},
      {"no ticks per second", true, heldNoteTune(14, 1, 0), "", false},
      {"fewer than none", true, heldNoteTune(14, 1, -5), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JukeboxRun r;
    if (c.present) r.h.writeFile("q9_42.dat", c.bytes);
    EXPECT_EQ(r.run("key 1\nwait 0.3\nkey 1\nwait 0.3\nkey Esc\n"), 0);
    const std::string shown = c.message.empty() ? "" : cp437::toUtf8(c.message, true) + "\n";
    EXPECT_EQ(r.afterPrompt().substr(0, 2 + shown.size() + 5), "1 " + shown + "  \xE2\x96\x88");
    if (!c.message.empty()) {
      EXPECT_EQ(r.coloursOf(c.message), (std::vector<int>{15, 15}));
    }
    auto fm = r.fm();
    ASSERT_FALSE(fm.empty());
    const std::string own = fm[0];
    EXPECT_NE(own, kDriverByte);
    std::vector<std::string> expected;
    for (int i = 0; i < 2; ++i) {
      expected.push_back(own);
      if (c.plays) expected.insert(expected.end(), {"reset", "play 1", "end"});
      expected.push_back(kDriverByte);
    }
    EXPECT_EQ(fm, expected);
    EXPECT_EQ(r.timesPrinted(tx::kPrompt), 3);
    EXPECT_EQ(r.endReason(), "exit");
  }
}

// The buffer still holds the tune played before: a file too short to replace its header must
// not play that tune again.
TEST(JukeboxFiles, AnEmptyOrCutFileAfterATuneIsAReadErrorAndNothingPlays) {
  const std::string tune = heldNoteTune(14, 3);
  for (const std::string& bytes : {std::string(), tune.substr(0, 20)}) {
    SCOPED_TRACE(bytes.size());
    JukeboxRun r;
    r.h.writeFile("q9_12.dat", tune);
    r.h.writeFile("q9_42.dat", bytes);
    EXPECT_EQ(r.run("key 2\nwait 0.3\nkey 1\nwait 0.3\nkey Esc\n"), 0);
    EXPECT_EQ(r.fmOps("play"), std::vector<std::string>{"play 3"});
    EXPECT_NE(r.h.terminal.find("1 Leesfout.\n"), std::string::npos) << r.h.terminal;
    EXPECT_EQ(r.timesPrinted(tx::kReadFailed), 1);
  }
}

TEST(JukeboxKeys, TransposeCountsFromZeroForEachTuneAndStopOrEscEndsIt) {
  JukeboxRun r;
  r.writeTunes(1400);  // ten seconds each
  // Right, Right, Left give 1, 2, 1. Up and x bring one more call between them, with the value
  // still 1. The second tune's first Right gives 1 again, not 2.
  EXPECT_EQ(r.run("key 1\nwait 0.5\nkey Right\nkey Right\nkey Left\nkey Up\nkey x\nkey s\nwait 0.2\n"
                  "key 2\nwait 0.5\nkey Right\nkey Esc\nwait 0.2\nkey Esc\n"),
            0);
  auto fm = r.fm();
  ASSERT_FALSE(fm.empty());
  const std::string own = fm[0];
  EXPECT_EQ(fm, (std::vector<std::string>{own, "reset", "play 1", "transpose 1", "transpose 2", "transpose 1",
                                          "transpose 1", "stop", kDriverByte, own, "reset", "play 2",
                                          "transpose 1", "stop", kDriverByte}));
  // Esc while a tune plays ends the tune, not the jukebox.
  EXPECT_EQ(r.timesPrinted(tx::kPrompt), 3);
  // The waits add up to 1.4 seconds, so a tune of ten seconds that was not cut short would show
  // here.
  EXPECT_LT(r.timeOf("end", "jukebox"), 2.0);
}

TEST(JukeboxKeys, PauseAndResumeKeepTheTuneWhereItWas) {
  {
    JukeboxRun r;
    r.writeTunes(280);  // two seconds
    EXPECT_EQ(r.run("key 1\nwait 0.5\nkey p\nwait 3\nkey V\nwait 3\nkey Esc\n"), 0);
    auto fm = r.fm();
    ASSERT_EQ(fm.size(), 7u);
    // The first entry, the jukebox's own status address, is left out of the comparison.
    EXPECT_EQ(std::vector(fm.begin() + 1, fm.end()),
              (std::vector<std::string>{"reset", "play 1", "pause", "resume", "end", kDriverByte}));
    // Two seconds of the tune around three of the pause.
    EXPECT_NEAR(r.timeOf("fm", "\"end\"") - r.timeOf("fm", "\"play\""), 5.0, 0.05);
  }
  {
    // A paused tune still takes the keys: S stops it.
    JukeboxRun r;
    r.writeTunes(280);
    EXPECT_EQ(r.run("key 1\nwait 0.5\nkey P\nwait 3\nkey S\nkey Esc\n"), 0);
    auto fm = r.fm();
    EXPECT_EQ(std::vector(fm.begin() + 1, fm.end()),
              (std::vector<std::string>{"reset", "play 1", "pause", "stop", kDriverByte}));
  }
}

TEST(JukeboxPlayAll, PlaysTheTenInTableOrderAndGivesTheStatusBackEachTime) {
  JukeboxRun r;
  r.writeTunes();
  // Ten notes of 14 ticks at 140 a second take about one second together, well within the wait.
  EXPECT_EQ(r.run("key B\nwait 3\nkey Esc\n"), 0);
  EXPECT_EQ(r.tunes(), tableFiles());
  auto fm = r.fm();
  ASSERT_FALSE(fm.empty());
  const std::string own = fm[0];
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i)
    expected.insert(expected.end(), {own, "reset", "play " + std::to_string(i), "end", kDriverByte});
  EXPECT_EQ(fm, expected);
  // One line of echoes while they play, then the menu on a cleared screen.
  EXPECT_EQ(r.afterPrompt().substr(0, 23), "1 2 3 4 5 6 7 8 9 A   \xE2");
  EXPECT_EQ(r.timesPrinted(tx::kPrompt), 2);
}

TEST(JukeboxPlayAll, SOrEscSkipsToTheNextTune) {
  JukeboxRun r;
  r.writeTunes();
  // The first two tunes become ten seconds long but keep their 1 and 2 instruments. S stops the
  // first and Esc the second; the other eight end by themselves during the wait, and the last Esc
  // meets the menu.
  r.h.writeFile("q9_42.dat", heldNoteTune(1400, 1));
  r.h.writeFile("q9_12.dat", heldNoteTune(1400, 2));
  EXPECT_EQ(r.run("key b\nwait 0.5\nkey s\nwait 0.5\nkey Esc\nwait 3\nkey Esc\n"), 0);
  auto plays = r.fmOps("play");
  EXPECT_EQ(plays.size(), 10u);
  EXPECT_EQ(r.fmOps("stop").size(), 2u);
  EXPECT_EQ(r.fmOps("end").size(), 8u);
  EXPECT_EQ(r.timesPrinted(tx::kPrompt), 2);
  EXPECT_EQ(r.endReason(), "exit");
}

// A pause of more than an hour is damaged data: the tune ends there, and the run of all ten
// goes on with the next one at once, as a single tune goes back to the menu.
TEST(JukeboxPlayAll, ATuneWithAPauseOfMoreThanAnHourEndsThereAndTheNextOnePlays) {
  // 140 ticks a second: 504000 ticks are an hour and a tenth of a second; the second case is a
  // header that asks for one tick a second.
  for (const std::string& broken : {heldNoteTune(504000), heldNoteTune(0x0FFFFFFF, 1, 1)}) {
    JukeboxRun r;
    r.writeTunes();
    r.h.writeFile("q9_42.dat", broken);
    EXPECT_EQ(r.run("key b\nwait 3\nkey 1\nwait 0.5\nkey Esc\n"), 0);
    EXPECT_EQ(r.fmOps("play").size(), 11u);
    EXPECT_EQ(r.fmOps("end").size(), 11u);
    EXPECT_LT(r.timeOf("tune", "q9_12.dat") - r.timeOf("tune", "q9_42.dat"), 0.05);
    EXPECT_EQ(r.timesPrinted(tx::kPrompt), 3) << "the menu after the ten, and after the one";
    EXPECT_EQ(r.endReason(), "exit");
  }
}

TEST(JukeboxRuns, AScriptedRunPlaysWholeTunesButAPausedOneEndsIdle) {
  {
    JukeboxRun r;
    r.h.config.idleSeconds = 1;
    r.writeTunes(420);  // three seconds
    EXPECT_EQ(r.run("key 1\n"), 0);
    EXPECT_EQ(r.fmOps("end").size(), 1u);
    EXPECT_EQ(r.endReason(), "idle");
    // Three seconds of tune and then one idle second: the idle time starts to count only when the
    // tune is over.
    EXPECT_NEAR(r.timeOf("end", "idle"), 4.0, 0.1);
  }
  {
    JukeboxRun r;
    r.h.config.idleSeconds = 1;
    r.writeTunes(420);
    // A paused tune does not hold off the idle end, so the run stops without the driver reaching
    // the tune's end.
    EXPECT_EQ(r.run("key 1\nwait 0.2\nkey p\n"), 0);
    EXPECT_TRUE(r.fmOps("end").empty());
    EXPECT_EQ(r.endReason(), "idle");
  }
}

// The game's own tunes, whole, into the audio file: each one sounds while it plays.
TEST(JukeboxRuns, TheDataSetsTunesPlayOneAfterTheOtherIntoTheAudioFile) {
  const char* data = std::getenv("Q9_TEST_DATA");
  if (!data) GTEST_SKIP() << "no data set";
  JukeboxRun r;
  for (const auto& file : tableFiles()) {
    std::filesystem::path from = std::filesystem::path(data) / file;
    if (!std::filesystem::exists(from)) GTEST_SKIP() << "the data set lacks " << file;
    std::filesystem::copy_file(from, r.h.config.currentDirectory / file);
  }
  const auto wav = r.h.dir() / "jukebox.wav";
  r.h.config.audioOut = wav.string();
  r.h.config.idleSeconds = 1;
  // The script has no wait: the playing itself keeps the run alive through all ten tunes.
  EXPECT_EQ(r.run("key b\n"), 0);
  EXPECT_EQ(r.fmOps("play").size(), 10u);
  ASSERT_EQ(r.fmOps("end").size(), 10u) << "every tune to its end";
  EXPECT_EQ(r.endReason(), "idle");

  std::ifstream in(wav, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44u);
  // The highest absolute sample between two times in seconds, from the first of each frame's two
  // 16-bit channels. At 44100 frames of 4 bytes behind a 44-byte header, 2.0 seconds is frame
  // 88200, at byte 352844. The machine's times serve directly as places in the file, so the audio
  // must start at time 0 and have no gaps.
  auto loudest = [&](double from, double to) {
    int peak = 0;
    for (auto frame = static_cast<size_t>(from * 44100); frame < static_cast<size_t>(to * 44100); ++frame) {
      size_t at = 44 + frame * 4;
      if (at + 2 > bytes.size()) break;
      // Low byte first; the casts to unsigned keep a byte above 7Fh from spreading its sign over
      // the other half.
      auto v = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak;
  };
  auto plays = r.h.events("fm");
  std::vector<double> starts, ends;
  for (const auto& line : plays) {
    // The time begins after the line's first five characters, as in timeOf.
    double t = std::atof(line.c_str() + 5);
    if (line.find("\"op\":\"play\"") != std::string::npos) starts.push_back(t);
    if (line.find("\"op\":\"end\"") != std::string::npos) ends.push_back(t);
  }
  // Starts and ends are paired by index, which holds only if each tune ends before the next one
  // starts.
  ASSERT_EQ(starts.size(), ends.size());
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(tableFiles()[i]);
    // More than five seconds leaves at least three to measure once a second is cut from either
    // side, where a tune may be quiet.
    EXPECT_GT(ends[i] - starts[i], 5.0);
    EXPECT_GT(loudest(starts[i] + 1, ends[i] - 1), 500);
  }
}

}  // namespace
}  // namespace q9::test
