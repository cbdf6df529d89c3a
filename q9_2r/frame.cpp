// The frame of the cut-scene program: it refuses to run after a failed memory probe, allocates
// its buffers, starts from the hand-over line, plays the cut scene of the entry code and hands
// the game on.
#include <string>

#include "engine/formats.h"
#include "engine/scene_states.h"
#include "engine/tokens.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "q9_2r/court_program.h"

namespace q9 {
namespace {

// What an entry code on arrival plays, and where the game goes next.
struct Arrival {
  int entryCode;
  std::string_view name;  // as the log names the scene
  std::string_view tune;
  void (CourtProgram::*scene)();
  std::string_view next;
  std::string_view loadSlot;  // empty: the slot that came in goes on
};

constexpr Arrival kArrivals[] = {
    // A new game: the trial, then the cell, which starts from its own start values.
    {entry_code::kNewGame, "court", CourtProgram::kCourtTune, &CourtProgram::playCourtIntro,
     CourtProgram::kPrisonProgram, "0"},
    // After the blast at the gate: back to the compound, which reloads its automatic save.
    {entry_code::kFirstEpisodeEnd, "escape", CourtProgram::kEscapeTune, &CourtProgram::playEscapeCutscene,
     CourtProgram::kCompoundProgram, {}},
};

const Arrival* arrivalFor(int entryCode) {
  for (const auto& a : kArrivals)
    if (a.entryCode == entryCode) return &a;
  return nullptr;
}

}  // namespace

void CourtProgram::main() {
  Machine& m = machine();
  const std::string probeLine = readMemoryProbeLine(m.text());
  const bool probe = m.commandTail().find(kMemoryProbeToken) != std::string::npos;
  // The out-of-memory trap stays armed for the whole run, as it always did here.
  if (probe)
    m.armTrap([this](int) { memTestFailHandler(); });
  else
    m.armTrap([this](int) { outOfMemoryHandler(); });
  // A program that found too little memory during the launcher's probe left its line: then
  // this one refuses to run, as if its own buffers did not fit.
  if (probeLine.find(kMemoryProbeWords) != std::string::npos)
    m.raise(basic_error::kOutOfMemory, "memory probe line on the screen");
  allocateBuffers(court_buffers::kAll);
  // The voice driver takes no memory from the program's heap here, so there is nothing to hand
  // back to DOS before the drivers start.
  if (probe) m.endProgram();

  startUpFromHandOver();

  const Arrival* arrival = arrivalFor(entryCode);
  if (arrival == nullptr) {
    // Nothing to play: the start program opens its menu at once.
    entryCode = entry_code::kStartMenu;
    handOverTo(kStartProgram);
  }
  if (!arrival->loadSlot.empty()) loadSlot = std::string(arrival->loadSlot);
  logEvent("cutscene", {{"name", arrival->name}});
  (this->*arrival->scene)();
  handOverTo(arrival->next);
}

void CourtProgram::outOfMemoryHandler() {
  Machine& m = machine();
  TextScreen& t = m.text();
  t.color(12);
  m.files().closeAll();
  t.print("Te weinig geheugen!");
  // From here on every further failure is passed over.
  m.armTrap([this](int code) { lastErrorCode = code; });
  t.color(7);
  m.endProgram(exit_status::kOutOfMemory);
}

void CourtProgram::memTestFailHandler() {
  Machine& m = machine();
  TextScreen& t = m.text();
  t.color(0);
  m.files().closeAll();
  t.locate(kHandOverRow, 1);
  t.print(kMemoryProbeLine);
  m.endProgram(exit_status::kOutOfMemory);
}

void CourtProgram::startUpFromHandOver() {
  if (!takeHandOverLine()) refuseWithoutHandOver();

  // Only the three sound bytes: this program has no save slots. What a short or missing file
  // lacks is taken as the start program would have written it.
  effectsOn = musicOn = speechOn = 0;
  finishInterruptedSave();
  // The voice driver ends up with its speaker off; each scene switches it on for itself.
  setUpMachine(readSettingsFile(false));

  GraphicsKit& k = kit();

  k.setGraphicsMode();
  loadGamePalette("q9_27.dat");
  setPaletteRange(gamePalette, 0, 255, -128);
  // The scenes take no input and show no cursor, so none is set.
  k.mouseStart();

  // The scene's tune plays once; it is not started again when it ends.
  if (const Arrival* arrival = arrivalFor(entryCode)) startTune(arrival->tune);
}

void CourtProgram::handOverTo(std::string_view program) {
  // No automatic save, no film counter and the load slot as it stands: the cut scenes change
  // nothing of the game.
  shutDownDrivers();
  // A blank for the current directory, which every reader takes as a zero byte.
  const char driveByte = drivePath.empty() ? ' ' : drivePath[0];
  printHandOverLineAndStart(program, driveByte, false);
}

void registerCourtProgram(ProgramRegistry& registry) { registry.add<CourtProgram>("q9_2"); }

}  // namespace q9
