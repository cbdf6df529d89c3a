// game_figures: the film played headless on the virtual clock, in this process, as a multiple
// of real time (without and with a WAV file of the sound), and the time from each hand-over to
// the next program's first picture. Prints one `name value` line a figure, for bench/figures.sh.
//
//   game_figures DATA_DIR [RUNS]
//   game_figures slots GAME_DIR    the saved games the idle figures load (below)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/launcher.h"
#include "engine/formats.h"
#include "engine/save_slot.h"
#include "engine/scene_states.h"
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

// A game of the second episode where a scene waits for a click: the ship's teleport room with
// Osna on the pad, the base corridor, the laboratory with the scientist not yet met.
SaveSlot secondEpisodeGame(int sceneState, int playerX) {
  SaveSlot s(SlotLayout::EpisodeTwo);
  s.setHead(1, sceneState);
  s.setHead(2, 1);
  s.setHead(3, 1);
  s.setHead(5, 2);  // Osna on the pad
  s.playerX = playerX;
  s.otherX = 163;
  s.walkMinX = sceneState == scene::kLaboratory ? 94 : 33;
  s.walkMaxX = sceneState == scene::kLaboratory ? 140 : 217;
  s.items = {"ARMBAND", "WAPEN", "ZAKLAMP", "AMULET"};
  for (int k = 0; k < 5; ++k) s.setTailNumber(13 + 4 * k, 1301 + 401 * k);
  s.setTailNumber(29, 0);
  return s;
}

// Slots 3 to 5 of a player's directory (the settings file names them): the ship, the base
// corridor, the laboratory. Slot 2 is the cell, which the idle figures save by playing.
int writeSlots(const fs::path& dir) {
  Settings settings;
  settings.slotNames[2] = "SCHIP     ";
  settings.slotNames[3] = "BASIS     ";
  settings.slotNames[4] = "LABO      ";
  const std::pair<int, SaveSlot> games[] = {{2, secondEpisodeGame(scene::kTeleportRoom, 120)},
                                            {3, secondEpisodeGame(scene::kBaseCorridor, 120)},
                                            {4, secondEpisodeGame(scene::kLaboratory, 110)}};
  auto write = [](const fs::path& file, const std::string& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (f && std::fclose(f) == 0) && ok;
  };
  bool ok = write(dir / "Q9.INI", settings.bytes());
  for (const auto& [index, game] : games) ok = write(dir / slotFileName("", index), game.encode()) && ok;
  if (!ok) std::fprintf(stderr, "game_figures: cannot write the slots into %s\n", dir.c_str());
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace q9

int main(int argc, char** argv) {
  using namespace q9;
  if (argc == 3 && std::string(argv[1]) == "slots") return writeSlots(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: game_figures DATA_DIR [RUNS] | game_figures slots GAME_DIR\n");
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
