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
  // The program each state reaches while the prison, the door locks, the compound and the ship
  // are built; the rows change as the base and the laboratory join.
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
      // A game saved at the base's locks and loaded in the first episode is shown by the door
      // locks' close-up (from the second episode's programs it reaches the base).
      {scene::kBaseLeftLock, n::kDoorLock},
      {scene::kBaseRightLock, n::kDoorLock},
      {scene::kControlRoom, n::kBase},
      {scene::kLaboratory, n::kBase},  // the base passes it on to the laboratory
      {scene::kDesert, n::kBase},
  };
  static_assert(std::size(expected) == scene::kLast + 1);
  const std::vector<Built> built = builtPrograms();
  for (const auto& [state, program] : expected) {
    for (const Built& from : built) {
      const std::string got = reached(built, from.name, state);
      // After the bracelet the compound names a program outside the game for state 12; the
      // base's locks, shown by the door locks in the first episode, are the base's from the ship.
      const bool outside = state == scene::kTeleportRoom && from.name == part_name::kCompound;
      const bool secondEpisode = from.name.starts_with("kap2");
      const bool baseLock = state == scene::kBaseLeftLock || state == scene::kBaseRightLock;
      EXPECT_EQ(got, outside ? part_name::kOutside : secondEpisode && baseLock ? part_name::kBase : program)
          << "state " << state << " from " << from.name;
      // A built program that runs a scene owns it, but for the base's locks shown by the door locks.
      const bool builtHere = std::any_of(built.begin(), built.end(), [&](const Built& b) { return b.name == got; });
      if (builtHere && state != scene::kBaseLeftLock && state != scene::kBaseRightLock) {
        EXPECT_EQ(got, sceneOwner(state)) << "state " << state;
      }
    }
  }
}

}  // namespace
}  // namespace q9::test
