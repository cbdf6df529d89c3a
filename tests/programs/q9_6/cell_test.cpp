// The cell: its hotspots, its puzzle in order and out of order, and the fire that brings the
// guard in.
#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {
namespace {

// Both columns are read from one bench: the whole table is asked first with the flags of a new
// game, then again after the flags have been changed by hand.
TEST(CellHotspots, TheFirstHotspotThatHoldsTheClickNamesIt) {
  PrisonRun r;
  Prison& p = r.bench(0);
  struct Case {
    int x, y;
    const char* before;  // with the flags of a new game
    const char* after;   // stone taken, lamp broken, shards on the floor, cable taken, door open
  };
  // The points are chosen where spots overlap or vanish. At (78, 108) the stone wins over the
  // light spot, and once it is taken the same click falls through to "LICHTVLEK".
  const Case cases[] = {
      {78, 108, "STEEN", "LICHTVLEK"},  // the stone lies partly in the light spot
      {40, 100, "GROND", "GROND"},
      {120, 30, "", ""},  // the wall: nothing
      {268, 50, "KABEL", ""},
      {200, 9, "KABEL", ""},
      {171, 30, "KABEL", ""},
      {250, 100, "DEUR", "GANG"},
      {240, 60, "", "GANG"},
      {170, 58, "LAMP", ""},
      {170, 108, "GROND", "SCHERVEN"},
      {120, 110, "LICHTVLEK", "ASSEN"},
      {50, 60, "RAAM", "RAAM"},
  };
  // This pass has to come before the flags change, since nothing puts them back.
  for (const Case& c : cases) EXPECT_EQ(p.roomHotspotAt(scene::kCell, c.x, c.y), c.before) << c.x << "," << c.y;
  // cableState has three values in these tests: 1 while the cable is whole, 2 once it is cut, 0
  // once it is taken.
  p.stoneInCell = 0, p.lampIntact = 0, p.shardsInCell = 1, p.cableState = 0, p.cellDoorClosed = 0;
  p.ashesInCell = 1;
  for (const Case& c : cases) EXPECT_EQ(p.roomHotspotAt(scene::kCell, c.x, c.y), c.after) << c.x << "," << c.y;
}

// One game is carried through all the steps, so each sentence relies on what the earlier ones
// left. The new items, flags and lines are those since the same call was last made, so a check
// also covers the steps in between that did not ask.
TEST(CellPuzzle, FromTheStoneToTheFireAndOutIntoTheCorridor) {
  PrisonRun r;
  Prison& p = r.bench(0);
  auto step = [&](const char* sentence) {
    PrisonRun::command(p, sentence);
    EXPECT_EQ(p.sentence, "GA NAAR ") << sentence;
  };

  step("NEEM STEEN");
  EXPECT_EQ(r.newItems(), Lines{"+STEEN"});
  EXPECT_EQ(r.newFlags(), Lines{"stoneInCell=0"});
  EXPECT_EQ(p.playerX, 93);
  EXPECT_EQ(p.playerFacing, 1);

  // The stone is used up, and the broken lamp leaves shards on the floor that still have to be
  // picked up.
  step("GEBRUIK STEEN MET LAMP");
  EXPECT_EQ(r.newItems(), Lines{"-STEEN"});
  EXPECT_EQ(r.newFlags(), (Lines{"lampIntact=0", "shardsInCell=1"}));
  EXPECT_EQ(p.playerX, 116);

  step("NEEM SCHERVEN");
  EXPECT_EQ(r.newItems(), Lines{"+SCHERVEN"});
  EXPECT_EQ(r.newFlags(), Lines{"shardsInCell=0"});

  step("NEEM KABEL");  // still whole
  // The first look at the lines since the start: the three steps before this one must have been
  // silent.
  EXPECT_EQ(r.newLines(), (Lines{"hero: Ik krijg die kabel...", "hero: ...niet los!"}));
  EXPECT_EQ(p.cableState, 1);

  step("GEBRUIK SCHERVEN MET KABEL");
  EXPECT_EQ(r.newLines(), (Lines{"hero: Nu kan die lamp...", "hero: zeker niet meer branden!"}));
  // This list also covers the refused "NEEM KABEL" before it, which must not have logged a flag.
  EXPECT_EQ(r.newFlags(), Lines{"cableState=2"});
  EXPECT_EQ(p.playerX, 231);

  step("NEEM KABEL");
  // No "-SCHERVEN" stands beside the cable: cutting leaves the shards with the hero, who needs
  // them for the fire.
  EXPECT_EQ(r.newItems(), Lines{"+KABEL"});
  EXPECT_EQ(r.newFlags(), Lines{"cableState=0"});
  // Silence tells a real taking from the refusal that the same sentence met while the cable was
  // whole.
  EXPECT_TRUE(r.newLines().empty());

  // The whole fire runs inside this one command, the guard's visit included, so the checks below
  // see the cell after he has put it out.
  step("GEBRUIK SCHERVEN MET LICHTVLEK");
  EXPECT_EQ(r.newItems(), Lines{"-SCHERVEN"});
  EXPECT_EQ(r.newFlags(), (Lines{"cellDoorClosed=0", "ashesInCell=1"}));
  EXPECT_EQ(p.smokeOn, 0);
  // The two escaped bytes are an e with an acute accent in UTF-8. A hex escape runs on as long as
  // hex digits follow, so it may stand before the "w" here but would swallow a letter from a to f.
  EXPECT_EQ(r.newLines(), (Lines{
      "hero: Ik heb de indruk...", "hero: ...dat er niets gebeurt.", "hero: Wacht eens...",
      "hero: Ik zie daar precies iets...", "hero: ...smeulen!",
      "other: H\xc3\xa9wel?", "other: Ben je bezig hier heel het kot...", "other: ...af te breken?",
      "other: Gelukkig zag ik de rook tijdig!", "other: Luister...", "other: Ik zal de deur even openlaten...",
      "other: ...zodat de rook kan wegtrekken.", "other: Probeer echter niet te ontsnappen!",
      "other: Ik blijf vlak voor je cel staan!"}));
  // The guard came in to put the fire out and went to stand in the doorway.
  EXPECT_EQ(p.otherX, 254);
  EXPECT_EQ(p.otherFacing, 0);
  EXPECT_EQ(p.playerX, 70);
  // The open door is not yet a free way out: the guard still counts as present, which the look at
  // the corridor confirms.
  EXPECT_EQ(p.guardPresent, 1);

  step("BEKIJK GANG");
  EXPECT_EQ(r.newLines(), Lines{"hero: De bewaker staat er nog steeds."});

  // Leaving stores where the corridor takes the hero in, so x and facing already belong to the
  // next scene and not to the cell.
  step("GA NAAR GANG");
  EXPECT_EQ(p.leaveScene, 1);
  EXPECT_EQ(p.sceneState, 1);
  EXPECT_EQ(p.handOverSlot, "9");
  EXPECT_EQ(p.playerX, 109);
  EXPECT_EQ(p.playerFacing, 0);
}

// The states are set straight into the flags instead of being played, and nothing is put in the
// inventory. With the stone gone, the lamp broken and no shards on the floor, the hero answers as
// one who has the shards.
TEST(CellPuzzle, OutOfOrderTheHeroRefusesAndNothingChanges) {
  struct Case {
    const char* name;
    std::function<void(Prison&)> state;
    const char* sentence;
    Lines lines;
  };
  // Several rows name the two objects the other way round from the puzzle above, so the refusals
  // are tried in both orders. The row with the whole cable leaves cableState at its starting 1.
  const Case cases[] = {
      {"stone still on the floor", [](Prison&) {}, "GEBRUIK LAMP MET STEEN", {"hero: Maar ik heb geen steen!"}},
      {"shards still on the floor", [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0, p.shardsInCell = 1; },
       "GEBRUIK KABEL MET SCHERVEN", {"hero: Welke scherven?"}},
      {"cable already taken", [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0, p.cableState = 0; },
       "GEBRUIK SCHERVEN MET KABEL", {"hero: Dat heb ik toch al gedaan!"}},
      {"cable already cut", [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0, p.cableState = 2; },
       "GEBRUIK KABEL MET SCHERVEN", {"hero: Dat heb ik toch al gedaan!"}},
      {"cable still whole", [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0; },
       "GEBRUIK SCHERVEN MET LICHTVLEK", {"hero: Ha nee!", "hero: Ik heb die scherven nog nodig!"}},
      {"cable cut, not taken", [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0, p.cableState = 2; },
       "GEBRUIK LICHTVLEK MET SCHERVEN",
       {"hero: Jamaar!", "hero: Leg eerst eens uit waarom ik...", "hero: ...die kabel moest doorsnijden!"}},
      {"the lamp is rusted on", [](Prison&) {}, "NEEM LAMP", {"hero: Die lamp is vastgeroest!"}},
      {"no such thing to take", [](Prison&) {}, "NEEM RAAM", {"hero: Dat kan ik niet meenemen!"}},
  };
  for (const Case& c : cases) {
    PrisonRun r;
    Prison& p = r.bench(0);
    c.state(p);
    // The result is dropped on purpose: flag changes made by the set-up are used up here, so the
    // check after the command sees its own changes alone.
    r.newFlags();
    PrisonRun::command(p, c.sentence);
    EXPECT_EQ(r.newLines(), c.lines) << c.name;
    EXPECT_TRUE(r.newFlags().empty()) << c.name;
    EXPECT_TRUE(r.newItems().empty()) << c.name;
  }
}

// The lamp needs no second object: the half sentence with its open " MET " is carried out as it
// stands, and the hero walks to the lamp and speaks.
TEST(CellCommands, TheLampSwingsAsSoonAsItIsClickedAfterUse) {
  PrisonRun r;
  Prison& p = r.bench(0);
  p.sentence = "GEBRUIK ";
  std::string lamp = p.roomHotspotAt(scene::kCell, 170, 58);
  p.addObjectToCommand(lamp);
  EXPECT_EQ(p.sentence, "GEBRUIK LAMP MET ");
  p.handleCommand({p.sentence, 170, 58});
  EXPECT_EQ(r.newLines(), (Lines{"hero: Het is gewoon een gloeilampje.", "hero: Een kapotte zelfs!"}));
  EXPECT_EQ(p.sentence, "GA NAAR ");
  EXPECT_EQ(p.playerX, 162);
  EXPECT_EQ(p.playerFacing, 0);
}

TEST(CellCommands, LooksWalkOnlyToWhatStillLiesInTheCell) {
  struct Case {
    const char* sentence;
    std::function<void(Prison&)> state;
    int x;  // where the hero stands after it, from 208
    Lines lines;
  };
  // Rows in pairs show the rule: "BEKIJK STEEN" walks from 208 to 93 while the stone lies there
  // and stays at 208 once it is taken, with the same line both times.
  const Case cases[] = {
      {"BEKIJK RAAM", nullptr, 70, {"hero: Langs hier zal ik...", "hero: ...nooit buiten geraken!"}},
      {"BEKIJK DEUR", nullptr, 231,
       {"hero: Wat een stevige deur!", "hero: H\xc3\xa9, er zijn wel kieren...", "hero: ...tussen de deur en de muur."}},
      {"BEKIJK STEEN", nullptr, 93, {"hero: Het is een gewone steen."}},
      {"BEKIJK STEEN", [](Prison& p) { p.stoneInCell = 0; }, 208, {"hero: Het is een gewone steen."}},
      {"BEKIJK KABEL", nullptr, 231, {"hero: Het is gewoon een...", "hero: ...elektrisch snoer."}},
      {"BEKIJK KABEL", [](Prison& p) { p.cableState = 0; }, 208, {"hero: Het is gewoon een...", "hero: ...elektrisch snoer."}},
      {"BEKIJK SCHERVEN", [](Prison& p) { p.shardsInCell = 1; }, 162, {"hero: Ze zien er scherp uit."}},
      {"BEKIJK SCHERVEN", nullptr, 208, {"hero: Ze zien er scherp uit."}},
      {"BEKIJK GROND", nullptr, 208,
       {"hero: Het is kunststof of zo.", "hero: Ik weet wel niet of dat...", "hero: ...erg brandveilig is!"}},
      {"BEKIJK GROND", [](Prison& p) { p.ashesInCell = 1; }, 208,
       {"hero: Ik dacht wel dat die...", "hero: ...kunststof vloer niet...", "hero: ...brandveilig was!"}},
      {"BEKIJK GANG", [](Prison& p) { p.guardPresent = 0; }, 208,
       {"hero: De deur staat open en...", "hero: ...er is geen bewaker meer.", "hero: Waar wacht ik dan nog op?"}},
  };
  for (const Case& c : cases) {
    PrisonRun r;
    Prison& p = r.bench(0);
    // An empty std::function throws when called, so rows with nullptr keep the cell of a new game.
    if (c.state) c.state(p);
    PrisonRun::command(p, c.sentence);
    EXPECT_EQ(p.playerX, c.x) << c.sentence;
    EXPECT_EQ(r.newLines(), c.lines) << c.sentence;
  }
}

TEST(CellCommands, LookingAtTheLightSpotAndTheAshesTurnsTheHeroToThem) {
  // Left of the spot, at 70 and 77, the hero turns to 0, right; at 157 and 208 he faces 1, left.
  // He looks from where he stands, so x must not change.
  const std::pair<int, int> lightSpot[] = {{70, 0}, {77, 0}, {100, 1}, {157, 1}, {208, 1}};
  for (auto [x, facing] : lightSpot) {
    PrisonRun r;
    Prison& p = r.bench(0);
    p.playerX = x;
    p.savePlayerBackground();
    PrisonRun::command(p, "BEKIJK LICHTVLEK");
    EXPECT_EQ(p.playerFacing, facing) << x;  // between the two it keeps facing left
    EXPECT_EQ(p.playerX, x);
  }
  PrisonRun r;
  Prison& p = r.bench(0);
  p.playerX = 110;
  // No ashes have been set in this new game; the sentence is answered all the same.
  PrisonRun::command(p, "BEKIJK ASSEN");
  EXPECT_EQ(p.playerFacing, 0);
  EXPECT_EQ(r.newLines(), (Lines{"hero: Zie je wel dat...", "hero: ...spelen met vuur...", "hero: ...gevaarlijk is?"}));
}

TEST(CellScene, ACellLeftAfterTheFireIsDrawnWithItsCablePaintedOut) {
  PrisonRun r;
  // A slot saved in the cell after the fire: the cable taken, the door open, the ashes.
  Prison& p = r.bench(0);
  // The flags are set by hand and then saved, so that the run below has to draw the cell from the
  // slot and not from a game it played itself.
  p.stoneInCell = 0, p.lampIntact = 0, p.cableState = 0, p.cellDoorClosed = 0, p.ashesInCell = 1;
  p.otherX = 254;
  p.playerX = 70;
  p.saveGame(0);
  r.handOver('1');
  r.run();
  const auto& pixels = r.h.machine().kit().pixels();
  // The pixels lie row after row, 320 to a row: the first one tested, at y 81, has index 81 * 320
  // + 266 = 26186. The column is followed down to y 103, so a gap in the painting shows with its
  // row.
  for (int y = 81; y <= 103; ++y) EXPECT_EQ(pixels[static_cast<size_t>(y * 320 + 266)], 248) << y;
  // Without a program kept from the run there is nothing to ask, so the test stops here before
  // reading it.
  ASSERT_TRUE(r.last.has_value());
  // The hotspots must agree with the picture: floor where the cable hung, and the corridor through
  // the open door.
  EXPECT_EQ(r.last->roomHotspotAt(scene::kCell, 268, 100), "GROND");
  EXPECT_EQ(r.last->roomHotspotAt(scene::kCell, 250, 90), "GANG");
}

}  // namespace
}  // namespace q9::test
