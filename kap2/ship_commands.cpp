// The flashlight made to work with the acid drink of the computer room, the walks and exits
// between the teleport room, the computer room and the ship's computer screen, and the looks
// that do more than speak.
#include <algorithm>

#include "kap2/commands.h"

namespace q9::ship {

namespace {

using namespace scene;


using facing::kLeft;
constexpr int kGlassesX = 203;

}  // namespace

void fillTheBatteries(Ship& s) {
  s.walkPlayerTo(kGlassesX);
  s.playerSayOffscreen("Hmm...");
  s.wait(1.5);
  if (s.batteriesOpened == 0) {
    s.playerSayOffscreen("Er gebeurt niets.");
    return;
  }
  s.playerSaysOffscreen({"Ziezo.", "De batterijen zijn nu gevuld...", "...met dat vieze goedje.", "Ik zal ze terug sluiten!"});
  s.batteriesFilled = 1;
}

void lookAtTheGlasses(Ship& s) {
  s.walkPlayerTo(kGlassesX);
  s.playerSayOffscreen("Er zit een verzuurde drank in.");
}

void lookAtTheHatch(Ship& s) {
  s.walkPlayerTo(86);
  s.playerSays({"H\x82...", "Hier is een luik in de grond!", "Dat had ik nog niet opgemerkt!"});
}

// The walk clause has limited a player's click already; the film's clicks lie on the panel and
// reach no walk clause, so its x is kept inside the room here too.
void walkHere(Ship& s) {
  s.walkPlayerTo(std::clamp(s.commandInHand.x, s.walkMinX, std::max(s.walkMinX, s.walkMaxX)));
}

void intoTheCorridor(Ship& s) {
  s.walkPlayerTo(155);
  s.goTo(kComputerRoom);
  s.playerX = 178;
}

void backAlongTheCorridor(Ship& s) {
  s.walkPlayerTo(178);
  s.playerX = 155;
  s.goTo(kTeleportRoom);
  s.face(kLeft);
}

void toTheComputers(Ship& s) {
  s.walkPlayerTo(124);
  s.leaveFor(kComputerScreen);
}

}  // namespace q9::ship
