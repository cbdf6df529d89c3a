// The panel and the command sentence as the engine has them, with one addition at the point
// where the sentence is cut to the panel's 38 characters: the uncut sentence is kept in
// fullSentence, so that the close-up's longer commands (a screw is 47 characters) reach the
// handler whole while the panel shows their first 38. A long line of the film arrives whole
// the same way.
#include <algorithm>

#include "engine/formats.h"
#include "platform/machine.h"
#include "q9_5/door_lock.h"

namespace q9 {

void DoorLock::keepWholeSentence() {
  fullSentence.clear();
  if (sentence.size() > kSentenceLimit) fullSentence = sentence;
}

void DoorLock::handleClick(int& x, int& y) {
  sentenceComplete = 0;
  std::string_view verb;
  for (const auto& box : kVerbBoxes)
    if (box.rect.holds(x, y)) verb = box.text;
  std::string item;
  bool hasItem = false;
  for (int k = 0; k < 6; ++k) {
    const Rect slot{inventorySlotX(k), inventorySlotY(k), inventorySlotX(k) + 20, inventorySlotY(k) + 20};
    const int index = firstVisibleItem + k;
    if (slot.holds(x, y) && index < itemCount) {
      item = inventoryItems[static_cast<size_t>(index)];
      hasItem = true;
    }
  }
  if (kScrollUp.holds(x, y) && firstVisibleItem > 1) {
    firstVisibleItem = std::max(0, firstVisibleItem - 3);
    drawInventory();
  }
  if (kScrollDown.holds(x, y) && firstVisibleItem + 5 < itemCount) {
    firstVisibleItem += 3;
    drawInventory();
  }
  if (!verb.empty()) sentence = verb;
  if (hasItem) {
    // An item with no verb pending is looked at.
    if (sentence.empty() || sentence.back() != ' ' || sentence == kWalkSentence || sentence == "NEEM ") {
      sentence = "BEKIJK " + item;
      sentenceComplete = 1;
    } else {
      joinObject(item);
    }
  }
  if (filmMode) {
    std::string line;
    while (true) {
      if (!readFilmLine(line)) endFilm();
      sentence = line;
      sentenceComplete = 1;
      const double wait = basicVal(line);
      if (wait > 0) {
        waitSeconds(wait);
        continue;
      }
      break;
    }
    if (machine().keyWaiting()) handOverTo(startProgramName());
  }
  keepWholeSentence();
  cutSentence();
  drawSentence();
  if (verb == kQuitVerb) quitQuestion(x, y);
}

void DoorLock::addObjectToCommand(std::string& name) {
  sentenceComplete = 0;
  if (name.empty()) name = "DIT";
  if (sentence.empty() || sentence.back() != ' ') {
    sentence = std::string(kWalkSentence) + name;
    sentenceComplete = 1;
  } else {
    joinObject(name);
  }
  keepWholeSentence();
  cutSentence();
  drawSentence();
}

// The close-up shows no hero: his lines stand centred over the top of the lock.
void DoorLock::playerSayOffscreen(std::string_view text) {
  playerX = 160;
  playerY = 50;
  PartProgram::playerSayOffscreen(text);
}

}  // namespace q9
