#pragma once
// The compound in a headless machine: either a whole run of "q9_3" from a hand-over line and a
// slot, with stand-ins for the programs it hands over to, or a compound object on the machine
// whose command handler the test calls sentence by sentence. What came out is read from the log.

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
#include "platform/machine.h"
#include "q9_3/compound.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {

// The game as the door-lock program leaves it at a compound door: every byte that is not the
// compound's holds a value of its own, so that a test sees whether it travels on.
SaveSlot compoundSlot(int sceneState);

class CompoundRun {
 public:
  CompoundRun();

  // The hand-over line as a part program writes it.
  void handOver(char slot = '9', int entryCode = 3);
  void save(const SaveSlot& slot, int index = kAutoSaveIndex);
  // Clicks and keys of a player, a short pause after each.
  void play(std::initializer_list<std::string_view> events);
  int run();

  Lines field(std::string_view ev, std::string_view key) const { return h.field(ev, key); }
  Lines lines() const;  // "hero: ..." or "other: ..."
  Lines flags() const;  // "name=value"
  std::optional<SaveSlot> autoSave() const;

  // A compound on the machine in graphics mode in `state`, the game read from `slot`, its
  // sprites cut and its room drawn as the room's set-up does (without the entry sequence).
  Compound& bench(const SaveSlot& slot);
  // The sentence to the command handler as the film gives it (no walk of its own); the lines
  // said meanwhile.
  Lines command(std::string_view sentence);

  bool haveData() const { return haveData_; }
  // A tune that ends as soon as it starts, under `name`, so that a restart would show.
  void writeShortTune(const std::string& name);

  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Compound> last;  // the compound as the run left it
  Compound* running = nullptr;   // the compound while a run of it goes on

 private:
  std::unique_ptr<Compound> direct_;
  std::string line_;
  bool haveData_ = false;
};

}  // namespace q9::test
