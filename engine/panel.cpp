// The control panel and the command sentence: verbs, inventory clicks, the scroll arrows, the
// quit question, scene objects joined into the sentence, and the frame of every command handler.
#include <algorithm>
#include <cctype>

#include "engine/part_program.h"
#include "platform/machine.h"

namespace q9 {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void PartProgram::joinObject(std::string_view object) {
  sentenceComplete = 1;
  sentence += object;
  if (startsWith(sentence, "GEBRUIK") && sentence.find(" MET ") == std::string::npos) {
    sentence += " MET ";
    sentenceComplete = 0;
  } else if (startsWith(sentence, "GEEF") && sentence.find(" AAN ") == std::string::npos) {
    sentence += " AAN ";
    sentenceComplete = 0;
  }
}

void PartProgram::cutSentence() {
  if (keepsWholeSentence()) {
    fullSentence.clear();
    if (sentence.size() > kSentenceLimit) fullSentence = sentence;
  }
  if (sentence.size() > kSentenceLimit) sentence.resize(kSentenceLimit);
}

void PartProgram::drawSentence() {
  if (sentenceShown) eraseText("", 6, 132, 0);
  drawPanelText(sentence, 6, 132, 0);
  sentenceShown = 1;
}

void PartProgram::handleClick(int& x, int& y) {
  sentenceComplete = 0;
  std::string_view verb;
  for (const auto& box : kVerbBoxes)
    if (box.rect.holds(x, y)) verb = box.text;
  std::string item;
  bool hasItem = false;
  for (int k = 0; k < 6; ++k) {
    Rect slot{inventorySlotX(k), inventorySlotY(k), inventorySlotX(k) + 20, inventorySlotY(k) + 20};
    int index = firstVisibleItem + k;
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
      double wait = basicVal(line);
      // A wait of more than an hour (1E30, a line of nines) is a damaged script, not a pause:
      // the film ends there as a key ends it, instead of holding the game for ever.
      if (wait > Clock::kLongestDataWait) handOverTo(startProgramName());
      if (wait > 0) {
        waitSeconds(wait);
        continue;
      }
      break;
    }
    if (machine().keyWaiting()) handOverTo(startProgramName());
  }
  cutSentence();
  drawSentence();
  if (verb == kQuitVerb) quitQuestion(x, y);
}

void PartProgram::quitQuestion(int& x, int& y) {
  Machine& m = machine();
  GraphicsKit& k = kit();
  while (m.keyWaiting()) m.inkey();
  // The cursor is held to the "(J/N)" of the drawn sentence: its left half is yes.
  k.mouseWindow(56, 134, 92, 143);
  k.mouseShow();
  std::string key;
  int buttons = 0;
  while (true) {
    key = m.inkey();
    k.mouseStatus(x, y, buttons);
    if (!key.empty() || buttons != 0) break;
  }
  k.mouseHide();
  while (buttons != 0) {
    int bx = 0, by = 0;
    k.mouseStatus(bx, by, buttons);
  }
  // A key answers by its letter, a click by its place (where the cursor stands does not count
  // for a key).
  bool yes = key.empty() ? x < 74 : std::tolower(static_cast<unsigned char>(key[0])) == 'j' && key.size() == 1;
  if (yes) {
    setPaletteRange(gamePalette, 0, 255, -10);
    handOverTo(startProgramName());
  }
  k.mouseWindow(0, 0, 319, 199);
  sentence = kWalkSentence;
  drawSentence();
}

void PartProgram::addObjectToCommand(std::string& name) {
  sentenceComplete = 0;
  if (name.empty()) name = "DIT";
  if (sentence.empty() || sentence.back() != ' ') {
    sentence = std::string(kWalkSentence) + name;
    sentenceComplete = 1;
  } else {
    joinObject(name);
  }
  cutSentence();
  drawSentence();
}

void PartProgram::commandHead(ClickedSentence& said) {
  if (startsWith(said.text, "GA NAAR") && said.y < kPanelTop) {
    said.x = std::clamp(said.x, walkMinX, std::max(walkMinX, walkMaxX));
    walkPlayerTo(said.x);
  }
}

void PartProgram::handleCommand(ClickedSentence said) {
  commandHead(said);
  commandInHand = said;
  const std::string& text = said.text;
  bool matched = runCommands(said) || runSlotCommands(text);
  if (!matched) {
    // A verb alone, or a sentence that waits for its second object, stays as it is.
    if (sentenceComplete != 1) return;
    sentenceComplete = 0;
    giveDefaultAnswer(text);
  }
  sentence = kWalkSentence;
  drawInventory();
}

bool PartProgram::runSlotCommands(const std::string& text) {
  if (text == kLoadVerb) {
    runLoadMenu();
    return true;
  }
  if (text == kSaveVerb) {
    runSaveMenu();
    return true;
  }
  return false;
}

void PartProgram::giveDefaultAnswer(const std::string& text) {
  std::string_view letters = std::string_view(text).substr(0, 3);
  for (const auto& a : kDefaultAnswers) {
    if (a.letters != letters) continue;
    playerSay(a.line);
    if (!a.afterAWait.empty()) {
      waitSeconds(1.0);
      playerSay(a.afterAWait);
    }
    return;
  }
}

}  // namespace q9
