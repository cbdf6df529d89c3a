#pragma once
// A headless machine around the jukebox: small tunes under the table's names, a script of keys,
// and what came out: the terminal, the colours of printed texts, the driver's calls.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "jukebox/jukebox.h"
#include "jukebox/texts.h"
#include "tests/platform/sound/fixtures.h"
#include "tests/support/harness.h"

namespace q9::test {

inline const std::string kJukeboxTail(kJukeboxToken);

// A tune that holds one note for `ticks` at 140 ticks a second, with `instruments` records so
// that the driver's log tells which file it was given.
inline std::string heldNoteTune(int ticks, int instruments = 1, int ticksPerSecond = 140, int version = 0x0101) {
  std::string music = hex({0x00, 0xC0, 0x00, 0x00, 0x90, 69, 0x7F}) + delta(static_cast<uint32_t>(ticks)) +
                      hex({0x80, 69, 0x00, 0x00}) + kEndOfTrack;
  return cmfFile(std::vector<FmInstrument>(static_cast<size_t>(instruments), toneInstrument()), music,
                 ticksPerSecond, version);
}

class JukeboxRun {
 public:
  Harness h;

  JukeboxRun() {
    h.config.idleSeconds = 5;
    registerJukebox(h.programs);
  }

  // Every tune of the table as a note of `ticks`, line i (from 0) with i + 1 instruments.
  void writeTunes(int ticks = 14) {
    for (int i = 0; i < jukebox_texts::kPlayableTunes; ++i)
      h.writeFile(std::string(jukebox_texts::kTunes[static_cast<size_t>(i)].file), heldNoteTune(ticks, i + 1));
  }

  int run(std::string_view script, const std::string& tail = kJukeboxTail) {
    h.script(script);
    return h.run("jukebox", tail);
  }

  // The foreground colour of every printing of exactly `text`, in order.
  std::vector<int> coloursOf(std::string_view text) const {
    std::vector<int> out;
    const std::string needle = "\"text\":" + EventLog::quote(text) + "}";
    for (const auto& line : h.events("text")) {
      if (line.find(needle) == std::string::npos) continue;
      out.push_back(std::atoi(line.c_str() + line.find("\"fg\":") + 5));
    }
    return out;
  }
  int timesPrinted(std::string_view text) const { return static_cast<int>(coloursOf(text).size()); }

  // The terminal from the end of the first prompt on.
  std::string afterPrompt() const {
    size_t at = h.terminal.find(jukebox_texts::kPrompt);
    return at == std::string::npos ? std::string() : h.terminal.substr(at + jukebox_texts::kPrompt.size());
  }

  // The driver's calls, each as its op with its one value where it has one:
  // "play 3" (instruments), "transpose 1", "status 4080".
  std::vector<std::string> fm() const {
    std::vector<std::string> out;
    for (const auto& line : h.events("fm")) {
      std::string op = logField({line}, "op")[0];
      for (const char* key : {"instruments", "semitones", "address"}) {
        auto v = logField({line}, key);
        if (!v.empty()) op += " " + v[0];
      }
      out.push_back(op);
    }
    return out;
  }
  std::vector<std::string> fmOps(std::string_view op) const {
    std::vector<std::string> out;
    for (const auto& f : fm())
      if (f.compare(0, op.size(), op) == 0 && (f.size() == op.size() || f[op.size()] == ' ')) out.push_back(f);
    return out;
  }
  std::vector<std::string> tunes() const { return h.field("tune", "file"); }
  std::string endReason() const {
    auto r = h.field("end", "reason");
    return r.empty() ? std::string() : r.back();
  }
  // The machine's time of the first event of `ev` whose line holds `part`; -1 when none.
  double timeOf(std::string_view ev, std::string_view part) const {
    for (const auto& line : h.events(ev))
      if (line.find(part) != std::string::npos) return std::atof(line.c_str() + 5);
    return -1;
  }
};

}  // namespace q9::test
