// The film through the prison's locks: from the menu through the trial, the cell and the
// corridor to the first room of the compound, and the later locks that open the back room and
// the rear door with the relay. The film script is the data set's own.
#include <gtest/gtest.h>

#include "engine/slot_layout.h"
#include "tests/programs/q9_5/lock_run.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

using Lines = std::vector<std::string>;

class FilmRun : public LockRun {
 public:
  FilmRun() {
    h.config.idleSeconds = 120;  // the trial and the fire in the cell take long without a click
    // The prison of the game: the locks' film runs go back and forth between the two.
    havePrison = useGameProgram(h.programs, "q9_6");
    script = filmScript(Q9_FILM_SOURCE);
    film = scriptLines(script);
    h.writeFile("speelflm.dat", script);
  }
  void counter(int used) { h.writeFile("Q9.FLM", " " + std::to_string(used) + "\r\n"); }
  std::vector<std::string> programs() const { return field("start", "program"); }

  std::string script;
  Lines film;  // the script's lines
  bool havePrison = false;
};

TEST(Film, FromTheMenuThroughTheLocksToTheCompound) {
  FilmRun r;
  if (!r.havePrison || !useGameProgram(r.h.programs, "q9_1") || !useGameProgram(r.h.programs, "q9_2"))
    FAIL() << "the start, court and prison programs must all be in the build";
  r.h.writeFile("Q9.INI", "");  // the start program makes its own
  r.play({"wait 1", "key Esc", "wait 1", "key 3"});  // past the intro, then the film
  r.h.run("q9_1", std::string("START") + '\xff' + '$');

  // The own cell's lock, the other cell's, the room's, and the room itself through the locks'
  // program, which passes it on.
  EXPECT_EQ(r.programs(),
            (Lines{"q9_1", "q9_2", "q9_6", "q9_5", "q9_6", "q9_5", "q9_6", "q9_5", "q9_6", "q9_5", "q9_3"}));
  EXPECT_EQ(r.field("scene", "state"), (Lines{"0", "1", "2", "1", "3", "1", "6", "1"}));
  EXPECT_EQ(r.field("door", "room"), (Lines{"3", "6"}));
  const Lines said = r.texts();
  for (const char* line : {"Vonk... Vonk...", "Deze deur is toch al open!", "Ze gaat nog steeds niet open!"})
    EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;

  // Through the opened door of the room into the compound: the corridor's exit, handed on.
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_3");
  EXPECT_EQ(r.arrivals[0].line, handOverLineText('\0', 0, 3, "9"));
  const SaveSlot game = r.autoSaveFound();
  EXPECT_EQ(game.head(1), 7);
  EXPECT_EQ(game.tail(1), 1);  // the rear door
  EXPECT_EQ(game.tail(2), 0);  // the other cell
  EXPECT_EQ(game.tail(3), 1);  // the back room
  EXPECT_EQ(game.tail(4), 0);  // the room
  for (int room : {2, 3, 6}) EXPECT_EQ(game.tailNumber(9 + 4 * (room - 2)), DoorLock::kDoorCode) << room;
  EXPECT_EQ(game.tailNumber(9 + 4 * 2), 0);
  // Every program counted its lines: the compound goes on after the corridor's exit.
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " " + std::to_string(linesUpTo(r.film, "GA NAAR KAMER")) + "\r\n");
}

// The film plays on its own, so a long command of the film is no wait for the player: the run
// does not end as idle while the hero reads the maker's name plate aloud.
TEST(Film, ALongCommandOfTheFilmIsNoWaitForInput) {
  LockRun r;  // ends a run after 2 s without input
  r.h.writeFile("speelflm.dat", "BEKIJK MERKNAAM\r\nGA NAAR DEUR\r\n");
  r.h.writeFile("Q9.FLM", " 0\r\n");
  r.save(corridorSlot(2));
  r.handOver();
  r.run();
  EXPECT_EQ(r.texts().size(), 5u);
  ASSERT_EQ(r.arrivals.size(), 1u);
  EXPECT_EQ(r.arrivals[0].program, "q9_6");
}

// The corridor as it stands after the first rooms of the compound.
SaveSlot laterCorridor(int room, std::vector<std::string> extraItems) {
  SaveSlot s = corridorSlot(room);
  episode_one::kOtherCellDoorClosed.write(s, 0);
  episode_one::kRoomDoorClosed.write(s, 0);
  episode_one::kLockCounters[1].write(s, DoorLock::kDoorCode);  // the left door's
  episode_one::kLockCounters[4].write(s, DoorLock::kDoorCode);  // the right door's
  s.items = {"KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER & KABEL"};
  for (auto& item : extraItems) s.items.push_back(item);
  kSlotFirstVisibleItem.write(s, 3);
  return s;
}

TEST(Film, TheBackRoomsLockOpensAtTheCode) {
  FilmRun r;
  r.counter(linesUpTo(r.film, "BEKIJK RECHTER DEURSLOT."));
  r.save(laterCorridor(5, {"DYNAMIET"}));
  r.handOver();
  r.run();
  EXPECT_EQ(r.field("scene", "state").at(0), "5");
  EXPECT_EQ(r.field("door", "room"), Lines{"5"});
  EXPECT_EQ(r.field("handover", "program").at(0), "q9_6");
  const SaveSlot game = r.autoSaveFound(r.arrivals.size() - 1);
  EXPECT_EQ(game.tail(3), 0);
  EXPECT_EQ(game.tailNumber(21), DoorLock::kDoorCode);
}

TEST(Film, TheRearDoorsLockGivesUpItsRelayAndOpens) {
  FilmRun r;
  r.counter(linesUpTo(r.film, "BEKIJK ACHTERSTE DEURSLOT"));
  r.save(laterCorridor(4, {"DYNAMIET", "SCHROEVENDRAAIER"}));
  r.handOver();
  r.run();
  const Lines said = r.texts();
  const Lines expected = {"Het gaat niet open.",
                          "Daar begrijp ik nu eens...",
                          "...absoluut niets van!",
                          "Dat is een relais.",
                          "Een soort automatische...",
                          "schakelaar. Die moet maar...",
                          "een kleine stroomstoot krijgen...",
                          "...om te schakelen!",
                          "Die relais hangt vast!"};
  ASSERT_GE(said.size(), expected.size() + kPutBackLines.size());
  auto at = said.begin();
  EXPECT_EQ(Lines(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);
  at += static_cast<std::ptrdiff_t>(expected.size());
  EXPECT_EQ(Lines(at, at + static_cast<std::ptrdiff_t>(kPutBackLines.size())), kPutBackLines);
  EXPECT_EQ(r.field("door", "room"), Lines{"4"});
  EXPECT_EQ(r.field("item", "name").at(0), "RELAIS");
  const SaveSlot game = r.autoSaveFound(r.arrivals.size() - 1);
  EXPECT_EQ(game.tail(1), 0);
  EXPECT_EQ(game.tailNumber(17), DoorLock::kDoorCode);
  EXPECT_EQ(game.tail(34), 1);  // the relay taken, and the rest of the lock put back
  for (int b : {29, 30, 31, 32, 33, 35}) EXPECT_EQ(game.tail(b), 0) << b;
  EXPECT_EQ(game.items.back(), "RELAIS");
}

}  // namespace
}  // namespace q9::test
