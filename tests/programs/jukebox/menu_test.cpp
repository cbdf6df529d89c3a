// The jukebox's start and its menu: who may start it, what the menu shows, which keys it takes.

#include <gtest/gtest.h>

#include <utility>

#include "tests/programs/jukebox/jukebox_run.h"

namespace q9::test {
namespace {

TEST(JukeboxStart, WithoutItsTokenItSaysHowToStartAndPlaysNothing) {
  const std::pair<const char*, std::string> cases[] = {
      {"no tail", ""},
      {"the name in words", "JUKEBOX"},
      {"another last byte", "J\xFF" "C"},
      {"a blank for the byte 255", "J B"},
      {"the start program's token", "START\xFF$"},
  };
  for (const auto& [name, tail] : cases) {
    SCOPED_TRACE(name);
    JukeboxRun r;
    r.writeTunes();
    EXPECT_EQ(r.run("key 1\n", tail), 0);
    EXPECT_EQ(r.h.terminal, "Start met JUKEBOX!\n\n");
    EXPECT_EQ(r.coloursOf("Start met JUKEBOX!"), std::vector<int>{12});
    EXPECT_TRUE(r.fm().empty());
    EXPECT_TRUE(r.tunes().empty());
    EXPECT_EQ(r.endReason(), "exit");
  }
  // The token may stand anywhere among other words.
  JukeboxRun r;
  EXPECT_EQ(r.run("key Esc\n", "x " + kJukeboxTail + " 486"), 0);
  EXPECT_EQ(r.timesPrinted(jukebox_texts::kPrompt), 1);
  EXPECT_EQ(r.timesPrinted("Start met JUKEBOX!"), 0);
}

TEST(JukeboxMenu, ShowsTheBannerTheCreditAndTheTableAndEscLeavesWithTheScreenCleared) {
  JukeboxRun r;
  EXPECT_EQ(r.run("key Esc\n"), 0);
  std::vector<std::pair<int, std::string>> printed;
  auto colours = r.h.field("text", "fg");
  auto texts = r.h.field("text", "text");
  ASSERT_EQ(colours.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) printed.emplace_back(std::stoi(colours[i]), texts[i]);
  ASSERT_EQ(printed.size(), 23u);

  // Five rows of 79 full blocks and blanks, in their colours.
  const int bannerColours[] = {1, 9, 3, 11, 15};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const std::string utf8 = printed[i].second;
    EXPECT_EQ(printed[i].first, bannerColours[i]);
    size_t cells = 0, blocks = 0;
    for (size_t at = 0; at < utf8.size(); ++cells) {
      if (utf8.compare(at, 3, "\u2588") == 0) {
        ++blocks;
        at += 3;
      } else {
        EXPECT_EQ(utf8[at], ' ');
        at += 1;
      }
    }
    EXPECT_EQ(cells, 79u);
    EXPECT_GT(blocks, 10u);
  }
  const std::vector<std::pair<int, std::string>> rest = {
      {15, ""},
      {14, std::string(jukebox_texts::kCredit)},
      {14, ""},
      {11, ""},
      {11, " 1.  Jacht! "},
      {11, " 2.  Opening     "},
      {11, " 3.  Osna"},
      {11, " 4.  Zen  "},
      {11, " 5.  Observatie   "},
      {11, " 6.  De kloof    "},
      {11, " 7.  Bunker  "},
      {11, " 8.  Breek de code"},
      {11, " 9.  Machine "},
      {11, " A.  11/07!"},
      {11, " B.  Allemaal"},
      {11, ""},
      {15, " Maak uw keuze of druk op [Esc] om te stoppen..."},
      {15, "u001b "},  // the echo of Esc, as the log writes it
  };
  EXPECT_EQ(std::vector(printed.begin() + 5, printed.end()), rest);
  EXPECT_NE(jukebox_texts::kCredit.find("Vonk Software"), std::string_view::npos);

  // The echo stays on the prompt's row; Esc then leaves a clear screen in colour 7 on 0.
  EXPECT_NE(r.h.events("text").back().find("\"row\":22,\"col\":49,\"fg\":15"), std::string::npos);
  const TextScreen& t = r.h.machine().text();
  for (int row = 1; row <= TextScreen::kRows; ++row) EXPECT_EQ(t.rowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(t.at(12, 40), (TextScreen::Cell{' ', 7, 0}));
  EXPECT_EQ(t.foreground(), 7);
  EXPECT_EQ(t.background(), 0);
  EXPECT_EQ(r.endReason(), "exit");
}

TEST(JukeboxMenu, KeysThatChooseNothingAreDroppedUnechoed) {
  JukeboxRun r;
  r.writeTunes();
  EXPECT_EQ(r.run("key c\nkey 0\nkey Left\nkey Enter\nkey Space\nkey s\nkey F1\nkey Esc\n"), 0);
  EXPECT_EQ(r.afterPrompt(), "\x1B ");
  EXPECT_TRUE(r.tunes().empty());
  EXPECT_TRUE(r.fm().empty());
  EXPECT_EQ(r.timesPrinted(jukebox_texts::kPrompt), 1);
}

TEST(JukeboxMenu, EveryKeyPlaysItsLineAndTheLettersWorkInEitherCase) {
  JukeboxRun r;
  r.writeTunes();
  std::string script;
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "A"})
    script += std::string("key ") + key + "\nwait 0.3\n";
  EXPECT_EQ(r.run(script + "key Esc\n"), 0);
  EXPECT_EQ(r.tunes(), (std::vector<std::string>{"q9_42.dat", "q9_12.dat", "MUZ06.dat", "Muz03.dat", "MUZ04.dat",
                                                 "q9_41.dat", "muz05.dat", "q9_37.dat", "muz02.dat", "muz01.dat",
                                                 "muz01.dat"}));
  // Line i of the table has i instruments: the driver was given the file of the key.
  EXPECT_EQ(r.fmOps("play"), (std::vector<std::string>{"play 1", "play 2", "play 3", "play 4", "play 5", "play 6",
                                                       "play 7", "play 8", "play 9", "play 10", "play 10"}));
  EXPECT_EQ(r.fmOps("end").size(), 11u);
  // The menu echoes the key as it took it, in lower case, and comes back after every tune.
  EXPECT_EQ(r.coloursOf("a "), (std::vector<int>{15, 15}));
  EXPECT_EQ(r.timesPrinted("A "), 0);
  EXPECT_EQ(r.timesPrinted(jukebox_texts::kPrompt), 12);
}

}  // namespace
}  // namespace q9::test
