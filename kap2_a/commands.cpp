// The base's chain of commands: the computer screen's choices found anywhere in the sentence,
// then every command in the order it is tested; the first that matches runs. The walk of "GA
// NAAR" (in the rooms that show the player), the slot menus and the default answers are the
// engine's.
#include "engine/tables.h"
#include "kap2_a/pieces.h"

namespace q9 {

namespace {

using namespace scene;
using namespace base_pieces;

using facing::kLeft;
using facing::kRight;

// ---- the corridor: the locks, the doors, the alarm -------------------------------------------

void leftLock(Base& b) {
  b.walkAndFace(Base::kLeftLockX, kRight);
  b.leaveFor(kBaseLeftLock);
}

// The alarm's beams cross the corridor before the right lock until the mirror stands on them.
void rightLock(Base& b) {
  if (b.mirrorPlaced == 0) {
    b.walkPlayerTo(Base::kAlarmX);
    b.playerSays({"Oei!", "Er staat hier een soort...", "...anti-inbraak systeem.", "Ik kan hier niet voorbij...",
                "...zonder opgemerkt te worden."});
    return;
  }
  b.walkAndFace(Base::kRightLockX, kRight);
  b.redrawForeground(b.sceneState);
  b.leaveFor(kBaseRightLock);
}

void openLeftDoor(Base& b) {
  b.walkAndFace(Base::kLeftLockX, kRight);
  b.playerSays({"Op slot.", "Uiteraard."});
}

void openRightDoor(Base& b) {
  if (b.mirrorPlaced == 0) {
    b.walkPlayerTo(Base::kAlarmX);
    b.playerSays({"Verdorie!", "Dat toestel zou alarm slaan...", "...als ik hier voorbij liep."});
    return;
  }
  b.walkPlayerTo(Base::kRightLockX);
  b.playerSays({"Gesloten natuurlijk..."});
}

void lookAtAlarm(Base& b) {
  b.walkAndFace(Base::kAlarmX, kRight);
  if (b.mirrorPlaced == 0)
    b.playerSays({"Het systeem werkt met...", "...infraroodstralen,", "die weerkaatsen op die...", "...reflector."});
  else
    b.playerSays({"De infraroodstralen...", "...worden nu weerkaatst...", "...door de spiegel."});
}

// ---- the control room: the chairs and what lies on them, each found once ----------------------

void leftChair(Base& b) {
  b.walkAndFace(Base::kMiddleChairX, kLeft);
  b.playerSays({"Hmm...", "Ziet er comfortabel uit!"});
  if (b.batteriesFound != 0) return;
  b.playerSays({"H\x82! Ik zie daar een paar...", "batterijtjes liggen.", "Ik zal ze meenemen."});
  b.addItem("BATTERIJEN");
  b.batteriesFound = 1;
}

void middleChair(Base& b) {
  if (b.mirrorFound != 0) {
    b.playerSays({"Ik ben niet moe!"});
    return;
  }
  b.playerSays({"Ik ben helemaal niet moe!", "Och, ik zal even gaan zitten."});
  b.walkAndFace(Base::kMiddleChairX, kRight);
  b.playerSays({"Oeps!", "Er ligt een spiegeltje...", "...op die stoel!", "Ik zal het maar meenemen zeker."});
  b.addItem("SPIEGEL");
  b.mirrorFound = 1;
}

void rightChair(Base& b) {
  if (b.lampFound != 0) {
    b.playerSays({"Ik ben niet moe!"});
    return;
  }
  b.playerSays({"Ik zal die zetel eens...", "...uitproberen!"});
  b.walkAndFace(Base::kRightChairX, kRight);
  b.playerSays({"H\x82!", "Die mensen zouden wat...", "...ordelijker moeten worden.", "Hier slingert een zaklamp rond.",
              "Ik zal ze maar meenemen!"});
  b.addItem("ZAKLAMP");
  b.lampFound = 1;
}

// ---- the exits ---------------------------------------------------------------------------------

void intoTheLaboratory(Base& b) {
  b.walkAndFace(Base::kRightLockX, kRight);
  b.redrawForeground(b.sceneState);
  b.playerX = Base::kLaboratoryEntryX;
  b.leaveFor(kLaboratory);
}

void intoTheControlRoom(Base& b) {
  b.walkPlayerTo(Base::kLeftLockX);
  b.playerX = Base::kControlRoomDoorX;
  b.playerFacing = kLeft;
  b.leaveFor(kControlRoom);
}

void outToTheCorridor(Base& b) {
  b.walkPlayerTo(Base::kControlRoomDoorX);
  b.playerX = Base::kLeftLockX;
  b.leaveFor(kBaseCorridor);
}

bool braceletWorksHere(const Base& b) { return b.sceneState == kBaseCorridor || b.sceneState >= kControlRoom; }

// ---- the locks: the amulet on the relay's recess opens the door -------------------------------

void amuletOnRecess(Base& b) {
  if (b.sceneState == kBaseLeftLock) {
    if (b.leftDoorOpen == 0)
      b.playerSays({"Dat is een goed idee!", "Ik zal dat metalen amulet...", "...tegen die twee contactpunten...",
                  "...aandrukken! Dan kan ik de deur...", "...opendoen!", "Even proberen..."});
    else
      b.playerSays({"Dat heb ik toch al gedaan!"});
    b.leftDoorOpen = 1;
  } else if (b.sceneState == kBaseRightLock) {
    if (b.rightDoorOpen == 0)
      b.playerSays({"Dezelfde truc dan maar!"});
    else
      b.playerSays({"De deur is toch al open?"});
    b.rightDoorOpen = 1;
  } else {
    return;
  }
  b.logEvent("door", {{"room", b.sceneState}});
  b.leaveBaseLockCloseUp(0);
}

bool allScrewsOut(const Base& b) { return b.allScrewsOut(); }


// The lock's parts are the engine's rows (codeLockRows), the flashlight and the looks of what
// the player carries the second episode's (episodeTwoSharedRows): both come after these.
const Command<Base> kBaseCommands[] = {
    {{"BEKIJK SPIEGEL"}, playerSaysAction<Base>({"Eek!"})},
    {{"BEKIJK LINKER DEURSLOT", "GEBRUIK LINKER DEURSLOT MET ", "GA NAAR LINKER DEURSLOT"}, leftLock},
    {{"BEKIJK RECHTER DEURSLOT", "GEBRUIK RECHTER DEURSLOT MET ", "GA NAAR RECHTER DEURSLOT"}, rightLock},
    {{"OPEN LINKSE DEUR"}, openLeftDoor},
    {{"OPEN RECHTSE DEUR"}, openRightDoor},
    {{"GEBRUIK SPIEGEL MET BEVEILIGING", "GEBRUIK BEVEILIGING MET SPIEGEL"}, [](Base& b) { b.setMirrorDown(); }},
    {{"BEKIJK BEVEILIGING"}, lookAtAlarm},
    {{"BEKIJK LINKSE STOEL", "GEBRUIK LINKSE STOEL MET "}, leftChair},
    {{"BEKIJK MIDDELSTE STOEL"},
     [](Base& b) {
       b.walkAndFace(Base::kMiddleChairX, kRight);
       b.playerSays({"Allemaal dezelfde stoelen."});
     }},
    {{"TREK MIDDELSTE STOEL", "GEBRUIK MIDDELSTE STOEL MET "}, middleChair},
    {{"BEKIJK RECHTSE STOEL"},
     [](Base& b) {
       b.walkAndFace(Base::kRightChairX, kRight);
       b.playerSays({"Nog zo'n stoel."});
     }},
    {{"TREK RECHTSE STOEL", "GEBRUIK RECHTSE STOEL MET "}, rightChair},
    {{"BEKIJK SCHERMEN"}, playerSaysAction<Base>({"Daar heb ik nu geen tijd voor."})},
    {{"GA NAAR CENTRALE"}, intoTheLaboratory},
    {{"GA NAAR KAMER"}, intoTheControlRoom},
    {{"GA NAAR BUITEN"}, outToTheCorridor},
    {{"GA NAAR COMPUTER"}, [](Base& b) { b.leaveFor(kComputerRoom); }},
    // On the screen and in the close-ups the sentence waits for a second object instead.
    {{"GEBRUIK ARMBAND MET "}, [](Base& b) { b.leaveByBracelet(); }, braceletWorksHere},
    {{"GEBRUIK AMULET MET UITSPARING", "GEBRUIK UITSPARING MET AMULET"}, amuletOnRecess},
    {{"OPEN DEUR"}, playerSaysAction<Base>({"Ze gaat nog steeds niet open!"})},
    {{"GA NAAR DEUR", "GA NAAR MUUR"}, [](Base& b) { b.leaveBaseLockCloseUp(1); }},
    {{"BEKIJK MERKNAAM"},
     playerSaysAction<Base>({"Alles is hier blijkbaar...", "...van die Vonk. Het systeem...",
                           "...in de Q-9 was ook al van Vonk!"})},
    // With a screw still in, nothing matches and the default answer says it does not open.
    {{"OPEN DEURSLOT"}, [](Base& b) { b.openLockCover(); }, allScrewsOut},
    {{"BEKIJK RELAIS"}, playerSaysAction<Base>({"Weer hetzelfde ding zeker?"})},
};


// The computer screen's pages: a choice is found anywhere in the sentence, whatever its verb,
// before any other row.
std::function<void(Base&)> showPage(std::string_view page) {
  return [page](Base& b) {
    b.kit().showGif(page, 18, 10);
    b.computerScreenStage = 2;
  };
}
const Command<Base> kScreenChoices[] = {
    {.sentences = {"KEUZE 1"}, .action = showPage("scherm3.dat"), .match = Match::Contains},
    {.sentences = {"KEUZE 2"}, .action = showPage("scherm4.dat"), .match = Match::Contains},
    {.sentences = {"KEUZE 3"}, .action = showPage("scherm3.dat"), .match = Match::Contains},  // the same page as the first
};

}  // namespace

CommandChain<Base> Base::commands() { return {kScreenChoices, kBaseCommands}; }

// He crouches, sets the mirror on the alarm's beam and stands up again.
void Base::setMirrorDown() {
  GraphicsKit& screen = kit();
  walkPlayerTo(Base::kAlarmX);
  screen.putBlock(playerX, playerY, actorBackgrounds[0]);
  const Point crouch = kCrouchRight.at;
  screen.getBlock(crouch.x, crouch.y, 244, 111, actorBackgrounds[1]);
  put(kCrouchRight);
  waitSeconds(0.3);
  put(kMirror);
  removeItem("SPIEGEL");
  waitSeconds(0.2);
  screen.putBlock(crouch.x, crouch.y, actorBackgrounds[1]);
  putPlayerStanding();
  put(kMirror);
  mirrorPlaced = 1;
}

// Back to the ship's teleport pad: he fades out frame by frame over the place he stood on.
void Base::leaveByBracelet() {
  GraphicsKit& screen = kit();
  playerFacing = kRight;
  playerPose(kPoseStand);
  const int x = playerX - 1, y = playerY - 1;
  screen.putBlock(playerX, playerY, actorBackgrounds[0]);
  screen.getBlock(x, y, playerX + 10, playerY + 41, teleportBackground);
  putPlayerStanding();
  redrawForeground(sceneState);
  playerSays({"Hopelijk werkt m'n constructie!"});
  waitSeconds(0.5);
  logTeleport(sceneState, kTeleportRoom);
  playFrames(kPlayerTeleport, {.at = {x, y},
                               .backwards = true,
                               .putBack = PutBack::BeforeEach,
                               .under = [&] { screen.putBlock(x, y, teleportBackground); },
                               .between = [&](int) { redrawForeground(sceneState); }});
  playerX = kShipPadX;
  leaveFor(kTeleportRoom);
}

}  // namespace q9
