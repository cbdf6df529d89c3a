// The panel and the command sentence are the engine's, keeping whole sentences
// (keepsWholeSentence): the close-up's longer commands (a screw is 47 characters) reach the
// handler whole while the panel shows their first 38. A long line of the film arrives whole
// the same way.
#include "q9_5/door_lock.h"

namespace q9 {

// The close-up shows no hero: his lines stand centred over the top of the lock.
void DoorLock::playerSayOffscreen(std::string_view text) {
  playerX = 160;
  playerY = 50;
  PartProgram::playerSayOffscreen(text);
}

}  // namespace q9
