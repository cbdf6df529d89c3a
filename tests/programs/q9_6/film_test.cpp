// The film through the prison: the cell's puzzle, the fire, the guard knocked down and his
// objects taken, up to the first lock, which hands the film on to the door-lock program. The
// film script is the data set's own.
#include "engine/save_slot.h"
#include "tests/programs/q9_6/prison_run.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

class FilmRun : public PrisonRun {
 public:
  FilmRun() {
    // As a headless run has it: the fire takes a minute without a click, and still the film
    // is no program waiting for input.
    h.config.idleSeconds = MachineConfig().idleSeconds;
    const std::string script = filmScript(Q9_FILM_SOURCE);
    h.writeFile("speelflm.dat", script);
    film = scriptLines(script);
  }
  // How many lines of the script are used once the prison hands the film on to the locks.
  int linesToTheFirstLock() const { return linesUpTo(film, "BEKIJK LINKER DEURSLOT"); }
  Lines film;
};

// What the prison plays of the film, from the cell to the lock of the hero's own cell.
void expectThePrisonsShareOfTheFilm(const FilmRun& r) {
  EXPECT_EQ(r.field("scene", "state"), (Lines{"0", "1"}));
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"BEKIJK RAAM", "BEKIJK LAMP", "NEEM STEEN", "GEBRUIK STEEN MET LAMP", "NEEM SCHERVEN",
                   "GEBRUIK SCHERVEN MET KABEL", "NEEM KABEL", "GEBRUIK SCHERVEN MET LICHTVLEK", "BEKIJK ASSEN",
                   "GA NAAR GANG", "BEKIJK BEWAKER", "GEBRUIK KABEL MET BEWAKER", "NEEM ZENDER", "NEEM KEPI",
                   "NEEM AANSTEKER", "NEEM WAPEN", "NEEM BLUSAPPARAAT", "GEBRUIK ZENDER MET KABEL",
                   "BEKIJK LINKER DEURSLOT"}));
  EXPECT_EQ(r.field("item", "name"),
            (Lines{"STEEN", "STEEN", "SCHERVEN", "KABEL", "SCHERVEN", "ZENDER", "KEPI", "AANSTEKER", "WAPEN",
                   "BLUSAPPARAAT", "KABEL", "ZENDER", "ZENDER & KABEL"}));
  EXPECT_EQ(r.field("item", "op"), (Lines{"add", "remove", "add", "add", "remove", "add", "add", "add", "add",
                                          "add", "remove", "remove", "add"}));
  Lines prison = r.lines();
  // The trial's lines come before the prison's when the film starts at the menu.
  prison.erase(prison.begin(), std::find(prison.begin(), prison.end(), "hero: Langs hier zal ik..."));
  EXPECT_EQ(prison, (Lines{
      "hero: Langs hier zal ik...", "hero: ...nooit buiten geraken!",
      "hero: Het is gewoon een gloeilampje.", "hero: Een kapotte zelfs!",
      "hero: Nu kan die lamp...", "hero: zeker niet meer branden!",
      "hero: Ik heb de indruk...", "hero: ...dat er niets gebeurt.", "hero: Wacht eens...",
      "hero: Ik zie daar precies iets...", "hero: ...smeulen!",
      "other: H\xc3\xa9wel?", "other: Ben je bezig hier heel het kot...", "other: ...af te breken?",
      "other: Gelukkig zag ik de rook tijdig!", "other: Luister...", "other: Ik zal de deur even openlaten...",
      "other: ...zodat de rook kan wegtrekken.", "other: Probeer echter niet te ontsnappen!",
      "other: Ik blijf vlak voor je cel staan!",
      "hero: Zie je wel dat...", "hero: ...spelen met vuur...", "hero: ...gevaarlijk is?",
      "hero: Tja...", "hero: Die mens moet ook...", "hero: ...z'n brood verdienen!",
      "other: Aargh...",
      "hero: Ziezo!", "hero: De kabel is nu vastgebonden...", "hero: ...aan de antenne van de zender.",
      "hero: Het lijkt nu wel een soort vislijn!"}));

  // On to the door-lock program with the automatic save and the lines counted.
  ASSERT_FALSE(r.arrivals.empty());
  const Arrival& locks = r.arrivals.back();
  EXPECT_EQ(locks.program, "q9_5");
  EXPECT_EQ(locks.line, handOverLineText('\0', 0, 3, "9"));
  ASSERT_TRUE(locks.autoSave.has_value());
  auto game = SaveSlot::decode(SlotLayout::EpisodeOne, *locks.autoSave);
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->head(1), 2);   // the close-up of his own cell's lock
  EXPECT_EQ(game->head(6), 0);   // the cell door open
  EXPECT_EQ(game->head(7), 0);   // the cable taken
  EXPECT_EQ(game->head(12), 0);  // the guard down
  EXPECT_EQ(game->items, (Lines{"KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER & KABEL"}));
  EXPECT_EQ(game->tailNumber(9), Prison::kDoorCode);
  EXPECT_EQ(r.h.readFile("Q9.FLM"), " " + std::to_string(r.linesToTheFirstLock()) + "\r\n");
}

TEST(Film, ThePrisonPlaysItsShareAsTheTrialHandsItOver) {
  FilmRun r;
  r.h.writeFile("Q9.FLM", "0\r\n");  // as the menu starts the film
  r.handOver('0', 0, ' ');           // as the court program leaves the line after the trial
  r.run();
  expectThePrisonsShareOfTheFilm(r);
}

TEST(Film, FromTheMenuThroughTheTrialIntoTheCorridor) {
  FilmRun r;
  // The programs before the prison in the chain.
  if (!useGameProgram(r.h.programs, "q9_1") || !useGameProgram(r.h.programs, "q9_2"))
    FAIL() << "the start and court programs must both be in the build";
  r.h.writeFile("Q9.INI", "");  // the start program makes its own
  r.h.script(player({"wait 1", "key Esc", "wait 1", "key 3"}));  // past the intro, then the film
  r.h.run("q9_1", std::string("START") + '\xff' + '$');
  EXPECT_EQ(r.field("start", "program"), (Lines{"q9_1", "q9_2", "q9_6", "q9_5"}));
  expectThePrisonsShareOfTheFilm(r);
}

}  // namespace
}  // namespace q9::test
