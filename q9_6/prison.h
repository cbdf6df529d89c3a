#pragma once
// Q9_6, the prison: the player's cell (scene state 0) and the corridor with the guard (state 1).
// Every other scene state goes on to the door-lock program, which passes on what it does not own.
//
// The folder, as a table of contents:
//   frame.cpp              buffers, start values, the dispatch and the rooms, the registration
//   pieces.h               the pieces that have one place, by name
//   sprites.cpp            the pieces cut in every state and in each room
//   save_layout.cpp        the story flags in the first episode's slot layout
//   figures.cpp            the guard's walk and the player's poses
//   cell.cpp               the cell's row: its picture, overlays and hotspots
//   corridor.cpp           the corridor's row: its picture, the player's way in, hotspots; and
//                          the foreground of both rooms (the doorway and smoke, the tube lamps)
//   commands.cpp           the chain: the cell's rows, then the corridor's
//   cell_commands.cpp      the window, the lamp, the stone, the shards, the cable, the fire
//   corridor_commands.cpp  the guard, his objects, the locks, the doors and the exits

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/part.h"
#include "engine/slot_layout.h"

namespace q9 {

class Prison : public Part<Prison> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  // The door-lock program takes every other state and passes on what is not its own.
  static constexpr std::string_view kOtherwise = part_name::kDoorLock;
  // Head bytes 4 to 12 and 15, tail bytes 1 to 28, in the order of the record.
  static std::span<const StoryByte<Prison>> storyBytes();
  // The cell's rows, then the corridor's.
  static CommandChain<Prison> commands();

  // A corridor door opens when the counter of its lock shows this number; the player's own cell
  // lock shows it from the start.
  static constexpr int kDoorCode = episode_one::kDoorCode;

  // ---- story flags (saved as save_layout.cpp gives them) ----
  int smokeOn = 0;        // the smouldering floor of the cell smokes
  int smokeFrame = 0;     // smoke frame shown last, 0 to 5
  int cellDoorClosed = 1;
  int cableState = 1;     // 1 hangs whole, 2 cut, 0 taken
  int lampIntact = 1;
  int stoneInCell = 1;
  int shardsInCell = 0;
  int ashesInCell = 0;
  int guardPresent = 1;   // 0: he lies knocked down in the corridor
  int zenderInCorridor = 0;
  int rearDoorClosed = 1;       // lock close-up 4
  int otherCellDoorClosed = 1;  // the left door, close-up 3
  int backRoomDoorClosed = 1;   // the right door at the back, close-up 5
  int roomDoorClosed = 1;       // the right door, close-up 6
  int aanstekerInCorridor = 0;
  int blusapparaatInCorridor = 0;
  int wapenInCorridor = 0;
  int kepiInCorridor = 0;
  // The door locks of close-ups 2 to 6: own cell, left door, rear door, right door at the back,
  // right door. Only the door-lock program changes them.
  std::array<int, 5> lockCounters{kDoorCode, 0, 0, 0, 0};
  // The door-lock and prison-compound programs' bytes of the slot, passed on as they came.
  std::array<uint8_t, 15> otherPartFlags{};

  // ---- sprite stores beyond the engine's; never cleared, so a piece cut in one scene stays ----
  std::array<SpriteBlock, 11> roomPieces;       // per scene, see sprites.cpp
  std::array<SpriteBlock, 4> lampSwingFrames;
  std::array<SpriteBlock, 7> smokeFrames;       // 0 to 5 the smoke, 6 the ashes
  SpriteBlock cellDoorPiece;                    // the open door, later the doorway foreground
  std::array<SpriteBlock, 5> foamFrames;
  SpriteBlock guardSprayPiece;
  std::array<SpriteBlock, 14> guardFallFrames;  // 13 lying
  std::array<std::array<SpriteBlock, 15>, 2> depthFrames;  // set 1 going away, set 0 coming back
  std::array<SpriteBlock, 5> reachFrames;       // the arm raised in steps 0 to 3, held up 4
  std::array<SpriteBlock, 2> stoopFrames;       // by facing

  // ---- the frame (frame.cpp, sprites.cpp, save_layout.cpp) ----
  void setStartValues() override;
  static constexpr std::string_view kStartProgram = part_name::kStartAsWritten;
  // The cell and the corridor (cell.cpp, corridor.cpp), and the sheets the loader shows: the
  // corridor's sheet in every state.
  static std::span<const Room<Prison>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}, {kFiguresRightSheet}, {kFiguresLeftSheet}, {"q9_32.dat", true}};
  // The pieces cut in every state, and in each room (sprites.cpp).
  static std::span<const Piece<Prison>> pieces();
  static std::span<const Piece<Prison>> cellPieces();
  static std::span<const Piece<Prison>> corridorPieces();
  // The door-lock and compound programs' bytes travel with the prison's story.
  void writeStory(SaveSlot& slot) const override;
  void readStory(const SaveSlot& slot) override;

  // ---- the rooms (cell.cpp, corridor.cpp) ----
  static Room<Prison> cellRoom();
  static Room<Prison> corridorRoom();
  void paintOutTheTakenCable();
  void keepTheDoorway();
  void showTheArrivalInTheDepth();
  void walkInFromTheDepth();
  void flickerTheTubeLamps();
  // The doorway and the smoke of the cell, the flickering tube lamps of the corridor.
  void redrawForeground(int scene) override;

  // ---- figures (figures.cpp) and speech ----
  void walkGuardTo(int target);
  // The prison's own poses after the engine's two: the arm raised, and the small pictures in
  // which the player turns into the corridor's depth and steps to its side doors.
  enum PrisonPose : int {
    kPoseReach = kFirstOwnPose,  // the arm raised in four steps, and held up
    kPoseTurnToRearDoor,         // walks to the middle and turns to the rear door; not drawn after
    kPoseTurnFromRearDoor,       // turns from the rear door to the front and stands
    kPoseIntoRearDoorway,        // into the rear doorway; the smallest figure stays
    kPoseOutOfRearDoorway,       // out of the rear doorway
    kPoseToLeftDoor,             // sideways in the depth to the left door
    kPoseBackFromLeftDoor,
    kPoseToBackRoomDoor,         // sideways to the right door at the back
    kPoseBackFromBackRoomDoor,
  };
  void playerPose(int code) override;
  // The player's lines start no ended tune again: only the click loop does.
  static constexpr Speaker<Prison> kPlayerSpeaker{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                            .mouth = Speaker<Prison>::Mouth::Player};

  // ---- steps the commands share ----
  // Raised-arm picture k over the player, who stands where AB 0 and AB 1 were saved.
  void armStep(int k);
  void standAgain() { putPlayerStanding(); }
  void reSave() { savePlayerBackground(); }
  // The transmitter still lies on the corridor floor: it cannot be tied to the cable.
  bool transmitterOutOfReach() const { return zenderInCorridor != 0; }
  int lockCounter(int closeUp) const { return lockCounters[static_cast<size_t>(closeUp - 2)]; }
};

void registerPrisonProgram(ProgramRegistry& registry);

}  // namespace q9
