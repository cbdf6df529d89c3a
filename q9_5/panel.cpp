// The panel and the command sentence as the engine has them, with one addition at the point
// where the sentence is cut to the panel's 38 characters: the uncut sentence is kept in
// fullSentence, so that the close-up's longer commands (a screw is 47 characters) reach the
// handler whole while the panel shows their first 38. A long line of the film arrives whole
// the same way.
#include "q9_5/door_lock.h"

namespace q9 {

void DoorLock::cutSentence() {
  fullSentence.clear();
  if (sentence.size() > kSentenceLimit) fullSentence = sentence;
  PartProgram::cutSentence();
}

// The close-up shows no hero: his lines stand centred over the top of the lock.
void DoorLock::playerSayOffscreen(std::string_view text) {
  playerX = 160;
  playerY = 50;
  PartProgram::playerSayOffscreen(text);
}

}  // namespace q9
