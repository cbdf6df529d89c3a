// The prison's chain, the cell's rows first. The corridor's row names the sentences that walk
// the player themselves (its locks and side doors).
#include "q9_6/commands.h"

namespace q9 {

CommandChain<Prison> Prison::commands() { return {cellCommands(), corridorCommands()}; }

}  // namespace q9
