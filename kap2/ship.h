#pragma once
// KAP2, the ship: the teleport room (scene state 12), the close-up of the teleport's control
// panel (13) and the computer room seen from afar (14). The second episode starts here; every
// state above 14 goes to the base program, every state below 12 to the prison program.
//
// The folder, as a table of contents:
//   frame.cpp            buffers, start values, the dispatch of other states, the registration
//   pieces.h             the pieces that have one place, by name; the panel's screws
//   sprites.cpp          the pieces cut in every state and in the computer room
//   save_layout.cpp      the ship's story in the second episode's slot layout
//   figures.cpp          the small figure's walk, the ship's poses, its speech and Osna's
//   rooms.cpp            the three rooms' rows: pictures, overlays, arrivals, hotspots, foreground
//   commands.cpp         the chain in its order
//   panel_commands.cpp   the grids, the screws, the cover, the relay, the cable, the teleport
//   people_commands.cpp  Osna's conversation, dragging his body, the scientist and the repair
//   ship_commands.cpp    the flashlight, the exits and the looks

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/part.h"
#include "engine/scene_states.h"

namespace q9 {

// The player's poses in the ship: the engine's two and the ship's own.
enum class ShipPose {
  Standing = PartProgram::kPoseStand,
  HeadBox = PartProgram::kPoseStandUnderHead,
  ScientistKneels = PartProgram::kFirstOwnPose,  // he vanishes and kneels at the hatch
  HandToScientist,                               // the player hands him a gift
};

// Who a line or a teleport belongs to, as the log names them.
inline constexpr std::string_view kOsna = "osna";

class Ship : public Part<Ship> {
 public:
  // ---- the tables the engine runs (frame.cpp, save_layout.cpp, commands.cpp) ----
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeTwo;
  static std::span<const BufferSpec> buffers();
  static std::span<const Route> routes();
  // The base takes every state above the ship's.
  static constexpr std::string_view kOtherwise = part_name::kBaseAsWritten;
  static std::span<const StoryByte<Ship>> storyBytes();
  static CommandChain<Ship> commands();

  static constexpr int kPadX = 40;  // the player's x on the teleport pad
  // The teleport lands in the base corridor when all three settings lie in their windows.
  static constexpr int kTargetX1 = 92, kTargetX2 = 96, kTargetY1 = 62, kTargetY2 = 66, kTargetZ1 = 63,
                       kTargetZ2 = 67;
  // The grids of the control panel, where a click sets the teleport.
  static constexpr Rect kXYGrid{28, 26, 104, 102};
  static constexpr Rect kZGrid{124, 23, 128, 99};
  static constexpr int kCrosshairColour = 96;

  // ---- story (saved as save_layout.cpp gives them) ----
  int scientistArrives = 0;  // set by the laboratory: he materialises on the pad next
  int osnaState = 0;         // 0 alive, 1 dead at his place, 2 on the pad, 3 teleported away
  int scientistPresent = 0;
  int lampGiven = 0;
  int screwdriverGiven = 0;
  int extinguisherGiven = 0;
  int batteriesOpened = 0;
  int lampWorks = 0;
  int batteriesFilled = 0;
  int panelScrewOut1 = 0;  // top left
  int panelScrewOut2 = 0;  // bottom left
  int panelScrewOut3 = 0;  // top right
  int panelScrewOut4 = 0;  // bottom right
  int teleportX = 30;      // the crosshair's vertical line on the X/Y grid
  int teleportY = 100;     // its horizontal line
  int teleportZ = 97;      // the mark on the Z grid
  int panelOpen = 0;
  int relayInstalled = 0;
  int cableConnected = 0;
  // Not saved: where Osna's body lies, 155 at his place and 40 on the pad.
  int osnaX = 155;

  // ---- sprite stores beyond the engine's; recut at every pass of the main loop ----
  SpriteBlock padBackground;
  std::array<SpriteBlock, 11> shipPieces;        // 0 screw hole, 1 relay, 2 cable; room 14: the small figure
  std::array<SpriteBlock, 3> shipBackgrounds;    // 0 kept by the room; 1 the open hatch, room 14 a foreground piece
  std::array<SpriteBlock, 5> reachFrame;         // 0 the arm held out, facing left
  std::array<SpriteBlock, 2> crouchFrames;       // 0 crouching, facing right
  SpriteBlock scientistKneeling;
  std::array<SpriteBlock, 6> heroTeleportFrames;
  std::array<SpriteBlock, 6> scientistTeleportFrames;
  std::array<SpriteBlock, 6> osnaTeleportFrames;
  std::array<SpriteBlock, 7> hatchFrames;        // room 14: element 0 the clean walk strip
  std::array<SpriteBlock, 3> osnaImages;         // 0 alive, 1 dead, 2 dragged
  std::array<SpriteBlock, 2> osnaDetails;        // 0 open mouth, 1 the amulet in his hand
  SpriteBlock gridBackground;                    // room 14: the largest foreground piece

  // The four screws of the control panel's cover: 1 top left, 2 bottom left, 3 top right, 4
  // bottom right (pieces.h).
  struct PanelScrew {
    int Ship::*out;
    Point at;
  };
  // Where the small figure of the computer room walks.
  static constexpr int kWalkwayY = 64;

  // ---- the frame (frame.cpp, sprites.cpp, save_layout.cpp) ----
  // A new game starts on the pad; Osna's x starts at his place (the member's value) and is not
  // saved: the teleport room puts it where his state has him.
  void setStartValues() override;
  // The rooms (rooms.cpp) and the sheets the loader shows; the pieces it cuts in every state and
  // in the computer room (sprites.cpp).
  static std::span<const Room<Ship>> rooms();
  static constexpr Sheet kSheets[] = {{kItemSheet}, {kFiguresRightSheet}, {kFiguresLeftSheet}, {"q9_32.dat"}};
  static std::span<const Piece<Ship>> pieces();
  static std::span<const Piece<Ship>> computerRoomPieces();

  // ---- the rooms' set pieces and the foreground (rooms.cpp) ----
  void placeTheFigures();
  void centreTheLines();
  void faceRight();
  void putTheSmallFigure();
  void arriveOnThePad();
  void putOsnaInFront();
  // The rows' foreground, and Osna's body where it lies.
  void redrawForeground(int scene) override;

  // ---- figures and speech (figures.cpp) ----
  void walkPlayerTo(int x) override;
  void playerPose(int pose) override;
  void pose(ShipPose p) { playerPose(static_cast<int>(p)); }
  // A line of Osna's, as his speaker row says (pieces.h).
  void osnaSays(std::string_view text);

  // ---- steps the commands share (the engine's playerSays, playerSaysOffscreen, otherSays, wait, face, walkAndFace and
  // leaveFor besides) ----
  void osnaSaysAll(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) osnaSays(line);
  }
  // Another scene of the ship: no hand-over slot, the main loop dispatches to it.
  void goTo(int state) {
    sceneState = state;
    leaveScene = 1;
  }
  // The three crosshair lines at the teleport's settings.
  void drawCrosshair();
  void logTeleport(std::string_view who, int from, int to);
};

void registerShipProgram(ProgramRegistry& registry);

}  // namespace q9
