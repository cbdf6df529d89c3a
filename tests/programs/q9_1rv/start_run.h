#pragma once
// A headless machine around the start program: the programs it hands over to are stand-ins
// that record the line they find, and the log tells the pictures shown and the menu's choices.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "q9_1rv/start_program.h"
#include "tests/support/harness.h"

namespace q9::test {

inline const std::string kLaunch = std::string("START") + '\xff' + '$';


struct Started {
  std::string program;
  std::string line;  // row 10 as the started program found it, up to the slot digit
};

class StartRun {
 public:
  Harness h;
  std::vector<Started> started;

  StartRun() {
    h.config.idleSeconds = 5;
    registerStartProgram(h.programs);
    addStandIns(h.programs, {"q9_2", "KAP2", "q9_6"}, [this](const std::string& name, Machine& m) {
      started.push_back({name, m.text().rowText(10).substr(0, 32)});
    });
  }

  // The line another program leaves when it sends the game back to the start program.
  void handOverLine(int reduced, int entry, char drive = '\0', char slot = '0') {
    std::string line = "[Vonk Software identificatie";
    line += drive;
    line += static_cast<char>(reduced);
    line += static_cast<char>(entry);
    line += slot;
    screenRow(10, line);
  }
  // A row the text screen holds, black on black, when the program starts.
  void screenRow(int row, std::string text) { rows_.emplace_back(row, std::move(text)); }

  // Makes the machine from the configuration as it stands now and runs the start program.
  int run(std::string tail = kLaunch) {
    TextScreen& t = h.machine().text();
    for (const auto& [row, text] : rows_) {
      t.color(0);
      t.locate(row, 1);
      t.print(text);
    }
    t.color(7);
    return h.run("q9_1", tail);
  }

  // The machine from Q9_MACHINE's form; the run keeps the harness's fixed date and time
  // unless the text gives them.
  void profile(std::string_view text) {
    Profile p = Profile::parse(text);
    if (!p.date) p.date = h.config.profile.date;
    if (!p.timeOfDay) p.timeOfDay = h.config.profile.timeOfDay;
    h.config.profile = p;
  }

  // The foreground colour of the first printed text equal to `text`; -1 when none.
  int colourOf(std::string_view text) const {
    std::string needle = "\"text\":" + EventLog::quote(text);
    for (const auto& line : h.events("text")) {
      if (line.find(needle) == std::string::npos) continue;
      size_t at = line.find("\"fg\":");
      return std::atoi(line.c_str() + at + 5);
    }
    return -1;
  }

  // Values of one field of every event of a kind, in order.
  std::vector<std::string> field(std::string_view ev, std::string_view key) const {
    std::vector<std::string> out;
    std::string needle = "\"" + std::string(key) + "\":\"";
    for (const auto& line : h.events(ev)) {
      size_t at = line.find(needle);
      if (at == std::string::npos) continue;
      at += needle.size();
      out.push_back(line.substr(at, line.find('"', at) - at));
    }
    return out;
  }
  std::vector<std::string> pictures() const { return field("gif", "name"); }
  // "box:choice" for every choice the menu took.
  std::vector<std::string> choices() const {
    std::vector<std::string> out;
    auto boxes = field("menu", "box");
    auto picks = field("menu", "choice");
    for (size_t i = 0; i < boxes.size() && i < picks.size(); ++i) out.push_back(boxes[i] + ":" + picks[i]);
    return out;
  }
  std::string endReason() const {
    auto r = field("end", "reason");
    return r.empty() ? std::string() : r.back();
  }

  // Copies files of the generated data set into the game directory; false when the data set
  // does not hold them (yet).
  bool copyData(std::initializer_list<const char*> names) {
    const char* dir = std::getenv("Q9_TEST_DATA");
    bool all = dir != nullptr;
    for (const char* name : names) {
      std::filesystem::path from = std::filesystem::path(dir ? dir : "") / name;
      std::error_code ec;
      if (dir && std::filesystem::exists(from, ec))
        std::filesystem::copy_file(from, h.config.currentDirectory / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
      else
        all = false;
    }
    return all;
  }

 private:
  std::vector<std::pair<int, std::string>> rows_;
};

// Runs `body` as the start program, with a fresh program object bound to the machine.
inline void asStartProgram(Harness& h, std::function<void(StartProgram&, Machine&)> body) {
  h.programs.add("q9_1", [body] {
    return std::make_unique<BodyProgram>([body](Machine& m) {
      StartProgram p;
      p.attach(m);
      body(p, m);
    });
  });
}

}  // namespace q9::test
