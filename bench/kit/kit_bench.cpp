// The kit's costs: decoding a whole-screen picture, the 26 writes of a fade (the retrace waits
// are the virtual clock's, so they cost nothing), and a present in the window (palette to
// colours, upload, copy) on whatever video driver SDL finds (dummy when there is no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "bench/kit/scene.h"
#include "platform/backend/host.h"
#include "platform/backend/window_picture.h"

namespace q9 {
namespace {

MachineConfig headless(const std::filesystem::path& dir) {
  MachineConfig c;
  c.headless = true;
  c.clock = Clock::Kind::Virtual;
  c.terminal = false;
  c.currentDirectory = dir;
  return c;
}

struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() / ("q9kitbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string gif = bench::wholeScreenPicture();
    std::ofstream(dir / "scene.gif", std::ios::binary).write(gif.data(), static_cast<std::streamsize>(gif.size()));
    machine = std::make_unique<Machine>(headless(dir), programs);
    machine->kit().setGraphicsMode();
  }
  ~Fixture() {
    machine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  ProgramRegistry programs;
  std::unique_ptr<Machine> machine;
};

void BM_ShowGifWholeScreen(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.machine->kit().showGif("SCENE.GIF", 0, 0));
}
BENCHMARK(BM_ShowGifWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_FadeIn26Writes(benchmark::State& state) {
  Fixture f;
  Palette pal;
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>(i % 64);
  for (auto _ : state) f.machine->kit().setPaletteRange(pal, 0, 255, 10);
}
BENCHMARK(BM_FadeIn26Writes)->Unit(benchmark::kMicrosecond);

// 0: the whole present; 1: only the palette conversion and the upload of every row; 2: a present
// of the 27 rows that the laboratory's lights change.
void BM_PresentInTheWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  Fixture f;
  GraphicsKit& kit = f.machine->kit();
  kit.showGif("scene.gif", 0, 0);
  Palette pal;
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>((i * 3) % 64);
  kit.setPaletteFromString(pal, 0, 255);
  kit.mouseReset();
  kit.mouseStart();
  kit.mouseShow();
  const HostLibrary* host = hostLibrary();
  std::unique_ptr<HostWindow> screen = host ? host->makeWindow() : nullptr;
  if (!screen || !screen->open(960, 720)) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(screen->describe());
  GraphicsKit::View view;
  std::vector<uint32_t> argb;
  const int first = state.range(0) == 2 ? 36 : 0, last = state.range(0) == 2 ? 62 : GraphicsKit::kHeight - 1;
  auto upload = [&](int top, int bottom) {
    kit.view(view);
    viewToArgb(view, argb, top, bottom);
    screen->upload(argb.data(), view.width, view.height, top, bottom);
  };
  upload(0, GraphicsKit::kHeight - 1);
  screen->show();
  for (auto _ : state) {
    upload(first, last);
    if (state.range(0) != 1) screen->show();
  }
}
BENCHMARK(BM_PresentInTheWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace q9

BENCHMARK_MAIN();
