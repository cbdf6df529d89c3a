#pragma once
// The door-lock program in a headless machine. A run starts it the way the prison does: a
// hand-over line on the text screen and the automatic save "8.BEW" holding the corridor as the
// prison left it. The programs it hands over to are stand-ins that note the line and the save
// they find. A bench drives the command handler directly on a program bound to a machine.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats.h"
#include "engine/save_slot.h"
#include "platform/machine.h"
#include "q9_5/door_lock.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The corridor as the prison program saves it when the hero goes to a lock: the guard down,
// his objects taken, the doors locked, the own cell's counter at the code. The prison's and the
// compound's bytes hold values of their own, so that a test sees whether they travel on.
SaveSlot corridorSlot(int sceneState);

// What the hero says when he leaves a lock he has taken apart.
inline const std::vector<std::string> kPutBackLines = {
    "Ik zal eerst dit deurslot weer...", "...in zijn oorspronkelijke staat...", "...brengen!"};

// Clicks on the close-up and the panel.
inline constexpr Point kVerbUse{130, 160};   // "GEBRUIK "
inline constexpr Point kVerbOpen{20, 175};   // "OPEN "
inline constexpr Point kVerbLook{70, 190};   // "BEKIJK "
inline constexpr Point kLoad{200, 175};      // "LAAD"
inline constexpr Point kUnitsUp{175, 25};    // "EEN HOGER"
inline constexpr Point kLeftSide{50, 60};    // "MUUR" or "DEUR"
inline constexpr Point kRightSide{270, 60};  // "DEUR" or "MUUR"
constexpr Point inventorySlot(int k) { return {240 + 24 * (k % 3), k < 3 ? 163 : 187}; }

struct Started {
  std::string program;
  std::string line;      // row 10 as the started program found it, columns 1 to 32
  std::string autoSave;  // "8.BEW" as it was then
};

class LockRun {
 public:
  LockRun();

  // The hand-over line as the prison writes it, put on the screen when the run starts.
  void handOver(int reducedEffects = 0, int entryCode = 3, char slot = '9');
  void save(const SaveSlot& slot, int index = kAutoSaveIndex);
  // Script events ("click 10 20", "key Esc"), and clicks alone; set before the run.
  void play(const std::vector<std::string>& events);
  void clicks(const std::vector<Point>& points);
  int run();

  // The fields of the log's events `ev`, in order (strings unquoted, UTF-8).
  std::vector<std::string> field(std::string_view ev, std::string_view key) const;
  std::vector<std::string> lines() const { return field("say", "text"); }
  std::vector<std::string> sentences() const { return field("sentence", "text"); }
  // The save as a stand-in found it.
  SaveSlot autoSaveFound(size_t start = 0) const;

  Harness h;
  std::vector<Started> started;

 private:
  std::string line_;
};

// A door-lock program bound to a machine, to give its command handler sentences directly.
class LockBench {
 public:
  explicit LockBench(int room);

  // Hands the sentence to the command handler as the close-up does after a click (complete
  // unless it ends in a blank); gives the lines said meanwhile.
  std::vector<std::string> command(std::string_view sentence);
  std::vector<std::string> field(std::string_view ev, std::string_view key) const;

  Harness h;
  DoorLock lock;
};

}  // namespace q9::test
