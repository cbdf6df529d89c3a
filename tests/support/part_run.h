#pragma once
// What the headless runs of the part programs share: the stand-ins that note what a program
// found when the game was handed to it, the hand-over line on the text screen, the data set in
// the game directory, a player's clicks, the lines said, and the film script.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9::test {

using Lines = std::vector<std::string>;

// A click on the screen, as a script's event.
struct Point {
  int x, y;
};
std::string click(Point p);

// The program under test as the registry starts it: when its run ends, it leaves a copy of
// itself in `last`, for the test to read its state; while it runs, `running` (when given) points
// at it, for a test that follows its state during the run.
template <class P>
class Watched : public P {
 public:
  explicit Watched(std::optional<P>* last, P** running = nullptr) : last_(last), running_(running) {
    if (running_) *running_ = this;
  }
  ~Watched() override {
    *last_ = static_cast<const P&>(*this);
    if (running_) *running_ = nullptr;
  }

 private:
  std::optional<P>* last_;
  P** running_;
};

// A program the game was handed to, as it found things on arrival.
struct Arrival {
  std::string program;
  std::string line;                     // row 10, columns 1 to 32
  std::optional<std::string> autoSave;  // "8.BEW"
};

// A stand-in for each program named that notes its arrival in `arrivals`.
void addArrivalStandIns(Harness& h, std::initializer_list<const char*> names, std::vector<Arrival>& arrivals);

// A drive that refuses to create `name` (a DOS name as the program gives it, "8.$$$" for the
// automatic save's new file) the first `times` times, every time when negative: a full or
// read-only disk. The machine is made here: set its configuration before.
void refuseToCreate(Harness& h, std::string name, int times = -1);

// The hand-over line as the program before leaves it on the text screen: black on black from
// column 1 of its row. An empty line puts nothing there.
void putHandOverLine(Machine& m, std::string_view line);

// Copies the generated data set into `into`; false when there is none (yet), that is when its
// directory holds no file `probe`.
bool copyDataSet(const std::filesystem::path& into, std::string_view probe);

// A player's script events, each followed by a short pause: the next click comes a moment
// later, not while the program still drops the last.
void playEvents(Harness& h, const std::vector<std::string>& events);

// Every line said in these log lines, "hero: ..." or "other: ...".
Lines saidLines(const std::vector<std::string>& log);

// The film script: the data set's own when there is one, else the one at `source`.
std::string filmScript(const std::filesystem::path& source);
// A script's lines, without their line ends.
Lines scriptLines(const std::string& script);
// How many lines of a script are used once `line` has been read (looked for from line `from`
// on); a failure of the test when the script has no such line.
int linesUpTo(const Lines& lines, const std::string& line, int from = 0);

}  // namespace q9::test
