// The prison's chain, the cell's rows first, and the walk of "GA NAAR" with the corridor's
// exception.
#include "q9_6/commands.h"

namespace q9 {

CommandChain<Prison> Prison::commands() { return {cellCommands(), corridorCommands()}; }

void Prison::commandHead(ClickedSentence& said) {
  // In the corridor these are the sentences of the locks and the side doors, which walk or
  // animate the hero themselves.
  const std::string_view s = said.text;
  if (sceneState == scene::kPrisonCorridor && (s.starts_with("GA NAAR RECHTE") || s.starts_with("GA NAAR LINKER"))) return;
  Part::commandHead(said);
}

}  // namespace q9
