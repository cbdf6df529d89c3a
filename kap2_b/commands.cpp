// The laboratory's chain of commands, in the order they are tested: the batteries and the
// flashlight, the way out, the looks, the bracelet, the conversation with the scientist and the
// weapon. Then the engine's slot menus and default answers.
#include <vector>

#include "kap2_b/pieces.h"
#include "engine/tables.h"

namespace q9 {

namespace {

constexpr int kCloseToTheScientist = 117;  // where the player talks to him and threatens him
constexpr int kDoorX = 71;
constexpr int kCorridorRightDoorX = 240;  // where the player comes into the base corridor
constexpr int kShipPadX = 40;             // the ship's teleport pad
constexpr int kBackedAwayX = 163;
using lab_pieces::kWeaponPose;

void goOut(Lab& p) {
  p.walkPlayerTo(kDoorX);
  p.playerX = kCorridorRightDoorX;
  p.playerFacing = facing::kLeft;
  p.leaveFor(scene::kBaseCorridor);
}

void useTheWeapon(Lab& p) {
  if (p.scientistState == Lab::Refused)
    p.threatenScientist();
  else if (p.scientistState == Lab::Threatened)
    p.playerSays({"Dat is nu niet meer nodig!"});
  else
    p.playerSays({"Waarom zou ik dat doen?"});
}

constexpr auto says = &playerSaysAction<Lab>;

const Command<Lab> kLabCommands[] = {
    {{"GA NAAR BUITEN"}, goOut},
    {{"BEKIJK GELEERDE"}, says({"Die ziet er vrij intelligent uit!"})},
    {{"BEKIJK MACHINE"}, says({"Wow! Ongelooflijk!", "Hypermoderne discoverlichting!", "Of zoiets..."})},
    // As soon as the bracelet is chosen: it takes no second object.
    {{"GEBRUIK ARMBAND MET "}, [](Lab& p) { p.teleportAway(); }},
    {{"PRAAT MET GELEERDE"}, [](Lab& p) { p.talkToScientist(); }},
    {{"GEBRUIK WAPEN MET GELEERDE", "GEBRUIK GELEERDE MET WAPEN"}, useTheWeapon},
};

// The answers to the dialogue's choices; 3 and 4 are the same question put two ways.
void answerTheChoice(Lab& p, int choice) {
  switch (choice) {
    case 0:
      p.otherSays({"Dat is een energiebron.", "Deze machine voorziet...", "...heel de planeet van energie!"});
      break;
    case 1:
      p.otherSays({"Energie? Dat is m'n specialiteit!", "Of het nu gaat om kernenergie,",
                       "zonne-energie, elektriciteit...", "Ik weet er alles van!"});
      p.playerSays({"Vanwaar die bescheidenheid?"});
      p.otherSays({"Huh?"});
      break;
    case 2:
      p.otherSays({"Ik ken niets van ruimteschepen.", "Enkel van energiebronnen!",
                       "Als je energieproblemen hebt...", "...met je schip, ja, dan wel!"});
      break;
    case 3:
    case 4:
      p.otherSays({"Zeg...", "Wie ben jij eigenlijk?", "Wat kom jij hier doen?", "Ik wil niet meekomen!",
                       "Jij bent toch niet die...", "...ontsnapte gevangene?"});
      p.playerSays({"Toch wel!"});
      p.otherSays({"Help!", "H\x82\x82\x82lp!!!"});
      p.playerSays({"Hou je mond, idioot!", "Niemand hoort je!"});
      p.otherSays({"Denk maar niet dat ik...", "...je zal helpen ontsnappen!"});
      p.scientistState = Lab::Refused;
      break;
    default:
      break;
  }
}

}  // namespace

CommandChain<Lab> Lab::commands() { return {kLabCommands}; }

void Lab::talkToScientist() {
  walkAndFace(kCloseToTheScientist, facing::kRight, PlayerStanding);
  playerSays({"H\x82!"});
  otherFacing = facing::kLeft;
  playerPose(ScientistRedrawn);  // he turns to the player
  if (scientistState == NotMet) walkOtherTo(140);  // he comes closer
  walkMaxX = kCloseToTheScientist;
  if (scientistState == Refused) {
    otherSays({"Vergeet het!"});
    return;
  }
  if (scientistState == Threatened) {
    otherSays({"Ja, ja! Ik zal je helpen!"});
    return;
  }
  if (scientistState == NotMet) {
    otherSays({"Huh...", "Goedendag...", "Euh...", "Ken ik u?"});
    playerSays({"Dat zou me verbazen!"});
    scientistState = Introduced;
  }
  otherSays({"Kan ik u helpen?"});
  dialogueLines = {"Wat is dat voor een machine?", "Ken jij iets van energie?",
                   "Kan jij m'n ruimteschip herstellen?", "Wil je met me meekomen?",
                   "Ik heb je nodig!", "Laat maar."};
  answerTheChoice(*this, chooseDialogueLine());
}

void Lab::threatenScientist() {
  GraphicsKit& k = kit();
  walkAndFace(kCloseToTheScientist, facing::kRight, PlayerStanding);
  playerSays({"Je hebt het zelf gewild!"});
  // The player raises the weapon.
  k.putBlock(otherX, playerY, actorBackgrounds[4]);
  const Point weapon = kWeaponPose.at;
  k.getBlock(weapon.x, weapon.y, weapon.x + 29, weapon.y + 20, weaponPoseBackground);
  putOtherStanding();
  put(kWeaponPose);
  scientistState = Threatened;
  otherSays({"Nee!"});
  otherFacing = facing::kRight;
  playerPose(ScientistRedrawn);
  walkOtherTo(kBackedAwayX);  // he backs away
  otherFacing = facing::kLeft;
  playerPose(ScientistRedrawn);
  otherSays({"Alstublieft!", "Ik wil nog niet dood!"});
  k.putBlock(weapon.x, weapon.y, weaponPoseBackground);  // the weapon goes down
  playerSays({"Kom dan mee!"});
  otherSays({"Ja, goed. Ik ga al mee!"});
}

void Lab::teleportAway() {
  GraphicsKit& k = kit();
  playerFacing = facing::kRight;
  playerPose(PlayerStanding);
  if (scientistPresent > 0) scientistState = NotMet;  // he has left already
  const bool together = scientistState == Threatened;
  if (together) {
    playerSays({"Draai je om!"});
    otherFacing = facing::kRight;
    playerPose(ScientistRedrawn);
    walkPlayerTo(140);
  }
  // Both are lifted out of the picture, the strips under them kept, and put back in.
  k.putBlock(playerX, playerY, actorBackgrounds[0]);
  if (together) k.putBlock(otherX, playerY, actorBackgrounds[4]);
  auto strip = [&](int x, SpriteBlock& into) { k.getBlock(x - 1, playerY - 1, x + 10, playerY + 41, into); };
  strip(playerX, teleportBackgrounds[0]);
  if (together) strip(otherX, teleportBackgrounds[1]);
  putPlayerStanding();
  if (together) putOtherStanding();
  animateMachineLights(sceneState);
  playerSays({together ? "Vooruit, we gaan!" : "Hopelijk werkt m'n constructie!"});
  // One event a figure, as the ship and the base log them: out of the laboratory, for the ship's pad.
  logEvent("teleport", {{"who", "hero"}, {"from", scene::kLaboratory}, {"to", scene::kTeleportRoom}});
  if (together) logEvent("teleport", {{"who", "scientist"}, {"from", scene::kLaboratory}, {"to", scene::kTeleportRoom}});
  waitSeconds(0.5);
  auto stripsBack = [&] {
    k.putBlock(playerX - 1, playerY - 1, teleportBackgrounds[0]);
    if (together) k.putBlock(otherX - 1, playerY - 1, teleportBackgrounds[1]);
  };
  playFrames(lab_pieces::kPlayerTeleport,
             {.at = {playerX - 1, playerY - 1},
              .backwards = true,
              .putBack = PutBack::BeforeEach,
              .under = stripsBack,
              .between = [&](int frame) {
                if (together) put(lab_pieces::kScientistTeleport[static_cast<size_t>(frame)], {otherX - 1, playerY - 1});
                animateMachineLights(sceneState);
              }});  // and they are gone
  playerX = kShipPadX;
  if (together) {
    scientistArrives = 1;
    scientistPresent = 1;
  }
  leaveFor(scene::kTeleportRoom);
}

}  // namespace q9
