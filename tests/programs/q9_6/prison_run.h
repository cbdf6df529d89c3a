#pragma once
// The prison in a headless machine: either a whole run of "q9_6" from a hand-over line, with
// stand-ins for the programs it hands over to, or a prison object on the machine whose command
// handler the test calls sentence by sentence. What came out is read from the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "platform/machine.h"
#include "q9_6/prison.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {

class PrisonRun {
 public:
  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Prison> last;  // the prison as the last run of it left it

  PrisonRun() {
    h.config.idleSeconds = 2;
    h.programs.add("q9_6", [this] { return std::make_unique<Watched<Prison>>(&last); });
    addArrivalStandIns(h, {"q9_5", "q9_1"}, arrivals);
    Settings s;
    s.effectsOn = 1;
    h.writeFile("Q9.INI", s.bytes());
    copyData();
  }

  // The line as the program before leaves it on the text screen (a part program writes a zero
  // byte for the current drive, the start and court programs a blank).
  void handOver(char slot = '0', int entryCode = 3, char drive = '\0') {
    putHandOverLine(h.machine(), handOverLineText(drive, 0, entryCode, std::string(1, slot)));
  }
  int run() { return h.run("q9_6"); }

  // A prison on the machine in graphics mode, as a new game starts it in `scene`, its sprites
  // cut from the data set when there is one. The test calls its routines itself.
  Prison& prison(int scene = 0) {
    direct_ = std::make_unique<Prison>();
    Prison& p = *direct_;
    p.attach(h.machine());
    p.iniPath = "Q9.INI";
    p.effectsOn = 1;
    for (auto& name : p.saveSlotNames) name = kEmptySlotName;
    p.kit().setGraphicsMode();
    p.setStartValues();
    p.sceneState = scene;
    p.loadSprites();
    if (scene == 0) {
      p.walkMinX = 70;
      p.walkMaxX = 231;
    } else {
      // Out of the cell, before his cell door, as the guard keeps him.
      p.playerX = 109;
      p.playerFacing = 0;
      p.walkMinX = p.walkMaxX = 109;
    }
    p.savePlayerBackground();
    p.saveOtherBackground();
    return p;
  }

  // Gives a sentence to the command handler as the film does (a click on the panel, so no walk
  // of its own) or, with y below 125, as a click in the scene at (x, y).
  static void command(Prison& p, const std::string& sentence, int x = 160, int y = 199) {
    p.sentence = sentence;
    p.sentenceComplete = sentence.ends_with(" MET ") ? 0 : 1;
    p.handleCommand({sentence, x, y});
  }

  // What was said since the last call, "hero: ..." or "other: ...".
  std::vector<std::string> newLines() { return since("say", seenSay_, "who", ": ", "text"); }
  // Story flags changed since the last call, "name=value".
  std::vector<std::string> newFlags() { return since("flag", seenFlag_, "name", "=", "value"); }
  // Items added and removed since the last call, "+NAME" or "-NAME".
  std::vector<std::string> newItems();

  // The values of one field of every event `ev`, in order (strings unquoted).
  std::vector<std::string> field(std::string_view ev, std::string_view key) const {
    return fieldOf(h.events(ev), key);
  }
  std::vector<std::string> lines() const { return saidLines(h.log); }

  static std::vector<std::string> fieldOf(const std::vector<std::string>& events, std::string_view key);

  // Copies the generated data set into the game directory; false when there is none (yet).
  bool copyData() { return haveData_ = copyDataSet(h.config.currentDirectory, "q9_14.dat"); }
  bool haveData() const { return haveData_; }

 private:
  // Two fields of the events `ev` logged since `seen`, joined.
  std::vector<std::string> since(std::string_view ev, size_t& seen, std::string_view a, std::string_view joint,
                                 std::string_view b);

  std::unique_ptr<Prison> direct_;
  size_t seenSay_ = 0, seenFlag_ = 0, seenItem_ = 0;
  bool haveData_ = false;
};

// A script of a player's clicks and keys, a short pause after each: a click that came the moment
// the one before it was let go would be thrown away with the keys and clicks after a command.
inline std::string player(std::initializer_list<std::string_view> events) {
  std::string script;
  for (std::string_view e : events) script += std::string(e) + "\nwait 0.05\n";
  return script;
}

// The bytes of a string literal that may hold zero bytes.
template <size_t N>
std::string raw(const char (&s)[N]) {
  return std::string(s, N - 1);
}

using Lines = std::vector<std::string>;

}  // namespace q9::test
