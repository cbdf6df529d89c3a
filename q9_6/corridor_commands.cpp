// The corridor's share of the prison's chain: the guard and how he is knocked down, the five
// objects he drops, the five door locks (each a close-up of the door-lock program), the four
// doors that open with the door code, the exits, and the looks of the items from here and from
// the locks. Waits are 0.1 seconds unless given; all puts of the open doors are opaque.
#include "q9_6/commands.h"
#include "q9_6/pieces.h"

namespace q9 {

namespace {

using namespace prison_pieces;
using facing::kLeft;
using facing::kRight;

// The close-ups of the door-lock program and the rooms of the prison-compound program.
constexpr int kCell = scene::kCell, kOwnLock = scene::kOwnCellLock, kLeftLock = scene::kLeftDoorLock,
              kRearLock = scene::kRearDoorLock, kBackRoomLock = scene::kBackRoomLock, kRoomLock = scene::kRoomDoorLock;
constexpr int kRoom = scene::kUpperOffice, kOtherCell = scene::kSkeletonCell, kBackRoom = scene::kLowerOffice,
              kBehindRearDoor = scene::kGate;

// Into the corridor's depth: turned to the rear door, then into its doorway or sideways to the
// left door or the right door at the back.
void intoTheRearDoorway(Prison& p) {
  p.playerPose(Prison::kPoseTurnToRearDoor);
  p.playerPose(Prison::kPoseIntoRearDoorway);
}
void toTheLeftDoor(Prison& p) {
  p.playerPose(Prison::kPoseTurnToRearDoor);
  p.playerPose(Prison::kPoseToLeftDoor);
}
void toTheBackRoomDoor(Prison& p) {
  p.playerPose(Prison::kPoseTurnToRearDoor);
  p.playerPose(Prison::kPoseToBackRoomDoor);
}

void putRearDoorway(Prison& p) { p.kit().putBlock(152, 66, p.actorBackgrounds[1]); }
void putDepthStrip(Prison& p) { p.kit().putBlock(137, 68, p.actorBackgrounds[2]); }

// ---- the locks: each names its close-up, whether looked at, used or walked to --------------

void rearLock(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Ik durf niet!"});
    return;
  }
  intoTheRearDoorway(p);
  p.leaveFor(kRearLock);
}

void leftLock(Prison& p) {
  // While the guard stands he covers this lock, so only the film can name it; nothing happens.
  if (p.guardPresent != 0) return;
  toTheLeftDoor(p);
  p.leaveFor(kLeftLock);
}

void ownCellLock(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Ik wordt nog steeds...", "...in het oog gehouden!"});
    return;
  }
  p.walkPlayerTo(109);
  p.leaveFor(kOwnLock);
}

void backRoomLock(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Maar ik kan hier toch...", "...niet weg!"});
    return;
  }
  toTheBackRoomDoor(p);
  p.leaveFor(kBackRoomLock);
}

void roomLock(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Eerst moet ik zorgen dat...", "...ik hier weg kan!"});
    return;
  }
  p.walkPlayerTo(201);
  p.leaveFor(kRoomLock);
}

// ---- the doors: refused while the guard stands, opened when the lock shows the door code ----

bool unlocked(const Prison& p, int closeUp) { return p.lockCounter(closeUp) == Prison::kDoorCode; }

void rearDoor(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"En de bewaker?"});
    return;
  }
  intoTheRearDoorway(p);
  putRearDoorway(p);
  const bool opens = unlocked(p, kRearLock);
  if (opens) {
    p.put(kRearDoorOpen);
    p.reSave();
  }
  p.playerPose(Prison::kPoseOutOfRearDoorway);
  putRearDoorway(p);
  p.playerPose(Prison::kPoseTurnFromRearDoor);
  if (opens)
    p.rearDoorClosed = 0;
  else
    p.playerSays({"Die deur is op slot!"});
}

void leftDoor(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Eerst die bewaker wegkrijgen!"});
    return;
  }
  toTheLeftDoor(p);
  const bool opens = unlocked(p, kLeftLock);
  if (opens) {
    p.put(kOtherCellDoorOpen);
    p.reSave();
  }
  putDepthStrip(p);
  p.playerPose(Prison::kPoseBackFromLeftDoor);
  putDepthStrip(p);
  p.playerPose(Prison::kPoseTurnFromRearDoor);
  if (opens)
    p.otherCellDoorClosed = 0;
  else
    p.playerSays({"Die deur is op slot!"});
}

void backRoomDoor(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Als die bewaker hier staat...", "...kan ik niet veel doen!"});
    return;
  }
  toTheBackRoomDoor(p);
  putDepthStrip(p);
  const bool opens = unlocked(p, kBackRoomLock);
  if (opens) {
    p.put(kBackRoomDoorOpen);
    p.reSave();
  }
  p.playerPose(Prison::kPoseBackFromBackRoomDoor);
  putDepthStrip(p);
  p.playerPose(Prison::kPoseTurnFromRearDoor);
  if (opens)
    p.backRoomDoorClosed = 0;
  else
    p.playerSays({"Die deur is op slot!"});
}

void roomDoor(Prison& p) {
  if (p.guardPresent != 0) {
    p.playerSays({"Zolang deze man...", "...mij hier tegenhoudt...", "...kan ik niets doen!"});
    return;
  }
  p.walkPlayerTo(201);
  if (!unlocked(p, kRoomLock)) {
    p.playerSays({"Die deur is op slot!"});
    return;
  }
  p.kit().putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  p.put(kRoomDoorOpen);
  p.reSave();
  p.playerPose(Prison::kPoseStand);
  p.roomDoorClosed = 0;
}

// ---- the exits -------------------------------------------------------------------------------

void throughTheRearDoor(Prison& p) {
  intoTheRearDoorway(p);
  p.playerX = 206;
  p.playerFacing = kLeft;
  p.leaveFor(kBehindRearDoor);
}

void intoTheOtherCell(Prison& p) {
  toTheLeftDoor(p);
  p.playerFacing = kLeft;
  p.playerX = 208;
  p.leaveFor(kOtherCell);
}

void intoTheBackRoom(Prison& p) {
  toTheBackRoomDoor(p);
  p.playerX = 88;
  p.playerFacing = kRight;
  p.leaveFor(kBackRoom);
}

void intoTheRoom(Prison& p) {
  p.walkPlayerTo(201);
  p.playerX = 88;
  p.playerFacing = kRight;
  p.leaveFor(kRoom);
}

void backIntoTheCell(Prison& p) {
  p.walkAndFace(109, kLeft);
  p.leaveFor(kCell);
  p.playerX = 208;
}

// ---- the guard's fall --------------------------------------------------------------------------

void knockTheGuardDown(Prison& p) {
  const std::span<const Piece<Prison>> fall = kGuardFall;
  p.playFrames(fall.first(7), {});
  p.playVoiceFile("q9_6.dat");  // the blow
  p.playFrames(fall.subspan(7, 2), {});
  // His cry is drawn where he falls, in his colour.
  p.logSay("other", "Aargh...");
  p.drawOutlinedText("Aargh...", 108, p.playerY, 9);
  p.wait(3.5);
  p.eraseText("Aargh...", 108, p.playerY);
  p.playFrames(fall.subspan(9, 4), {});
  p.guardPresent = 0;
  p.put(kLyingGuard);
  p.reSave();
  p.playerPose(Prison::kPoseStand);
  // The corridor is free, and what he carried lies about him.
  p.walkMaxX = 201;
  p.aanstekerInCorridor = p.zenderInCorridor = p.blusapparaatInCorridor = p.wapenInCorridor =
      p.kepiInCorridor = 1;
  p.otherX = 68;
  p.otherFacing = kRight;
}

// ---- the objects he dropped ----------------------------------------------------------------------

void takeFromTheFloor(Prison& p, std::string_view object, int Prison::*lying, const Piece<Prison>& floor) {
  GraphicsKit& screen = p.kit();
  SpriteBlock& underStoop = p.actorBackgrounds[1];
  p.walkAndFace(155, kLeft);
  p.wait();
  screen.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  screen.getBlock(137, 83, p.playerX + 32, p.playerY + 40, underStoop);
  screen.putBlockTransparent(137, 83, p.stoopFrames[kLeft]);
  p.wait(0.3);
  p.put(floor);
  p.wait(0.2);
  screen.putBlock(137, 83, underStoop);
  p.put(floor);
  p.standAgain();
  p.addItem(object);
  p.*lying = 0;
}

// The corridor's sentences, in the order of the chain.
const Command<Prison> kCorridorCommands[] = {
    {{"BEKIJK BEWAKER"}, [](Prison& p) {
       p.face(kRight);
       p.playerPose(Prison::kPoseStand);
       p.playerSays({"Tja...", "Die mens moet ook...", "...z'n brood verdienen!"});
     }},
    {{"BEKIJK ACHTERSTE DEURSLOT", "GEBRUIK ACHTERSTE DEURSLOT MET ", "GA NAAR ACHTERSTE DEURSLOT"},
     rearLock},
    {{"GA NAAR ACHTERSTE DEUR", "OPEN ACHTERSTE DEUR"}, rearDoor},
    {{"GA NAAR ACHTERAAN"}, throughTheRearDoor},
    {{"BEKIJK LINKER DEURSLOT.", "GEBRUIK LINKER DEURSLOT. MET ", "GA NAAR LINKER DEURSLOT."},
     leftLock},
    {{"BEKIJK LINKER DEURSLOT", "GEBRUIK LINKER DEURSLOT MET ", "GA NAAR LINKER DEURSLOT"},
     ownCellLock},
    {{"GA NAAR LINKER DEUR", "OPEN LINKER DEUR"}, leftDoor},
    {{"GA NAAR ANDERE CEL"}, intoTheOtherCell},
    {{"BEKIJK RECHTER DEURSLOT.", "GEBRUIK RECHTER DEURSLOT. MET ", "GA NAAR RECHTER DEURSLOT."},
     backRoomLock},
    // Looking at a right door tries it as well.
    {{"BEKIJK RECHTER DEUR.", "GA NAAR RECHTER DEUR.", "OPEN RECHTER DEUR."}, backRoomDoor},
    {{"GA NAAR KAMER ACHTERAAN"}, intoTheBackRoom},
    {{"BEKIJK RECHTER DEURSLOT", "GEBRUIK RECHTER DEURSLOT MET ", "GA NAAR RECHTER DEURSLOT"},
     roomLock},
    {{"BEKIJK RECHTER DEUR", "GA NAAR RECHTER DEUR", "OPEN RECHTER DEUR"}, roomDoor},
    {{"GA NAAR KAMER"}, intoTheRoom},
    {{"BEKIJK BUISLAMP"}, [](Prison& p) {
       p.playerSays({"Tja...", "Kwaliteitslampen kennen ze...", "...hier blijkbaar niet."});
     }},
    {{"GA NAAR CEL"}, backIntoTheCell},
    {{"GEBRUIK KABEL MET BEWAKER", "GEBRUIK BEWAKER MET KABEL"}, knockTheGuardDown},
    {{"NEEM KEPI"}, [](Prison& p) { takeFromTheFloor(p, "KEPI", &Prison::kepiInCorridor, kKepiFloor); }},
    {{"NEEM AANSTEKER"}, [](Prison& p) { takeFromTheFloor(p, "AANSTEKER", &Prison::aanstekerInCorridor, kLighterFloor); }},
    {{"NEEM WAPEN"}, [](Prison& p) { takeFromTheFloor(p, "WAPEN", &Prison::wapenInCorridor, kWeaponFloor); }},
    {{"NEEM BLUSAPPARAAT"},
     [](Prison& p) { takeFromTheFloor(p, "BLUSAPPARAAT", &Prison::blusapparaatInCorridor, kExtinguisherFloor); }},
    {{"NEEM ZENDER"}, [](Prison& p) { takeFromTheFloor(p, "ZENDER", &Prison::zenderInCorridor, kTransmitterFloor); }},
};

}  // namespace

std::span<const Command<Prison>> corridorCommands() { return kCorridorCommands; }

}  // namespace q9
