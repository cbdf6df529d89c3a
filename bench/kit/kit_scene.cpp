// kit_scene: one scene in a window (or headless, from the Q9_* settings), ending at a click.
// The picture is written as scene.gif into the current directory first.
#include <cstdio>
#include <fstream>

#include "bench/kit/scene.h"

int main() {
  using namespace q9;
  try {
    const std::string gif = bench::wholeScreenPicture();
    std::ofstream("scene.gif", std::ios::binary).write(gif.data(), static_cast<std::streamsize>(gif.size()));
    ProgramRegistry programs;
    programs.add("scene", [] { return std::make_unique<bench::Scene>(); });
    Machine machine(MachineConfig::fromEnvironment(), programs);
    return machine.run("scene");
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "kit_scene: %s\n", e.what());
    return 2;
  }
}
