#pragma once
// One run of the game: the machine and everything on it. It holds the text screen, DOS memory
// and files, the clock, keyboard and mouse, the graphics kit and the sound card, and runs the
// programs one after the other as they start each other by name.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/basicfiles.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/profile.h"
#include "platform/program.h"
#include "platform/script.h"
#include "platform/textscreen.h"

namespace q9 {

class GraphicsKit;
class SoundBlaster;

// How a run is set up; read from the environment by the executables, filled in by tests.
struct MachineConfig {
  Profile profile;
  bool headless = false;                 // Q9_VIDEO=headless
  Clock::Kind clock = Clock::Kind::Real;  // Q9_CLOCK=virtual
  bool scripted = false;                 // Q9_INPUT given (headless runs are scripted too)
  std::vector<ScriptEvent> script;
  std::string logPath;                   // Q9_LOG
  std::string shotsDir;                  // Q9_SHOTS
  double idleSeconds = 30;               // Q9_IDLE
  std::string audioOut;                  // Q9_AUDIO_OUT
  std::string opl;                       // Q9_OPL
  std::filesystem::path currentDirectory = ".";
  std::map<char, std::filesystem::path> drives;          // Q9_DRIVE_<L>
  std::map<std::string, std::string> environment;        // BLASTER, SOUND
  bool terminal = true;  // visible text also to standard output
  // Tests: the backend to use instead of the window or the headless one.
  std::function<std::unique_ptr<Backend>()> backend;

  // Reads Q9_* and the game's own variables; throws ConfigError on a bad value.
  static MachineConfig fromEnvironment();
};

// Makes the screenshot directory when it is missing; throws ConfigError when it cannot be
// written.
void checkShotsDirectory(const std::string& dir);

// The mouse as the driver's hardware side sees it: position in screen pixels and buttons.
struct MouseDevice {
  int x = 160;
  int y = 100;
  int buttons = 0;
};

class Machine {
 public:
  Machine(MachineConfig config, const ProgramRegistry& programs);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Runs `program` with the command tail, and every program it starts, until one ends. Gives the
  // exit status (exit_status in errors.h): 0 for an end or an idle script, 1 for a run-time
  // error, 2 for a program that is not there, or the status a program ended with.
  int run(std::string_view program, std::string_view tail = {});

  // Starts the named program in place of this one; never returns.
  [[noreturn]] void startProgram(std::string_view name, std::string_view tail = {});
  // Whether a program of that name is there to be started (as DOS would find its file); a start
  // of one that is not ends the run with a report.
  bool hasProgram(std::string_view name) const { return programs_.find(name) != nullptr; }
  // END: the program stops.
  [[noreturn]] void endProgram(int status = 0);

  // Error traps (ON ERROR GOTO). An armed trap gets every run-time error; when it returns, the
  // failing statement gives up and the program goes on with the next (RESUME NEXT). Without a
  // trap the error stops the run with a report.
  using Trap = std::function<void(int code)>;
  void armTrap(Trap trap) { trap_ = std::move(trap); }
  void disarmTrap() { trap_ = nullptr; }
  bool trapArmed() const { return static_cast<bool>(trap_); }
  void raise(int code, const std::string& what);

  // Devices.
  TextScreen& text() { return text_; }
  Keyboard& keyboard() { return keyboard_; }
  DosMemory& memory() { return *memory_; }
  DosFileSystem& dos() { return dos_; }
  BasicFiles& files() { return files_; }
  Clock& clock() { return clock_; }
  EventLog& log() { return log_; }
  GraphicsKit& kit() { return *kit_; }
  SoundBlaster& sound() { return *sound_; }
  Backend& backend() { return *backend_; }
  MouseDevice& mouseDevice() { return mouse_; }
  const Profile& profile() const { return config_.profile; }
  const MachineConfig& config() const { return config_; }

  // The program now running and its command tail.
  const std::string& programName() const { return program_; }
  const std::string& commandTail() const { return tail_; }
  // ENVIRON$: empty when not set.
  std::string environment(std::string_view name) const;

  // Time and input. Every call lets the machine breathe: the virtual clock moves on a step, the
  // script runs, the window takes its events.
  double timer();            // TIMER: seconds since midnight, to the hundredth
  std::string date();        // DATE$: MM-DD-YYYY
  std::string inkey();       // INKEY$: "" or one key
  bool keyWaiting();         // a key in the buffer (not taken)
  Key waitKey();             // takes the next key, waiting for it
  MouseDevice readMouse();   // the mouse as it is now (for the kit's driver)
  // The host's buttons (1 left, 2 right) going down or up, at the device's position. The first
  // read after a press finds it where it was made, however the program moved the cursor since;
  // a press that comes and goes while the program waits for input, or while it keeps the
  // presses of a new screen (below), is seen by one read all the same.
  void hostButtons(int buttons, bool down);
  // A new screen starts to show: the host's presses made before it are not for it (a button
  // held since is ignored until it is released), and every press from now on, until the
  // program ends, is kept for the next read however short it was.
  void newScreenForPresses();
  void waitRetrace();        // the start of the next display frame
  // What a program reads when it polls: the clock, the keys, the mouse, or something else (the
  // sound card's status).
  enum class Poll { Clock, Keys, Mouse, Other };
  void poll(Poll what);
  // The program is busy on its own (a self-playing film): the idle end does not count this.
  void keepAlive();

  // A word to the person running the game, on standard error, once a run for each `key`: what
  // the game plays on without and cannot tell on its own screen (a damaged data file).
  void noteOnce(std::string_view key, std::string_view message);

  // Called at every poll of the clock or of input, once the machine has breathed: for a test
  // that watches what a run shows between its events (the screen during a wait).
  void setPollObserver(std::function<void()> observer) { pollObserver_ = std::move(observer); }

  // Where visible text goes besides the screen (standard output by default).
  void setTerminal(std::function<void(std::string_view utf8)> terminal) { terminal_ = std::move(terminal); }

  // A scratch area of DOS memory for strings passed to DOS services (ds:dx).
  static constexpr uint16_t kScratchSegment = 0x0060;
  static constexpr uint32_t kScratchSize = 0x0800;

 private:
  void resetForProgram();
  void stepScript();
  void checkIdle();
  void report(const std::string& message);
  void onTextPrinted(int row, int col, int fg, int bg, std::string_view text, bool newline);

  MachineConfig config_;
  const ProgramRegistry& programs_;
  Clock clock_;
  EventLog log_;
  TextScreen text_;
  Keyboard keyboard_;
  std::unique_ptr<DosMemory> memory_;
  DosFileSystem dos_;
  BasicFiles files_;
  MouseDevice mouse_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<GraphicsKit> kit_;
  std::unique_ptr<SoundBlaster> sound_;
  Trap trap_;
  std::string program_;
  std::string tail_;
  std::function<void(std::string_view)> terminal_;
  std::function<void()> pollObserver_;
  std::set<std::string, std::less<>> noted_;

  // The script's progress.
  size_t scriptPos_ = 0;
  int clickPhase_ = 0;          // 0 not begun, 1 held down, 2 read down, 3 released, 4 read up
  bool keyPushed_ = false;
  uint64_t keyTakenTarget_ = 0;
  std::optional<int64_t> waitUntil_;
  int64_t lastActivityMicros_ = 0;
  // How long the program has been reading input while the script's next click or key waited
  // unconsumed: the machine time between its input reads, counted up to each read.
  int64_t lastPollMicros_ = 0;
  int64_t unconsumedMicros_ = 0;

  // What a button's press still owes the program's next read.
  struct Press {
    bool fresh = false;    // not read since it was made: read where it was made
    bool pending = false;  // released already, but kept for one read
    bool ignored = false;  // held since before a new screen: not seen until released
    int x = 0, y = 0;
  };
  void pressed(int bit, bool keep);
  bool waitingForInput_ = false;  // inside the sleep of a poll that waits for input
  bool keepPresses_ = false;      // the program keeps the presses of its screens
  Press presses_[2];

  // How long the host may sleep in this poll, in microseconds (-1: until a host event).
  int64_t sleepBudget(Poll what) const;
  // Something the program may act on happened (a key, the mouse, a new tick, a drawing): its
  // next poll of each kind is its first since.
  void noteActivity() { polledIdle_ = 0; }

  // A program that polls the same thing again with nothing changed since is waiting, and may
  // sleep; the first poll after something happened never does (a loop that only empties the
  // keyboard buffer goes on at once).
  unsigned polledIdle_ = 0;  // a bit for each Poll polled since the last activity
  uint64_t lastKitRevision_ = ~uint64_t{0}, lastTextRevision_ = ~uint64_t{0};
  MouseDevice lastMouseRead_;
  // What the program has seen of the clock: the last tick its time of day was read at, and
  // whether it read the clock since its last input read (a loop that watches both).
  int64_t lastTickSeen_ = -1;
  bool clockReadSinceInput_ = false;
};

}  // namespace q9
