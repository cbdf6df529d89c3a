// The prison's command handler around its chain: the walk of "GA NAAR" with the corridor's
// exception, the chain of the cell and then the corridor, and the log of the flags it changed.
#include <vector>

#include "q9_6/commands.h"
#include "q9_6/save_layout.h"

namespace q9 {

void Prison::commandHead(const std::string& text, int& x, int y) {
  // In the corridor these are the sentences of the locks and the side doors, which walk or
  // animate the hero themselves.
  const std::string_view s = text;
  if (sceneState == scene::kPrisonCorridor && (s.starts_with("GA NAAR RECHTE") || s.starts_with("GA NAAR LINKER"))) return;
  PartProgram::commandHead(text, x, y);
}

bool Prison::runCommands(const std::string& text, int& x, int& y) {
  (void)x, (void)y;
  return runCommandTable(*this, cellCommands(), text) || runCommandTable(*this, corridorCommands(), text);
}

void Prison::handleCommand(std::string text, int& x, int& y) {
  const std::vector<int> before = storyValues(*this, storyBytes());
  PartProgram::handleCommand(std::move(text), x, y);
  logStoryChanges(*this, storyBytes(), before);
}

}  // namespace q9
