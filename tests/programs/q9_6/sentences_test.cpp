// Every sentence form of the prison's command chain, alternatives included, with what it does
// in the state where it matters: the lines said, the story flags and the inventory it changes,
// and the scene it leaves for. A form the chain has and no row names fails the last test.
#include <set>

#include "q9_6/commands.h"
#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {
namespace {

using State = std::function<void(Prison&)>;

// A row may leave out its last members: it then expects no changed flag, no changed item and a
// hero who stays where he is. So the row for BEKIJK STEEN, which ends after its spoken line, also
// checks that looking at the stone changes nothing.
struct Form {
  const char* sentence;
  int scene;  // 0 the cell, 1 the corridor
  // Applied after the bench has set up the scene and before the sentence is given. It writes the
  // stage straight into the prison, so a row does not depend on the sentences that would lead
  // there.
  State state;
  // Compared whole and in order, so a line too many fails as surely as a missing one. The prefix
  // tells who speaks, hero or other.
  Lines lines;
  Lines flags = {};
  Lines items = {};
  int leavesFor = -1;  // -1: he stays
};

// The second argument 0 makes the call add the item: rows that start from a carried STEEN expect
// "-STEEN" once it is thrown.
void carrying(Prison& p, std::initializer_list<const char*> items) {
  for (const char* item : items) p.inventoryAddRemove(item, 0);
}

// The cell as the puzzle leaves it at each stage.
const State kNewCell = [](Prison&) {};
// A taken object is two facts, the cleared flag of the room and the item in the inventory. A state
// that sets only one of them describes a stage the game does not reach by taking it.
const State kStoneTaken = [](Prison& p) {
  p.stoneInCell = 0;
  carrying(p, {"STEEN"});
};
const State kLampBroken = [](Prison& p) { p.stoneInCell = 0, p.lampIntact = 0, p.shardsInCell = 1; };
const State kShardsTaken = [](Prison& p) {
  p.stoneInCell = 0, p.lampIntact = 0;
  carrying(p, {"SCHERVEN"});
};
// Value 2 is the cable cut through but not yet taken: cutting it with the shards sets 2, and NEEM
// KABEL then turns 2 into 0.
const State kCableCut = [](Prison& p) {
  kShardsTaken(p);
  p.cableState = 2;
};
const State kCableTaken = [](Prison& p) {
  kShardsTaken(p);
  p.cableState = 0;
  carrying(p, {"KABEL"});
};
// Gives the hero no items, since the rows that start here only look at the corridor or the ashes,
// or walk out through the open door.
const State kAfterTheFire = [](Prison& p) {
  p.stoneInCell = 0, p.lampIntact = 0, p.cableState = 0, p.cellDoorClosed = 0, p.ashesInCell = 1;
  p.guardPresent = 1;
  p.otherX = 254;
};

// The corridor: the guard standing with the cable in the hero's hand, or knocked down with his
// objects about him (and the counters of the locks at the door code, when `atCode`).
const State kGuardStands = [](Prison& p) { carrying(p, {"KABEL"}); };
// Sets by hand the flags that kFall expects from the real fall, along with the walking limit and
// the guard's position. It returns the prison so that a caller can change one more field in the
// same expression.
Prison& knockDown(Prison& p) {
  p.guardPresent = 0;
  p.walkMaxX = 201;
  p.otherX = 68;
  p.zenderInCorridor = p.kepiInCorridor = p.aanstekerInCorridor = p.wapenInCorridor = p.blusapparaatInCorridor = 1;
  return p;
}
const State kGuardDown = [](Prison& p) { knockDown(p); };
// Opens the way for every lock at once, so a row need not know which counter belongs to its door.
const State kAtCode = [](Prison& p) {
  knockDown(p);
  for (int& c : p.lockCounters) c = Prison::kDoorCode;
};
// The transmitter's flag is cleared after knockDown has set it to 1; the other four objects stay
// on the floor.
const State kTransmitterTaken = [](Prison& p) {
  knockDown(p).zenderInCorridor = 0;
  carrying(p, {"KABEL", "ZENDER"});
};

// These shared lists and the states above are copied into the tables when the tables are
// initialised. Objects of one source file are initialised in the order they are written, so they
// have to stay above the tables.
const Lines kSwing = {"hero: Het is gewoon een gloeilampje.", "hero: Een kapotte zelfs!"};
const Lines kThrow = {"lampIntact=0", "shardsInCell=1"};
const Lines kCut = {"hero: Nu kan die lamp...", "hero: zeker niet meer branden!"};
// The bytes \xc3\xa9 are an e with an acute accent in UTF-8. A hex escape runs on as long as hex
// digits follow, so a letter from a to f right after it would be swallowed; the w here ends it.
const Lines kFireLines = {
    "hero: Ik heb de indruk...", "hero: ...dat er niets gebeurt.", "hero: Wacht eens...",
    "hero: Ik zie daar precies iets...", "hero: ...smeulen!",
    "other: H\xc3\xa9wel?", "other: Ben je bezig hier heel het kot...", "other: ...af te breken?",
    "other: Gelukkig zag ik de rook tijdig!", "other: Luister...", "other: Ik zal de deur even openlaten...",
    "other: ...zodat de rook kan wegtrekken.", "other: Probeer echter niet te ontsnappen!",
    "other: Ik blijf vlak voor je cel staan!"};
const Lines kFall = {"guardPresent=0", "zenderInCorridor=1", "aanstekerInCorridor=1", "blusapparaatInCorridor=1",
                     "wapenInCorridor=1", "kepiInCorridor=1"};
const Lines kUniform = {"hero: Het is een deel van...", "hero: ...de Federale uitrusting."};
const Lines kFishingLine = {"hero: Ziezo!", "hero: De kabel is nu vastgebonden...",
                            "hero: ...aan de antenne van de zender.", "hero: Het lijkt nu wel een soort vislijn!"};
const Lines kLocked = {"hero: Die deur is op slot!"};

// Sentences are written exactly as the chain spells them, because the last test compares whole
// strings. "GEBRUIK LAMP MET " keeps its trailing space: it is the sentence with no second object.
const Form kCellForms[] = {
    {"BEKIJK RAAM", 0, kNewCell, {"hero: Langs hier zal ik...", "hero: ...nooit buiten geraken!"}},
    {"BEKIJK LICHTVLEK", 0, kNewCell, {"hero: Het is zonlicht dat door...", "hero: ...het raam naar binnen valt."}},
    {"BEKIJK DEUR", 0, kNewCell,
     {"hero: Wat een stevige deur!", "hero: H\xc3\xa9, er zijn wel kieren...", "hero: ...tussen de deur en de muur."}},
    {"BEKIJK KABEL", 0, kNewCell, {"hero: Het is gewoon een...", "hero: ...elektrisch snoer."}},
    {"BEKIJK GANG", 0, kAfterTheFire, {"hero: De bewaker staat er nog steeds."}},
    {"BEKIJK LAMP", 0, kNewCell, kSwing},
    {"DUW LAMP", 0, kNewCell, kSwing},
    {"TREK LAMP", 0, kLampBroken, kSwing},
    {"GEBRUIK LAMP MET ", 0, kNewCell, kSwing},
    {"BEKIJK STEEN", 0, kNewCell, {"hero: Het is een gewone steen."}},
    {"BEKIJK SCHERVEN", 0, kLampBroken, {"hero: Ze zien er scherp uit."}},
    {"BEKIJK ASSEN", 0, kAfterTheFire, {"hero: Zie je wel dat...", "hero: ...spelen met vuur...", "hero: ...gevaarlijk is?"}},
    {"BEKIJK GROND", 0, kNewCell,
     {"hero: Het is kunststof of zo.", "hero: Ik weet wel niet of dat...", "hero: ...erg brandveilig is!"}},
    {"NEEM LAMP", 0, kNewCell, {"hero: Die lamp is vastgeroest!"}},
    {"NEEM STEEN", 0, kNewCell, {}, {"stoneInCell=0"}, {"+STEEN"}},
    {"NEEM SCHERVEN", 0, kLampBroken, {}, {"shardsInCell=0"}, {"+SCHERVEN"}},
    {"GEBRUIK STEEN MET LAMP", 0, kStoneTaken, {}, kThrow, {"-STEEN"}},
    {"GEBRUIK LAMP MET STEEN", 0, kStoneTaken, {}, kThrow, {"-STEEN"}},
    {"GEBRUIK SCHERVEN MET KABEL", 0, kShardsTaken, kCut, {"cableState=2"}},
    {"GEBRUIK KABEL MET SCHERVEN", 0, kShardsTaken, kCut, {"cableState=2"}},
    {"NEEM KABEL", 0, kCableCut, {}, {"cableState=0"}, {"+KABEL"}},
    {"GEBRUIK SCHERVEN MET LICHTVLEK", 0, kCableTaken, kFireLines, {"cellDoorClosed=0", "ashesInCell=1"},
     {"-SCHERVEN"}},
    {"GEBRUIK LICHTVLEK MET SCHERVEN", 0, kCableTaken, kFireLines, {"cellDoorClosed=0", "ashesInCell=1"},
     {"-SCHERVEN"}},
    {"GA NAAR GANG", 0, kAfterTheFire, {}, {}, {}, 1},
};

// The forms of the corridor that need neither a guard nor a lock: looks, the fall, the
// objects and the fishing line, the exits.
const Form kCorridorForms[] = {
    {"BEKIJK BEWAKER", 1, kGuardStands, {"hero: Tja...", "hero: Die mens moet ook...", "hero: ...z'n brood verdienen!"}},
    {"BEKIJK RELAIS", 1, kGuardDown,
     {"hero: Dat is een relais.", "hero: Een soort automatische...", "hero: schakelaar. Die moet maar...",
      "hero: een kleine stroomstoot krijgen...", "hero: ...om te schakelen!"}},
    {"BEKIJK BUISLAMP", 1, kGuardStands,
     {"hero: Tja...", "hero: Kwaliteitslampen kennen ze...", "hero: ...hier blijkbaar niet."}},
    {"BEKIJK KEPI", 1, kGuardDown, kUniform},
    {"BEKIJK WAPEN", 1, kGuardDown, kUniform},
    {"BEKIJK ZENDER", 1, kGuardDown, kUniform},
    {"BEKIJK AANSTEKER", 1, kGuardDown, {"hero: Ik veronderstel dat...", "hero: ...die bewaker rookte."}},
    {"BEKIJK BLUSAPPARAAT", 1, kGuardDown, {"hero: Het is nog niet helemaal leeg!"}},
    {"BEKIJK ZENDER & KABEL", 1, kGuardDown, {"hero: Het lijkt een beetje op een vislijn!"}},
    {"GEBRUIK KABEL MET BEWAKER", 1, kGuardStands, {"other: Aargh..."}, kFall},
    {"GEBRUIK BEWAKER MET KABEL", 1, kGuardStands, {"other: Aargh..."}, kFall},
    {"NEEM KEPI", 1, kGuardDown, {}, {"kepiInCorridor=0"}, {"+KEPI"}},
    {"NEEM AANSTEKER", 1, kGuardDown, {}, {"aanstekerInCorridor=0"}, {"+AANSTEKER"}},
    {"NEEM WAPEN", 1, kGuardDown, {}, {"wapenInCorridor=0"}, {"+WAPEN"}},
    {"NEEM BLUSAPPARAAT", 1, kGuardDown, {}, {"blusapparaatInCorridor=0"}, {"+BLUSAPPARAAT"}},
    {"NEEM ZENDER", 1, kGuardDown, {}, {"zenderInCorridor=0"}, {"+ZENDER"}},
    {"GEBRUIK ZENDER MET KABEL", 1, kTransmitterTaken, kFishingLine, {}, {"-KABEL", "-ZENDER", "+ZENDER & KABEL"}},
    {"GEBRUIK KABEL MET ZENDER", 1, kTransmitterTaken, kFishingLine, {}, {"-KABEL", "-ZENDER", "+ZENDER & KABEL"}},
    {"GA NAAR ACHTERAAN", 1, kAtCode, {}, {}, {}, 10},
    {"GA NAAR ANDERE CEL", 1, kAtCode, {}, {}, {}, 8},
    {"GA NAAR KAMER ACHTERAAN", 1, kAtCode, {}, {}, {}, 9},
    {"GA NAAR KAMER", 1, kAtCode, {}, {}, {}, 7},
    {"GA NAAR CEL", 1, kGuardDown, {}, {}, {}, 0},
};

// The five locks: each of their three sentences, refused while the guard stands, and the way
// into their close-up once he is down.
struct LockForms {
  // A full stop at the end of an object's name is part of the name and tells two objects apart:
  // "LINKER DEURSLOT." leads to scene 3, "LINKER DEURSLOT" to scene 2.
  std::array<const char*, 3> sentences;
  // May be empty, as for "LINKER DEURSLOT.": the sentence is then refused without a word, and the
  // hero still stays.
  Lines whileHeStands;
  int closeUp;
};
const LockForms kLocks[] = {
    {{"BEKIJK ACHTERSTE DEURSLOT", "GEBRUIK ACHTERSTE DEURSLOT MET ", "GA NAAR ACHTERSTE DEURSLOT"},
     {"hero: Ik durf niet!"}, 4},
    {{"BEKIJK LINKER DEURSLOT.", "GEBRUIK LINKER DEURSLOT. MET ", "GA NAAR LINKER DEURSLOT."}, {}, 3},
    {{"BEKIJK LINKER DEURSLOT", "GEBRUIK LINKER DEURSLOT MET ", "GA NAAR LINKER DEURSLOT"},
     {"hero: Ik wordt nog steeds...", "hero: ...in het oog gehouden!"}, 2},
    {{"BEKIJK RECHTER DEURSLOT.", "GEBRUIK RECHTER DEURSLOT. MET ", "GA NAAR RECHTER DEURSLOT."},
     {"hero: Maar ik kan hier toch...", "hero: ...niet weg!"}, 5},
    {{"BEKIJK RECHTER DEURSLOT", "GEBRUIK RECHTER DEURSLOT MET ", "GA NAAR RECHTER DEURSLOT"},
     {"hero: Eerst moet ik zorgen dat...", "hero: ...ik hier weg kan!"}, 6},
};

// The four doors: each of their sentences while the guard stands, and once he is down with the
// lock's counter at the door code (it opens) or one below it (locked).
struct DoorForms {
  std::vector<const char*> sentences;
  Lines whileHeStands;
  // The scene of the lock's close-up, used here only to find its counter, which stands at closeUp
  // - 2. The rear door has 4 and so counter 2.
  int closeUp;
  // Name of the flag that falls to 0 when the door opens; the test appends "=0" to it.
  const char* flag;
};
// Doors and locks are matched by close-up, not by the full stop: "LINKER DEUR" goes with "LINKER
// DEURSLOT.", both 3. Close-up 2 has no door in this table.
const DoorForms kDoors[] = {
    {{"GA NAAR ACHTERSTE DEUR", "OPEN ACHTERSTE DEUR"}, {"hero: En de bewaker?"}, 4, "rearDoorClosed"},
    {{"GA NAAR LINKER DEUR", "OPEN LINKER DEUR"}, {"hero: Eerst die bewaker wegkrijgen!"}, 3, "otherCellDoorClosed"},
    {{"BEKIJK RECHTER DEUR.", "GA NAAR RECHTER DEUR.", "OPEN RECHTER DEUR."},
     {"hero: Als die bewaker hier staat...", "hero: ...kan ik niet veel doen!"}, 5, "backRoomDoorClosed"},
    {{"BEKIJK RECHTER DEUR", "GA NAAR RECHTER DEUR", "OPEN RECHTER DEUR"},
     {"hero: Zolang deze man...", "hero: ...mij hier tegenhoudt...", "hero: ...kan ik niets doen!"}, 6,
     "roomDoorClosed"},
};

// Runs one form on a fresh prison; `where` names the row in a failure.
void check(const Form& f, const std::string& where) {
  PrisonRun r;
  Prison& p = r.bench(f.scene);
  f.state(p);
  // Reading the three lists here discards what the bench and the state have changed, so that only
  // the sentence's own effects are compared below. Without it kStoneTaken would add its own stone
  // to the results.
  r.newLines(), r.newFlags(), r.newItems();
  PrisonRun::command(p, f.sentence);
  EXPECT_EQ(r.newLines(), f.lines) << where;
  EXPECT_EQ(r.newFlags(), f.flags) << where;
  EXPECT_EQ(r.newItems(), f.items) << where;
  // Checked for rows that stay as well, so a sentence that leaves the scene unexpectedly fails.
  EXPECT_EQ(p.leaveScene, f.leavesFor >= 0 ? 1 : 0) << where;
  if (f.leavesFor >= 0) {
    EXPECT_EQ(p.sceneState, f.leavesFor) << where;
    EXPECT_EQ(p.handOverSlot, "9") << where;
  }
  // Whatever the sentence did, even when it was refused, the sentence line must be back at its
  // opening verb for the next command.
  EXPECT_EQ(p.sentence, "GA NAAR ") << where;
}

TEST(PrisonSentences, EveryFormOfTheCell) {
  for (const Form& f : kCellForms) check(f, f.sentence);
}

TEST(PrisonSentences, EveryFormOfTheCorridorsLooksObjectsAndExits) {
  for (const Form& f : kCorridorForms) check(f, f.sentence);
}

TEST(PrisonSentences, EveryFormOfTheLocks) {
  for (const LockForms& lock : kLocks) {
    for (const char* s : lock.sentences) {
      check({s, 1, kGuardStands, lock.whileHeStands}, std::string(s) + " (guard standing)");
      // With the guard down the same sentence says nothing and changes no flag; it only leaves for
      // the close-up.
      check({s, 1, kGuardDown, {}, {}, {}, lock.closeUp}, std::string(s) + " (guard down)");
    }
  }
}

TEST(PrisonSentences, EveryFormOfTheDoors) {
  for (const DoorForms& door : kDoors) {
    for (const char* s : door.sentences) {
      check({s, 1, kGuardStands, door.whileHeStands}, std::string(s) + " (guard standing)");
      // Opening a door is one changed flag and nothing more: no line is said and the hero stays in
      // the corridor.
      check({s, 1, kAtCode, {}, {std::string(door.flag) + "=0"}}, std::string(s) + " (at the code)");
      const int closeUp = door.closeUp;
      // Only this door's counter is written, the others keep the bench's values. For close-up 6
      // that is lockCounters[4]. The close-up is captured by value, so the stored state holds its
      // own copy.
      check({s, 1, [closeUp](Prison& p) { knockDown(p).lockCounters[static_cast<size_t>(closeUp - 2)] = 4384; },
             kLocked},
            std::string(s) + " (locked)");
    }
  }
}

// Every sentence of the chain has its row above.
TEST(PrisonSentences, TheTablesNameEveryFormOfTheChain) {
  // A set, so a sentence that stands in several rows counts once.
  std::set<std::string> named;
  for (const Form& f : kCellForms) named.insert(f.sentence);
  for (const Form& f : kCorridorForms) named.insert(f.sentence);
  for (const LockForms& lock : kLocks) named.insert(lock.sentences.begin(), lock.sentences.end());
  for (const DoorForms& door : kDoors) named.insert(door.sentences.begin(), door.sentences.end());
  size_t forms = 0;
  for (auto table : Prison::chain())
    for (const auto& command : table)
      for (std::string_view s : command.sentences) {
        // Counts every sentence of every command, alternatives included, whether or not a row
        // names it.
        ++forms;
        EXPECT_TRUE(named.count(std::string(s))) << s << " has no row";
      }
  // The loop above finds sentences without a row; this finds the opposite. A misspelt extra row
  // makes the set one larger than the count and fails, and so does a sentence that the chain holds
  // twice.
  EXPECT_EQ(forms, named.size());
}

}  // namespace
}  // namespace q9::test
