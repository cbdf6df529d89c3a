// How fast the card makes its samples: a minute of a nine-voice tune through the whole driver
// (sequencer, chip, mixer, file output), as a multiple of real time; and what the audio
// device's thread spends taking a second of output from the ring.
#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/sound/audio_out.h"
#include "platform/sound/soundblaster.h"
#include "tests/platform/sound/fixtures.h"

namespace q9 {
namespace {

constexpr double kTuneSeconds = 60;

// Nine channels, each changing its note every 8 ticks at 140 ticks a second, for a minute.
std::string nineVoiceTune() {
  std::string music;
  int steps = static_cast<int>(kTuneSeconds * 140 / 8);
  for (int c = 0; c < 9; ++c) music += test::hex({0x00, 0xC0 | c, c});
  for (int s = 0; s < steps; ++s) {
    for (int c = 0; c < 9; ++c) {
      int note = 48 + (s * 7 + c * 5) % 36;
      if (s > 0) music += test::hex({c == 0 ? 8 : 0, 0x80 | c, 48 + ((s - 1) * 7 + c * 5) % 36, 0});
      music += test::hex({0x00, 0x90 | c, note, 0x7F});
    }
  }
  music += test::hex({0x08}) + test::kEndOfTrack;
  std::vector<FmInstrument> instruments;
  for (int c = 0; c < 9; ++c) {
    FmInstrument r = test::toneInstrument();
    r[0] = static_cast<uint8_t>(0x21 + c % 4);  // a different multiple for each
    instruments.push_back(r);
  }
  return test::cmfFile(instruments, music, 140);
}

void renderTune(benchmark::State& state, const char* opl) {
  std::string tune = nineVoiceTune();
  ProgramRegistry programs;
  for (auto _ : state) {
    MachineConfig config;
    config.headless = true;
    config.clock = Clock::Kind::Virtual;
    config.terminal = false;
    config.audioOut = "/dev/null";
    config.opl = opl;
    Machine m(config, programs);
    SoundBlaster& sb = m.sound();
    sb.fmDetect();
    uint16_t seg = m.memory().allocBytes(static_cast<uint32_t>(tune.size()));
    std::copy(tune.begin(), tune.end(), m.memory().at(seg, 0));
    sb.fmReset();
    sb.fmSetClock(8523);
    sb.fmSetInstruments(9, seg, 40);
    sb.fmPlay(seg, static_cast<uint16_t>(40 + 9 * 16));
    while (sb.fmStatus() != 0) m.poll(Machine::Poll::Other);
    benchmark::DoNotOptimize(m.clock().elapsed());
  }
  state.counters["x_real_time"] = benchmark::Counter(kTuneSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_NineVoiceMinute_Emu(benchmark::State& state) { renderTune(state, "emu"); }
void BM_NineVoiceMinute_Nuked(benchmark::State& state) { renderTune(state, "nuked"); }
BENCHMARK(BM_NineVoiceMinute_Emu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineVoiceMinute_Nuked)->Unit(benchmark::kMillisecond);

// One second of output in callbacks of 1024 frames, the ring kept full by the machine side.
void BM_AudioCallbackSecond(benchmark::State& state) {
  AudioRing ring(8192, 2048);
  std::vector<int16_t> in(2 * 1024, 1000), out(2 * 1024);
  for (auto _ : state) {
    for (int done = 0; done < SoundBlaster::kSampleRate; done += 1024) {
      ring.push(in.data(), 1024);
      ring.drain(out.data(), 1024);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["cpu_per_audio_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioCallbackSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace q9
