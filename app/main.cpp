/*
 * Fills the registry before launching; launch's status becomes the exit code.
 */
#include "app/launcher.h"

int main(int argc, char** argv) {
  q9::ProgramRegistry registry;
  q9::registerGamePrograms(registry);
  return q9::launch(Q9_PROGRAM_NAME, argc, argv, registry);
}
