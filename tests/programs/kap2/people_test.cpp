// Osna and the scientist: the conversation and its two first answers, the body dragged onto the
// pad, the flashlight made to work, the three gifts, and the repair that ends the game.
#include "engine/save_slot.h"
#include "tests/programs/kap2/ship_run.h"

namespace q9::test {
namespace {

// A case plays a new game through the greeting, picks one row of the menu, then talks to Osna once
// more, so a single run checks the answer, the shared rest of the story and his death.
TEST(OsnasConversation, TheFirstChoiceGivesHisNameEveryOtherTheShipAndBothEndWithTheAmulet) {
  struct Case {
    int row;  // y of the menu row clicked
    const char* chosen;
    const char* answer;
  };
  const Case cases[] = {{135, "Osna?", "Mijn familienaam."},
                        {145, "De Q-9?", "Dit is mijn ruimteschip:"},
                        {185, "Droom ik?", "Dit is mijn ruimteschip:"}};
  for (const Case& c : cases) {
    ShipRun r;
    // The menu opens after the greeting, about 27 seconds in, and puts the cursor in its middle.
    r.h.script(player({"wait 30", "click 100 " + std::to_string(c.row),
                       "click 75 175", "click 170 99"}));  // then PRAAT MET Osna, dead at his place
    r.handOver('0', 0, ' ');
    r.run();
    const Lines said = r.lines();
    auto at = std::find(said.begin(), said.end(), std::string("hero: ") + c.chosen);
    ASSERT_NE(at, said.end()) << c.chosen;
    // The answer is read from the line after the hero's choice, so the choice must not be the last
    // line: the ASSERT leaves the test before at + 1 is dereferenced at the end.
    ASSERT_NE(at + 1, said.end());
    EXPECT_EQ(*(at + 1), std::string("osna: ") + c.answer) << c.chosen;
    EXPECT_EQ(said.back(), "hero: De man is dood!");
    EXPECT_EQ(*(said.end() - 2), "hero: Hoe kan dat nu?");
    EXPECT_EQ(*(said.end() - 3), "hero: ...vliegende doodskist.");
    // The total is 40 for all three rows, so the two different answers must both run to three
    // lines.
    EXPECT_EQ(std::count_if(said.begin(), said.end(), [](const std::string& l) { return l.starts_with("osna: "); }),
              6 + 3 + 31);  // the greeting, the answer, and the rest of his story
    EXPECT_EQ(r.field("item", "name"), Lines{"AMULET"});
    EXPECT_EQ(r.field("flag", "name"), Lines{"osnaState"});
    EXPECT_EQ(r.field("flag", "value"), Lines{"1"});
    ASSERT_TRUE(r.last.has_value());
    EXPECT_EQ(r.last->inventoryItems[static_cast<size_t>(r.last->itemCount - 1)], "AMULET");
    EXPECT_EQ(r.last->firstVisibleItem, 3);  // the new item in view
  }
}

TEST(OsnasBody, DraggedInFiveStepsItLiesOnThePadAndMovesNoFurther) {
  ShipRun r;
  Ship& s = r.bench();
  s.osnaState = 1;
  s.playerX = 132;
  s.savePlayerBackground();
  // Osna's hotspot moves with osnaState: at 1 its box spans x 157 to 197 and holds this point, at
  // 2 it spans 41 to 83, which leaves x 170 unnamed and gives x 50 his name.
  EXPECT_EQ(s.roomHotspotAt(scene::kTeleportRoom, 170, 99), "OSNA");
  ShipRun::command(s, "TREK OSNA");
  EXPECT_EQ(s.playerX, 132);
  EXPECT_EQ(s.playerFacing, 1);
  EXPECT_EQ(s.osnaX, 40);
  EXPECT_EQ(r.newFlags(), Lines{"osnaState=2"});
  EXPECT_EQ(s.roomHotspotAt(scene::kTeleportRoom, 170, 99), "");
  EXPECT_EQ(s.roomHotspotAt(scene::kTeleportRoom, 50, 100), "OSNA");
  ShipRun::command(s, "TREK OSNA");
  // The lines were not collected after the first drag, so this exact list also shows that the
  // first drag said nothing.
  EXPECT_EQ(r.newLines(), Lines{"hero: Het beweegt geen centimeter!"});
  EXPECT_EQ(s.osnaState, 2);
}

TEST(Flashlight, OpenedFilledAndPutInTheBatteriesMakeItWork) {
  ShipRun r;
  Ship& s = r.bench(scene::kComputerRoom);
  s.walkMinX = 124;
  s.walkMaxX = 178;
  s.playerX = 178;
  s.addItem("ZAKLAMP");
  s.addItem("BATTERIJEN");
  // Collecting the list here drops the two additions above, so the later check sees only what the
  // sentences change.
  r.newItems();
  ShipRun::command(s, "GEBRUIK ZAKLAMP MET BATTERIJEN");
  EXPECT_EQ(r.newLines(), Lines{"offscreen: De batterijen zijn leeg."});
  ShipRun::command(s, "GEBRUIK BATTERIJEN MET GLAZEN");
  EXPECT_EQ(r.newLines(), (Lines{"offscreen: Hmm...", "offscreen: Er gebeurt niets."}));
  // The failed attempt still takes him to the glasses: 203 lies beyond the walkMaxX of 178 set
  // above.
  EXPECT_EQ(s.playerX, 203);
  ShipRun::command(s, "OPEN BATTERIJEN");
  // The nouns stand the other way round than in the failed attempt, as they do in the next
  // sentence for the lamp, so both orders have to be understood.
  ShipRun::command(s, "GEBRUIK GLAZEN MET BATTERIJEN");
  ShipRun::command(s, "GEBRUIK BATTERIJEN MET ZAKLAMP");
  EXPECT_EQ(r.newFlags(), (Lines{"batteriesOpened=1", "batteriesFilled=1", "lampWorks=1"}));
  EXPECT_EQ(r.newItems(), Lines{"-BATTERIJEN"});
  EXPECT_TRUE(s.carries("ZAKLAMP"));
  EXPECT_EQ(r.newLines().back(), "offscreen: Zo. De zaklamp kan nu werken!");
}

TEST(Scientist, TheGiftsAreTakenWithThanksAndADeadLampIsKept) {
  ShipRun r;
  Ship& s = r.bench();
  s.scientistPresent = 1;
  s.otherX = 109;
  s.playerX = 155;
  // Only the lamp is added by hand. The extinguisher and the screwdriver are given away below
  // without being added, so the bench's game must already carry them.
  s.addItem("ZAKLAMP");
  r.newItems();
  ShipRun::command(s, "GEEF ZAKLAMP AAN GELEERDE");
  EXPECT_EQ(r.newLines(), (Lines{"hero: Dat heeft geen zin.", "hero: De zaklamp werkt niet!"}));
  EXPECT_TRUE(r.newItems().empty());
  // Written straight into the field, this reports no flag, which is why the list below holds the
  // three gifts and no lampWorks.
  s.lampWorks = 1;
  ShipRun::command(s, "GEEF ZAKLAMP AAN GELEERDE");
  ShipRun::command(s, "GEEF BLUSAPPARAAT AAN GELEERDE");
  ShipRun::command(s, "GEEF SCHROEVENDRAAIER AAN GELEERDE");
  EXPECT_EQ(r.newLines(), (Lines{"other: Dank je.", "other: Dank je.", "other: Dank je."}));
  EXPECT_EQ(r.newItems(), (Lines{"-ZAKLAMP", "-BLUSAPPARAAT", "-SCHROEVENDRAAIER"}));
  EXPECT_EQ(r.newFlags(), (Lines{"lampGiven=1", "extinguisherGiven=1", "screwdriverGiven=1"}));
  EXPECT_EQ(s.playerX, 132);  // he handed them over from there
  EXPECT_EQ(s.playerFacing, 1);
}

TEST(Repair, TheScientistNeedsAllThreeGiftsAndTheBodyGoneAndThenTheGameEnds) {
  struct Case {
    int screwdriver, lamp, extinguisher, osna;
    Lines answer;  // the scientist's
  };
  // The second row lacks all three gifts with the body still there and gets the screwdriver's
  // answer, so that check comes before the others. The body counts as gone at osnaState 3 only:
  // with all gifts given, 1 and 2 are both refused.
  const Case cases[] = {
      {0, 1, 1, 3, {"other: Ik kan dit paneel niet openen."}},
      {0, 0, 0, 2, {"other: Ik kan dit paneel niet openen."}},
      {1, 0, 1, 3, {"other: Het zal daarbinnen...", "other: veel te donker zijn...", "other: ...om iets te kunnen zien!"}},
      {1, 1, 0, 3, {"other: Ik durf niet! Stel je voor dat...", "other: ...er iets misloopt!"}},
      {1, 1, 1, 2, {"other: Ik kan me niet concentreren!", "other: Het stinkt hier!"}},
      {1, 1, 1, 1, {"other: Ik kan me niet concentreren!", "other: Het stinkt hier!"}},
      {1, 1, 1, 3, {"other: Oh...", "other: Neem me niet kwalijk!", "other: Ik was even verstrooid...",
                    "other: Ik begin meteen!", "other: Ziezo!", "other: Nu zou het terug...",
                    "other: ...moeten werken!", "hero: Breng ons dan als de bliksem...",
                    "hero: ...weg van Insula Mortis!", "other: Geen probleem..."}},
  };
  for (const Case& c : cases) {
    ShipRun r;
    r.h.script(player({"click 75 175", "click 115 80"}));  // PRAAT MET, the scientist
    Ship& s = r.bench();
    s.scientistPresent = 1;
    s.otherX = 109;
    s.playerX = 155;
    s.screwdriverGiven = c.screwdriver;
    s.lampGiven = c.lamp;
    s.extinguisherGiven = c.extinguisher;
    s.osnaState = c.osna;
    // The story must be set before this call, which makes the automatic save. That save is read
    // before the run, so that a later write to it would show.
    r.arriveWith(s);
    const std::string autoSave = r.h.readFile("8.BEW");
    r.run();
    EXPECT_EQ(r.field("sentence", "text"), (Lines{"PRAAT MET ", "PRAAT MET GELEERDE"}));
    Lines expected{"hero: Wel, waarop wacht je?"};
    expected.insert(expected.end(), c.answer.begin(), c.answer.end());
    EXPECT_EQ(r.lines(), expected);
    // The length of the answer tells the ending apart: the refusals have one to three lines, the
    // repair has ten.
    const bool ends = c.answer.size() > 3;
    ASSERT_EQ(r.arrivals.size(), ends ? 1u : 0u);
    if (!ends) continue;
    EXPECT_EQ(r.arrivals[0].program, "q9_1");
    // The zero bytes are appended one by one, because a literal with zeros inside would be cut at
    // the first. The line ends in '0', where a game handed on with its slot ends in the slot's
    // digit.
    EXPECT_EQ(r.arrivals[0].line, std::string("[Vonk Software identificatie") + '\0' + '\0' + '\x02' + '0');
    EXPECT_EQ(r.h.readFile("8.BEW"), autoSave);  // no automatic save for the start program
    EXPECT_TRUE(r.h.events("save").size() == 1u);  // the one the test made
  }
}

}  // namespace
}  // namespace q9::test
