#pragma once
// KAP2_B, the laboratory (scene state 20): the scientist, his machine whose lights blink while
// the player thinks, and the way back: the door to the base corridor, or the bracelet that
// teleports the player to the ship, alone or with the scientist.
//
// The folder, as a table of contents:
//   frame.cpp        buffers, start values, the dispatch of other states, the pieces, the
//                    machine's lights (the foreground hook), the registration
//   pieces.h         the pieces that have one place, by name
//   figures.cpp      the laboratory's forms of the walks, the lines and the poses
//   lab_scene.cpp    the room's row: the scientist by his state, the walk bounds, the hotspots
//   commands.cpp     the chain of commands, the conversation, the threat and the teleport
//   save_layout.cpp  the story bytes of the second episode's slot that are the laboratory's

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/part.h"
#include "engine/scene_states.h"
#include "engine/slot_layout.h"

namespace q9 {

class Lab : public Part<Lab> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeTwo;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  // The base takes every other state, the start without a slot (2012, which no program owns)
  // included.
  static constexpr std::string_view kOtherwise = part_name::kBaseAsWritten;
  // The laboratory's bytes of the second episode's slot, in the layout's order.
  static std::span<const StoryByte<Lab>> storyBytes();
  static CommandChain<Lab> commands();

  static constexpr int kLabState = scene::kLaboratory;
  // The code of the lights' step alone, while the scene waits for a click.
  static constexpr int kLightsOnly = 25;
  static constexpr double kLightStepSeconds = 0.1;

  // The scientist's story.
  enum ScientistStory {
    NotMet = 0,      // the player has not spoken to him
    Introduced = 1,  // they have been introduced
    Refused = 2,     // he refused to come along and cried for help
    Threatened = 3,  // the weapon made him come along
  };
  // The poses of this room: the player standing, and the scientist redrawn.
  enum LabPose { PlayerStanding = kPoseStand, ScientistRedrawn = 4 };

  // ---- story (saved as save_layout.cpp gives them) ----
  int scientistArrives = 0;  // he teleported along; the ship lets him materialise
  int scientistPresent = 0;  // 1 once he has left with the player: he is on the ship
  int batteriesOpened = 0;
  int lampWorks = 0;
  int batteriesFilled = 0;   // only the ship fills them
  int scientistState = NotMet;

  // ---- the machine's lights (not saved) ----
  int lightFrame = 0;  // 0 to 2, drawn next
  int lightStep = 1;   // +1 or -1
  double lightTickTime = 0;  // the time of day of the last step

  // ---- sprite stores of the laboratory ----
  std::array<SpriteBlock, 2> teleportBackgrounds;  // under the player (0) and the scientist (1)
  SpriteBlock weaponPoseBackground;
  std::array<SpriteBlock, 6> heroTeleportFrames;
  std::array<SpriteBlock, 6> scientistTeleportFrames;
  std::array<SpriteBlock, 3> machineLightFrames;   // 0 as the room shows them, 1 and 2 cut
  SpriteBlock weaponPose;
  SpriteBlock labForeground;                       // the door post in front of the figures

  // ---- the frame (frame.cpp, save_layout.cpp) ----
  void setStartValues() override;
  static constexpr std::string_view kStartProgram = part_name::kStartAsWritten;
  // The room (lab_scene.cpp), the sheets the loader shows and the pieces it cuts (frame.cpp).
  static std::span<const Room<Lab>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}, {kFiguresRightSheet}, {kFiguresLeftSheet}};
  static std::span<const Piece<Lab>> pieces();
  // The lights; during the player's walk the scientist is put back first, so that the player
  // walks behind nobody.
  void redrawForeground(int scene) override;
  // Code 20 puts the door post back and steps the lights, 25 only steps them (the cursor hidden
  // around the drawing); at most one step every 0.1 seconds, whoever calls.
  void animateMachineLights(int code);

  // ---- figures and speech (figures.cpp) ----
  bool scientistHere() const { return scientistPresent == 0; }
  void walkPlayerTo(int x) override;
  void playerPose(int pose) override;
  // Nobody draws the scientist once he has left; his background is still kept.
  void putOtherStanding() override;
  // He steps in front of the player: the player is not lifted out while his new place is saved.
  static constexpr OtherWalk kOtherWalk{.startStanding = true, .liftPlayerOnSteps = false};
  // The lights step once before the line and once after it, the mouth frames go by without them;
  // the scientist beside the player is put back when the player's background is.
  static constexpr Speaker<Lab> kPlayerSpeaker{.logName = speaker::kPlayer,
                                               .colour = speaker::kPlayerColour,
                                               .mouth = Speaker<Lab>::Mouth::Player,
                                               .restartsTune = true,
                                               .foregroundAroundTheLine = true,
                                               .putsOtherBack = true};

  // ---- the room (lab_scene.cpp) ----
  // The scientist where his story puts him (the walk bounds follow his story too).
  void placeScientist();
  void walkInFromTheDoor();
  void stepTheLights();
  void lightsAsTheRoomIsLeft();

  // ---- the commands (commands.cpp) ----
  void talkToScientist();
  void threatenScientist();
  void teleportAway();

 private:
  bool playerWalking_ = false;
};

void registerLabProgram(ProgramRegistry& registry);

}  // namespace q9
