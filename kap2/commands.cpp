// The ship's chain of commands, in the order it is tested (nobody walks on the control panel:
// its room says so).
#include <functional>
#include <vector>

#include "kap2/commands.h"

namespace q9 {

namespace {

using namespace ship;

// Guards the row that uses the teleport or the bracelet. useTheTeleport does not look at the room
// itself: it walks the player to the pad and saves and restores pixels at fixed places of the
// teleport room, such as 39,62 to 50,104, which would spoil the picture of another room.
bool inTheTeleportRoom(const Ship& s) { return s.sceneState == scene::kTeleportRoom; }
// osnaState is 0 while he lives, 1 once talkToOsna has ended, 2 when dragOsna has laid him on the
// pad and 3 when useTheTeleport has sent him away. dragOsna tests none of this itself, so this
// guard keeps the drag to state 1: from 0 it would skip the conversation and the amulet, from 3 it
// would draw a body that is gone.
bool osnaLiesAtHisPlace(const Ship& s) { return s.osnaState == 1; }

// The whole chain, tested in this order; the first row that matches runs.
const Command<Ship> kShipCommands[] = {
    {{"BEKIJK TELEPORT"}, lookAtTheTeleport},
    {{"BEKIJK SPIEGEL"}, playerSaysAction<Ship>({"Eek!"})},
    {{"BEKIJK COMPUTERS", "GA NAAR COMPUTERS"}, toTheComputers},
    {{"GA NAAR DEZE PLAATS"}, walkHere},
    {{"GA NAAR GANG NAAR TELEPORT"}, backAlongTheCorridor},
    {{"GEBRUIK BATTERIJEN MET GLAZEN", "GEBRUIK GLAZEN MET BATTERIJEN"}, fillTheBatteries},
    {{"BEKIJK GLAZEN"}, lookAtTheGlasses},
    {{"BEKIJK ZEN"},
     playerSaysOffscreenAction<Ship>({"Dit zou wel eens...", "...de vluchtcomputer kunnen zijn.",
                                    "Hij lijkt wel niet operationeel."})},
    // Any verb on a grid sets it, and so does "GEBRUIK " with a grid, still waiting.
    {.sentences = {"X/Y-ROOSTER"}, .action = setTheXYGrid, .match = Match::Contains},
    {.sentences = {"Z-ROOSTER"}, .action = setTheZGrid, .match = Match::Contains},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 1", "GEBRUIK SCHROEF 1 MET SCHROEVENDRAAIER"},
     [](Ship& s) { takeOutScrew(s, 1); }},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 2", "GEBRUIK SCHROEF 2 MET SCHROEVENDRAAIER"},
     [](Ship& s) { takeOutScrew(s, 2); }},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 3", "GEBRUIK SCHROEF 3 MET SCHROEVENDRAAIER"},
     [](Ship& s) { takeOutScrew(s, 3); }},
    {{"GEBRUIK SCHROEVENDRAAIER MET SCHROEF 4", "GEBRUIK SCHROEF 4 MET SCHROEVENDRAAIER"},
     [](Ship& s) { takeOutScrew(s, 4); }},
    {{"OPEN BEDIENINGSPANEEL"}, openThePanel},
    {{"SLUIT BEDIENINGSPANEEL"}, closeThePanel},
    {{"GEBRUIK RELAIS MET UITSPARING", "GEBRUIK UITSPARING MET RELAIS"}, installTheRelay},
    // The sentences as the panel cuts them, to 38 characters.
    {{"GEBRUIK KABEL MET GEINSTALLEERDE RELAI", "GEBRUIK GEINSTALLEERDE RELAIS MET KABE"}, connectTheCable},
    {{"BEKIJK KNOP"}, playerSaysOffscreenAction<Ship>({"Ze zijn wel kleurrijk!"})},
    {{"BEKIJK UITSPARING"},
     playerSaysOffscreenAction<Ship>({"Het lijkt wel of hier iets...", "...in zou moeten passen!"})},
    {{"BEKIJK GEINSTALLEERDE RELAIS"}, playerSaysOffscreenAction<Ship>({"Volgens mij ontbreekt er nog iets."})},
    {{"GA NAAR BEDIENINGSPANEEL"}, backToTheTeleportRoom},
    {{"BEKIJK LUIK"}, lookAtTheHatch},
    {{"BEKIJK GANG"}, playerSaysAction<Ship>({"Die gang zal wel dieper...", "...het schip inleiden."})},
    {{"BEKIJK TELEPORTBEDIENING", "GEBRUIK TELEPORTBEDIENING MET ", "GA NAAR TELEPORTBEDIENING"}, toTheControlPanel},
    {{"BEKIJK OSNA"}, playerSaysAction<Ship>({"Hij is dood!"})},
    {{"BEKIJK GELEERDE"}, playerSaysAction<Ship>({"Hij lijkt niet erg ondernemend!"})},
    {{"GEBRUIK TELEPORT MET ", "GEBRUIK ARMBAND MET "}, useTheTeleport, inTheTeleportRoom},
    {{"GA NAAR GANG"}, intoTheCorridor},
    {{"PRAAT MET GELEERDE"}, talkToTheScientist},
    {{"GEEF ZAKLAMP AAN GELEERDE"}, giveTheLamp},
    {{"GEEF SCHROEVENDRAAIER AAN GELEERDE"}, giveTheScrewdriver},
    {{"GEEF BLUSAPPARAAT AAN GELEERDE"}, giveTheExtinguisher},
    {{"TREK OSNA"}, dragOsna, osnaLiesAtHisPlace},
    {{"BEKIJK KABEL"}, playerSaysAction<Ship>({"Het is gewoon een...", "...elektrisch snoer."})},
    {{"BEKIJK RELAIS"},
     playerSaysAction<Ship>({"Dat is een relais.", "Een soort automatische...", "schakelaar. Die moet maar...",
                           "een kleine stroomstoot krijgen...", "...om te schakelen!"})},
    {{"PRAAT MET OSNA"}, talkToOsna},
};

}  // namespace

// A new row's place matters: the two grid rows match by Contains, so a sentence that names a grid
// never gets past them, and a row meant for such a sentence must stand above. The nouns must agree
// with the hotspot names in rooms.cpp, and PRAAT MET OSNA also with arriveOnThePad, which issues
// it itself. Both sentences that join cable and relay are 39 characters long in full, so in the
// table each lacks its last letter.
CommandChain<Ship> Ship::commands() { return {kShipCommands}; }

}  // namespace q9
