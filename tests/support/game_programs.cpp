#include "tests/support/game_programs.h"

#include <string>

#include "app/launcher.h"

namespace q9::test {

bool useGameProgram(ProgramRegistry& registry, std::string_view name) {
  static const ProgramRegistry game = [] {
    ProgramRegistry r;
    registerGamePrograms(r);
    return r;
  }();
  const ProgramRegistry::Factory* factory = game.find(name);
  if (factory == nullptr) return false;
  registry.add(std::string(name), *factory);
  return true;
}

}  // namespace q9::test
