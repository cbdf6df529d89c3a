#pragma once
// The two halves of the prison's chain of commands, tested cell first, each in its order.

#include <span>

#include "engine/tables.h"
#include "q9_6/prison.h"

namespace q9 {

std::span<const Command<Prison>> cellCommands();
std::span<const Command<Prison>> corridorCommands();

}  // namespace q9
