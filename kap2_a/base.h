#pragma once
// KAP2_A, the base: the ship's computer screen (scene state 15), the base corridor with its two
// locked doors and the infrared alarm (16), the close-ups of its left and right door lock (17,
// 18), the control room behind the left door (19) and the desert where a wrongly aimed
// teleport lands (21). The ship's states go back to the ship, the laboratory's (20) to the
// laboratory, the first episode's to the prison.
//
// The folder, as a table of contents:
//   frame.cpp        buffers, start values, the dispatch of other states, speech, registration
//   pieces.h         the pieces that have one place, by name
//   sprites.cpp      the pieces cut in every state and in the corridor
//   save_layout.cpp  the story bytes in the second episode's slot layout, and their log
//   rooms.cpp        the rooms' rows: the computer screen, the corridor, the locks, the control
//                    room, the desert; and their arrivals
//   lock_scene.cpp   the two lock close-ups: hotspots, the number, leaving
//   commands.cpp     the chain of commands, in the order tested

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_lock.h"
#include "engine/part.h"
#include "engine/scene_states.h"
#include "engine/slot_layout.h"

namespace q9 {

class Base : public Part<Base, CodeLockProgram> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeTwo;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  // A state that no program owns can only come from a damaged slot: the ship would hand it back
  // here for ever, so it goes to the start program's menu.
  static constexpr std::string_view kOtherwise = part_name::kStart;
  // The base's rows of the second episode's slot layout, in the order of the record; the lock's
  // bytes are logged by `lock`, the laboratory's byte is not the base's story.
  static std::span<const StoryByte<Base>> storyBytes();
  static CommandChain<Base> commands();
  // The screws of the cover by their places: top left, top right, bottom left, bottom right.
  static constexpr std::string_view kLockScrewNames[kScrewCount] = {"SCHROEF 1", "SCHROEF 3", "SCHROEF 2",
                                                                    "SCHROEF 4"};

  // ---- where the player stands ----
  static constexpr int kCorridorArrivalX = 10;  // the teleport sets him down here in the corridor
  static constexpr int kLeftLockX = 148;        // before the left lock and door
  static constexpr int kAlarmX = 217;           // as far as the alarm lets him
  static constexpr int kRightLockX = 240;       // before the right lock and door
  static constexpr int kControlRoomDoorX = 253; // in the control room's doorway
  static constexpr int kControlRoomInX = 230;   // walked in from the doorway
  static constexpr int kMiddleChairX = 92;      // between the left and the middle chair
  static constexpr int kRightChairX = 184;
  static constexpr int kLaboratoryEntryX = 71;  // where the laboratory takes him up
  static constexpr int kShipPadX = 40;          // on the ship's teleport pad, and in the desert

  // ---- story (saved as save_layout.cpp gives them) ----
  int batteriesOpened = 0;  // unscrewed; the ship and laboratory keep the same byte
  int lampWorks = 0;        // the filled batteries are in the flashlight
  int batteriesFilled = 0;  // set by the ship
  int leftDoorOpen = 0;
  int rightDoorOpen = 0;
  int mirrorPlaced = 0;     // on the infrared alarm: the way to the right lock is free
  int leftLockNumber = 0;   // the locks' numbers open nothing: they are only kept
  int rightLockNumber = 0;
  // The laboratory's story byte (tail 42), which this program also writes as the slot's fifth
  // number.
  int laboratoryByte = 0;
  int batteriesFound = 0;   // on the left chair
  int lampFound = 0;        // at the right chair
  int mirrorFound = 0;      // on the middle chair

  // Every other byte of the slot (the ship's, the laboratory's) travels on as the last slot
  // read held it, or as a new game of the second episode starts it.

  // Not saved: progress of the computer screen, 0 its introduction due, 1 its menu with the three
  // choices, 2 a choice's page shown.
  int computerScreenStage = 0;

  // ---- sprite stores beyond the engine's (the lock pieces are the engine's lockSprites) ----
  SpriteBlock teleportBackground;              // the place under the player while he (de)materialises
  SpriteBlock doorwayBlock;                    // the control room's door frame
  std::array<SpriteBlock, 11> roomPieces;      // 2 the mirror on the alarm
  std::array<SpriteBlock, 3> openDoorPieces;   // 0 the left door open, 1 the right door open
  std::array<SpriteBlock, 2> crouchFrames;     // by facing
  std::array<SpriteBlock, 6> heroTeleportFrames;

  // ---- the frame (frame.cpp, sprites.cpp, save_layout.cpp) ----
  void setStartValues() override;
  // The rooms (rooms.cpp, lock_scene.cpp) and the sheets the loader shows; the pieces it cuts in
  // every state and in the corridor (sprites.cpp). The desert's tune also plays, for a moment,
  // under every state that the main loop then hands over.
  static std::span<const Room<Base>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}, {kFiguresRightSheet}, {kFiguresLeftSheet}};
  static constexpr std::string_view kTuneElsewhere = "q9_41.dat";
  static std::span<const Piece<Base>> pieces();
  static std::span<const Piece<Base>> corridorPieces();
  void readStory(const SaveSlot& slot) override;

  // ---- speech: the rooms without a walking player have his lines offscreen, centred over the
  // picture; his place is his again afterwards, so that leaving a lock finds him where he stood in
  // the corridor. The tune is started again only by the rooms' click loops ----
  static constexpr Speaker<Base> kPlayerSpeaker{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                                .mouth = Speaker<Base>::Mouth::Player};
  static constexpr Speaker<Base> kOffscreenSpeaker{
      .logName = speaker::kOffscreen, .colour = speaker::kPlayerColour, .mouth = Speaker<Base>::Mouth::None, .centreX = 160};

  // ---- the rooms' set pieces (rooms.cpp), the lock close-ups (lock_scene.cpp) ----
  void introduceTheComputerScreen();
  void computerScreenAgain();
  void arriveInTheCorridor();
  void walkInFromTheDoorway();
  void arriveInTheDesert();
  static constexpr std::string_view kLockPicture = "c_gwp08.dat";
  static std::span<const Hotspot<Base>> lockHotspots();
  void stepBaseLockNumber(int step);
  void stepLockNumber(int step) override { stepBaseLockNumber(step); }
  void leaveBaseLockCloseUp(int remark);
  // The number of the lock in view; null outside the close-ups.
  int* lockNumberInView();

  // ---- steps the commands share ----
  void setMirrorDown();
  void leaveByBracelet();
  // The player (de)materialised: from one scene state to another, -1 where this program does
  // not know it (where an arrival came from).
  void logTeleport(int from, int to);
};

void registerBaseProgram(ProgramRegistry& registry);

}  // namespace q9
