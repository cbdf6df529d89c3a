// The panel keeps the uncut sentence beside the cut one, for clicks and for the film's lines;
// the close-up's pieces of the item sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/programs/q9_5/lock_run.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

constexpr size_t kPanelWidth = 38;

TEST(LockPanel, ASentenceLongerThanThePanelIsKeptWholeUntilTheNextClick) {
  LockBench b(4);
  b.lock.kit().setGraphicsMode();
  b.lock.sentence = "GEBRUIK SCHROEVENDRAAIER MET ";
  std::string screw = "SCHROEF LINKSBOVEN";
  b.lock.addObjectToCommand(screw);
  EXPECT_EQ(b.lock.fullSentence, "GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN");
  EXPECT_EQ(b.lock.sentence, b.lock.fullSentence.substr(0, kPanelWidth));
  EXPECT_EQ(b.lock.sentenceComplete, 1);
  // The panel drew 38 characters: the box saved under them is that wide.
  EXPECT_EQ(b.lock.textBackgrounds[0].width, 8 * static_cast<int>(kPanelWidth) + 3);

  int x = 110, y = 175;  // "DUW "
  b.lock.handleClick(x, y);
  EXPECT_EQ(b.lock.fullSentence, "");
  EXPECT_EQ(b.lock.sentence, "DUW ");

  // Exactly 38 characters fit and need no whole copy.
  b.lock.sentence = "GEBRUIK SCHROEF RECHTSBOVEN MET ";
  std::string six = "DEURSL";
  b.lock.addObjectToCommand(six);
  EXPECT_EQ(b.lock.sentence.size(), kPanelWidth);
  EXPECT_EQ(b.lock.fullSentence, "");
}

TEST(LockPanel, ALongLineOfTheFilmArrivesWhole) {
  LockBench b(4);
  b.h.writeFile("speelflm.dat", "1\r\nGEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER\r\nDUW EEN HOGER\r\n");
  b.lock.machine().files().open(1, "speelflm.dat", BasicFiles::Mode::Input);
  b.lock.filmMode = 1;
  int x = 160, y = 199;
  b.lock.handleClick(x, y);
  EXPECT_EQ(b.lock.fullSentence, "GEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER");
  EXPECT_EQ(b.lock.sentence.size(), kPanelWidth);
  EXPECT_EQ(b.lock.filmLine, 2);
  b.lock.handleClick(x, y);
  EXPECT_EQ(b.lock.fullSentence, "");
  EXPECT_EQ(b.lock.sentence, "DUW EEN HOGER");
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// The close-up cuts the data set's three lock pieces, and only those.
TEST(LockSheet, TheCloseUpCutsTheLockPiecesOfTheDataSet) {
  EXPECT_EQ(dataPiecesCut(DoorLock::piecesOf(scene::kOwnCellLock)),
            (std::set<std::string>{"lock.screwHole", "lock.relayLoose", "lock.socketEmpty"}));
}

}  // namespace
}  // namespace q9::test
