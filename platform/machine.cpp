#include "platform/machine.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/kit/kit.h"
#include "platform/sound/soundblaster.h"

extern char** environ;

namespace q9 {
namespace {

// A script's click or key moves on as the program reads its input: a run on the real clock
// looks again this often while one is under way.
constexpr int64_t kScriptStepMicros = 5000;
// A program waiting on something other than its input or the clock (a voice to end) looks again
// this often.
constexpr int64_t kOtherPollMicros = 5000;

// The C library counts years from 1900 and months from 0.
CalendarDate hostDate() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return CalendarDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

int hostSecondsOfDay() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

// The moment the machine starts at when its profile does not say: the host's date and time on
// the real clock, a fixed moment on the virtual one.
CalendarDate startDate(const MachineConfig& c) {
  if (c.profile.date) return *c.profile.date;
  if (c.clock == Clock::Kind::Virtual) return Clock::kVirtualStartDate;
  return hostDate();
}

// Date and time are chosen separately, so a profile can fix one and leave the other to the clock.
int startSecondsOfDay(const MachineConfig& c) {
  if (c.profile.timeOfDay) return *c.profile.timeOfDay;
  if (c.clock == Clock::Kind::Virtual) return Clock::kVirtualStartSecondsOfDay;
  return hostSecondsOfDay();
}

// An unset variable and an empty one look the same to the callers, which take both as the default.
std::string getenvString(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

void checkShotsDirectory(const std::string& dir) {
  // The screenshots' directory is made when it is missing; one that cannot be written is
  // refused now rather than found out at the first screenshot.
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Creating a file in a directory needs write and search permission on it, so both are asked for.
  // The error code from the creation is not read, because this test decides.
  if (!fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK | X_OK) != 0)
    throw ConfigError("Q9_SHOTS: cannot write into " + dir);
}

// Reads the whole configuration before a Machine exists. A value outside the accepted words or
// range throws ConfigError rather than falling back to a default.
MachineConfig MachineConfig::fromEnvironment() {
  MachineConfig c;
  c.profile = Profile::parse(getenvString("Q9_MACHINE"));
  std::string video = getenvString("Q9_VIDEO");
  if (video == "headless")
    c.headless = true;
  else if (!video.empty() && video != "window")
    throw ConfigError("Q9_VIDEO takes window or headless, not '" + video + "'");
  std::string clock = getenvString("Q9_CLOCK");
  if (clock == "virtual")
    c.clock = Clock::Kind::Virtual;
  else if (!clock.empty() && clock != "real")
    throw ConfigError("Q9_CLOCK takes real or virtual, not '" + clock + "'");
  if (std::string input = getenvString("Q9_INPUT"); !input.empty()) {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw ConfigError("Q9_INPUT: cannot read " + input);
    std::stringstream ss;
    ss << in.rdbuf();
    c.script = parseScript(ss.str());
    c.scripted = true;
  }
  // Without a window the run counts as scripted even with no script, which turns on the idle check
  // that can end it.
  if (c.headless) c.scripted = true;
  c.logPath = getenvString("Q9_LOG");
  c.shotsDir = getenvString("Q9_SHOTS");
  if (!c.shotsDir.empty()) checkShotsDirectory(c.shotsDir);
  if (std::string idle = getenvString("Q9_IDLE"); !idle.empty()) {
    char* end = nullptr;
    c.idleSeconds = std::strtod(idle.c_str(), &end);
    // The end pointer must reach the end of the text, so "2.5s" is refused at the "s". The finite
    // test is needed for NaN, which would pass both range comparisons.
    if (*end != '\0' || !std::isfinite(c.idleSeconds) || c.idleSeconds <= 0 || c.idleSeconds > kMaxWaitSeconds)
      throw ConfigError("Q9_IDLE takes a number of seconds above 0, up to " +
                        std::to_string(static_cast<int>(kMaxWaitSeconds)));
  }
  c.audioOut = getenvString("Q9_AUDIO_OUT");
  c.opl = getenvString("Q9_OPL");
  if (!c.opl.empty() && c.opl != "emu" && c.opl != "nuked")
    throw ConfigError("Q9_OPL takes emu or nuked, not '" + c.opl + "'");
  std::error_code ec;
  c.currentDirectory = std::filesystem::current_path(ec);
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    // In "Q9_DRIVE_C=/games" the letter is at index 9 and the equals sign at 10, and a size above
    // 11 means the path is not empty. A longer name such as Q9_DRIVE_CD is skipped, not refused.
    // Letters are folded to upper case, so if both c and C are given, the later entry wins.
    if (entry.substr(0, 9) == "Q9_DRIVE_" && entry.size() > 11 && entry[10] == '=') {
      char letter = entry[9];
      if (!std::isalpha(static_cast<unsigned char>(letter)))
        throw ConfigError("Q9_DRIVE_ takes a drive letter: " + std::string(entry));
      c.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] =
          std::filesystem::path(std::string(entry.substr(11)));
    }
  }
  // An unset variable gets no entry, and environment() answers an empty string for it.
  for (const char* name : {"BLASTER", "SOUND"}) {
    if (const char* v = std::getenv(name)) c.environment[name] = v;
  }
  return c;
}

Machine::Machine(MachineConfig config, const ProgramRegistry& programs)
    : config_(std::move(config)),
      programs_(programs),
      clock_(config_.clock, startSecondsOfDay(config_), startDate(config_)),
      memory_(std::make_unique<DosMemory>(config_.profile.memoryKiB)),
      dos_(config_.currentDirectory, config_.drives),
      files_(dos_, [this](int code, const std::string& what) { raise(code, what); }) {
  log_.setClock([this] { return clock_.elapsed(); });
  if (!config_.logPath.empty() && !log_.openFile(config_.logPath))
    throw ConfigError("Q9_LOG: cannot write " + config_.logPath);
  text_.setPrintHook([this](int row, int col, int fg, int bg, std::string_view t, bool nl) {
    onTextPrinted(row, col, fg, bg, t, nl);
  });
  if (config_.terminal) {
    terminal_ = [](std::string_view utf8) {
      std::fwrite(utf8.data(), 1, utf8.size(), stdout);
      std::fflush(stdout);
    };
  }
  backend_ = config_.backend ? config_.backend() : config_.headless ? makeHeadlessBackend() : makeWindowBackend(config_);
  kit_ = std::make_unique<GraphicsKit>(*this);
  sound_ = std::make_unique<SoundBlaster>(*this);
}

Machine::~Machine() = default;

// The log gets the text before the colour test, so hidden text still appears there. The test drops
// the bits of fg above the low four: fg 16 on bg 0 compares as 0 and 0 and stays off the terminal.
void Machine::onTextPrinted(int row, int col, int fg, int bg, std::string_view t, bool newline) {
  log_.write("text", {{"row", row}, {"col", col}, {"fg", fg}, {"bg", bg}, {"text", t}});
  // Black on black (the hand-over line) stays on the screen only.
  if (terminal_ && (fg & 15) != bg) {
    std::string out = cp437::toUtf8(t, true);
    if (newline) out += '\n';
    terminal_(out);
  }
}

std::string Machine::environment(std::string_view name) const {
  auto it = config_.environment.find(std::string(name));
  return it == config_.environment.end() ? std::string() : it->second;
}

// With a trap set, raise() comes back to its caller once the trap returns, so code after a raise
// must cope with going on. Without one, the exception unwinds to run().
void Machine::raise(int code, const std::string& what) {
  if (trap_) {
    trap_(code);
    return;
  }
  throw RuntimeError(code, what);
}

// Does not return: the exception unwinds the calling program to run(), which starts the next one.
// A program that catches everything would swallow it, and endProgram() likewise.
void Machine::startProgram(std::string_view name, std::string_view tail) {
  throw ProgramStart{std::string(name), std::string(tail)};
}

void Machine::endProgram(int status) { throw ProgramExit{status}; }

void Machine::resetForProgram() {
  // What DOS does when a program ends: its files are closed and its memory is free again.
  keepPresses_ = false;
  files_.closeAll();
  dos_.closeAll();
  memory_->releaseAll();
  trap_ = nullptr;
}

void Machine::noteOnce(std::string_view key, std::string_view message) {
  if (!noted_.emplace(key).second) return;
  std::fprintf(stderr, "q9: %.*s\n", static_cast<int>(message.size()), message.data());
}

// The switch to text mode is needed because view() shows the text screen only outside graphics
// mode. The colour goes back to 7 on 0 afterwards.
void Machine::report(const std::string& message) {
  if (kit_->getVideoMode() != GraphicsKit::kTextMode) kit_->setVideoMode(GraphicsKit::kTextMode);
  text_.color(12, 0);
  text_.print(message);
  text_.color(7, 0);
}

// Returns 0 for a normal return or a RunEnded, the program's own status for a ProgramExit, 1 for a
// run-time error and 2 for an unknown program.
int Machine::run(std::string_view firstProgram, std::string_view firstTail) {
  std::string name(firstProgram);
  std::string tail(firstTail);
  int status = 0;
  while (true) {
    const ProgramRegistry::Factory* factory = programs_.find(name);
    if (!factory) {
      // program_ still names the previous program here, as it is only set once the lookup has
      // succeeded; empty means nothing has run yet.
      std::string starter = program_.empty() ? std::string("the command line") : program_;
      log_.write("end", {{"program", name}, {"reason", "error"}, {"detail", "no such program"}});
      report("Cannot start \"" + name + "\" (started by " + starter + "): no such program.");
      status = 2;
      break;
    }
    resetForProgram();
    program_ = name;
    tail_ = tail;
    log_.write("start", {{"program", name}, {"tail", tail}});
    // The object lives for one pass of the loop, so a program is destroyed before its successor is
    // created.
    std::unique_ptr<Program> program = (*factory)();
    try {
      program->run(*this);
      log_.write("end", {{"program", program_}, {"reason", "exit"}, {"detail", "0"}});
      status = 0;
      break;
    } catch (const ProgramStart& next) {
      // A hand-over goes round the loop without reaching the call after it, so the sound is told
      // here.
      if (sound_) sound_->programEnded();
      name = next.name;
      tail = next.tail;
      continue;
    } catch (const ProgramExit& exit) {
      log_.write("end", {{"program", program_}, {"reason", "exit"}, {"detail", std::to_string(exit.status)}});
      status = exit.status;
      break;
    } catch (const RunEnded& ended) {
      log_.write("end", {{"program", program_}, {"reason", ended.reason}, {"detail", ended.detail}});
      status = 0;
      break;
    } catch (const RuntimeError& error) {
      std::string message = "Run-time error " + std::to_string(error.code) + " (" +
                            basicErrorText(error.code) + ") in " + program_ + ": " + error.what();
      log_.write("end", {{"program", program_}, {"reason", "error"}, {"detail", message}});
      report(message);
      status = 1;
      break;
    }
  }
  if (sound_) sound_->programEnded();
  resetForProgram();
  // The run's last screen, as the player saw it when it ended.
  if (!config_.shotsDir.empty()) kit_->saveScreenshot(config_.shotsDir, "last");
  backend_->finish(*this);
  return status;
}

// ---- time and input -------------------------------------------------------------------------

void Machine::poll(Poll what) {
  const bool forInput = what == Poll::Keys || what == Poll::Mouse;
  clock_.poll();
  stepScript();
  sound_->update();
  // A drawing between two polls is no waiting.
  if (kit_->revision() != lastKitRevision_ || text_.revision() != lastTextRevision_) {
    lastKitRevision_ = kit_->revision();
    lastTextRevision_ = text_.revision();
    noteActivity();
  }
  const unsigned bit = 1u << static_cast<unsigned>(what);
  const bool again = (polledIdle_ & bit) != 0;
  polledIdle_ |= bit;
  // A program that looks at its input again and again sees every press that comes meanwhile,
  // as a loop that never stopped looking would.
  constexpr unsigned kInputBits = 1u << static_cast<unsigned>(Poll::Keys) | 1u << static_cast<unsigned>(Poll::Mouse);
  waitingForInput_ = again && (polledIdle_ & kInputBits) != 0;
  backend_->breathe(*this, forInput, again && backend_->sleeps() ? sleepBudget(what) : 0);
  waitingForInput_ = false;
  if (pollObserver_) pollObserver_();
  const int64_t now = clock_.elapsedMicros();
  // Only the time between a read and an input read counts: a long command that reads no input
  // (its waits read the clock) is no wait for input.
  if (forInput) unconsumedMicros_ += now - lastPollMicros_;
  lastPollMicros_ = now;
  if (forInput) {
    clockReadSinceInput_ = false;
    checkIdle();
  } else if (what == Poll::Clock) {
    clockReadSinceInput_ = true;
    const int64_t tick = clock_.tickIndex();
    if (tick != lastTickSeen_) noteActivity();
    lastTickSeen_ = tick;
  }
}

int64_t Machine::sleepBudget(Poll what) const {
  const int64_t now = clock_.elapsedMicros();
  int64_t budget = -1;
  auto bound = [&](int64_t micros) {
    micros = std::max<int64_t>(micros, 0);
    budget = budget < 0 ? micros : std::min(budget, micros);
  };
  // The time of day moves a tick at a time: a program reading it again before the next tick
  // would read what it read last, and one that reads it between its input reads acts on it.
  if (what == Poll::Clock || ((what == Poll::Keys || what == Poll::Mouse) && clockReadSinceInput_)) {
    if (clock_.tickIndex() > lastTickSeen_)
      bound(0);
    else
      bound(Clock::microsOfTick(lastTickSeen_ + 1) - now);
  }
  if (what == Poll::Other) bound(kOtherPollMicros);
  if (const int64_t sound = sound_->sleepBoundMicros(); sound >= 0) bound(sound);
  if (config_.scripted) {
    if (scriptPos_ < config_.script.size()) {
      // A wait ends at its moment; every other event moves on with the program's next reads.
      if (config_.script[scriptPos_].kind == ScriptEvent::Kind::Wait && waitUntil_)
        bound(*waitUntil_ - now);
      else
        bound(kScriptStepMicros);
    } else {
      bound(lastActivityMicros_ + static_cast<int64_t>(config_.idleSeconds * 1e6) - now);
    }
  }
  return budget;
}

// Restarts both idle measures, the one for a pending script event and the one for a finished
// script.
void Machine::keepAlive() {
  lastActivityMicros_ = clock_.elapsedMicros();
  unconsumedMicros_ = 0;
}

// Ends a stalled scripted run by throwing RunEnded through the program, so any input read can
// throw. While events remain it measures unconsumedMicros_, and once the script is used up it
// measures the time since the last activity.
void Machine::checkIdle() {
  if (!config_.scripted) return;
  if (scriptPos_ < config_.script.size()) {
    // A click or a key that the program never takes (a key while a scene waits for a click, a
    // click while it waits for a key) would hold the script for ever.
    const ScriptEvent& e = config_.script[scriptPos_];
    // The other kinds need nothing from the program: they finish at once, or in the case of a wait
    // when the clock gets there.
    if (e.kind != ScriptEvent::Kind::Click && e.kind != ScriptEvent::Kind::RightClick &&
        e.kind != ScriptEvent::Kind::Key)
      return;
    const double waited = static_cast<double>(unconsumedMicros_) / 1e6;
    if (waited >= config_.idleSeconds) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f", waited);
      throw RunEnded{"idle", "script line " + std::to_string(e.line) + " (" + e.text + ") not taken for " +
                                 seconds + " s"};
    }
    return;
  }
  // With the last activity at 10 s and a limit of 5 s, the first input read at 15 s or later ends
  // the run.
  double idle = static_cast<double>(clock_.elapsedMicros() - lastActivityMicros_) / 1e6;
  if (idle >= config_.idleSeconds) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "no input for %.1f s", idle);
    throw RunEnded{"idle", detail};
  }
}

void Machine::stepScript() {
  const auto& events = config_.script;
  while (scriptPos_ < events.size()) {
    const ScriptEvent& e = events[scriptPos_];
    bool consumed = false;
    switch (e.kind) {
      case ScriptEvent::Kind::Move:
        mouse_.x = e.x;
        mouse_.y = e.y;
        consumed = true;
        break;
      case ScriptEvent::Kind::Shot:
        kit_->saveScreenshot(config_.shotsDir, e.name);
        log_.write("shot", {{"name", e.name}});
        consumed = true;
        break;
      case ScriptEvent::Kind::File: {
        // Through DOS, so that the name finds the file the game knows, whatever its case. A file
        // of that name goes first and the new one takes its place and its name: the player's
        // directory holds links into the build's data set, and writing through one would
        // change the build's own file.
        const std::string bytes = e.contents + "\r\n";
        std::string name = e.name;
        bool ok = true;
        if (const DosFileSystem::Resolved there = dos_.resolve(name); there.error == 0 && there.exists) {
          name = there.path.filename().string();
          ok = dos_.remove(name) == 0;
        }
        const int handle = ok ? dos_.create(name) : -1;
        ok = handle >= 0;
        if (ok) {
          ok = dos_.write(handle, bytes.data(), static_cast<int64_t>(bytes.size())) ==
               static_cast<int64_t>(bytes.size());
          ok = dos_.close(handle) == 0 && ok;
        }
        log_.write("file", {{"name", e.name}, {"ok", ok}});
        consumed = true;
        break;
      }
      case ScriptEvent::Kind::Wait:
        if (!waitUntil_) waitUntil_ = clock_.elapsedMicros() + static_cast<int64_t>(e.seconds * 1e6);
        if (clock_.elapsedMicros() >= *waitUntil_) {
          waitUntil_.reset();
          consumed = true;
        }
        break;
      case ScriptEvent::Kind::Key:
        if (!e.waitTaken) {
          keyboard_.push(e.key);  // a full buffer drops it, as the BIOS did
          consumed = true;
          break;
        }
        if (!keyPushed_) {
          if (!keyboard_.push(e.key)) break;  // full: try again later
          keyPushed_ = true;
          keyTakenTarget_ = keyboard_.taken() + keyboard_.size();
        }
        if (keyboard_.taken() >= keyTakenTarget_) {
          keyPushed_ = false;
          consumed = true;
        }
        break;
      case ScriptEvent::Kind::Click:
      case ScriptEvent::Kind::RightClick:
        if (clickPhase_ == 0) {
          mouse_.x = e.x;
          mouse_.y = e.y;
          mouse_.buttons = e.kind == ScriptEvent::Kind::Click ? 1 : 2;
          // The scripted hand holds the button until the program has seen it: nothing to keep.
          pressed(mouse_.buttons, false);
          clickPhase_ = 1;
        } else if (clickPhase_ == 2) {
          mouse_.buttons = 0;
          clickPhase_ = 3;
        } else if (clickPhase_ == 4) {
          clickPhase_ = 0;
          consumed = true;
        }
        break;
    }
    if (!consumed) return;
    ++scriptPos_;
    lastActivityMicros_ = clock_.elapsedMicros();
    unconsumedMicros_ = 0;
  }
}

double Machine::timer() {
  poll(Poll::Clock);
  return clock_.timeOfDay();
}

std::string Machine::date() {
  poll(Poll::Clock);
  return clock_.dateString();
}

std::string Machine::inkey() {
  poll(Poll::Keys);
  Key k;
  if (!keyboard_.take(k)) return {};
  noteActivity();
  return k.text();
}

bool Machine::keyWaiting() {
  poll(Poll::Keys);
  if (keyboard_.empty()) return false;
  noteActivity();
  return true;
}

Key Machine::waitKey() {
  Key k;
  while (true) {
    poll(Poll::Keys);
    if (keyboard_.take(k)) {
      noteActivity();
      return k;
    }
  }
}

void Machine::pressed(int bit, bool keep) {
  Press& p = presses_[bit == 2 ? 1 : 0];
  p.fresh = true;
  p.pending = keep;
  p.ignored = false;
  p.x = mouse_.x;
  p.y = mouse_.y;
}

void Machine::hostButtons(int buttons, bool down) {
  for (int bit : {1, 2}) {
    if ((buttons & bit) == 0) continue;
    if (down) {
      mouse_.buttons |= bit;
      pressed(bit, waitingForInput_ || keepPresses_);
    } else {
      mouse_.buttons &= ~bit;
      presses_[bit == 2 ? 1 : 0].ignored = false;
    }
  }
}

void Machine::newScreenForPresses() {
  keepPresses_ = true;
  // A scripted click is held until the program has seen it: the script's hand waits for it.
  if (clickPhase_ != 0) return;
  for (int bit : {1, 2}) {
    Press& p = presses_[bit == 2 ? 1 : 0];
    p.fresh = p.pending = false;
    p.ignored = (mouse_.buttons & bit) != 0;
  }
}

MouseDevice Machine::readMouse() {
  poll(Poll::Mouse);
  MouseDevice state = mouse_;
  for (int bit : {1, 2}) {
    Press& p = presses_[bit == 2 ? 1 : 0];
    if (p.ignored) state.buttons &= ~bit;
    if (p.pending) state.buttons |= bit;
    if (p.fresh) {
      state.x = p.x;
      state.y = p.y;
    }
  }
  for (Press& p : presses_) p.fresh = p.pending = false;
  // The script's click moves on once the program has seen the button down, and again up.
  if (clickPhase_ == 1 && state.buttons != 0) {
    clickPhase_ = 2;
    unconsumedMicros_ = 0;
  } else if (clickPhase_ == 3 && state.buttons == 0) {
    clickPhase_ = 4;
    unconsumedMicros_ = 0;
  }
  if (state.x != lastMouseRead_.x || state.y != lastMouseRead_.y || state.buttons != lastMouseRead_.buttons) {
    lastMouseRead_ = state;
    noteActivity();
  }
  return state;
}

// The script goes on during a fade, but the idle check is not made here, so it cannot end the run
// halfway through a palette write.
void Machine::waitRetrace() {
  clock_.waitRetrace();
  stepScript();
  sound_->update();
  backend_->retrace(*this);
}

}  // namespace q9
