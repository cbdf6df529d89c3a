#pragma once
// The laboratory in a headless machine: a whole run of "kap2_b" from a hand-over line and a slot,
// with stand-ins for the programs it hands the game to. What came out is read from the log, the
// stand-ins' findings and the laboratory as the run left it.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save_slot.h"
#include "kap2_b/lab.h"
#include "platform/machine.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The laboratory as the base saves it when the hero walks in through its right-hand door, the
// scientist in `scientistState`. Every byte that is not the laboratory's holds a value of its
// own, so that a test sees whether it travels on.
SaveSlot labSlot(int scientistState, int scientistPresent = 0, int playerX = 94);
// The carried items of that slot, in the panel's slots 0 to 5.
enum LabItem { Armband = 0, Wapen, Zaklamp, Batterijen, Zender, Amulet };

inline constexpr Point kTalk{70, 175};      // "PRAAT MET "
inline constexpr Point kUse{130, 160};      // "GEBRUIK "
inline constexpr Point kLook{70, 190};      // "BEKIJK "
inline constexpr Point kOpen{20, 175};      // "OPEN "
inline constexpr Point kScientistClose{145, 90};  // where he stands while introduced or refused
inline constexpr Point kScientistBack{168, 90};   // at his machine
inline constexpr Point kDoor{66, 90};             // "BUITEN"
inline constexpr Point kMachine{230, 50};
constexpr Point item(LabItem k) { return {240 + 24 * (k % 3), k < 3 ? 163 : 187}; }
// A row of the dialogue menu, 0 to 5.
constexpr Point choice(int k) { return {60, k < 5 ? 134 + 10 * k : 190}; }

class LabRun {
 public:
  LabRun();

  // The base's hand-over line with the slot digit, and a slot file for it.
  void handOver(char slot = '9');
  void save(const SaveSlot& slot, int index = kAutoSaveIndex);
  // Clicks, each followed by a player's short pause.
  void clicks(std::initializer_list<Point> points);
  void play(const std::vector<std::string>& events);
  // The run in film mode, the film holding these lines.
  void film(const std::vector<std::string>& lines);
  int run();

  std::vector<std::string> field(std::string_view ev, std::string_view key) const {
    return h.field(ev, key);
  }
  // Every line said, "hero: ..." or "other: ...".
  Lines lines() const;
  // The automatic save as the first program handed to found it.
  SaveSlot autoSaveFound() const;

  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Lab> last;  // the laboratory as the run left it

 private:
  std::string line_;
};

// A file of the data set that the laboratory's runs need.
inline constexpr std::string_view kLabDataProbe = "c_gwp05.dat";

}  // namespace q9::test
