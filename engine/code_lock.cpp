/*
 * Changes the state of a door lock shown in close-up and paints each change straight onto the
 * screen. The flags are plain ints that the room's overlays and hotspot conditions read too, so
 * drawing and flag have to change together. Screws, cover and relay each set their flag and then
 * log the whole state, while the number belongs to the derived program and is reached through
 * stepLockNumber.
 */
#include "engine/code_lock.h"

#include <string>

namespace q9 {

// The order must match kScrewRects and the derived program's kLockScrewNames, since one index
// serves all three. Each hole lies one pixel right of and below its rectangle's corner: 111,4
// gives 112,5.
const CodeLockProgram::ScrewPlace CodeLockProgram::kScrewPlaces[kScrewCount] = {
    {&CodeLockProgram::screwOutTopLeft, 112, 5},
    {&CodeLockProgram::screwOutTopRight, 198, 5},
    {&CodeLockProgram::screwOutBottomLeft, 112, 111},
    {&CodeLockProgram::screwOutBottomRight, 198, 111},
};

bool CodeLockProgram::allScrewsOut() const {
  return screwOutTopLeft == 1 && screwOutTopRight == 1 && screwOutBottomLeft == 1 && screwOutBottomRight == 1;
}

bool CodeLockProgram::lockDisturbed() const {
  return lockCoverOpen != 0 || screwOutTopLeft != 0 || screwOutTopRight != 0 || screwOutBottomLeft != 0 ||
         screwOutBottomRight != 0 || relayLoosened != 0;
}

void CodeLockProgram::stepAndDrawLockNumber(int* number, int step) {
  std::string text;
  if (number != nullptr) {
    // The number does not stop at the end of its range: the step is taken back whole.
    *number += step;
    // With 9950 and a step of +100, 10050 is out of range and the number returns to 9950, not to
    // 9999.
    if (*number > 9999 || *number < 0) *number -= step;
    text = std::to_string(*number);
    // Pads to four digits, so 42 shows as 0042.
    if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  }
  // Putting the kept background first wipes the previous digits.
  putPiece(*this, kLockDisplay);
  drawTextSaved(text, 144, 30, 108, 80, 0, 1);  // its shadow one pixel right and down
  if (number != nullptr) logEvent("counter", {{"room", sceneState}, {"step", step}, {"value", *number}});
}

void CodeLockProgram::takeOutScrew(int which) {
  const ScrewPlace& screw = kScrewPlaces[which];
  putPiece(*this, kLockScrewHole, {screw.holeX, screw.holeY});
  // The member pointer picks the flag, so `which` must be 0 to 3; it is not checked.
  this->*screw.out = 1;
  logLockState();
}

void CodeLockProgram::openLockCover() {
  lockCoverOpen = 1;
  kit().showGif(kOpenedLock, kOpenedLockAt.x, kOpenedLockAt.y);
  stepLockNumber(0);  // the opened lock is drawn over the display
  logLockState();
}

void CodeLockProgram::loosenLockRelay() {
  // Without this return the loose relay would be painted over the empty socket.
  if (relayTaken == 1) return;
  putPiece(*this, kLooseRelay);
  relayLoosened = 1;
  logLockState();
}

void CodeLockProgram::takeLockRelay() {
  if (relayLoosened != 1) {
    playerSay("Die relais hangt vast!");
    return;
  }
  putPiece(*this, kEmptyRelaySocket);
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
  // Only flags change here; the screen keeps its picture until the close-up is drawn again.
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
