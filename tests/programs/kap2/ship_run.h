#pragma once
// The ship in a headless machine: a whole run of "KAP2" from a hand-over line, with stand-ins
// for the programs it hands over to, or a ship object on the machine whose routines the test
// calls itself. What came out is read from the log.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "kap2/ship.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9::test {

using Lines = std::vector<std::string>;

// A program the ship handed the game to, as it found things on arrival.
struct Arrival {
  std::string program;
  std::string line;                     // row 10, columns 1 to 32
  std::optional<std::string> autoSave;  // "8.BEW"
};

class ShipRun {
 public:
  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Ship> last;  // the ship as the last run of it left it

  // With `standIns`, the programs the ship hands over to are stand-ins that note their arrival.
  explicit ShipRun(bool standIns = true);

  // The line as the program before leaves it on the text screen.
  void handOver(char slot = '0', int entryCode = 3, char drive = '\0');
  int run() { return h.run("KAP2"); }

  // A ship on the machine in graphics mode, as a new game starts it, in `scene`, its sprites cut
  // from the data set. The test calls its routines itself.
  Ship& ship(int scene = scene::kTeleportRoom) { return ship<Ship>(scene); }
  template <class S>
  S& ship(int scene) {
    auto made = std::make_unique<S>();
    S& s = *made;
    direct_ = std::move(made);
    prepare(s, scene);
    return s;
  }
  // The automatic save of `s` with the hand-over line that names it, for a run to start from.
  void arriveWith(Ship& s);

  // Gives a sentence to the command handler as the film does (a click on the panel, so no walk
  // of its own) or, with y below 125, as a click in the scene at (x, y).
  static void command(Ship& s, const std::string& sentence, int x = 160, int y = 199);

  // What was said since the last call, "who: text".
  Lines newLines() { return since("say", seenSay_, "who", ": ", "text"); }
  // Story bytes changed since the last call, "name=value".
  Lines newFlags() { return since("flag", seenFlag_, "name", "=", "value"); }
  // Items added and removed since the last call, "+NAME" or "-NAME".
  Lines newItems();

  Lines field(std::string_view ev, std::string_view key) const { return logField(h.events(ev), key); }
  // Every line said, "who: text".
  Lines lines() const;

  bool haveData() const { return haveData_; }

 private:
  class Watched : public Ship {
   public:
    explicit Watched(std::optional<Ship>* last) : last_(last) {}
    ~Watched() override { *last_ = static_cast<const Ship&>(*this); }

   private:
    std::optional<Ship>* last_;
  };

  void prepare(Ship& s, int scene);
  Lines since(std::string_view ev, size_t& seen, std::string_view a, std::string_view joint, std::string_view b);
  bool copyData();

  std::unique_ptr<Ship> direct_;
  size_t seenSay_ = 0, seenFlag_ = 0, seenItem_ = 0;
  bool haveData_ = false;
};

// A script of a player's clicks and keys, a short pause after each.
inline std::string player(std::initializer_list<std::string_view> events) {
  std::string script;
  for (std::string_view e : events) script += std::string(e) + "\nwait 0.05\n";
  return script;
}

}  // namespace q9::test
