// The code lock as both programs show it, one row a program and a case: the counter's range,
// the lines centred over the close-up, leaving the close-up, which says the three put-back lines
// only when something of the lock is disturbed (each program then does with the hero and the
// relay what is its own), the screws and the cover, and the edges of the close-up's hotspots.
// What differs between the programs is a column of the row: its run, its room, its names.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/programs/kap2_a/base_run.h"
#include "tests/programs/q9_5/lock_run.h"
#include "tests/support/scene_look.h"

namespace q9::test {
namespace {

// ---- the counter: a step that would leave 0 to 9999 is refused whole ----

// What a step of the counter did: the lines said, the number of the lock in view, whether the
// program's other numbers stayed as they were, what the counter's log shows, the sentence after.
struct CounterOutcome {
  Lines said;
  int number;
  bool othersKept;
  Lines values, rooms;
  std::string sentence;
  int leaveScene;
};

// The prison's five counters, one a lock close-up; every one but the lock's own at the code.
CounterOutcome prisonCounter(int room, int start, const char* sentence) {
  LockRun r;
  DoorLock& lock = r.bench(room);
  const size_t k = static_cast<size_t>(room - 2);
  lock.lockCounters[k] = start;
  const auto before = lock.lockCounters;
  CounterOutcome o{texts(r.command(sentence)), lock.lockCounters[k], true, r.field("counter", "value"),
                   r.field("counter", "room"), lock.sentence, lock.leaveScene};
  for (size_t i = 0; i < before.size(); ++i)
    if (i != k && lock.lockCounters[i] != before[i]) o.othersKept = false;
  return o;
}

// The base's two numbers, the left lock's and the right lock's.
CounterOutcome baseCounter(int room, int start, const char* sentence) {
  BaseRun r;
  Base& b = r.bench(room);
  int& number = room == scene::kBaseLeftLock ? b.leftLockNumber : b.rightLockNumber;
  const int& other = room == scene::kBaseLeftLock ? b.rightLockNumber : b.leftLockNumber;
  number = start;
  const int otherBefore = other;
  Lines said = texts(r.command(sentence));
  return {said, number, other == otherBefore, r.field("counter", "value"), r.field("counter", "room"), b.sentence,
          b.leaveScene};
}

struct CounterCase {
  const char* name;
  CounterOutcome (*program)(int room, int start, const char* sentence);
  int room, start;
  const char* sentence;
  int after;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class CounterRange : public testing::TestWithParam<CounterCase> {};

// Nothing is said, only the lock in view changes, its display shows the number once as it now
// stands, and the sentence goes back to the start.
TEST_P(CounterRange, AStepThatWouldLeaveTheRangeIsRefusedWhole) {
  const CounterCase& c = GetParam();
  const CounterOutcome o = c.program(c.room, c.start, c.sentence);
  EXPECT_EQ(o.said, Lines{});
  EXPECT_EQ(o.number, c.after);
  EXPECT_TRUE(o.othersKept);
  EXPECT_EQ(o.values, Lines{std::to_string(c.after)});
  EXPECT_EQ(o.rooms, Lines{std::to_string(c.room)});
  EXPECT_EQ(o.sentence, "GA NAAR ");
  EXPECT_EQ(o.leaveScene, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, CounterRange,
    testing::Values(
        CounterCase{"PrisonNotAbove9999", prisonCounter, 3, 9999, "DUW EEN HOGER", 9999},
        CounterCase{"PrisonNotBelow0", prisonCounter, 3, 0, "DUW EEN LAGER", 0},
        CounterCase{"PrisonAThousandUpFrom9500NotStoppedAt9999", prisonCounter, 4, 9500, "DUW DUIZEND HOGER", 9500},
        CounterCase{"PrisonAThousandDownFrom500", prisonCounter, 4, 500, "DUW DUIZEND LAGER", 500},
        CounterCase{"PrisonAThousandUpTo9999", prisonCounter, 5, 8999, "DUW DUIZEND HOGER", 9999},
        CounterCase{"PrisonAThousandDownTo0ByAClick", prisonCounter, 5, 1000, "GA NAAR DUIZEND LAGER", 0},
        CounterCase{"PrisonAHundredUpAtOnce", prisonCounter, 6, 4385, "GEBRUIK HONDERD HOGER MET ", 4485},
        CounterCase{"PrisonTenDownByAClick", prisonCounter, 6, 4385, "GA NAAR TIEN LAGER", 4375},
        CounterCase{"PrisonTenUpOverAHundred", prisonCounter, 6, 99, "DUW TIEN HOGER", 109},
        CounterCase{"PrisonTenDownFrom5", prisonCounter, 6, 5, "DUW TIEN LAGER", 5},
        CounterCase{"BaseNotBelow0", baseCounter, scene::kBaseLeftLock, 0, "DUW EEN LAGER", 0},
        CounterCase{"BaseAThousandUpFrom9500", baseCounter, scene::kBaseRightLock, 9500, "DUW DUIZEND HOGER", 9500}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the lines: centred over the close-up at y 35, whatever the hero's x ----

struct SpeechCase {
  const char* name;
  // Says `line` with the hero at `heroX` in `room` over a picture whose every point is
  // colourAt's; gives the hero's x afterwards, the box saved under the line, what the log
  // says of the speaker, and whether the picture was whole again.
  int (*say)(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased);
  int room;
  const char* line;
  int heroX;
  int heroXAfter;  // the prison puts him under the line, the base leaves him where he was
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

int colourAt(int x, int y) { return 1 + (x + 13 * y) % 250; }

// A picture in which every point differs from its neighbours, so that the box saved under the
// line tells where the line stood.
void paintDistinct(GraphicsKit& k) {
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 320; ++x) k.setPixel(x, y, colourAt(x, y));
}

bool pictureDistinct(GraphicsKit& k) {
  SpriteBlock now;
  k.getBlock(0, 0, 319, 124, now);
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 320; ++x)
      if (now.pixels[static_cast<size_t>(y * 320 + x)] != colourAt(x, y)) return false;
  return true;
}

// The prison's hero speaks offscreen from the lock.
int prisonSays(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased) {
  LockRun r;
  DoorLock& lock = r.bench(room);
  lock.kit().setGraphicsMode();
  paintDistinct(lock.kit());
  lock.playerX = heroX;
  lock.playerSayOffscreen(line);
  EXPECT_EQ(lock.playerY, 50);
  box = lock.textBackgrounds[1];
  who = r.field("say", "who");
  erased = pictureDistinct(lock.kit());
  return lock.playerX;
}

// The base's hero answers a look at the relay.
int baseSays(int room, int heroX, const std::string& line, SpriteBlock& box, Lines& who, bool& erased) {
  BaseRun r;
  Base& b = r.bench(room);
  paintDistinct(b.kit());
  b.playerX = heroX;
  EXPECT_EQ(texts(r.command("BEKIJK RELAIS")), Lines{line});
  box = b.textBackgrounds[1];
  who = r.field("say", "who");
  erased = pictureDistinct(b.kit());
  return b.playerX;
}

class CentredLines : public testing::TestWithParam<SpeechCase> {};

TEST_P(CentredLines, EveryLineStandsCentredOverTheTopOfTheCloseUp) {
  const SpeechCase& c = GetParam();
  SpriteBlock box;
  Lines who;
  bool erased = false;
  EXPECT_EQ(c.say(c.room, c.heroX, c.line, box, who, erased), c.heroXAfter);
  const int length = static_cast<int>(std::string(c.line).size());
  ASSERT_EQ(box.width, 8 * length + 3);
  ASSERT_EQ(box.height, 17);
  const int left = 160 - 4 * length - 1, top = 35 - 1;
  EXPECT_EQ(box.pixels[0], colourAt(left, top));
  EXPECT_EQ(box.pixels.back(), colourAt(left + box.width - 1, top + box.height - 1));
  EXPECT_TRUE(erased);
  EXPECT_EQ(who, Lines{"offscreen"});
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, CentredLines,
    testing::Values(SpeechCase{"PrisonRightDoor", prisonSays, 6, "Ik krijg ze niet open!", 201, 160},
                    SpeechCase{"BaseComputerScreen", baseSays, scene::kComputerScreen, "Weer hetzelfde ding zeker?", 240, 240},
                    SpeechCase{"BaseLeftLock", baseSays, scene::kBaseLeftLock, "Weer hetzelfde ding zeker?", 240, 240},
                    SpeechCase{"BaseRightLock", baseSays, scene::kBaseRightLock, "Weer hetzelfde ding zeker?", 240, 240}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- leaving the close-up ----

// What leaving did: the lines said, and the hero and the lock afterwards.
struct LeavingOutcome {
  Lines said;
  bool disturbed;
  int relayTaken;
  bool carriesRelay;
  int sceneState, leaveScene, playerX;
};

struct LeavingCase {
  const char* name;
  LeavingOutcome (*program)(const LeavingCase&);
  int room;
  int CodeLockProgram::*flag;  // what was disturbed, if anything
  const char* sentence;        // the way out
  bool says;                   // the three put-back lines
  int sceneAfter;              // where he is afterwards
  int heroXAfter;              // he stood at 240 before the lock
  bool keepsRelay;             // the prison lets him keep a relay he took, the base never does
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

// The lock of `c.room` on a bench as the case finds it (a relay taken earlier is carried), then
// the way out.
template <class Run>
LeavingOutcome leave(const LeavingCase& c) {
  Run r;
  auto& lock = r.bench(c.room);
  lock.playerX = 240;
  if (c.flag) lock.*c.flag = 1;
  if (c.flag == &CodeLockProgram::relayTaken) lock.addItem("RELAIS");
  Lines said = texts(r.command(c.sentence));
  return {said,           lock.lockDisturbed(), lock.relayTaken, lock.carries("RELAIS"),
          lock.sceneState, lock.leaveScene,      lock.playerX};
}

class LeavingALock : public testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingALock, TheThreeLinesOnlyWhenSomethingOfItIsDisturbed) {
  const LeavingCase& c = GetParam();
  const bool relayTakenEarlier = c.flag == &CodeLockProgram::relayTaken;
  const LeavingOutcome o = c.program(c);
  EXPECT_EQ(o.said, c.says ? kPutBackLines : Lines{});
  EXPECT_FALSE(o.disturbed);  // the lock is left whole
  EXPECT_EQ(o.relayTaken, relayTakenEarlier && c.keepsRelay ? 1 : 0);
  EXPECT_EQ(o.carriesRelay, relayTakenEarlier && c.keepsRelay);
  EXPECT_EQ(o.sceneState, c.sceneAfter);
  EXPECT_EQ(o.leaveScene, 1);
  EXPECT_EQ(o.playerX, c.heroXAfter);
}

constexpr int kPrisonBackRoomDoorway = 2;  // the prison's corridor takes him up out of that doorway
constexpr auto prisonLeaves = leave<LockRun>;
constexpr auto baseLeaves = leave<BaseRun>;
using CL = CodeLockProgram;

INSTANTIATE_TEST_SUITE_P(
    CodeLock, LeavingALock,
    testing::Values(
        LeavingCase{"PrisonNothing", prisonLeaves, scene::kBackRoomLock, nullptr, "GA NAAR MUUR", false,
                    scene::kPrisonCorridor, kPrisonBackRoomDoorway, true},
        LeavingCase{"PrisonRelayLoosened", prisonLeaves, scene::kBackRoomLock, &CL::relayLoosened, "GA NAAR MUUR", true,
                    scene::kPrisonCorridor, kPrisonBackRoomDoorway, true},
        LeavingCase{"PrisonOneScrewOut", prisonLeaves, scene::kBackRoomLock, &CL::screwOutBottomLeft, "GA NAAR MUUR",
                    true, scene::kPrisonCorridor, kPrisonBackRoomDoorway, true},
        LeavingCase{"PrisonCoverOpen", prisonLeaves, scene::kBackRoomLock, &CL::lockCoverOpen, "GA NAAR MUUR", true,
                    scene::kPrisonCorridor, kPrisonBackRoomDoorway, true},
        LeavingCase{"PrisonOnlyTheRelayTakenEarlier", prisonLeaves, scene::kBackRoomLock, &CL::relayTaken,
                    "GA NAAR MUUR", false, scene::kPrisonCorridor, kPrisonBackRoomDoorway, true},
        LeavingCase{"BaseNothing", baseLeaves, scene::kBaseRightLock, nullptr, "GA NAAR DEUR", false,
                    scene::kBaseCorridor, 240, false},
        LeavingCase{"BaseOneScrewOut", baseLeaves, scene::kBaseRightLock, &CL::screwOutBottomRight, "GA NAAR MUUR",
                    true, scene::kBaseCorridor, 240, false},
        LeavingCase{"BaseRelayLoosened", baseLeaves, scene::kBaseRightLock, &CL::relayLoosened, "GA NAAR DEUR", true,
                    scene::kBaseCorridor, 240, false},
        LeavingCase{"BaseCoverOpen", baseLeaves, scene::kBaseRightLock, &CL::lockCoverOpen, "GA NAAR MUUR", true,
                    scene::kBaseCorridor, 240, false},
        LeavingCase{"BaseRelayTakenAndTheLockPutBack", baseLeaves, scene::kBaseRightLock, &CL::relayTaken,
                    "GA NAAR DEUR", false, scene::kBaseCorridor, 240, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the screws and the cover: in any order, and only with all four out does it open ----

// The screws' places as the lock's log names them: top left, top right, bottom left, bottom right.
struct ScrewPlace {
  int CodeLockProgram::*out;
  const char* logged;
};
const ScrewPlace kScrewsByPlace[] = {{&CL::screwOutTopLeft, "screwTopLeft"},
                                   {&CL::screwOutTopRight, "screwTopRight"},
                                   {&CL::screwOutBottomLeft, "screwBottomLeft"},
                                   {&CL::screwOutBottomRight, "screwBottomRight"}};
enum ScrewAt { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

struct Screw {
  const char* sentence;  // the screwdriver on it, either way round
  ScrewAt at;
};

// What taking the screws out did: the lines after each of the first three, the cover tried with
// the last one still in, each place's log of the lock by then, the fourth and the cover opened.
struct ScrewsOutcome {
  std::array<Lines, 4> said;
  Lines triedEarly, whoTriedEarly;
  int coverAfterTry, lastScrewAfterTry;
  std::array<Lines, 4> logged;  // by place
  Lines opened;
  int coverOpened;
  Lines steps;  // the counter's
  std::string coverLogged;
};

struct ScrewsCase {
  const char* name;
  ScrewsOutcome (*program)(const ScrewsCase&);
  int room;
  std::array<Screw, 4> screws;  // in the order they come out
};

void PrintTo(const ScrewsCase& c, std::ostream* os) { *os << c.name; }

template <class Run>
ScrewsOutcome takeOutTheScrews(const ScrewsCase& c) {
  Run r;
  auto& lock = r.bench(c.room);
  ScrewsOutcome o{};
  for (size_t i = 0; i < 3; ++i) o.said[i] = texts(r.command(c.screws[i].sentence));
  o.triedEarly = texts(r.command("OPEN DEURSLOT"));
  o.whoTriedEarly = r.field("say", "who");
  o.coverAfterTry = lock.lockCoverOpen;
  o.lastScrewAfterTry = lock.*kScrewsByPlace[c.screws[3].at].out;
  o.said[3] = texts(r.command(c.screws[3].sentence));
  for (size_t k = 0; k < 4; ++k) o.logged[k] = r.field("lock", kScrewsByPlace[k].logged);
  o.opened = texts(r.command("OPEN DEURSLOT"));
  o.coverOpened = lock.lockCoverOpen;
  o.steps = r.field("counter", "step");
  o.coverLogged = r.field("lock", "coverOpen").back();
  return o;
}

class ScrewsAndCover : public testing::TestWithParam<ScrewsCase> {};

TEST_P(ScrewsAndCover, TheScrewsComeOutInAnyOrderAndOnlyFourLetTheCoverOpen) {
  const ScrewsCase& c = GetParam();
  const ScrewsOutcome o = c.program(c);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(o.said[i], Lines{}) << c.screws[i].sentence;
  // With one still in, nothing matches: the default answer, said over the close-up.
  EXPECT_EQ(o.triedEarly, Lines{"Het gaat niet open."});
  EXPECT_EQ(o.whoTriedEarly, Lines{"offscreen"});
  EXPECT_EQ(o.coverAfterTry, 0);
  EXPECT_EQ(o.lastScrewAfterTry, 0);
  // Each screw is logged in from the start and out from the moment it came out.
  for (size_t i = 0; i < 4; ++i) {
    Lines expected;
    for (size_t step = 0; step < 4; ++step) expected.push_back(step >= i ? "1" : "0");
    EXPECT_EQ(o.logged[c.screws[i].at], expected) << c.screws[i].sentence;
  }
  EXPECT_EQ(o.opened, Lines{});
  EXPECT_EQ(o.coverOpened, 1);
  // The opened lock is drawn over the display, which is drawn again at once.
  EXPECT_EQ(o.steps, Lines{"0"});
  EXPECT_EQ(o.coverLogged, "1");
}

INSTANTIATE_TEST_SUITE_P(
    CodeLock, ScrewsAndCover,
    testing::Values(ScrewsCase{"PrisonRearDoor",
                               takeOutTheScrews<LockRun>,
                               scene::kRearDoorLock,
                               {{{"GEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER", kBottomRight},
                                 {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN", kTopLeft},
                                 {"GEBRUIK SCHROEF LINKSONDER MET SCHROEVENDRAAIER", kBottomLeft},
                                 {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF RECHTSBOVEN", kTopRight}}}},
                    ScrewsCase{"BaseLeftLock",
                               takeOutTheScrews<BaseRun>,
                               scene::kBaseLeftLock,
                               {{{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 1", kTopLeft},
                                 {"GEBRUIK SCHROEF 3 MET SCHROEVENDRAAIER", kTopRight},
                                 {"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 2", kBottomLeft},
                                 {"GEBRUIK SCHROEF 4 MET SCHROEVENDRAAIER", kBottomRight}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the close-up's hotspots: at every corner of every rectangle and a pixel beyond it ----

// What a program calls the parts of its lock that are its own: the screws by their places (top
// left, top right, bottom left, bottom right), what lies left and right of the lock, and the
// relay's socket once the relay is taken ("" where the board is all a click finds there).
struct LockNames {
  std::array<const char*, 4> screws;
  const char* left;
  const char* right;
  const char* emptySocket;
};
constexpr LockNames kPrisonDoorRight{
    {"SCHROEF LINKSBOVEN", "SCHROEF RECHTSBOVEN", "SCHROEF LINKSONDER", "SCHROEF RECHTSONDER"}, "MUUR", "DEUR", ""};
constexpr LockNames kPrisonDoorLeft{
    {"SCHROEF LINKSBOVEN", "SCHROEF RECHTSBOVEN", "SCHROEF LINKSONDER", "SCHROEF RECHTSONDER"}, "DEUR", "MUUR", ""};
constexpr LockNames kBase{{"SCHROEF 1", "SCHROEF 3", "SCHROEF 2", "SCHROEF 4"}, "DEUR", "MUUR", "UITSPARING"};

// The close-up's table, written out, in the order it is tested (the first that holds the point).
template <class P>
std::vector<SpotRow<P>> lockSpots(const LockNames& n) {
  auto coverOn = [](const P& p) { return p.lockCoverOpen == 0; };
  auto screwIn = [](int CodeLockProgram::*out) { return [out](const P& p) { return p.*out == 0 && p.lockCoverOpen == 0; }; };
  std::vector<SpotRow<P>> rows = {
      {"DUIZEND HOGER", {140, 20, 152, 35}},
      {"HONDERD HOGER", {153, 20, 160, 35}},
      {"TIEN HOGER", {161, 20, 168, 35}},
      {"EEN HOGER", {169, 20, 180, 35}},
      {"DUIZEND LAGER", {140, 39, 152, 54}},
      {"HONDERD LAGER", {153, 39, 160, 54}},
      {"TIEN LAGER", {161, 39, 168, 54}},
      {"EEN LAGER", {169, 39, 180, 54}},
      {n.left, {0, 0, 105, 124}},
      {n.right, {219, 0, 319, 124}},
      {n.screws[0], {111, 4, 123, 14}, screwIn(&CL::screwOutTopLeft)},
      {n.screws[1], {197, 4, 209, 14}, screwIn(&CL::screwOutTopRight)},
      {n.screws[2], {111, 110, 123, 120}, screwIn(&CL::screwOutBottomLeft)},
      {n.screws[3], {197, 110, 209, 120}, screwIn(&CL::screwOutBottomRight)},
      {"MERKNAAM", {124, 105, 196, 117}, coverOn},
      {"RELAIS", {129, 63, 151, 73}, [](const P& p) { return p.lockCoverOpen == 1 && p.relayTaken == 0; }},
  };
  if (*n.emptySocket)
    rows.push_back({n.emptySocket, {129, 63, 151, 73}, [](const P& p) { return p.lockCoverOpen == 1 && p.relayTaken == 1; }});
  rows.push_back({"PRINTPLAAT", {117, 58, 203, 108}, [](const P& p) { return p.lockCoverOpen == 1; }});
  rows.push_back({"DEURSLOT", {106, 1, 214, 123}, coverOn});
  return rows;
}

struct SpotsCase {
  const char* name;
  void (*probe)(const SpotsCase&);
  int room;
  std::array<int, 4> screwsOut;  // top left, top right, bottom left, bottom right
  int coverOpen, relayTaken;
  LockNames names;
};

void PrintTo(const SpotsCase& c, std::ostream* os) { *os << c.name; }

// The program started into the close-up with the lock as the case has it, looked at as it
// waits for its first click.
template <class Description>
void probeSpots(const SpotsCase& c) {
  using P = typename Description::Program;
  const SceneLook<P> look = lookAtScene<P>(Description::kName, [&c](P& p) {
    p.sceneState = c.room;
    for (size_t k = 0; k < 4; ++k) p.*kScrewsByPlace[k].out = c.screwsOut[k];
    p.lockCoverOpen = c.coverOpen;
    p.relayTaken = c.relayTaken;
  });
  if (look.program) {
    EXPECT_EQ(look.program->sceneState, c.room);
  }
  expectHotspotEdges(lockSpots<P>(c.names), look, c.name);
}

class LockSpots : public testing::TestWithParam<SpotsCase> {};

TEST_P(LockSpots, EveryCornerAndThePixelBeyondNameWhatTheCloseUpsTableNames) { GetParam().probe(GetParam()); }

constexpr auto prisonLooks = probeSpots<LockProgram>;
constexpr auto baseLooks = probeSpots<BaseProgram>;

INSTANTIATE_TEST_SUITE_P(
    CodeLock, LockSpots,
    testing::Values(
        SpotsCase{"PrisonRearDoorClosed", prisonLooks, scene::kRearDoorLock, {0, 0, 0, 0}, 0, 0, kPrisonDoorRight},
        SpotsCase{"PrisonBackRoomScrewsOut", prisonLooks, scene::kBackRoomLock, {1, 1, 1, 1}, 0, 0, kPrisonDoorLeft},
        SpotsCase{"PrisonRoomDoorOpen", prisonLooks, scene::kRoomDoorLock, {1, 1, 1, 1}, 1, 0, kPrisonDoorLeft},
        SpotsCase{"PrisonLeftDoorOpenItsRelayTaken", prisonLooks, scene::kLeftDoorLock, {1, 1, 1, 1}, 1, 1,
                  kPrisonDoorRight},
        SpotsCase{"PrisonBackRoomClosed", prisonLooks, scene::kBackRoomLock, {0, 0, 0, 0}, 0, 0, kPrisonDoorLeft},
        SpotsCase{"BaseLeftClosedTwoScrewsOut", baseLooks, scene::kBaseLeftLock, {0, 1, 1, 0}, 0, 0, kBase},
        SpotsCase{"BaseRightOpen", baseLooks, scene::kBaseRightLock, {0, 0, 0, 0}, 1, 0, kBase},
        SpotsCase{"BaseRightOpenItsRelayTaken", baseLooks, scene::kBaseRightLock, {0, 0, 0, 0}, 1, 1, kBase}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q9::test
