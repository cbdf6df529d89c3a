/*
 * Keeps and draws the state of a lock that is taken apart step by step. The set-up paints the
 * close-up from the flags; the actions that take the lock apart paint their own change over it,
 * set a flag and log the whole state. The set-up must run first, because it saves the display
 * background that the number drawing puts back.
 */
#include "engine/code_lock.h"

#include <string>

namespace q9 {

// The order is that of kScrewRects, so one index serves both; each hole lies one pixel inside its
// rectangle's corner.
const CodeLockProgram::ScrewPlace CodeLockProgram::kScrewPlaces[kScrewCount] = {
    {&CodeLockProgram::screwOutTopLeft, 112, 5},
    {&CodeLockProgram::screwOutTopRight, 198, 5},
    {&CodeLockProgram::screwOutBottomLeft, 112, 111},
    {&CodeLockProgram::screwOutBottomRight, 198, 111},
};

namespace {

constexpr Rect kDisplay{140, 26, 180, 48};

}  // namespace

bool CodeLockProgram::allScrewsOut() const {
  return screwOutTopLeft == 1 && screwOutTopRight == 1 && screwOutBottomLeft == 1 && screwOutBottomRight == 1;
}

bool CodeLockProgram::lockDisturbed() const {
  return lockCoverOpen != 0 || screwOutTopLeft != 0 || screwOutTopRight != 0 || screwOutBottomLeft != 0 ||
         screwOutBottomRight != 0 || relayLoosened != 0;
}

void CodeLockProgram::setUpLockCloseUp(std::string_view picture) {
  GraphicsKit& k = kit();
  k.showGif(picture, 0, 0);
  // The display's background before anything is drawn over it: every number is drawn on it.
  k.getBlock(kDisplay.x1, kDisplay.y1, kDisplay.x2, kDisplay.y2, lockSprites[3]);
  // Later pictures cover earlier ones, so the order matters. relayLoosened stays 1 once the relay
  // is taken; the empty socket is therefore drawn last.
  for (const ScrewPlace& screw : kScrewPlaces)
    if (this->*screw.out != 0) k.putBlockTransparent(screw.holeX, screw.holeY, lockSprites[0]);
  if (lockCoverOpen != 0) k.showGif(kOpenedLock, 110, 5);
  if (relayLoosened == 1) k.putBlockTransparent(144, 66, lockSprites[1]);
  // relayTaken outlasts putting the lock back, hence the test of the cover: under a closed one no
  // socket may show.
  if (relayTaken == 1 && lockCoverOpen == 1) k.putBlockTransparent(129, 63, lockSprites[2]);
}

void CodeLockProgram::stepAndDrawLockNumber(int* number, int step) {
  std::string text;
  if (number != nullptr) {
    // The number does not stop at the end of its range: the step is taken back whole.
    *number += step;
    // 9500 with a step of +1000 gives 10500 and goes back to 9500.
    if (*number > 9999 || *number < 0) *number -= step;
    text = std::to_string(*number);
    if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  }
  // Putting the background back wipes the old digits; without a number the text is empty.
  kit().putBlock(kDisplay.x1, kDisplay.y1, lockSprites[3]);
  drawTextSaved(text, 144, 30, 108, 80, 0, 1);  // its shadow one pixel right and down
  if (number != nullptr) logEvent("counter", {{"room", sceneState}, {"step", step}, {"value", *number}});
}

// The index must be 0 to 3; the table gives both the flag and the hole.
void CodeLockProgram::takeOutScrew(int which) {
  const ScrewPlace& screw = kScrewPlaces[which];
  kit().putBlockTransparent(screw.holeX, screw.holeY, lockSprites[0]);
  this->*screw.out = 1;
  logLockState();
}

void CodeLockProgram::openLockCover() {
  lockCoverOpen = 1;
  kit().showGif(kOpenedLock, 110, 5);
  stepLockNumber(0);  // the opened lock is drawn over the display
  logLockState();
}

void CodeLockProgram::loosenLockRelay() {
  // Otherwise the relay would be painted over its empty socket.
  if (relayTaken == 1) return;
  kit().putBlock(144, 66, lockSprites[1]);
  relayLoosened = 1;
  logLockState();
}

void CodeLockProgram::takeLockRelay() {
  if (relayLoosened != 1) {
    playerSay("Die relais hangt vast!");
    return;
  }
  kit().putBlock(129, 63, lockSprites[2]);
  relayTaken = 1;
  addItem("RELAIS");
  logLockState();
}

void CodeLockProgram::putLockBack(bool remark) {
  if (!lockDisturbed()) return;
  if (remark) {
    playerSay("Ik zal eerst dit deurslot weer...");
    playerSay("...in zijn oorspronkelijke staat...");
    playerSay("...brengen!");
  }
  // Only the flags change here; the picture follows at the next set-up.
  screwOutTopLeft = screwOutTopRight = screwOutBottomLeft = screwOutBottomRight = 0;
  relayLoosened = 0;
  lockCoverOpen = 0;
  logLockState();
}

void CodeLockProgram::logLockState() {
  logEvent("lock", {{"room", sceneState},
                    {"screwTopLeft", screwOutTopLeft},
                    {"screwTopRight", screwOutTopRight},
                    {"screwBottomLeft", screwOutBottomLeft},
                    {"screwBottomRight", screwOutBottomRight},
                    {"relayLoosened", relayLoosened},
                    {"relayTaken", relayTaken},
                    {"coverOpen", lockCoverOpen}});
}

}  // namespace q9
