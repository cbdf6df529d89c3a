// Every sentence form of the close-up's command chain, alternatives included: the lines the
// hero says, the counter step, the inventory and the lock's state each one changes, and whether
// it leaves the close-up. (The hero carries the cable, the transmitter and the screwdriver.)
#include <functional>

#include "tests/programs/q9_5/lock_run.h"

namespace q9::test {
namespace {

using Lines = std::vector<std::string>;
using State = std::function<void(DoorLock&)>;

// A row is one sentence given to a fresh close-up of `room` once `state` has been applied. The
// defaults are claims too: a row that leaves out `items` and `leaves` demands that the inventory
// stays as it was and that the close-up goes on.
struct Form {
  const char* sentence;
  int room;
  State state;
  Lines lines;
  Lines items = {};
  // A member pointer lets the table name a field before there is a DoorLock to hold it. Null means
  // that no flag is compared, so such a row does not show that the flags stayed put.
  int DoorLock::*flag = nullptr;  // a flag the form sets to `flagValue`
  int flagValue = 0;
  bool leaves = false;
};

const State kAsItCame = [](DoorLock&) {};
const State kFourScrewsOut = [](DoorLock& d) {
  d.screwOutTopLeft = d.screwOutTopRight = d.screwOutBottomLeft = d.screwOutBottomRight = 1;
};
// The states build on each other in the order of the work: four screws, then the cover, then the
// relay.
const State kCoverOpen = [](DoorLock& d) {
  kFourScrewsOut(d);
  d.lockCoverOpen = 1;
};
const State kRelayLoose = [](DoorLock& d) {
  kCoverOpen(d);
  d.relayLoosened = 1;
};

const Lines kUniform = {"Het is een deel van...", "...de Federale uitrusting."};
const Lines kFishingLine = {"Ziezo!", "De kabel is nu vastgebonden...", "...aan de antenne van de zender.",
                            "Het lijkt nu wel een soort vislijn!"};
// In the order of the log: both parts leave the inventory before the joined item enters it,
// whichever of the two the sentence names first.
const Lines kTied = {"-KABEL", "-ZENDER", "+ZENDER & KABEL"};

// Rows do not depend on each other, so their order is free. A room's counter sits at its number
// less two: "OPEN DEUR" in room 3 needs the door code in lockCounters[1].
const Form kForms[] = {
    {"BEKIJK DEUR", 3, kAsItCame, {"Het is een stevige...", "metalen deur!"}},
    {"OPEN DEUR", 3, [](DoorLock& d) { d.lockCounters[1] = DoorLock::kDoorCode; }, {}, {},
     &DoorLock::otherCellDoorClosed, 0, true},
    {"BEKIJK KABEL", 4, kAsItCame, {"Het is gewoon een...", "...elektrisch snoer."}},
    {"BEKIJK KEPI", 4, kAsItCame, kUniform},
    {"BEKIJK WAPEN", 4, kAsItCame, kUniform},
    {"BEKIJK ZENDER", 4, kAsItCame, kUniform},
    {"BEKIJK AANSTEKER", 4, kAsItCame, {"Ik veronderstel dat...", "...die bewaker rookte."}},
    {"BEKIJK BLUSAPPARAAT", 4, kAsItCame, {"Het is nog niet helemaal leeg!"}},
    {"GEBRUIK ZENDER MET KABEL", 5, kAsItCame, kFishingLine, kTied},
    {"GEBRUIK KABEL MET ZENDER", 5, kAsItCame, kFishingLine, kTied},
    {"BEKIJK ZENDER & KABEL", 5, kAsItCame, {"Het lijkt een beetje op een vislijn!"}},
    {"GA NAAR DEUR", 6, kAsItCame, {}, {}, nullptr, 0, true},
    {"GA NAAR MUUR", 2, kAsItCame, {}, {}, nullptr, 0, true},
    {"BEKIJK MERKNAAM", 6, kAsItCame,
     {"Vonk... Vonk...", "Waar ken ik die naam van?", "Is dat ook niet de naam...",
      "...van de \xc3\xa9\xc3\xa9n of andere...", "...softwarefabrikant uit Vlaanderen?"}},
    {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN", 3, kAsItCame, {}, {}, &DoorLock::screwOutTopLeft, 1},
    {"GEBRUIK SCHROEF LINKSBOVEN MET SCHROEVENDRAAIER", 3, kAsItCame, {}, {}, &DoorLock::screwOutTopLeft, 1},
    {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF RECHTSBOVEN", 3, kAsItCame, {}, {}, &DoorLock::screwOutTopRight, 1},
    {"GEBRUIK SCHROEF RECHTSBOVEN MET SCHROEVENDRAAIER", 3, kAsItCame, {}, {}, &DoorLock::screwOutTopRight, 1},
    {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSONDER", 3, kAsItCame, {}, {}, &DoorLock::screwOutBottomLeft, 1},
    {"GEBRUIK SCHROEF LINKSONDER MET SCHROEVENDRAAIER", 3, kAsItCame, {}, {}, &DoorLock::screwOutBottomLeft, 1},
    {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF RECHTSONDER", 3, kAsItCame, {}, {}, &DoorLock::screwOutBottomRight, 1},
    {"GEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER", 3, kAsItCame, {}, {}, &DoorLock::screwOutBottomRight, 1},
    {"OPEN DEURSLOT", 4, kFourScrewsOut, {}, {}, &DoorLock::lockCoverOpen, 1},
    {"BEKIJK DYNAMIET", 4, kAsItCame, {"Gewoon een bundeltje...", "...ouderwetse dynamietstaven."}},
    {"BEKIJK PRINTPLAAT", 4, kCoverOpen, {"Daar begrijp ik nu eens...", "...absoluut niets van!"}},
    {"BEKIJK RELAIS", 4, kCoverOpen,
     {"Dat is een relais.", "Een soort automatische...", "schakelaar. Die moet maar...",
      "een kleine stroomstoot krijgen...", "...om te schakelen!"}},
    {"GEBRUIK SCHROEVENDRAAIER MET RELAIS", 4, kCoverOpen, {}, {}, &DoorLock::relayLoosened, 1},
    {"GEBRUIK RELAIS MET SCHROEVENDRAAIER", 4, kCoverOpen, {}, {}, &DoorLock::relayLoosened, 1},
    {"NEEM RELAIS", 4, kRelayLoose, {}, {"+RELAIS"}, &DoorLock::relayTaken, 1},
};

TEST(LockSentences, EveryFormOfTheChain) {
  for (const Form& f : kForms) {
    LockRun b;
    DoorLock& lock = b.bench(f.room);
    f.state(lock);
    // Item events logged while the bench was set up are stepped over, so the comparison sees the
    // command's own changes.
    const size_t itemsBefore = b.field("item", "op").size();
    Lines said = texts(b.command(f.sentence));
    EXPECT_EQ(said, f.lines) << f.sentence;
    auto ops = b.field("item", "op"), names = b.field("item", "name");
    Lines items;
    // An operation other than "add" is written as a minus, the notation of the table: tying the
    // cable gives "-KABEL", "-ZENDER", "+ZENDER & KABEL".
    for (size_t i = itemsBefore; i < ops.size(); ++i) items.push_back((ops[i] == "add" ? "+" : "-") + names[i]);
    EXPECT_EQ(items, f.items) << f.sentence;
    if (f.flag) {
      EXPECT_EQ(lock.*f.flag, f.flagValue) << f.sentence;
    }
    // Compared for all rows, so a sentence that should stay in the close-up fails here if it
    // leaves.
    EXPECT_EQ(lock.leaveScene, f.leaves ? 1 : 0) << f.sentence;
    // Leaving leads to the corridor, state 1, whichever room the row began in; rooms 2, 3 and 6
    // occur in the table.
    if (f.leaves) {
      EXPECT_EQ(lock.sceneState, 1) << f.sentence;
    }
    // "OPEN DEURSLOT" is excused from this check, not required to step the counter. The other rows
    // must log no step at all.
    EXPECT_TRUE(b.field("counter", "step").empty() || std::string(f.sentence) == "OPEN DEURSLOT") << f.sentence;
    EXPECT_EQ(lock.sentence, "GA NAAR ") << f.sentence;
  }
}

// The eight buttons of the counter, each by its three forms: the step, once, with no line.
TEST(LockSentences, EveryFormOfTheCounterButtons) {
  const std::pair<const char*, int> buttons[] = {
      {"DUIZEND HOGER", 1000}, {"DUIZEND LAGER", -1000}, {"HONDERD HOGER", 100}, {"HONDERD LAGER", -100},
      {"TIEN HOGER", 10},      {"TIEN LAGER", -10},      {"EEN HOGER", 1},       {"EEN LAGER", -1},
  };
  for (auto [button, step] : buttons) {
    for (const char* verb : {"DUW ", "GEBRUIK ", "GA NAAR "}) {
      // With GEBRUIK the sentence ends in an open " MET ", as in "GEBRUIK EEN HOGER MET ", and the
      // button must act without a second object.
      std::string sentence = verb + std::string(button) + (std::string(verb) == "GEBRUIK " ? " MET " : "");
      LockRun b;
      DoorLock& lock = b.bench(5);
      // Room 5 reads counter 5 - 2 = 3. From 5000 the largest steps end at 4000 and 6000, so the
      // plain sum below holds without a digit running past its end.
      lock.lockCounters[3] = 5000;
      EXPECT_EQ(texts(b.command(sentence)), Lines{}) << sentence;
      // Comparing with a list of one also fails a button that steps twice.
      EXPECT_EQ(b.field("counter", "step"), Lines{std::to_string(step)}) << sentence;
      EXPECT_EQ(lock.lockCounters[3], 5000 + step) << sentence;
      EXPECT_EQ(lock.sentence, "GA NAAR ") << sentence;
    }
  }
}

}  // namespace
}  // namespace q9::test
