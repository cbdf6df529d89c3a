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
  LockRun b;
  DoorLock& lock = b.bench(4);
  lock.kit().setGraphicsMode();
  lock.sentence = "GEBRUIK SCHROEVENDRAAIER MET ";
  std::string screw = "SCHROEF LINKSBOVEN";
  lock.addObjectToCommand(screw);
  EXPECT_EQ(lock.fullSentence, "GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN");
  EXPECT_EQ(lock.sentence, lock.fullSentence.substr(0, kPanelWidth));
  EXPECT_EQ(lock.sentenceComplete, 1);
  // The panel drew 38 characters: the box saved under them is that wide.
  EXPECT_EQ(lock.textBackgrounds[0].width, 8 * static_cast<int>(kPanelWidth) + 3);

  int x = 110, y = 175;  // "DUW "
  lock.handleClick(x, y);
  EXPECT_EQ(lock.fullSentence, "");
  EXPECT_EQ(lock.sentence, "DUW ");

  // Exactly 38 characters fit and need no whole copy.
  lock.sentence = "GEBRUIK SCHROEF RECHTSBOVEN MET ";
  std::string six = "DEURSL";
  lock.addObjectToCommand(six);
  EXPECT_EQ(lock.sentence.size(), kPanelWidth);
  EXPECT_EQ(lock.fullSentence, "");
}

TEST(LockPanel, ALongLineOfTheFilmArrivesWhole) {
  LockRun b;
  DoorLock& lock = b.bench(4);
  b.h.writeFile("speelflm.dat", "1\r\nGEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER\r\nDUW EEN HOGER\r\n");
  lock.machine().files().open(1, "speelflm.dat", BasicFiles::Mode::Input);
  lock.filmMode = 1;
  int x = 160, y = 199;
  lock.handleClick(x, y);
  EXPECT_EQ(lock.fullSentence, "GEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER");
  EXPECT_EQ(lock.sentence.size(), kPanelWidth);
  EXPECT_EQ(lock.filmLine, 2);
  lock.handleClick(x, y);
  EXPECT_EQ(lock.fullSentence, "");
  EXPECT_EQ(lock.sentence, "DUW EEN HOGER");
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
