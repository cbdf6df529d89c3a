// Every command of the lock close-up, in the order they are tested; the first that matches
// runs. No one walks here, so the chain has no walk at its head. The slot menus and the
// default answers follow as in every part program.
#include <initializer_list>

#include "engine/tables.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

// Every line is offscreen (the program's playerSay).
constexpr auto says = &playerSaysAction<DoorLock>;

// The corridor doors behind the locks: the flag that keeps each locked, and what the player
// says while its counter is wrong.
struct LockedDoor {
  int room;
  int DoorLock::*closed;
  std::string_view refusal;
};
constexpr LockedDoor kLockedDoors[] = {
    {scene::kLeftDoorLock, &DoorLock::otherCellDoorClosed, "Ze gaat nog steeds niet open!"},
    {scene::kRearDoorLock, &DoorLock::rearDoorClosed, "Het gaat niet!"},
    {scene::kBackRoomLock, &DoorLock::backRoomDoorClosed, "Ze is nog altijd op slot!"},
    {scene::kRoomDoorLock, &DoorLock::roomDoorClosed, "Ik krijg ze niet open!"},
};

// The door's own flag is not looked at: a door opened before opens again, without a word, for
// as long as its counter shows the code.
void openDoor(DoorLock& d) {
  if (d.sceneState == scene::kOwnCellLock) {
    d.playerSays({"Deze deur is toch al open!"});
    return;
  }
  for (const auto& door : kLockedDoors) {
    if (door.room != d.sceneState) continue;
    if (*d.counterInView() != DoorLock::kDoorCode) {
      d.playerSays({door.refusal});
      return;
    }
    d.*door.closed = 0;
    d.logEvent("door", {{"room", d.sceneState}});
    d.leaveLockCloseUp();
    return;
  }
}

bool allScrewsOut(const DoorLock& d) { return d.allScrewsOut(); }

// With a screw still in, nothing matches and the default answer says it does not open. After
// the relay has been taken at an earlier lock, the player sees no reason to open another.
void openLock(DoorLock& d) {
  if (d.relayTaken == 1) {
    d.playerSays({"Dat is niet meer nodig!", "Die relais is toch het enige...", "...waar ik iets van begrijp."});
    return;
  }
  d.openLockCover();
}

// The lock's parts are the engine's rows (codeLockRows), and what the first episode's programs
// share after them.
const Command<DoorLock> kLockCommands[] = {
    {{"OPEN DEUR"}, openDoor},
    {{"BEKIJK KABEL"}, says({"Het is gewoon een...", "...elektrisch snoer."})},
    {{"GA NAAR DEUR", "GA NAAR MUUR"}, [](DoorLock& d) { d.leaveLockCloseUp(); }},
    {{"BEKIJK MERKNAAM"},
     says({"Vonk... Vonk...", "Waar ken ik die naam van?", "Is dat ook niet de naam...",
           "...van de \x82\x82n of andere...", "...softwarefabrikant uit Vlaanderen?"})},
    {{"OPEN DEURSLOT"}, openLock, allScrewsOut},
    {{"BEKIJK DYNAMIET"}, says({"Gewoon een bundeltje...", "...ouderwetse dynamietstaven."})},
};

}  // namespace

CommandChain<DoorLock> DoorLock::commands() { return {kLockCommands}; }

}  // namespace q9
