// Every part program's tables: its chain of commands, its own tables and then the rows it shares with the
// programs of its episode (and, for the two lock programs, the code lock's rows). The shared rows
// come last, so a row of a program's own that named one of their sentences would take it over
// without a word: no whole sentence may be named twice, and no row that matches a name anywhere
// in the sentence may match a sentence of a row after it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kap2/ship.h"
#include "kap2_a/base.h"
#include "kap2_b/lab.h"
#include "q9_3/compound.h"
#include "q9_5/door_lock.h"
#include "q9_6/prison.h"
#include "tests/support/sheet_pieces.h"

namespace q9::test {
namespace {

// What is wrong with a chain; empty when nothing is.
template <class P>
std::vector<std::string> shadowedSentences() {
  std::vector<std::string> faults;
  std::map<std::string, int> wholeRow;  // every whole sentence and the row that names it
  struct Row {
    const Command<P>* command;
    int index;
  };
  std::vector<Row> rows;
  for (const auto& table : P::chain())
    for (const auto& command : table) rows.push_back({&command, static_cast<int>(rows.size())});
  for (const Row& r : rows) {
    if (r.command->match != Match::Whole) continue;
    for (std::string_view s : r.command->sentences) {
      auto [at, fresh] = wholeRow.emplace(std::string(s), r.index);
      if (!fresh) faults.push_back("\"" + std::string(s) + "\" is named by rows " + std::to_string(at->second) +
                                   " and " + std::to_string(r.index));
    }
  }
  for (const Row& r : rows) {
    if (r.command->match != Match::Contains) continue;
    for (std::string_view text : r.command->sentences)
      for (const auto& [sentence, index] : wholeRow)
        if (index > r.index && sentence.find(text) != std::string::npos)
          faults.push_back("row " + std::to_string(r.index) + " (\"" + std::string(text) + "\") takes \"" + sentence +
                           "\" of row " + std::to_string(index));
  }
  return faults;
}

template <class P>
void expectNoShadows(const char* program) {
  for (const std::string& fault : shadowedSentences<P>()) ADD_FAILURE() << program << ": " << fault;
}

TEST(CommandChains, NoSentenceIsNamedTwiceOrTakenByAnEarlierRow) {
  expectNoShadows<Prison>("q9_6");
  expectNoShadows<DoorLock>("q9_5");
  expectNoShadows<Compound>("q9_3");
  expectNoShadows<Ship>("kap2");
  expectNoShadows<Base>("kap2_a");
  expectNoShadows<Lab>("kap2_b");
}

// Each chain ends with the rows its episode shares, so a look at a thing the player carries
// answers the same in every program of the episode.
TEST(CommandChains, EndWithTheRowsTheirEpisodeShares) {
  auto last = [](const auto& chain) { return chain.back().data(); };
  EXPECT_EQ(last(Prison::chain()), episodeOneSharedRows<Prison>().data());
  EXPECT_EQ(last(DoorLock::chain()), episodeOneSharedRows<DoorLock>().data());
  EXPECT_EQ(last(Compound::chain()), episodeOneSharedRows<Compound>().data());
  EXPECT_EQ(last(Ship::chain()), episodeTwoSharedRows<Ship>().data());
  EXPECT_EQ(last(Base::chain()), episodeTwoSharedRows<Base>().data());
  EXPECT_EQ(last(Lab::chain()), episodeTwoSharedRows<Lab>().data());
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// Every piece each program cuts, in every state it owns, is a piece the data set draws on that
// sheet at that rectangle (dataPiecesCut fails the rows that are not).
TEST(SheetPieces, EveryProgramsPiecesInEveryOwnedStateAreTheDataSetsPieces) {
  for (const SceneStateInfo& s : kSceneStates) {
    SCOPED_TRACE(std::string(s.name));
    std::set<std::string> cut;
    if (s.owner == part_name::kPrison) cut = dataPiecesCut(Prison::piecesOf(s.state));
    if (s.owner == part_name::kDoorLock) cut = dataPiecesCut(DoorLock::piecesOf(s.state));
    if (s.owner == part_name::kCompound) cut = dataPiecesCut(Compound::piecesOf(s.state));
    if (s.owner == part_name::kShip) cut = dataPiecesCut(Ship::piecesOf(s.state));
    if (s.owner == part_name::kBase) cut = dataPiecesCut(Base::piecesOf(s.state));
    if (s.owner == part_name::kLaboratory) cut = dataPiecesCut(Lab::piecesOf(s.state));
    EXPECT_FALSE(cut.empty());
  }
}

}  // namespace
}  // namespace q9::test
