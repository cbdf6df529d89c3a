#pragma once
// Where the machine meets the host: a window with sound and input, or nothing at all (headless
// runs for tests and benchmarks).

#include <cstdint>
#include <memory>

namespace q9 {

class AudioDevice;
class AudioRing;
class Machine;
struct MachineConfig;

class Backend {
 public:
  virtual ~Backend() = default;

  // Called on every poll of the clock or of input. Takes host events (keys, mouse, the window
  // being closed: throws RunEnded) and presents the picture when it is due; on the real clock
  // it may first sleep up to `sleepMicros` (-1: without a bound) until a host event comes, which
  // the machine allows when the program is only waiting. `forInput` tells a poll of the mouse or
  // keyboard.
  virtual void breathe(Machine& machine, bool forInput, int64_t sleepMicros) = 0;
  // Whether breathe ever sleeps (the machine then works out for how long it may).
  virtual bool sleeps() const { return true; }
  // Called at every vertical retrace the program waits for.
  virtual void retrace(Machine& machine) = 0;
  // The run is over (for whatever reason); the machine is still whole.
  virtual void finish(Machine& machine) = 0;
  // Whether this backend shows a window (a program that only prints opens none).
  virtual bool windowed() const = 0;
  // The host's audio device beside the window, playing what the sound card puts into `ring`;
  // nullptr when there is none (headless, no window, a machine without sound).
  virtual std::unique_ptr<AudioDevice> openAudio(int sampleRate, AudioRing& ring) = 0;
};

// No window, no audio device: everything stays in memory.
std::unique_ptr<Backend> makeHeadlessBackend();
// The window, opened when first needed (the host module with it); falls back to headless with a note on stderr when
// no display can be had (and ends the run, reason "closed", when no script could go on without it).
std::unique_ptr<Backend> makeWindowBackend(const MachineConfig& config);

}  // namespace q9
