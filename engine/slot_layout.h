#pragma once
// The two slot layouts by name: every byte of each episode's head and tail (counting from 1
// within its record, as the layouts are given), with the program that owns it and the name the
// `flag` log gives it. A program lists the bytes it owns in a story table (StoryByte below);
// every byte it does not list travels on as the last slot read held it.
//
//   const StoryByte<Prison> kStory[] = {{episode_one::kSmokeOn, &Prison::smokeOn}, ...};
//   void Prison::writeStory(SaveSlot& s) const { writeStoryTable(*this, kStory, s); }

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/save_slot.h"
#include "engine/scene_states.h"

namespace q9 {

enum class SlotRecord { Head, Tail };

// One place in a slot: a single byte (B), or a number of four digits (N4) that starts there,
// with the values the game can write there where a program takes the value as an index, a
// frame or a state (a flag, read as a condition, may hold any byte). A slot holding any other
// value cannot be a game.
struct SlotField {
  SlotRecord record;
  int byte;  // from 1 within the record
  std::string_view logName;
  bool number = false;  // N4: four bytes from `byte` on
  int low = 0;
  int high = 255;

  bool possible(const SaveSlot& slot) const {
    const int value = read(slot);
    return value >= low && value <= high;
  }

  int read(const SaveSlot& slot) const {
    if (number) return slot.tailNumber(byte);
    return record == SlotRecord::Head ? slot.head(byte) : slot.tail(byte);
  }
  void write(SaveSlot& slot, int value) const {
    if (number)
      slot.setTailNumber(byte, value);
    else if (record == SlotRecord::Head)
      slot.setHead(byte, value);
    else
      slot.setTail(byte, value);
  }
};

// A byte that the game writes from `low` to `high` (any byte when not given).
constexpr SlotField headByte(int byte, std::string_view logName, int low = 0, int high = 255) {
  return {SlotRecord::Head, byte, logName, false, low, high};
}
constexpr SlotField tailByte(int byte, std::string_view logName, int low = 0, int high = 255) {
  return {SlotRecord::Tail, byte, logName, false, low, high};
}
constexpr SlotField tailNumber(int byte, std::string_view logName) {
  return {SlotRecord::Tail, byte, logName, true, 0, 9999};
}

// The engine's own bytes, the same in both layouts but for the item count (SaveSlot). A slot
// whose scene state no program owns holds no game: every program refuses it alike.
inline constexpr SlotField kSlotSceneState = headByte(SaveSlot::kSceneStateByte, "sceneState", 0, scene::kLast);
inline constexpr SlotField kSlotPlayerFacing = headByte(SaveSlot::kPlayerFacingByte, "playerFacing", 0, 1);
inline constexpr SlotField kSlotOtherFacing = headByte(SaveSlot::kOtherFacingByte, "otherFacing", 0, 1);
inline constexpr SlotField kSlotFirstVisibleItem =
    headByte(SaveSlot::kFirstVisibleItemByte, "firstVisibleItem", 0, kMaxItems);

// ---- the first episode: the prison (q9_6), the door locks (q9_5), the compound (q9_3) ----
namespace episode_one {
// A corridor door opens when the counter of its lock shows this number; the player's own cell
// lock shows it from the start.
inline constexpr int kDoorCode = 4385;
inline constexpr int kItemCountByte = 14;

// The prison's head bytes.
inline constexpr SlotField kSmokeOn = headByte(4, "smokeOn");
inline constexpr SlotField kSmokeFrame = headByte(5, "smokeFrame", 0, 5);
inline constexpr SlotField kCellDoorClosed = headByte(6, "cellDoorClosed");
inline constexpr SlotField kCableState = headByte(7, "cableState", 0, 2);
inline constexpr SlotField kLampIntact = headByte(8, "lampIntact");
inline constexpr SlotField kStoneInCell = headByte(9, "stoneInCell");
inline constexpr SlotField kShardsInCell = headByte(10, "shardsInCell");
inline constexpr SlotField kAshesInCell = headByte(11, "ashesInCell");
inline constexpr SlotField kGuardPresent = headByte(12, "guardPresent");
inline constexpr SlotField kZenderInCorridor = headByte(15, "zenderInCorridor");
// The corridor doors, locked while 1 (the prison's, opened by the door-lock program). Tail
// byte 1 is read by the compound as its own flag kChasmVisited: the chasm lies behind the
// rear door, which is open (0) by the time the player gets there.
inline constexpr SlotField kRearDoorClosed = tailByte(1, "rearDoorClosed");
inline constexpr SlotField kOtherCellDoorClosed = tailByte(2, "otherCellDoorClosed");
inline constexpr SlotField kBackRoomDoorClosed = tailByte(3, "backRoomDoorClosed");
inline constexpr SlotField kRoomDoorClosed = tailByte(4, "roomDoorClosed");
// The prison's: the guard's things on the corridor floor.
inline constexpr SlotField kAanstekerInCorridor = tailByte(5, "aanstekerInCorridor");
inline constexpr SlotField kBlusapparaatInCorridor = tailByte(6, "blusapparaatInCorridor");
inline constexpr SlotField kWapenInCorridor = tailByte(7, "wapenInCorridor");
inline constexpr SlotField kKepiInCorridor = tailByte(8, "kepiInCorridor");
// The door-lock program's: the counters of the lock close-ups 2 to 6 (own cell, left door,
// rear door, right door at the back, right door).
inline constexpr std::array<SlotField, 5> kLockCounters = {
    tailNumber(9, "lockCounter2"), tailNumber(13, "lockCounter3"), tailNumber(17, "lockCounter4"),
    tailNumber(21, "lockCounter5"), tailNumber(25, "lockCounter6")};
// The door-lock program's: one lock state for every lock.
inline constexpr SlotField kScrewOutTopLeft = tailByte(29, "screwOutTopLeft");
inline constexpr SlotField kScrewOutTopRight = tailByte(30, "screwOutTopRight");
inline constexpr SlotField kScrewOutBottomLeft = tailByte(31, "screwOutBottomLeft");
inline constexpr SlotField kScrewOutBottomRight = tailByte(32, "screwOutBottomRight");
inline constexpr SlotField kRelayLoosened = tailByte(33, "relayLoosened");
inline constexpr SlotField kRelayTaken = tailByte(34, "relayTaken");
inline constexpr SlotField kLockCoverOpen = tailByte(35, "lockCoverOpen");
// Tail bytes 36 and 37 are set by no program.
inline constexpr int kFirstOtherPartByte = 29;  // 29 to 43: the door-lock and compound programs'
inline constexpr int kOtherPartBytes = 15;
// The compound's.
inline constexpr SlotField kChasmVisited = tailByte(1, "chasmVisited");
inline constexpr SlotField kLowerDrawerOpen = tailByte(38, "lowerDrawerOpen");
inline constexpr SlotField kUpperDrawerOpen = tailByte(39, "upperDrawerOpen");
inline constexpr SlotField kDynamiteTaken = tailByte(40, "dynamiteTaken");
inline constexpr SlotField kScrewdriverTaken = tailByte(41, "screwdriverTaken");
inline constexpr SlotField kDynamiteAtGate = tailByte(42, "dynamiteAtGate");
inline constexpr SlotField kKepiGiven = tailByte(43, "kepiGiven");

// Every named story byte of the layout, by owner: prison, door locks, compound.
inline constexpr SlotField kStoryFields[] = {
    kSmokeOn, kSmokeFrame, kCellDoorClosed, kCableState, kLampIntact, kStoneInCell, kShardsInCell,
    kAshesInCell, kGuardPresent, kZenderInCorridor, kRearDoorClosed, kOtherCellDoorClosed,
    kBackRoomDoorClosed, kRoomDoorClosed, kAanstekerInCorridor, kBlusapparaatInCorridor, kWapenInCorridor,
    kKepiInCorridor,
    kLockCounters[0], kLockCounters[1], kLockCounters[2], kLockCounters[3], kLockCounters[4], kScrewOutTopLeft,
    kScrewOutTopRight, kScrewOutBottomLeft, kScrewOutBottomRight, kRelayLoosened, kRelayTaken, kLockCoverOpen,
    kChasmVisited, kLowerDrawerOpen, kUpperDrawerOpen, kDynamiteTaken, kScrewdriverTaken, kDynamiteAtGate,
    kKepiGiven};
}  // namespace episode_one

// ---- the second episode: the ship (kap2), the base (kap2_a), the laboratory (kap2_b) ----
namespace episode_two {
inline constexpr int kItemCountByte = 15;

// The ship's head bytes (the laboratory sets kScientistArrives and kScientistPresent too).
inline constexpr SlotField kScientistArrives = headByte(4, "scientistArrives");
inline constexpr SlotField kOsnaState = headByte(5, "osnaState", 0, 3);
inline constexpr SlotField kScientistPresent = headByte(6, "scientistPresent");
inline constexpr SlotField kLampGiven = headByte(7, "lampGiven");
inline constexpr SlotField kScrewdriverGiven = headByte(8, "screwdriverGiven");
inline constexpr SlotField kExtinguisherGiven = headByte(9, "extinguisherGiven");
// The flashlight's batteries: kept by all three programs.
inline constexpr SlotField kBatteriesOpened = headByte(10, "batteriesOpened");
inline constexpr SlotField kLampWorks = headByte(11, "lampWorks");
inline constexpr SlotField kBatteriesFilled = headByte(12, "batteriesFilled");
inline constexpr SlotField kPanelScrewOut1 = headByte(14, "panelScrewOut1");
inline constexpr SlotField kPanelScrewOut2 = headByte(16, "panelScrewOut2");
// The ship's tail bytes 1 to 9 (byte 3 is used by no program).
inline constexpr SlotField kPanelScrewOut3 = tailByte(1, "panelScrewOut3");
inline constexpr SlotField kPanelScrewOut4 = tailByte(2, "panelScrewOut4");
inline constexpr SlotField kTeleportX = tailByte(4, "teleportX");
inline constexpr SlotField kTeleportY = tailByte(5, "teleportY");
inline constexpr SlotField kTeleportZ = tailByte(6, "teleportZ");
inline constexpr SlotField kPanelOpen = tailByte(7, "panelOpen");
inline constexpr SlotField kRelayInstalled = tailByte(8, "relayInstalled");
inline constexpr SlotField kCableConnected = tailByte(9, "cableConnected");
// The base's tail bytes 10 to 41.
inline constexpr SlotField kLeftDoorOpen = tailByte(10, "leftDoorOpen");
inline constexpr SlotField kRightDoorOpen = tailByte(11, "rightDoorOpen");
inline constexpr SlotField kMirrorPlaced = tailByte(12, "mirrorPlaced");
inline constexpr SlotField kLeftLockNumber = tailNumber(13, "leftLockNumber");
inline constexpr SlotField kRightLockNumber = tailNumber(17, "rightLockNumber");
inline constexpr SlotField kThirdNumber = tailNumber(21, "thirdNumber");    // used by no program
inline constexpr SlotField kFourthNumber = tailNumber(25, "fourthNumber");  // used by no program
// The base holds the fifth number and tail byte 42 in one variable (it writes it to both).
inline constexpr SlotField kFifthNumber = tailNumber(29, "fifthNumber");
inline constexpr SlotField kLockCoverOpen = tailByte(33, "lockCoverOpen");
inline constexpr SlotField kScrewOutTopLeft = tailByte(34, "screwOutTopLeft");
inline constexpr SlotField kScrewOutTopRight = tailByte(35, "screwOutTopRight");
inline constexpr SlotField kScrewOutBottomLeft = tailByte(36, "screwOutBottomLeft");
inline constexpr SlotField kScrewOutBottomRight = tailByte(37, "screwOutBottomRight");
inline constexpr SlotField kRelayLoosened = tailByte(38, "relayLoosened");
inline constexpr SlotField kBatteriesFound = tailByte(39, "batteriesFound");
inline constexpr SlotField kLampFound = tailByte(40, "lampFound");
inline constexpr SlotField kMirrorFound = tailByte(41, "mirrorFound");
// The laboratory's.
inline constexpr SlotField kScientistState = tailByte(42, "scientistState");

// Every named story byte of the layout, by owner: ship, base, laboratory.
inline constexpr SlotField kStoryFields[] = {
    kScientistArrives, kOsnaState, kScientistPresent, kLampGiven, kScrewdriverGiven, kExtinguisherGiven,
    kBatteriesOpened, kLampWorks, kBatteriesFilled, kPanelScrewOut1, kPanelScrewOut2, kPanelScrewOut3,
    kPanelScrewOut4, kTeleportX, kTeleportY, kTeleportZ, kPanelOpen, kRelayInstalled, kCableConnected,
    kLeftDoorOpen, kRightDoorOpen, kMirrorPlaced, kLeftLockNumber, kRightLockNumber, kThirdNumber,
    kFourthNumber, kFifthNumber, kLockCoverOpen, kScrewOutTopLeft, kScrewOutTopRight, kScrewOutBottomLeft,
    kScrewOutBottomRight, kRelayLoosened, kBatteriesFound, kLampFound, kMirrorFound, kScientistState};

// Where a new game of the second episode starts, for the ship, the base and the laboratory.
inline constexpr int kStartSceneState = 12;
inline constexpr int kStartPlayerX = 40, kStartPlayerY = 63;
inline constexpr int kStartTeleportX = 30, kStartTeleportY = 100, kStartTeleportZ = 97;
inline constexpr std::string_view kStartItems[] = {"KABEL",  "WAPEN",  "AANSTEKER", "BLUSAPPARAAT",
                                                   "SCHROEVENDRAAIER", "RELAIS", "ARMBAND", "ZENDER"};
}  // namespace episode_two

// Whether every named byte of a slot holds a value the game can write: a slot that does not
// cannot be a game (its bytes would index past a program's pictures or send its scene nowhere).
inline bool slotValuesPossible(const SaveSlot& slot) {
  for (const SlotField& f : {kSlotSceneState, kSlotPlayerFacing, kSlotOtherFacing, kSlotFirstVisibleItem})
    if (!f.possible(slot)) return false;
  const bool one = slot.layout() == SlotLayout::EpisodeOne;
  const std::span<const SlotField> story =
      one ? std::span<const SlotField>(episode_one::kStoryFields) : std::span<const SlotField>(episode_two::kStoryFields);
  for (const SlotField& f : story)
    if (!f.possible(slot)) return false;
  return true;
}

// One row of a program's story table: a slot field and the program's variable that it holds,
// a single value or one of a row of numbers (`numbers`, `index`).
template <class P>
struct StoryByte {
  SlotField field;
  int P::*flag = nullptr;
  bool logged = true;  // false: no part of the story the `flag` log shows (an animation frame)
  std::array<int, 5> P::*numbers = nullptr;
  size_t index = 0;
  bool written = true;  // false: another program's byte that this one only reads

  std::string_view name() const { return field.logName; }
  int get(const P& p) const { return flag ? p.*flag : (p.*numbers)[index]; }
  void set(P& p, int value) const { (flag ? p.*flag : (p.*numbers)[index]) = value; }
};

// The program's bytes into a slot being written; the slot already holds every other byte.
template <class P, class Table>
void writeStoryTable(const P& program, const Table& table, SaveSlot& slot) {
  for (const auto& row : table)
    if (row.written) row.field.write(slot, row.get(program));
}

// The program's bytes out of a slot read.
template <class P, class Table>
void readStoryTable(P& program, const Table& table, const SaveSlot& slot) {
  for (const auto& row : table) row.set(program, row.field.read(slot));
}

// A story table's values, to compare after a command.
template <class P, class Table>
std::vector<int> storyValues(const P& program, const Table& table) {
  std::vector<int> values;
  for (const auto& row : table) values.push_back(row.get(program));
  return values;
}

// Logs a `flag` event (its log name and new value) for every logged row whose value differs
// from `before` (storyValues taken earlier).
template <class P, class Table>
void logStoryChanges(P& program, const Table& table, const std::vector<int>& before) {
  size_t i = 0;
  for (const auto& row : table) {
    const int now = row.get(program);
    if (row.logged && i < before.size() && now != before[i]) program.logFlag(row.field, now);
    ++i;
  }
}

}  // namespace q9
