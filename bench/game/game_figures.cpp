// game_figures: the film played headless on the virtual clock, in this process, as a multiple
// of real time (without and with a WAV file of the sound), and the time from each hand-over to
// the next program's first picture. Prints one `name value` line a figure, for bench/figures.sh.
//
//   game_figures DATA_DIR [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/launcher.h"
#include "platform/machine.h"

namespace q9 {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct FilmRun {
  double machineSeconds = 0;
  double wallSeconds = 0;
  std::vector<double> handOverMs;  // from each hand-over to the next program's first picture
};

// A player's directory with the data set linked in, as the launcher makes it.
fs::path gameDirectory(const fs::path& data) {
  fs::path dir = fs::temp_directory_path() / ("q9figures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), dir / entry.path().filename());
  return dir;
}

FilmRun playFilm(const fs::path& dir, const ProgramRegistry& programs, bool audio) {
  for (const char* name : {"Q9.INI", "Q9.FLM", "8.BEW", "film.wav"}) fs::remove(dir / name);
  MachineConfig config;
  config.headless = true;
  config.clock = q9::Clock::Kind::Virtual;
  config.scripted = true;
  config.script = parseScript("key Esc\nwait 1\nkey 3\n");  // past the intro, then the film
  config.idleSeconds = 5;
  config.terminal = false;
  config.currentDirectory = dir;
  if (audio) config.audioOut = (dir / "film.wav").string();
  FilmRun run;
  if (const char* log = std::getenv("Q9_LOG")) config.logPath = log;
  Machine machine(config, programs);
  std::optional<Clock::time_point> handOver;
  machine.log().setSink([&](const std::string& line) {
    if (line.find("\"ev\":\"handover\"") != std::string::npos) {
      handOver = Clock::now();
    } else if (handOver && line.find("\"ev\":\"gif\"") != std::string::npos) {
      run.handOverMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *handOver).count());
      handOver.reset();
    }
  });
  const auto start = Clock::now();
  machine.run("q9_1", "START\xff$");
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.machineSeconds = machine.clock().elapsed();
  return run;
}

}  // namespace
}  // namespace q9

int main(int argc, char** argv) {
  using namespace q9;
  if (argc < 2) {
    std::fprintf(stderr, "usage: game_figures DATA_DIR [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  ProgramRegistry programs;
  registerGamePrograms(programs);
  const fs::path dir = gameDirectory(fs::absolute(argv[1]));
  for (bool audio : {false, true}) {
    std::vector<double> multiples, handOvers;
    double machineSeconds = 0;
    for (int i = 0; i < runs; ++i) {
      FilmRun r = playFilm(dir, programs, audio);
      multiples.push_back(r.machineSeconds / r.wallSeconds);
      handOvers.insert(handOvers.end(), r.handOverMs.begin(), r.handOverMs.end());
      machineSeconds = r.machineSeconds;
    }
    std::printf("film_seconds %.1f\n", machineSeconds);
    std::printf("%s %.0f\n", audio ? "film_x_real_time_audio" : "film_x_real_time", median(multiples));
    if (!audio) std::printf("handover_to_picture_ms %.2f\n", median(handOvers));
  }
  fs::remove_all(dir);
  return 0;
}
