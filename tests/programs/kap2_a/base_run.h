#pragma once
// The base in a headless machine: either a whole run of "kap2_a" from a hand-over line and a
// slot, with stand-ins for the programs it hands over to, or a base object on the machine whose
// command handler the test calls sentence by sentence. What came out is read from the log.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "kap2_a/base.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9::test {

using Lines = std::vector<std::string>;

// A program the base handed the game to, as it found things on arrival.
struct Arrival {
  std::string program;
  std::string line;                     // row 10, columns 1 to 32
  std::optional<std::string> autoSave;  // "8.BEW"
};

// A slot of the second episode as the ship leaves it when the hero goes to the base: every
// byte that is not the base's holds a value of its own, so that a test sees whether it travels
// on.
SaveSlot shipSlot(int sceneState, int playerX = 148, int facing = 0);

// Clicks on the panel and in the scenes.
struct Point {
  int x, y;
};
inline constexpr Point kVerbUse{130, 160};   // "GEBRUIK "
inline constexpr Point kVerbOpen{20, 175};   // "OPEN "
inline constexpr Point kVerbLook{70, 190};   // "BEKIJK "
inline constexpr Point kVerbPull{130, 190};  // "TREK "
inline constexpr Point kLoad{200, 175};      // "LAAD"
constexpr Point inventorySlot(int k) { return {240 + 24 * (k % 3), k < 3 ? 163 : 187}; }
std::string click(Point p);
// A player's clicks and keys, with the short pause a hand takes between two of them.
std::string player(const std::vector<std::string>& events);

class BaseRun {
 public:
  BaseRun();

  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Base> last;  // the base as the last run of it left it

  // The hand-over line as a part program writes it, and the automatic save it leaves.
  void handOver(const SaveSlot& slot, int entryCode = 3, char loadSlot = '9');
  void save(const SaveSlot& slot, int index);
  void clicks(const std::vector<Point>& points);
  int run();

  std::vector<std::string> field(std::string_view ev, std::string_view key) const {
    return h.field(ev, key);
  }
  Lines lines() const { return field("say", "text"); }
  Lines sentences() const { return field("sentence", "text"); }
  // The automatic save as the first program handed over to found it.
  SaveSlot autoSaveFound(size_t arrival = 0) const;

  // A base on the machine in graphics mode in `scene`, with its sheets cut and the scene's
  // picture shown; the test calls its routines itself.
  Base& base(int scene);
  // Gives a sentence to the command handler as the panel does (no walk of its own) or, with y
  // below 125, as a click in the scene at (x, y). Gives the lines said meanwhile.
  Lines command(std::string_view sentence, int x = 160, int y = 199);

  bool haveData() const { return haveData_; }

 private:
  class Watched : public Base {
   public:
    explicit Watched(std::optional<Base>* last) : last_(last) {}
    ~Watched() override { *last_ = static_cast<const Base&>(*this); }

   private:
    std::optional<Base>* last_;
  };

  std::unique_ptr<Base> direct_;
  std::string line_;
  bool haveData_ = false;
};

}  // namespace q9::test
