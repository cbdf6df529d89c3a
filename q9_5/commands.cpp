// Every command of the lock close-up, in the order they are tested; the first that matches
// runs. No one walks here, so the chain has no walk at its head. The slot menus and the
// default answers follow as in every part program.
#include <initializer_list>

#include "engine/tables.h"
#include "q9_5/door_lock.h"

namespace q9 {

namespace {

void say(DoorLock& d, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) d.playerSayOffscreen(line);
}

// The corridor doors behind the locks: the flag that keeps each locked, and what the hero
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
    say(d, {"Deze deur is toch al open!"});
    return;
  }
  for (const auto& door : kLockedDoors) {
    if (door.room != d.sceneState) continue;
    if (*d.counterInView() != DoorLock::kDoorCode) {
      say(d, {door.refusal});
      return;
    }
    d.*door.closed = 0;
    d.logEvent("door", {{"room", d.sceneState}});
    d.leaveLockCloseUp();
    return;
  }
}

void tieTransmitterToCable(DoorLock& d) {
  d.removeItem("KABEL");
  d.removeItem("ZENDER");
  d.addItem("ZENDER & KABEL");
  say(d, {"Ziezo!", "De kabel is nu vastgebonden...", "...aan de antenne van de zender.",
          "Het lijkt nu wel een soort vislijn!"});
}

// The screw commands can only be built while their screw is in and the cover closed (the
// hotspot exists only then), so no state is tested here.
std::function<void(DoorLock&)> unscrew(int which) {
  return [which](DoorLock& d) { d.takeOutScrew(which); };
}

bool allScrewsOut(const DoorLock& d) { return d.allScrewsOut(); }

// With a screw still in, nothing matches and the default answer says it does not open. After
// the relay has been taken at an earlier lock, the hero sees no reason to open another.
void openLock(DoorLock& d) {
  if (d.relayTaken == 1) {
    say(d, {"Dat is niet meer nodig!", "Die relais is toch het enige...", "...waar ik iets van begrijp."});
    return;
  }
  d.openLockCover();
}

std::function<void(DoorLock&)> step(int amount) {
  return [amount](DoorLock& d) { d.stepLockCounter(amount); };
}

// "GEBRUIK ... MET " of a button acts at once: it waits for no second object.
const Command<DoorLock> kLockCommands[] = {
    {{"BEKIJK DEUR"}, [](DoorLock& d) { say(d, {"Het is een stevige...", "metalen deur!"}); }},
    {{"OPEN DEUR"}, openDoor},
    {{"BEKIJK KABEL"}, [](DoorLock& d) { say(d, {"Het is gewoon een...", "...elektrisch snoer."}); }},
    {{"BEKIJK KEPI", "BEKIJK WAPEN", "BEKIJK ZENDER"},
     [](DoorLock& d) { say(d, {"Het is een deel van...", "...de Federale uitrusting."}); }},
    {{"BEKIJK AANSTEKER"}, [](DoorLock& d) { say(d, {"Ik veronderstel dat...", "...die bewaker rookte."}); }},
    {{"BEKIJK BLUSAPPARAAT"}, [](DoorLock& d) { say(d, {"Het is nog niet helemaal leeg!"}); }},
    {{"GEBRUIK ZENDER MET KABEL", "GEBRUIK KABEL MET ZENDER"}, tieTransmitterToCable},
    {{"BEKIJK ZENDER & KABEL"}, [](DoorLock& d) { say(d, {"Het lijkt een beetje op een vislijn!"}); }},
    {{"DUW DUIZEND HOGER", "GEBRUIK DUIZEND HOGER MET ", "GA NAAR DUIZEND HOGER"}, step(+1000)},
    {{"DUW DUIZEND LAGER", "GEBRUIK DUIZEND LAGER MET ", "GA NAAR DUIZEND LAGER"}, step(-1000)},
    {{"DUW HONDERD HOGER", "GEBRUIK HONDERD HOGER MET ", "GA NAAR HONDERD HOGER"}, step(+100)},
    {{"DUW HONDERD LAGER", "GEBRUIK HONDERD LAGER MET ", "GA NAAR HONDERD LAGER"}, step(-100)},
    {{"DUW TIEN HOGER", "GEBRUIK TIEN HOGER MET ", "GA NAAR TIEN HOGER"}, step(+10)},
    {{"DUW TIEN LAGER", "GEBRUIK TIEN LAGER MET ", "GA NAAR TIEN LAGER"}, step(-10)},
    {{"DUW EEN HOGER", "GEBRUIK EEN HOGER MET ", "GA NAAR EEN HOGER"}, step(+1)},
    {{"DUW EEN LAGER", "GEBRUIK EEN LAGER MET ", "GA NAAR EEN LAGER"}, step(-1)},
    {{"GA NAAR DEUR", "GA NAAR MUUR"}, [](DoorLock& d) { d.leaveLockCloseUp(); }},
    {{"BEKIJK MERKNAAM"},
     [](DoorLock& d) {
       say(d, {"Vonk... Vonk...", "Waar ken ik die naam van?", "Is dat ook niet de naam...",
               "...van de \x82\x82n of andere...", "...softwarefabrikant uit Vlaanderen?"});
     }},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSBOVEN", "GEBRUIK SCHROEF LINKSBOVEN MET SCHROEVENDRAAIER"},
     unscrew(0)},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF RECHTSBOVEN", "GEBRUIK SCHROEF RECHTSBOVEN MET SCHROEVENDRAAIER"},
     unscrew(1)},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF LINKSONDER", "GEBRUIK SCHROEF LINKSONDER MET SCHROEVENDRAAIER"},
     unscrew(2)},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF RECHTSONDER", "GEBRUIK SCHROEF RECHTSONDER MET SCHROEVENDRAAIER"},
     unscrew(3)},
    {{"OPEN DEURSLOT"}, openLock, allScrewsOut},
    {{"BEKIJK DYNAMIET"},
     [](DoorLock& d) { say(d, {"Gewoon een bundeltje...", "...ouderwetse dynamietstaven."}); }},
    {{"BEKIJK PRINTPLAAT"},
     [](DoorLock& d) { say(d, {"Daar begrijp ik nu eens...", "...absoluut niets van!"}); }},
    {{"BEKIJK RELAIS"},
     [](DoorLock& d) {
       say(d, {"Dat is een relais.", "Een soort automatische...", "schakelaar. Die moet maar...",
               "een kleine stroomstoot krijgen...", "...om te schakelen!"});
     }},
    // Once taken, the relay can still be named from the inventory; then this does nothing.
    {{"GEBRUIK SCHROEVENDRAAIER MET RELAIS", "GEBRUIK RELAIS MET SCHROEVENDRAAIER"},
     [](DoorLock& d) { d.loosenLockRelay(); }},
    {{"NEEM RELAIS"}, [](DoorLock& d) { d.takeLockRelay(); }},
};

}  // namespace

CommandChain<DoorLock> DoorLock::commands() { return {kLockCommands}; }

}  // namespace q9
