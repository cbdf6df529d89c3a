#pragma once
// A headless machine for tests: a fresh game directory, the virtual clock, a script, and what
// the run left behind: the text screen, the terminal output, the log lines, the files.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace q9::test {

// A program made of a lambda: a test's own program, or the stand-in for a program that the one
// under test hands the game to (it notes what it found and ends).
class BodyProgram : public Program {
 public:
  explicit BodyProgram(std::function<void(Machine&)> body) : body_(std::move(body)) {}
  void run(Machine& m) override { body_(m); }

 private:
  std::function<void(Machine&)> body_;
};

// Registers `body` as the program `name`.
inline void addBodyProgram(ProgramRegistry& registry, const std::string& name, std::function<void(Machine&)> body) {
  registry.add(name, [body = std::move(body)] { return std::make_unique<BodyProgram>(body); });
}

// A stand-in for each program named: started, it hands its name and the machine to `noted`
// (which notes the hand-over line, the automatic save, ...) and ends.
inline void addStandIns(ProgramRegistry& registry, std::initializer_list<const char*> names,
                        const std::function<void(const std::string& name, Machine&)>& noted) {
  for (const char* name : names) {
    const std::string program(name);
    addBodyProgram(registry, program, [noted, program](Machine& m) { noted(program, m); });
  }
}

class Harness {
 public:
  Harness();
  ~Harness();

  MachineConfig config;        // change before machine() or run()
  ProgramRegistry programs;

  const std::filesystem::path& dir() const { return dir_; }
  // A directory beside the game's, for a drive letter.
  std::filesystem::path makeDrive(char letter);

  void script(std::string_view text);
  void profile(std::string_view text);
  void writeFile(const std::string& name, std::string_view bytes);
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;

  // The machine, made on first use from `config`.
  Machine& machine();
  int run(std::string_view program, std::string_view tail = {});

  std::string terminal;             // visible text, as UTF-8
  std::vector<std::string> log;     // the JSON lines
  // The log lines whose event is `ev`.
  std::vector<std::string> events(std::string_view ev) const;
  // The values of `key` in the events `ev`, in order (strings unquoted, numbers as written).
  std::vector<std::string> field(std::string_view ev, std::string_view key) const;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<Machine> machine_;
};

// The lines of a log whose event is `ev`.
std::vector<std::string> logEvents(const std::vector<std::string>& lines, std::string_view ev);
// The values of `key` in log lines, in order: strings unquoted, numbers as written; lines
// without the key are passed over.
std::vector<std::string> logField(const std::vector<std::string>& lines, std::string_view key);

// Bytes of a string literal that holds zero bytes.
inline std::string bytes(std::string_view s) { return std::string(s); }

// The bytes of a string literal that may hold zero bytes.
template <size_t N>
std::string raw(const char (&s)[N]) {
  return std::string(s, N - 1);
}

// A script of a player's events, a short pause after each: a click that came the moment the one
// before it was let go would be thrown away with the keys and clicks after a command, as a
// player's hand is never that fast.
std::string player(const std::vector<std::string>& events);
std::string player(std::initializer_list<std::string_view> events);

}  // namespace q9::test
