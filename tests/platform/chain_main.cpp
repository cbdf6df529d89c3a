// The two test programs as an executable, for running a chain from the shell:
//   Q9_VIDEO=headless Q9_CLOCK=virtual Q9_LOG=run.log q9_testchain writer
#include <string>

#include "app/launcher.h"
#include "tests/platform/chain_programs.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  q9::ProgramRegistry registry;
  q9::test::registerChainPrograms(registry);
  return q9::launch(argv[1], argc - 1, argv + 1, registry);
}
