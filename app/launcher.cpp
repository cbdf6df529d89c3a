#include "app/launcher.h"

#include <cstdio>
#include <string>

#include "platform/machine.h"

namespace q9 {

int launch(std::string_view program, int argc, char** argv, const ProgramRegistry& registry) {
  // The command tail as DOS gave it: the words joined by single blanks, bytes as they are.
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  try {
    Machine machine(MachineConfig::fromEnvironment(), registry);
    return machine.run(program, tail);
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}

}  // namespace q9
