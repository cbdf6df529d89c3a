#pragma once
// Every scene state of the game, once, with the part program that owns it. A program's route
// table names these; what a program does with a state it does not own (pass it to the next
// program in its table, or to its `otherwise`) is its own dispatch's business, and the chain of
// dispatch tables must end at the owner.

#include <string_view>

namespace q9 {

// The part programs by the names the hand-over starts them with.
namespace part_name {
inline constexpr std::string_view kPrison = "q9_6";
inline constexpr std::string_view kDoorLock = "q9_5";
inline constexpr std::string_view kCompound = "q9_3";
inline constexpr std::string_view kCourt = "q9_2";
inline constexpr std::string_view kShip = "kap2";
inline constexpr std::string_view kBase = "kap2_a";
inline constexpr std::string_view kLaboratory = "kap2_b";
inline constexpr std::string_view kStart = "q9_1";
// Named by the compound for state 12 at the first episode's end; not one of the game's.
inline constexpr std::string_view kOutside = "vizorap";
// The other spellings the programs write: each program names the others as it always did, and
// the old file system ignored the case of a name, so each spelling starts the same program (the
// registry matches names without regard to case). They are kept because the hand-over and the
// log show the name as the caller wrote it.
inline constexpr std::string_view kStartAsWritten = "Q9_1";  // by the prison and the laboratory
inline constexpr std::string_view kShipAsWritten = "KAP2";   // by the compound and the base
inline constexpr std::string_view kBaseAsWritten = "KAP2_A"; // by the ship and the laboratory
}  // namespace part_name

namespace scene {
// The first episode.
inline constexpr int kCell = 0;            // the prison
inline constexpr int kPrisonCorridor = 1;  // the prison
inline constexpr int kOwnCellLock = 2;     // the door locks: the player's own cell door
inline constexpr int kLeftDoorLock = 3;    // the door to the other cell
inline constexpr int kRearDoorLock = 4;
inline constexpr int kBackRoomLock = 5;    // the right door at the back
inline constexpr int kRoomDoorLock = 6;    // the right door
inline constexpr int kUpperOffice = 7;     // the compound: the office with the upper drawer
inline constexpr int kSkeletonCell = 8;    // the compound: the other cell
inline constexpr int kLowerOffice = 9;     // the compound: the back room, the lower drawer
inline constexpr int kGate = 10;           // the compound: behind the rear door
inline constexpr int kHotChasm = 11;       // the compound
// The second episode.
inline constexpr int kTeleportRoom = 12;   // the ship
inline constexpr int kControlPanel = 13;   // the ship
inline constexpr int kComputerRoom = 14;   // the ship
inline constexpr int kComputerScreen = 15; // the base
inline constexpr int kBaseCorridor = 16;   // the base
inline constexpr int kBaseLeftLock = 17;   // the base
inline constexpr int kBaseRightLock = 18;  // the base
inline constexpr int kControlRoom = 19;    // the base
inline constexpr int kLaboratory = 20;     // the laboratory
inline constexpr int kDesert = 21;         // the base
inline constexpr int kLast = kDesert;
// The laboratory's state before any slot was read: no program owns it.
inline constexpr int kLaboratoryUnloaded = 2012;
}  // namespace scene

// What the hand-over line's entry code tells the program it starts.
namespace entry_code {
inline constexpr int kNewGame = 0;           // the start: the trial, a new game, a slot
inline constexpr int kFirstEpisodeEnd = 1;   // after the blast (the escape), then the interlude
inline constexpr int kSecondEpisodeEnd = 2;  // the closing sequence
inline constexpr int kStartMenu = 3;         // straight to the start program's menu
}  // namespace entry_code

struct SceneStateInfo {
  int state;
  std::string_view name;   // as a log or a test names it
  std::string_view owner;  // the program that runs its scene
};

inline constexpr SceneStateInfo kSceneStates[] = {
    {scene::kCell, "cell", part_name::kPrison},
    {scene::kPrisonCorridor, "prisonCorridor", part_name::kPrison},
    {scene::kOwnCellLock, "ownCellLock", part_name::kDoorLock},
    {scene::kLeftDoorLock, "leftDoorLock", part_name::kDoorLock},
    {scene::kRearDoorLock, "rearDoorLock", part_name::kDoorLock},
    {scene::kBackRoomLock, "backRoomLock", part_name::kDoorLock},
    {scene::kRoomDoorLock, "roomDoorLock", part_name::kDoorLock},
    {scene::kUpperOffice, "upperOffice", part_name::kCompound},
    {scene::kSkeletonCell, "skeletonCell", part_name::kCompound},
    {scene::kLowerOffice, "lowerOffice", part_name::kCompound},
    {scene::kGate, "gate", part_name::kCompound},
    {scene::kHotChasm, "hotChasm", part_name::kCompound},
    {scene::kTeleportRoom, "teleportRoom", part_name::kShip},
    {scene::kControlPanel, "controlPanel", part_name::kShip},
    {scene::kComputerRoom, "computerRoom", part_name::kShip},
    {scene::kComputerScreen, "computerScreen", part_name::kBase},
    {scene::kBaseCorridor, "baseCorridor", part_name::kBase},
    {scene::kBaseLeftLock, "baseLeftLock", part_name::kBase},
    {scene::kBaseRightLock, "baseRightLock", part_name::kBase},
    {scene::kControlRoom, "controlRoom", part_name::kBase},
    {scene::kLaboratory, "laboratory", part_name::kLaboratory},
    {scene::kDesert, "desert", part_name::kBase},
};
static_assert(std::size(kSceneStates) == scene::kLast + 1);

// The program that owns a state; empty for a state no program owns.
constexpr std::string_view sceneOwner(int state) {
  for (const auto& s : kSceneStates)
    if (s.state == state) return s.owner;
  return {};
}

}  // namespace q9
