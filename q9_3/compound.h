#pragma once
// Q9_3, the prison compound: the two offices behind the corridor's right doors (scene states 7
// and 9, one picture), the cell with the skeleton (8), the gate and its guard (10) and the hot
// chasm behind the gate (11). Both endings of the first episode start here: the blast at the
// gate goes to the escape in the court-and-escape program, which comes back into the chasm; the
// bracelet fished out of the chasm goes to the start program's interlude.
//
// The folder, as a table of contents:
//   frame.cpp        buffers, the dispatch of other programs' states, the registration
//   pieces.h         the pieces that have one place, by name
//   sprites.cpp      the pieces cut in every state and in each room
//   save_layout.cpp  the story flags in the first episode's slot layout
//   rooms.cpp        the four rooms' rows: pictures, tunes, overlays, foreground, hotspots, and
//                    their set pieces (the gate's questioning, the chasm's first sight)
//   commands.cpp     the command handler: its chain, the drawers, the joined fishing line
//   gate.cpp         the guard's dialogues, the kepi, the dynamite, and both endings

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/part.h"

namespace q9 {

class Compound : public Part<Compound> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  static std::span<const StoryByte<Compound>> storyBytes();
  static CommandChain<Compound> commands();
  static constexpr int kGuardAtPost = 68;   // where the prison program left the gate guard
  static constexpr int kGuardGone = 229;    // where he walks off to and stays
  // The second episode's program, spelled as this program names it: every state no row names
  // goes there.
  static constexpr std::string_view kSecondEpisode = part_name::kShipAsWritten;
  static constexpr std::string_view kOtherwise = kSecondEpisode;

  // ---- story flags (saved as save_layout.cpp gives them) ----
  int chasmVisited = 0;
  int lowerDrawerOpen = 0;
  int upperDrawerOpen = 0;
  int dynamiteTaken = 0;
  int screwdriverTaken = 0;
  int dynamiteAtGate = 0;
  int kepiGiven = 0;
  // The prison's cable state as the slot brought it (0 taken); only read.
  int prisonCableState = 0;

  // ---- sprite stores beyond the engine's ----
  std::array<SpriteBlock, 11> roomPieces;  // by state, see sprites.cpp
  SpriteBlock doorwayBlock;  // the open cell door, then the piece of the room before the figures
  SpriteBlock reachFrame;
  std::array<SpriteBlock, 2> crouchFrames;  // by facing
  std::array<SpriteBlock, 6> fishingFrames;

  // ---- the frame (frame.cpp, sprites.cpp, save_layout.cpp) ----
  // The rooms (rooms.cpp) and the sheets the loader shows; the pieces it cuts in every state
  // and in each room (sprites.cpp).
  static std::span<const Room<Compound>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}, {kFiguresRightSheet}, {kFiguresLeftSheet}, {"q9_32.dat"}};
  static std::span<const Piece<Compound>> pieces();
  static std::span<const Piece<Compound>> skeletonCellPieces();
  static std::span<const Piece<Compound>> officePieces();
  static std::span<const Piece<Compound>> gatePieces();
  static std::span<const Piece<Compound>> chasmPieces();
  bool writesAutoSaveFor(std::string_view program) const override { return program != kSecondEpisode; }
  // The program outside the game that state 12 names is not there: the ship takes the game.
  std::string_view programInsteadOf(std::string_view missing) const override {
    return missing == part_name::kOutside ? kSecondEpisode : std::string_view{};
  }
  void startUpLoadFailed() override { backToStartMenu(); }

  // ---- the rooms' set pieces (rooms.cpp) ----
  void guardAtHisPost();
  void guardQuestionsThePlayer();
  void enterTheChasm();
  void firstSightOfTheChasm();

  // ---- figures and speech: the engine's, with the hooks this program needs ----
  // The guard passes in front of the player when he leaves his post.
  static constexpr OtherWalk kOtherWalk{.startStanding = true, .liftPlayerOnSteps = false};
  // The player's lines start no ended tune again: only the click loop does.
  static constexpr Speaker<Compound> kPlayerSpeaker{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                            .mouth = Speaker<Compound>::Mouth::Player};

  // ---- steps the commands share ----
  void erasePlayer() { kit().putBlock(playerX, playerY, actorBackgrounds[0]); }
  // How many of the five things the blast needs are carried, each name once.
  int blastItemCount() const;
};

void registerCompoundProgram(ProgramRegistry& registry);

}  // namespace q9
