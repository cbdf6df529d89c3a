#pragma once
// A headless machine around the cut-scene program. The programs it hands over to are stand-ins
// that note what they find on the text screen; the log tells the lines shown and spoken.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "platform/machine.h"
#include "q9_2r/court_program.h"
#include "tests/support/harness.h"

namespace q9::test {

inline const std::string kProbeToken = std::string("MEMOP") + '\xff' + '$';

// What the next program found when it started.
struct Arrived {
  std::string program;
  std::string line;            // columns 1 to 32 of row 10
  int cursorRow = 0;           // where the text cursor stood
  int cursorCol = 0;
  std::optional<HandOverLine> handOver;  // as a reader takes it
  std::vector<uint8_t> pixels;           // the last graphics screen, left in memory
  // How many pixels of the colour lie in the rectangle (corners included).
  int count(int colour, int x1, int y1, int x2, int y2) const;
};

// A program that notes what the screen holds when it starts, and ends.
class NextProgram : public Program {
 public:
  NextProgram(std::string name, std::vector<Arrived>& log) : name_(std::move(name)), log_(log) {}
  void run(Machine& m) override;

 private:
  std::string name_;
  std::vector<Arrived>& log_;
};

class CourtRun {
 public:
  Harness h;
  std::vector<Arrived> arrived;

  CourtRun();

  // The settings file's three sound bytes (and empty slots).
  void settings(int effects, int music, int speech);
  // The line as the start program and this program write it: a blank for the current drive.
  void handOver(int entryCode, char slot = '0', char drive = ' ', int reducedEffects = 0);
  // A row of the text screen, black on black, before the run.
  void screenRow(int row, const std::string& text);
  // Copies files of the generated data set into the game directory; false when it has none.
  bool copyData(std::initializer_list<const char*> names);
  // A voice file of the given length (8-bit samples at 10 kHz); `forEver`: the samples in a
  // repeat block that never ends.
  void voice(const std::string& name, double seconds, bool forEver = false);
  // A tune that ends as soon as it starts, so that a restart would show.
  void writeTune(const std::string& name);
  // The machine in the form of Q9_MACHINE, keeping the harness's date and time.
  void profile(std::string_view text);

  int run(std::string_view tail = {}) { return h.run("q9_2", tail); }

  // The values of one field in every event `ev` of the log, in order (strings unquoted).
  std::vector<std::string> field(std::string_view ev, std::string_view key) const;
  // The `say` events as "who: text".
  std::vector<std::string> said() const;
  // The `speak` events as "who: file".
  std::vector<std::string> spoken() const;
  // The time of the first event `ev` whose line holds `part`; -1 when there is none.
  double timeOf(std::string_view ev, std::string_view part = {}) const;
  // The time of the hand-over, the scene's last moment.
  double endTime() const { return timeOf("handover"); }
};

// The ten lines of the trial as subtitles, part by part, with the two captions of the flight.
extern const std::vector<std::string> kTrialSubtitles;
// The voice files of the ten lines, in order, with their speakers.
extern const std::vector<std::string> kTrialVoices;

}  // namespace q9::test
