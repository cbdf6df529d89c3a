#pragma once
// A headless machine for tests: a fresh game directory, the virtual clock, a script, and what
// the run left behind: the text screen, the terminal output, the log lines, the files.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace q9::test {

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

}  // namespace q9::test
