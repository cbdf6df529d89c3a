/*
 * Gives each test its own machine in a temporary directory, with a virtual clock, a fixed date and
 * scripted input. A test first fills in the settings, programs and files; the first call of
 * machine() or run() builds the machine from them. While it runs, its terminal text and log lines
 * are gathered in the harness, and events() and field() pick values out of that log by plain text
 * search.
 */
#include "tests/support/harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q9::test {
namespace fs = std::filesystem;

Harness::Harness() {
  // The process id keeps parallel test processes apart, the counter the harnesses within one
  // process.
  static std::atomic<int> counter{0};
  dir_ = fs::temp_directory_path() /
         ("q9test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A killed run may have left a directory under the same process id.
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "game");
  config.headless = true;
  config.clock = Clock::Kind::Virtual;
  config.scripted = true;
  config.terminal = false;
  config.currentDirectory = dir_ / "game";
  config.profile.date = CalendarDate{1994, 3, 15};
  // Seconds since midnight: 36000, ten in the morning.
  config.profile.timeOfDay = 10 * 3600;
}

Harness::~Harness() {
  // The machine goes first, while its directory and the log its callbacks write to still exist.
  machine_.reset();
  // With an error code a failed removal is ignored; a destructor must not throw.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

fs::path Harness::makeDrive(char letter) {
  fs::path p = dir_ / (std::string("drive_") + letter);
  fs::create_directories(p);
  config.drives[letter] = p;
  return p;
}

void Harness::script(std::string_view text) { config.script = parseScript(text); }
// Replaces the whole profile, the constructor's date and time included.
void Harness::profile(std::string_view text) { config.profile = Profile::parse(text); }

void Harness::writeFile(const std::string& name, std::string_view data) {
  std::ofstream out(config.currentDirectory / name, std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string Harness::readFile(const std::string& name) const {
  std::ifstream in(config.currentDirectory / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Harness::fileExists(const std::string& name) const {
  return fs::exists(config.currentDirectory / name);
}

Machine& Harness::machine() {
  if (!machine_) {
    machine_ = std::make_unique<Machine>(config, programs);
    // Both callbacks hold `this`, so the harness must stay at its address once the machine exists.
    machine_->setTerminal([this](std::string_view s) { terminal += s; });
    machine_->log().setSink([this](const std::string& line) { log.push_back(line); });
  }
  return *machine_;
}

int Harness::run(std::string_view program, std::string_view tail) {
  return machine().run(program, tail);
}

std::vector<std::string> Harness::events(std::string_view ev) const { return logEvents(log, ev); }

std::vector<std::string> Harness::field(std::string_view ev, std::string_view key) const {
  return logField(events(ev), key);
}

std::vector<std::string> logEvents(const std::vector<std::string>& lines, std::string_view ev) {
  std::string needle = "\"ev\":\"" + std::string(ev) + "\"";
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.find(needle) != std::string::npos) out.push_back(line);
  return out;
}

// Lines without the key add nothing, so two fields match index by index only if each line has
// both.
std::vector<std::string> logField(const std::vector<std::string>& lines, std::string_view key) {
  std::vector<std::string> out;
  const std::string needle = "\"" + std::string(key) + "\":";
  for (const auto& line : lines) {
    size_t at = line.find(needle);
    if (at == std::string::npos) continue;
    at += needle.size();
    if (line[at] == '"') {
      std::string value;
      for (size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
        // Drops the backslash and keeps the next character, so an escaped quote does not end the
        // value.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
      }
      out.push_back(value);
    } else {
      // A bare value ends at the next comma or brace: 1 from "result":1}.
      out.push_back(line.substr(at, line.find_first_of(",}", at) - at));
    }
  }
  return out;
}

std::string player(const std::vector<std::string>& events) {
  std::string text;
  for (const std::string& e : events) text += e + "\nwait 0.05\n";
  return text;
}

std::string player(std::initializer_list<std::string_view> events) {
  return player(std::vector<std::string>(events.begin(), events.end()));
}

}  // namespace q9::test
