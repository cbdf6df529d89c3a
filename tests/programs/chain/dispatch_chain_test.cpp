// Where each scene state ends up: from every built part program, the dispatch tables are
// followed from program to program until one runs the state's scene itself, or the state is
// handed to a program that is not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/part_program.h"
#include "engine/scene_states.h"
#include "kap2_a/base.h"
#include "kap2_b/lab.h"
#include "q9_3/compound.h"
#include "kap2/ship.h"
#include "q9_5/door_lock.h"
#include "q9_6/prison.h"

namespace q9::test {
namespace {

std::string lower(std::string_view name) {
  std::string s(name);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct Built {
  std::string name;
  std::unique_ptr<PartProgram> program;
};

// The part programs built so far; a new one joins here.
std::vector<Built> builtPrograms() {
  std::vector<Built> built;
  built.push_back({std::string(part_name::kPrison), std::make_unique<Prison>()});
  built.push_back({std::string(part_name::kDoorLock), std::make_unique<DoorLock>()});
  built.push_back({std::string(part_name::kCompound), std::make_unique<Compound>()});
  built.push_back({std::string(part_name::kShip), std::make_unique<Ship>()});
  built.push_back({std::string(part_name::kBase), std::make_unique<Base>()});
  built.push_back({std::string(part_name::kLaboratory), std::make_unique<Lab>()});
  return built;
}

// The program that the chain of dispatch tables reaches from `start`; "loop" when it turns in
// a circle.
std::string reached(const std::vector<Built>& built, std::string name, int state) {
  for (int hop = 0; hop < 10; ++hop) {
    auto it = std::find_if(built.begin(), built.end(), [&](const Built& b) { return b.name == name; });
    if (it == built.end()) return name;  // not built yet
    const std::string_view next = it->program->routeFor(state);
    if (next.empty()) return name;
    name = lower(next);
  }
  return "loop";
}

TEST(DispatchChain, EverySceneStateReachesItsProgramFromEveryBuiltProgram) {
  namespace n = part_name;
  // Every part program is built: from each of them, every state reaches the program that owns
  // it (the base's locks too, which the door locks hand on to the base by way of the ship).
  const std::pair<int, std::string_view> expected[] = {
      {scene::kCell, n::kPrison},
      {scene::kPrisonCorridor, n::kPrison},
      {scene::kOwnCellLock, n::kDoorLock},
      {scene::kLeftDoorLock, n::kDoorLock},
      {scene::kRearDoorLock, n::kDoorLock},
      {scene::kBackRoomLock, n::kDoorLock},
      {scene::kRoomDoorLock, n::kDoorLock},
      {scene::kUpperOffice, n::kCompound},
      {scene::kSkeletonCell, n::kCompound},
      {scene::kLowerOffice, n::kCompound},
      {scene::kGate, n::kCompound},
      {scene::kHotChasm, n::kCompound},
      {scene::kTeleportRoom, n::kShip},
      {scene::kControlPanel, n::kShip},
      {scene::kComputerRoom, n::kShip},
      {scene::kComputerScreen, n::kBase},
      {scene::kBaseCorridor, n::kBase},
      {scene::kBaseLeftLock, n::kBase},
      {scene::kBaseRightLock, n::kBase},
      {scene::kControlRoom, n::kBase},
      {scene::kLaboratory, n::kLaboratory},
      {scene::kDesert, n::kBase},
  };
  static_assert(std::size(expected) == scene::kLast + 1);
  const std::vector<Built> built = builtPrograms();
  for (const auto& [state, program] : expected) {
    for (const Built& from : built) {
      const std::string got = reached(built, from.name, state);
      // After the bracelet the compound names a program outside the game for state 12.
      const bool outside = state == scene::kTeleportRoom && from.name == part_name::kCompound;
      EXPECT_EQ(got, outside ? part_name::kOutside : program) << "state " << state << " from " << from.name;
      if (!outside) {
        EXPECT_EQ(got, sceneOwner(state)) << "state " << state;
      }
    }
  }
  // Nothing hands a state on for ever: a state no program owns ends at the start program's menu.
  for (const Built& from : built) EXPECT_EQ(reached(built, from.name, 40), "q9_1") << "from " << from.name;
}

}  // namespace
}  // namespace q9::test
