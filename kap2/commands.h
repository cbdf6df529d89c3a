#pragma once
// The actions of the ship's chain of commands, by the file that holds them; the chain itself,
// in its order, is commands.cpp's.

#include "kap2/ship.h"

namespace q9::ship {

// panel_commands.cpp
void lookAtTheTeleport(Ship& s);
void setTheXYGrid(Ship& s);
void setTheZGrid(Ship& s);
void takeOutScrew(Ship& s, int screw);  // 1 to 4
void openThePanel(Ship& s);
void closeThePanel(Ship& s);
void installTheRelay(Ship& s);
void connectTheCable(Ship& s);
void backToTheTeleportRoom(Ship& s);
void toTheControlPanel(Ship& s);
void useTheTeleport(Ship& s);

// people_commands.cpp
void talkToOsna(Ship& s);
void dragOsna(Ship& s);
void giveTheLamp(Ship& s);
void giveTheScrewdriver(Ship& s);
void giveTheExtinguisher(Ship& s);
void talkToTheScientist(Ship& s);

// ship_commands.cpp
void fillTheBatteries(Ship& s);
void lookAtTheGlasses(Ship& s);
void lookAtTheHatch(Ship& s);
void walkHere(Ship& s);
void intoTheCorridor(Ship& s);
void backAlongTheCorridor(Ship& s);
void toTheComputers(Ship& s);

}  // namespace q9::ship
