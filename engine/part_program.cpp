// The frame of a part program: the start order, the traps, the start-up from the hand-over
// line, the main loop, the hand-over to the next program, and the scene loop.
#include "engine/part_program.h"

#include <algorithm>
#include <cstdlib>

#include "engine/tokens.h"
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"

namespace q9 {

// ---- the start order and the main loop -------------------------------------------------------

void PartProgram::main() {
  Machine& m = machine();
  const bool probe = m.commandTail().find(kMemoryProbeToken) != std::string::npos;
  if (probe)
    m.armTrap([this](int) { memTestFailHandler(); });
  else
    m.armTrap([this](int) { outOfMemoryHandler(); });
  allocateAllBuffers();
  m.disarmTrap();
  setStartValues();
  // The memory the voice driver takes is outside the program's buffers here, so there is
  // nothing to hand back to DOS before the drivers start.
  if (probe) m.endProgram();

  startUpFromHandOver();
  playerY = 71;
  sentence = kWalkSentence;

  if (loadSlot != "0") {
    switch (loadSlotFile(roundHalfEven(basicVal(loadSlot)) - 1)) {
      case Loaded::Game:
        break;
      case Loaded::NoFile:
        startUpLoadFailed();
        break;
      case Loaded::NoGame:
        // A damaged slot is no game to go on with, in any program: back to the menu, and
        // nothing is written over it.
        backToStartMenu();
    }
    handOverSlot = loadSlot;
    loadSlot = "0";
  }

  if (filmMode) {
    // The film goes on where the program before stopped. Without its script there is no film
    // to go on with: it ends as a key ends it.
    lastErrorCode = 0;
    m.armTrap([this](int code) { fileErrorHandler(code); });
    m.files().open(1, kFilmScriptFile, BasicFiles::Mode::Input);
    m.disarmTrap();
    if (lastErrorCode != 0) endFilm();
    for (int i = 0; i < filmLine; ++i) {
      if (m.files().eof(1)) endFilm();
      m.files().lineInput(1);
    }
  }

  while (true) {
    try {
      loadSprites();
      kit().mouseHide();
      kit().showGif(kPanelPicture, 0, kPanelTop);
      drawInventory();
      dispatch();
    } catch (const StayInProgram&) {
      comeBack();
    }
  }
}

void PartProgram::outOfMemoryHandler() {
  Machine& m = machine();
  m.files().closeAll();
  TextScreen& t = m.text();
  t.clear();
  t.color(12);
  t.print("Te weinig geheugen!");
  t.color(7);
  m.endProgram(exit_status::kOutOfMemory);
}

void PartProgram::memTestFailHandler() {
  Machine& m = machine();
  m.files().closeAll();
  TextScreen& t = m.text();
  t.clear();
  t.color(0);
  t.locate(kHandOverRow, 1);
  t.print(kMemoryProbeLine);
  m.endProgram(exit_status::kOutOfMemory);
}

// ---- start-up from the hand-over line --------------------------------------------------------

void PartProgram::startUpFromHandOver() {
  Machine& m = machine();
  if (!takeHandOverLine()) refuseWithoutHandOver();

  // A settings file that is missing or short gives the start program's defaults for what is
  // missing: the slots empty, the sound settings as a new file has them.
  effectsOn = musicOn = speechOn = 0;
  for (auto& name : saveSlotNames) name = kEmptySlotName;
  finishInterruptedSave();
  setUpMachine(readSettingsFile());

  GraphicsKit& k = kit();
  k.setGraphicsMode();
  loadGamePalette();
  setPaletteRange(gamePalette, 0, 255, -128);

  k.mouseStart();
  mouseCursorShape = kMouseCursorShape;
  k.setMouseCursor(mouseCursorShape);

  if (effectsOn != 0) sound().voiceSpeaker(1);

  // Film mode: on when the film counter can be read.
  const std::string counter = filmCounterName(iniPath);
  lastErrorCode = 0;
  m.armTrap([this](int code) { fileErrorHandler(code); });
  m.files().open(1, counter, BasicFiles::Mode::Input);
  filmLine = filmCounterValue(m.files().lineInput(1));
  if (lastErrorCode == 0) filmMode = 1;
  m.files().closeAll();
  m.disarmTrap();
}

// ---- hand-over to the next program -----------------------------------------------------------

void PartProgram::handOverTo(std::string_view program) {
  logStoryChangesSoFar();
  Machine& m = machine();
  const bool toStartProgram = program == startProgramName();
  std::string slot = loadSlot;
  if (!toStartProgram) {
    m.files().closeAll();
    // A game read for another program is in its file already, in that program's layout.
    if (handOverSlot == "9" && !handingOnSlot_ && writesAutoSaveFor(program) && !saveGame(kAutoSaveIndex))
      cannotLeave(program);
    slot = handOverSlot;
  }
  // The start program deletes the counter at its menu: one that cannot be written on the way
  // there stops nothing.
  if (filmMode && !writeFilmCounter() && !toStartProgram) cannotLeave(program);
  loadSlot = slot;
  shutDownDrivers();
  const char driveByte = drivePath.empty() ? '\0' : drivePath[0];
  // A part program never sends 0, for which the start program would play its full intro.
  if (entryCode == 0) entryCode = 3;
  printHandOverLineAndStart(program, driveByte);
}

void PartProgram::cannotLeave(std::string_view program) {
  // The film has no player to tell: it ends as a key ends it.
  if (filmMode) endFilm();
  // Nothing has happened since the game was read from its slot, whose file still holds it as it
  // was: the next program reads the same game.
  if (!resumePoint_) return;
  stayedFor_ = std::string(program);
  throw StayInProgram{};
}

void PartProgram::markResumePoint() {
  resumePoint_ = ResumePoint{gameAsSlot(), playerY, entryCode, handOverSlot};
  flagsLogged_.clear();
}

void PartProgram::comeBack() {
  const ResumePoint& r = *resumePoint_;
  takeGame(r.game);
  handingOnSlot_ = false;
  playerY = r.playerY;
  entryCode = r.entryCode;
  handOverSlot = r.handOverSlot;
  loadSlot = "0";
  sentence = kWalkSentence;
  sentenceComplete = 0;
  fullSentence.clear();
  leaveScene = 0;
  // The log showed these flags changed since: it shows them back at their values, once each.
  for (size_t i = 0; i < flagsLogged_.size(); ++i) {
    const SlotField& field = flagsLogged_[i].first;
    auto same = [&](const std::pair<SlotField, int>& f) {
      return f.first.record == field.record && f.first.byte == field.byte && f.first.number == field.number;
    };
    if (std::any_of(flagsLogged_.begin() + static_cast<std::ptrdiff_t>(i) + 1, flagsLogged_.end(), same)) continue;
    const int value = field.read(r.game);
    if (value != flagsLogged_[i].second) logEvent("flag", {{"name", field.logName}, {"value", value}});
  }
  flagsLogged_.clear();
  logEvent("stay", {{"program", stayedFor_}, {"state", sceneState}});
}

void PartProgram::logFlag(const SlotField& field, int value) {
  logEvent("flag", {{"name", field.logName}, {"value", value}});
  flagsLogged_.emplace_back(field, value);
}

void PartProgram::backToStartMenu() {
  entryCode = entry_code::kStartMenu;
  loadSlot = "0";
  handOverSlot = "0";
  handOverTo(startProgramName());
  std::abort();  // a hand-over never comes back
}

// ---- the scene loop --------------------------------------------------------------------------

void PartProgram::clickLoop(const NameAt& nameAt, const std::function<void()>& whileWaiting) {
  GraphicsKit& k = kit();
  tellWhyStillHere();
  // The loop's hotspots are there for as long as it runs, also when a hand-over leaves it.
  waitingNameAt_ = &nameAt;
  struct Waiting {
    const NameAt*& at;
    ~Waiting() { at = nullptr; }
  } waiting{waitingNameAt_};
  do {
    sceneWaitsForClick();
    k.mouseShow();
    // The film plays on its own: a command of the film that ran longer than the machine lets a
    // run wait for input was no wait for input.
    if (filmMode) machine().keepAlive();
    int x = 0, y = 0, buttons = 0;
    while (true) {
      k.mouseStatus(x, y, buttons);
      restartTuneIfEnded();
      if (whileWaiting) whileWaiting();
      if ((buttons & 3) != 0 || filmMode) break;
    }
    while ((buttons & 3) != 0) k.mouseStatus(x, y, buttons);
    if (filmMode) y = 199;
    k.mouseHide();
    if (y < kPanelTop) {
      std::string name = nameAt(x, y);
      addObjectToCommand(name);
    } else {
      handleClick(x, y);
    }
    waitButtonsUpAndNoKeys();
    if (!fullSentence.empty()) {
      const std::string whole = fullSentence;
      callCommandHandler({whole, x, y});
      fullSentence.clear();
    } else {
      callCommandHandler({sentence, x, y});
    }
  } while (leaveScene == 0);
}

void PartProgram::leaveCurrentScene() {
  leaveScene = 0;
  setPaletteRange(gamePalette, 0, 255, -10);
}

void PartProgram::saveFigureBox(int x, int y, SpriteBlock& block) {
  // The kit refuses a box that leaves the screen and keeps the old one, which a later put would
  // paint as a stale strip; a put clips at the edges, so the save does too.
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min(x + 32, GraphicsKit::kWidth - 1), y2 = std::min(y + 40, GraphicsKit::kHeight - 1);
  if (x1 >= x2 || y1 >= y2) return;
  SpriteBlock part;
  kit().getBlock(x1, y1, x2, y2, part);
  if (x1 == x && y1 == y) {
    block = std::move(part);
    return;
  }
  // Cut on the left or at the top: the block still starts at (x, y), with the part off the
  // screen left as colour 0, which no put shows on the screen.
  block.width = x2 - x + 1;
  block.height = y2 - y + 1;
  block.pixels.assign(static_cast<size_t>(block.width) * static_cast<size_t>(block.height), 0);
  for (int row = 0; row < part.height; ++row)
    std::copy_n(&part.pixels[static_cast<size_t>(row * part.width)], part.width,
                &block.pixels[static_cast<size_t>((row + y1 - y) * block.width + (x1 - x))]);
}

void PartProgram::savePlayerBackground() { saveFigureBox(playerX, playerY, actorBackgrounds[0]); }

void PartProgram::saveOtherBackground() { saveFigureBox(otherX, playerY, actorBackgrounds[4]); }

void PartProgram::putPlayerStanding() {
  kit().putBlockTransparent(playerX, playerY, playerFrames[static_cast<size_t>(playerFacing & 1)][0]);
}

void PartProgram::putOtherStanding() {
  kit().putBlockTransparent(otherX, playerY, otherFrames[static_cast<size_t>(otherFacing & 1)][0]);
}

void PartProgram::fadeInScene() { setPaletteRange(gamePalette, 0, 255, 10); }

void PartProgram::logScene() { logEvent("scene", {{"state", sceneState}}); }

void PartProgram::tellWhyStillHere() {
  if (stayedFor_.empty()) return;
  stayedFor_.clear();
  for (std::string_view line : kCannotLeaveLines) playerSay(line);
}

void PartProgram::callCommandHandler(ClickedSentence said) {
  // A scene that puts a sentence in the player's mouth on entry (the gate's guard) tells him
  // first.
  tellWhyStillHere();
  markResumePoint();
  logEvent("sentence", {{"text", said.text}, {"complete", sentenceComplete == 1}});
  handleCommand(std::move(said));
}

void PartProgram::waitButtonsUpAndNoKeys() {
  Machine& m = machine();
  while (true) {
    int x = 0, y = 0, buttons = 0;
    kit().mouseStatus(x, y, buttons);
    bool key = !m.inkey().empty();
    if (buttons == 0 && !key) return;
  }
}

}  // namespace q9
