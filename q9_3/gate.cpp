// The gate and the ends of the compound: the guard's three dialogues, the kepi that makes him
// take the player for a colleague, the dynamite laid at the gate, the blast that goes to the
// escape, the bracelet fished out of the chasm that goes to the interlude, and the way back to
// the corridor.
#include <array>
#include <cstdlib>

#include "q9_3/commands.h"
#include "q9_3/pieces.h"

namespace q9::compound {

namespace {

using namespace compound_pieces;
using facing::kLeft;
constexpr int kAtTheGate = 91;

// The player crouches at the foot of the gate, facing it; the box behind him is kept in AB 1.
void crouchAtTheGate(Compound& c) {
  c.erasePlayer();
  c.kit().getBlock(kCrouchLeft.at.x, kCrouchLeft.at.y, c.playerX + 32, c.playerY + 40, c.actorBackgrounds[1]);
  c.put(kCrouchLeft);
  c.wait(0.2);
}
void standUpFromTheGate(Compound& c) { c.kit().putBlock(kCrouchLeft.at.x, kCrouchLeft.at.y, c.actorBackgrounds[1]); }

void standUpAgain(Compound& c) {
  c.savePlayerBackground();
  c.playerPose(Compound::kPoseStand);
}

// The game goes on in another program: the story as the ending leaves it, the screen faded out.
[[noreturn]] void endTheEpisodeIn(Compound& c, int state, int x, std::string_view program) {
  c.leaveFor(state);
  c.entryCode = entry_code::kFirstEpisodeEnd;
  c.playerX = x;
  c.playerFacing = kLeft;
  c.setPaletteRange(c.gamePalette, 0, 255, -10);
  c.handOverTo(program);
  std::abort();  // a hand-over never comes back
}

using Menu = std::array<std::string_view, 6>;

int choose(Compound& c, const Menu& lines) {
  for (size_t i = 0; i < lines.size(); ++i) c.dialogueLines[i] = lines[i];
  return c.chooseDialogueLine();
}

constexpr Menu kFirstMenu = {"Ik maak zomaar een wandeling!",   "Open de poort eens voor me!",
                             "Jullie zijn allemaal even lelijk!", "Ik heb dringend je hulp nodig!",
                             "Echt een beroep voor idioten!",    "Ik ga terug naar m'n cel!"};
constexpr Menu kSecondMenu = {"Je collega is dood!",       "Maar ik ben je collega!", "Doe gewoon de poort open!",
                              "Help me hier uit a.u.b.!", "Laat me toch gaan!",      "Ik ben al weg!"};
constexpr Menu kThirdMenu = {"Laat me nu buiten!", "Open de poort nu!",    "Er is een opstand!",
                             "Laat je me nu door?", "Jou dienst zit erop!", "Laat maar!"};

void secondMenu(Compound& c) {
  switch (choose(c, kSecondMenu)) {
    case 0:
      c.otherSays({"Je liegt!", "En daarbij, dat zijn...", "...mijn zaken niet!", "Ik word betaald om...",
                   "...deze poort te bewaken.", "De rest kan me niets schelen.", "Eigenlijk kan het me zelfs...",
                   "...niet schelen dat jij uit...", "...je cel bent, maar je hindert...",
                   "...me in mijn concentratie!", "Trap het dus af!"});
      break;
    case 1:
      c.otherSays({"Ik mag dan wel kleurenblind...", "...zijn, maar ik zie wel dat...", "...jij geen uniform draagt!"});
      break;
    case 5:
      c.otherSays({"Goed zo!"});
      break;
    default:
      c.otherSays({"Je hebt me gehoord!", "Ik help je niet!"});
      break;
  }
}

void firstMenu(Compound& c) {
  switch (choose(c, kFirstMenu)) {
    case 0:
      c.otherSays({"Zomaar een wandeling?", "Dat gaat 'zomaar' niet!", "Jij gaat als de bliksem...",
                   "...je cel terug inwandelen!"});
      break;
    case 1:
      c.otherSays({"Waarom zou ik de poort openen voor je?", "Maak dat je wegkomt!"});
      break;
    case 2:
      c.otherSays({"Je kan beter je excuses aanbieden!"});
      break;
    case 3:
      c.otherSays({"Dat zal wel!", "Maar ik help geen gevangenen!", "En nu terug je cel in!"});
      secondMenu(c);
      break;
    case 4:
      c.otherSays({"Wel, wel...", "Ik ben tenminste nog vrij!", "Hoe ben jij trouwens uit je kot...",
                   "...geraakt? Maak dat je weer...", "...in je cel zit!"});
      break;
    default:
      c.otherSays({"Dat is je geraden, ja!"});
      break;
  }
}

void thirdMenu(Compound& c) {
  switch (choose(c, kThirdMenu)) {
    case 2:
      c.otherSays({"Waar?"});
      c.playerSays({"In het achterste cellenblok!"});
      c.otherSays({"Hou even de poort in de gaten.", "Ik ga zien of ik kan helpen!"});
      // He walks off to the right and stays away.
      c.walkOtherTo(Compound::kGuardGone);
      break;
    case 5:
      c.otherSays({"Ok\x82!"});
      break;
    default:
      c.otherSays({"Je weet dat we niet...", "...weg mogen voor onze dienst...", "...erop zit. En dat duurt nog...",
                   "...wel enkele uren!"});
      break;
  }
}

}  // namespace

void talkToTheGuard(Compound& c) {
  c.walkAndFace(kAtTheGate, facing::kLeft);
  if (c.kepiGiven == 0)
    firstMenu(c);
  else
    thirdMenu(c);
}

void giveTheKepi(Compound& c) {
  GraphicsKit& k = c.kit();
  const Point at = kReachLeft.at;
  c.walkAndFace(kAtTheGate, facing::kLeft);
  k.getBlock(at.x, at.y, c.playerX + 32, c.playerY + 40, c.actorBackgrounds[1]);
  c.put(kReachLeft);
  c.wait(0.3);
  k.putBlock(at.x, at.y, c.actorBackgrounds[1]);
  c.playerSays({"Kijk, hier is m'n kepi!"});
  c.otherSays({"Oeps!", "Je bent dus toch...", "...m'n collega!", "Het spijt me van daarnet!"});
  c.playerSays({"'t Is niets!"});
  c.kepiGiven = 1;
  c.removeItem("KEPI");
}

void layTheDynamite(Compound& c) {
  if (c.otherX != Compound::kGuardGone) {
    c.playerSay("Die man zou dat toch zien!");
    return;
  }
  c.walkAndFace(kAtTheGate, facing::kLeft);
  crouchAtTheGate(c);
  c.put(kDynamite, Put::Transparent);
  c.wait();
  standUpFromTheGate(c);
  c.put(kDynamite, Put::Transparent);
  standUpAgain(c);
  c.dynamiteAtGate = 1;
  c.removeItem("DYNAMIET");
}

void useTheLighter(Compound& c) {
  if (c.blastItemCount() != 4) {
    c.playerSays({"Waarschijnlijk kom ik hier", "...nooit meer terug.", "Misschien moet ik eerst",
                "...nog wat rondkijken!"});
    return;
  }
  c.walkAndFace(kAtTheGate, facing::kLeft);
  crouchAtTheGate(c);
  standUpFromTheGate(c);
  standUpAgain(c);
  c.walkAndFace(137, facing::kLeft);
  // Nothing of the blast is drawn here: the escape shows it.
  endTheEpisodeIn(c, scene::kHotChasm, 283, part_name::kCourt);
}

void fishTheBracelet(Compound& c) {
  c.walkAndFace(168, facing::kLeft);
  c.wait(0.3);
  c.erasePlayer();
  c.playFrames(kFishing, {.putBack = PutBack::AtTheEnd, .under = [&] { c.put(kChasmStrip); }});
  c.playerPose(Compound::kPoseStand);
  c.addItem("ARMBAND");
  c.playerSays({"Wat is dat voor een...", "...vreemd ding?", "Een soort armband of zo?"});
  c.wait(1.0);
  c.playerSays({"H\x82... Wat gebeurt er met me?"});
  // The bracelet takes him away.
  c.erasePlayer();
  c.keep(kTeleportStrip);
  c.playFrames(kBraceletTeleport, {.putBack = PutBack::BeforeEach, .under = [&] { c.put(kTeleportStrip); }});
  c.wait(1.0);
  // The start program plays the interlude; no automatic save is written for it.
  endTheEpisodeIn(c, scene::kTeleportRoom, 306, c.startProgramName());
}

void leaveForTheCorridor(Compound& c) {
  // The player's x in the corridor tells the prison where he comes in.
  switch (c.sceneState) {
    case scene::kSkeletonCell:
      c.walkPlayerTo(254);
      c.playerX = 1;
      c.playerFacing = facing::kRight;
      break;
    case scene::kUpperOffice:
      c.walkPlayerTo(65);
      c.playerX = 201;
      c.playerFacing = kLeft;
      break;
    case scene::kLowerOffice:
      c.walkPlayerTo(65);
      c.playerX = 2;
      break;
    case scene::kGate:
      c.walkAndFace(206, facing::kRight);
      c.redrawForeground(scene::kGate);
      c.playerX = 0;
      break;
    default:
      break;
  }
  c.leaveFor(scene::kPrisonCorridor);
}

}  // namespace q9::compound

namespace q9 {

int Compound::blastItemCount() const {
  int count = 0;
  for (std::string_view name : {"WAPEN", "ZENDER", "BLUSAPPARAAT", "RELAIS", "ZENDER & KABEL"}) {
    for (int i = 0; i < itemCount; ++i)
      if (inventoryItems[static_cast<size_t>(i)] == name) {
        ++count;
        break;
      }
  }
  return count;
}

}  // namespace q9
