// The compound's command handler: the engine's walk, slot menus and default answers around the
// chain below, tested in its order, first match wins; then the log of the story flags that the
// sentence changed. The two offices' drawers, the things in them, the fishing line and every
// look are here; the gate, the endings and the exit are in gate.cpp.
#include <span>

#include "q9_3/commands.h"
#include "q9_3/pieces.h"

namespace q9 {

using namespace compound;

namespace {

using namespace compound_pieces;
using facing::kRight;

// A look: the lines said one after the other.
constexpr auto says = &playerSaysAction<Compound>;

// The reach picture over the player standing at the drawers, then a wait.
void reach(Compound& c, double seconds) {
  c.put(kReach);
  c.wait(seconds);
}

// Erase the player, put a drawer piece, and save what is now under him.
void putDrawer(Compound& c, const Piece<Compound>& drawer) {
  c.erasePlayer();
  c.put(drawer);
  c.savePlayerBackground();
}

void openUpperDrawer(Compound& c) {
  if (c.upperDrawerOpen != 0) {
    c.playerSay("Die is al open!");
    return;
  }
  c.upperDrawerOpen = 1;
  c.walkPlayerTo(203);
  reach(c, 0.3);
  putDrawer(c, kUpperDrawerOpen);
  reach(c, Compound::kFrameDelay);
  c.playerPose(Compound::kPoseStand);
}

void openLowerDrawer(Compound& c) {
  if (c.lowerDrawerOpen != 0) {
    c.playerSay("Die is al open!");
    return;
  }
  c.lowerDrawerOpen = 1;
  c.walkPlayerTo(203);
  c.erasePlayer();
  c.put(kCrouchRight);
  c.wait(0.3);
  putDrawer(c, kLowerDrawerOpen);
  c.playerPose(Compound::kPoseStand);
}

void takeTheDynamite(Compound& c) {
  c.dynamiteTaken = 1;
  c.walkPlayerTo(203);
  reach(c, 0.3);
  putDrawer(c, kUpperDrawerEmptied);
  reach(c, Compound::kFrameDelay);
  c.playerPose(Compound::kPoseStand);
  c.addItem("DYNAMIET");
}

void takeTheScrewdriver(Compound& c) {
  c.screwdriverTaken = 1;
  c.walkPlayerTo(203);
  c.erasePlayer();
  reach(c, 0.3);
  putDrawer(c, kLowerDrawerEmptied);
  c.playerPose(Compound::kPoseStand);
  c.addItem("SCHROEVENDRAAIER");
}

bool inState(const Compound& c, int state) { return c.sceneState == state; }

const Command<Compound> kCompoundCommands[] = {
    {{"BEKIJK GERAAMTE"}, [](Compound& c) {
       c.walkAndFace(185, facing::kLeft, Compound::kPoseStandUnderHead);
       c.playerSays({"Zo te zien is het...", "...nog een geluk dat ik...", "...hier weg kan!"});
     }},
    {{"BEKIJK BEWAKER"}, says({"Ze zien er allemaal...", "...hetzelfde uit!", "Misschien zijn het zelfs gewoon",
                               "klonen of androides of zo?"})},
    {{"BEKIJK POORT"}, says({"Hoe moet ik die in godsnaam...", "...open krijgen?"})},
    {{"BEKIJK DYNAMIET OP GROND", "BEKIJK DYNAMIET"}, says({"Gewoon een bundeltje...", "...ouderwetse dynamietstaven."})},
    {{"GEBRUIK DYNAMIET MET POORT", "GEBRUIK POORT MET DYNAMIET"}, layTheDynamite},
    // The panel cuts these two at 38 characters, and only the cut forms are compared.
    {{"GEBRUIK AANSTEKER MET DYNAMIET OP GRON", "GEBRUIK DYNAMIET OP GROND MET AANSTEKE"}, useTheLighter},
    {{"BEKIJK KLOOF"}, [](Compound& c) {
       c.walkAndFace(168, facing::kLeft);
       c.playerSays({"Oei!", "Die kloof moet kilometers diep zijn!", "En ik heb last van hoogtevrees!",
                   "Ik durf er *zeker* niet over!"});
     }},
    {{"BEKIJK ARMBAND"}, [](Compound& c) {
       c.walkAndFace(168, facing::kLeft);
       c.playerSays({"Het is een soort ring.", "Ongeveer zo groot als een vuist...", "...denk ik."});
     }},
    {{"GEBRUIK ZENDER & KABEL MET ARMBAND", "GEBRUIK ARMBAND MET ZENDER & KABEL"}, fishTheBracelet},
    {{"BEKIJK BUREAU"}, says({"Zo te zien zijn er hier...", "...dus niet enkel cellen!", "De Federatie is wel bekend...",
                              "...om haar bureaucratie!"})},
    {{"BEKIJK KABEL"}, [](Compound& c) {
       if (c.prisonCableState != 0) c.walkPlayerTo(231);
       c.playerSays({"Het is gewoon een...", "...elektrisch snoer."});
     }},
    {{"GA NAAR GANG"}, leaveForTheCorridor},
    {{"OPEN BOVENSTE SCHUIF"}, openUpperDrawer, [](const Compound& c) { return inState(c, scene::kUpperOffice); }},
    {{"OPEN ONDERSTE SCHUIF"}, openLowerDrawer, [](const Compound& c) { return inState(c, scene::kLowerOffice); }},
    {{"NEEM DYNAMIET"}, takeTheDynamite},
    {{"NEEM SCHROEVENDRAAIER"}, takeTheScrewdriver},
    {{"PRAAT MET BEWAKER"}, talkToTheGuard},
    {{"GEEF KEPI AAN BEWAKER"}, giveTheKepi},
};

}  // namespace

CommandChain<Compound> Compound::commands() { return {kCompoundCommands}; }

}  // namespace q9
