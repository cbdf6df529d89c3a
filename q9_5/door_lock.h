#pragma once
// The door-lock program: the close-ups of the five door locks of the prison corridor (scene
// states 2 to 6). No figure is ever drawn here: every line of the player is spoken offscreen,
// centred at the top of the close-up.
//
// The program's table of contents:
//   frame.cpp        buffers, the dispatch of other programs' states, registration
//   lock_scene.cpp   the close-ups' rows: pictures, hotspots; the counter, leaving
//   commands.cpp     every command of the close-up, in the order they are tested
//   save_layout.cpp  the story bytes of the first episode's save layout that are this program's

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/code_lock.h"
#include "engine/part.h"
#include "engine/slot_layout.h"

namespace q9 {

class DoorLock : public Part<DoorLock, CodeLockProgram> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  // Every state of neither episode-one program goes to the ship, which passes on what is not
  // its own: a game saved at one of the base's locks goes on in the base.
  static constexpr std::string_view kOtherwise = part_name::kShip;
  static std::span<const StoryByte<DoorLock>> storyBytes();
  static CommandChain<DoorLock> commands();
  // The screws of the cover by their places: top left, top right, bottom left, bottom right.
  static constexpr std::string_view kLockScrewNames[kScrewCount] = {
      "SCHROEF LINKSBOVEN", "SCHROEF RECHTSBOVEN", "SCHROEF LINKSONDER", "SCHROEF RECHTSONDER"};

  static constexpr int kDoorCode = episode_one::kDoorCode;  // the same for every corridor door
  static constexpr int kFirstLockRoom = scene::kOwnCellLock;
  static constexpr int kLastLockRoom = scene::kRoomDoorLock;

  // ---- story: the doors behind the locks, 1 while locked ----
  int rearDoorClosed = 0;       // room 4
  int otherCellDoorClosed = 0;  // room 3
  int backRoomDoorClosed = 0;   // room 5
  int roomDoorClosed = 0;       // room 6

  // The counters of the lock rooms 2 to 6, each 0 to 9999.
  std::array<int, 5> lockCounters{};

  // The lock's state and its pieces are the engine's, one set for every lock: leaving a lock
  // puts all of it back but the taken relay.

  // ---- the frame ----
  // The five close-ups (lock_scene.cpp), from the item sheet alone.
  static std::span<const Room<DoorLock>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}};
  // The program has no game of its own to fall back on.
  void startUpLoadFailed() override { backToStartMenu(); }

  // ---- the panel: several commands of the close-up are longer than the panel's 38
  // characters (a screw is 47); they reach the handler whole while the panel shows their first
  // 38, and a long line of the film arrives whole the same way ----
  static constexpr bool kKeepsWholeSentences = true;

  // ---- speech: the close-up shows no player, so every line is offscreen, centred over the top
  // of the lock (the player's x stays there); no line starts an ended tune again ----
  static constexpr Speaker<DoorLock> kPlayerSpeaker{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                                    .mouth = Speaker<DoorLock>::Mouth::Player};
  static constexpr Speaker<DoorLock> kOffscreenSpeaker{.logName = speaker::kOffscreen,
                                                       .colour = speaker::kPlayerColour,
                                                       .mouth = Speaker<DoorLock>::Mouth::None,
                                                       .centreX = 160,
                                                       .keepsCentre = true};

  // ---- the close-up ----
  static bool isLockRoom(int state) { return state >= kFirstLockRoom && state <= kLastLockRoom; }
  // The door lies right of the lock in rooms 2 to 4, left of it in the others.
  bool doorOnTheRight() const { return sceneState >= scene::kOwnCellLock && sceneState <= scene::kRearDoorLock; }
  // The counter of the lock in view; null outside a lock room.
  int* counterInView();
  void stepLockCounter(int step);
  void stepLockNumber(int step) override { stepLockCounter(step); }
  void leaveLockCloseUp();
};

void registerDoorLockProgram(ProgramRegistry& registry);

}  // namespace q9
