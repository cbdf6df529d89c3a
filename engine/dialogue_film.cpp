// The dialogue choice on the panel, and the film: commands, waits and choices from the script.
#include <cstdlib>

#include "engine/part_program.h"
#include "platform/machine.h"

namespace q9 {

int PartProgram::chooseDialogueLine() {
  GraphicsKit& k = kit();
  std::string choice;
  if (filmMode && !readFilmLine(choice)) endFilm();
  k.showGif(kMenuPicture, 0, kPanelTop);
  for (int i = 0; i < 6; ++i)
    drawPanelText(dialogueLines[static_cast<size_t>(i)], 6, i < 5 ? 129 + 10 * i : 183);
  k.mouseWindow(2, 128, 317, 197);
  k.mouseShow();
  auto chosen = [&] { return choice.size() == 1 && choice[0] >= '0' && choice[0] <= '5'; };
  // The film's choice needs no click, but the menu still looks at the mouse once and throws
  // the waiting keys away, as it always did; a line that is no choice leaves it to the mouse.
  // The keys are thrown away only once a line is chosen: a click that came between the
  // reading and the throwing away would be lost.
  do {
    int x = 0, y = 0, buttons = 0;
    k.mouseStatus(x, y, buttons);
    if (!filmMode) choice.clear();
    if (buttons != 0) choice = std::string(1, static_cast<char>('0' + menuChoiceRow(y)));
    if (chosen()) waitButtonsUpAndNoKeys();
  } while (!chosen());
  k.mouseHide();
  k.mouseWindow(0, 0, 319, 199);
  panelBack();
  const int line = choice[0] - '0';
  playerSay(dialogueLines[static_cast<size_t>(line)]);
  return line;
}

bool PartProgram::readFilmLine(std::string& line) {
  BasicFiles& files = machine().files();
  if (!files.isOpen(1) || files.eof(1)) return false;
  line = files.lineInput(1);
  ++filmLine;
  // The film plays on its own: its commands are the input.
  machine().keepAlive();
  logEvent("film", {{"line", filmLine}, {"text", line}});
  return true;
}

bool PartProgram::writeFilmCounter() {
  Machine& m = machine();
  BasicFiles& files = m.files();
  files.closeAll();
  lastErrorCode = 0;
  m.armTrap([this](int code) { fileErrorHandler(code); });
  files.open(1, filmCounterName(iniPath), BasicFiles::Mode::Output);
  if (lastErrorCode == 0) files.print(1, filmCounterText(filmLine));
  if (files.isOpen(1)) files.close(1);
  m.disarmTrap();
  return lastErrorCode == 0;
}

void PartProgram::endFilm() {
  handOverTo(startProgramName());
  std::abort();  // a hand-over never comes back
}

}  // namespace q9
