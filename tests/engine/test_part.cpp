#include "tests/engine/test_part.h"

#include "engine/formats.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9::test {

// LAMP and KAST share x 70 to 80 and y 50 to 60, so their order here matters. LUIK counts only
// once useStoneOnLamp() has set lampOn to 0, and its command below carries the same condition.
constexpr Hotspot<TestPart> kRoomHotspots[4] = {
    {"LAMP", {40, 20, 80, 60}},
    {"KAST", {70, 50, 120, 124}},  // under the lamp where the two meet
    {"LUIK", {150, 100, 170, 124}, [](const TestPart& p) { return p.lampOn == 0; }},
    {"DEUR", {200, 10, 260, 124}},
};

namespace {

void useStoneOnLamp(TestPart& p) {
  if (!p.carries("STEEN")) {
    p.playerSay("Welke steen?");
    return;
  }
  p.removeItem("STEEN");
  p.lampOn = 0;
  p.playerSay("Kapot!");
}

void talkToCupboard(TestPart& p) {
  p.dialogueLines = {"Hallo kast.", "Wie ben jij?", "", "", "", "Dag!"};
  int k = p.chooseDialogueLine();
  p.otherSay(k == 1 ? "Ik ben een kast." : "...");
}

// The walk comes first because playerX is then overwritten with the place in the hall. State 5 is
// found only in testb's routes, which is why this door leads to the other program.
void throughTheDoor(TestPart& p) {
  p.walkPlayerTo(230);
  p.sceneState = 5;
  p.playerX = 20;
  p.playerFacing = 0;
  p.handOverSlot = "9";
  p.leaveScene = 1;
}

// The same way out, handed over from inside the command, as a story's end does.
void openTheDoor(TestPart& p) {
  p.lampOn = 0;  // a story byte the command changes before it leaves
  p.leaveFor(5);
  p.playerX = 20;
  p.handOverTo("hallpart");
}

void backFromTheHall(TestPart& p) {
  p.sceneState = 0;
  p.playerX = 180;
  p.handOverSlot = "9";
  p.leaveScene = 1;
}

// The counter one up and the lamp switched, the counter first: the log still gives the lamp
// first, as the slot's layout has them.
void pushTheHatch(TestPart& p) {
  p.counter += 1;
  p.lampOn = 1 - p.lampOn;
}

// The lamp out and on again: nothing of the story changed.
void pullTheHatch(TestPart& p) {
  p.lampOn = 1 - p.lampOn;
  p.playerSay("Flits.");
  p.lampOn = 1 - p.lampOn;
}

const Command<TestPart> kRoomCommands[] = {
    {{"BEKIJK LAMP"}, [](TestPart& p) { p.playerSay("Een lamp aan het plafond."); }},
    {{"GEBRUIK STEEN MET LAMP", "GEBRUIK LAMP MET STEEN"}, useStoneOnLamp},
    {{"NEEM KAST"}, [](TestPart& p) {
       p.addItem("STEEN");
       p.playerSay("Een steen.");
     }},
    {{"PRAAT MET KAST"}, talkToCupboard},
    {{"PRAAT MET DEUR"}, [](TestPart& p) { p.otherSay("Wie is daar?"); }},
    {{"GA NAAR DEUR"}, throughTheDoor},
    {{"OPEN DEUR"}, openTheDoor},
    {{"GA NAAR LUIK"}, [](TestPart& p) { p.playerSay("Het luik."); },
     [](const TestPart& p) { return p.lampOn == 0; }},
    {{"DUW LUIK"}, pushTheHatch},
    {{"TREK LUIK"}, pullTheHatch},
};

const StoryByte<TestPart> kStoryBytes[] = {
    {headByte(4, "lampOn"), &TestPart::lampOn},
    {tailNumber(9, "counter"), &TestPart::counter},
};

const Command<TestPart> kHallCommands[] = {
    {{"GA NAAR DIT"}, backFromTheHall},
};

}  // namespace

// lampOn and counter are not touched here; they start from their initialisers in the class.
void TestPart::setStartValues() {
  sceneState = 0;
  playerX = 100;
  playerFacing = 1;
  otherX = 200;
  otherFacing = 1;
}

// roompart runs the room and hands every other state to hallpart; hallpart runs the hall and
// hands every other state back.
void TestPart::dispatch() {
  const int own = name_ == "roompart" ? 0 : 5;
  if (sceneState != own) handOverTo(name_ == "roompart" ? "hallpart" : "roompart");
  logScene();
  enterRoom(*roomOf(own));
}

std::span<const Room<TestPart>> TestPart::rooms() {
  static const Room<TestPart> kRooms[] = {
      {.state = 0, .picture = "room.gif", .walk = {10, 280}, .other = Other::Stands, .hotspots = kRoomHotspots,
       .before = &TestPart::noteTheScene},
      // The hall has no picture and no hotspots: every click there names "DIT".
      {.state = 5, .picture = {}, .walk = {0, 300}, .before = &TestPart::noteTheScene},
  };
  return kRooms;
}
std::span<const StoryByte<TestPart>> TestPart::storyBytes() { return kStoryBytes; }
std::span<const Command<TestPart>> TestPart::roomCommands() { return kRoomCommands; }
std::span<const Command<TestPart>> TestPart::hallCommands() { return kHallCommands; }

bool TestPart::runCommands(const ClickedSentence& said) {
  return runCommandTable(*this, sceneState == 5 ? hallCommands() : roomCommands(), said.text);
}

Snapshot TestPart::snapshot() const {
  Snapshot s;
  s.program = name_;
  s.sceneState = sceneState;
  s.playerX = playerX;
  s.playerFacing = playerFacing;
  s.walkMinX = walkMinX;
  s.walkMaxX = walkMaxX;
  // Only the first itemCount entries are carried items, so the rest of the array stays out of the
  // snapshot.
  s.items.assign(inventoryItems.begin(), inventoryItems.begin() + itemCount);
  s.firstVisibleItem = firstVisibleItem;
  s.lampOn = lampOn;
  s.counter = counter;
  s.handOverSlot = handOverSlot;
  s.filmMode = filmMode;
  s.filmLine = filmLine;
  s.entryCode = entryCode;
  s.drivePath = drivePath;
  return s;
}

void TestPart::noteTheScene() {
  if (observer_) observer_->scenes.push_back(snapshot());
}

void TestPart::redrawForeground(int) {
  // The colour is noted before onRedraw runs, so a callback finds the newest one at the back of
  // redraws.
  if (recordRedraws) redraws.push_back(kit().getPixel(playerX + 1, playerY + 1));
  if (onRedraw) onRedraw();
}

void TestPart::useSolidFrames() {
  auto solid = [](int w, int h, int colour) {
    SpriteBlock b;
    b.width = w;
    b.height = h;
    b.pixels.assign(static_cast<size_t>(w * h), static_cast<uint8_t>(colour));
    return b;
  };
  for (int facing = 0; facing < 2; ++facing) {
    for (int f = 0; f < 9; ++f) {
      // Each frame has a colour of its own: facing 1, frame 3 gives 10 + 20 + 3 = 33 here and 93
      // for the second figure. With f up to 8 no frame reaches a mouth's colour.
      playerFrames[static_cast<size_t>(facing)][static_cast<size_t>(f)] = solid(33, 41, 10 + 20 * facing + f);
      otherFrames[static_cast<size_t>(facing)][static_cast<size_t>(f)] = solid(33, 41, 70 + 20 * facing + f);
    }
    playerMouths[static_cast<size_t>(facing)] = solid(10, 10, 60 + facing);
    otherMouths[static_cast<size_t>(facing)] = solid(10, 10, 80 + facing);
  }
}

void registerTestPrograms(ProgramRegistry& registry, Observer& observer) {
  registry.add("roompart", [&observer] { return std::make_unique<TestPart>(&observer, "roompart"); });
  registry.add("hallpart", [&observer] { return std::make_unique<TestPart>(&observer, "hallpart"); });
  // The start program as far as these tests need it: it notes the hand-over line and ends.
  addStandIns(registry, {"q9_1"}, [&observer](const std::string&, Machine& m) {
    int found = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row)
      if (m.text().at(row, 1).ch == '[') found = row;
    observer.startLines.push_back(found ? m.text().rowText(found).substr(0, 32) : "");
  });
}

}  // namespace q9::test
