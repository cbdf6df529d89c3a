#pragma once
// The frame that every part program is built on: its module-wide state, the buffers it
// allocates, its start from the hand-over line, the main loop that shows the panel and
// dispatches on the scene state, and the engine's routines for scenes, the panel and the
// command sentence, the inventory, walking and talking figures, saved games, the dialogue
// choice and the film.
//
// A program derives from PartProgram and overrides what it has its own form of; the engine's
// own callers always go through the virtual routines (a walk calls the program's
// redrawForeground, the scene loop the program's handleClick and command handler).

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_program.h"
#include "engine/save_slot.h"
#include "engine/scene_states.h"
#include "engine/slot_layout.h"
#include "engine/tables.h"

namespace q9 {

// Which way a figure faces (playerFacing, otherFacing, and the frames kept by facing).
namespace facing {
inline constexpr int kRight = 0, kLeft = 1;
}  // namespace facing

// The buffers that every part program allocates, in this order, before its own (a program
// that puts its own among them lists them all, in its order).
namespace part_buffers {
inline constexpr BufferSpec kDialogueLines{"DialogueLines", stringArray(6)};
inline constexpr BufferSpec kMusicBuffer{"MusicBuffer", GameProgram::kMusicBufferBytes};
inline constexpr BufferSpec kItemIcons{"ItemIcons", wordArray(225 * 17)};
inline constexpr BufferSpec kInventorySlotBlanks{"InventorySlotBlanks", wordArray(225 * 6)};
inline constexpr BufferSpec kSaveSlotNames{"SaveSlotNames", stringArray(5)};
inline constexpr BufferSpec kActorBackgrounds{"ActorBackgrounds", wordArray(1001 * 5)};
inline constexpr BufferSpec kPlayerFrames{"PlayerFrames", wordArray(681 * 2 * 9)};
inline constexpr BufferSpec kPlayerMouths{"PlayerMouths", wordArray(59 * 2)};
inline constexpr BufferSpec kOtherFrames{"OtherFrames", wordArray(681 * 2 * 9)};
inline constexpr BufferSpec kOtherMouths{"OtherMouths", wordArray(59 * 2)};
inline constexpr BufferSpec kInventoryItems{"InventoryItems", stringArray(51)};
inline constexpr BufferSpec kTextBackgrounds{"TextBackgrounds", wordArray(2688 * 2)};
inline constexpr BufferSpec kTextBlock{"TextBlock", wordArray(2688)};
inline constexpr BufferSpec kAll[] = {
    kDialogueLines, kMusicBuffer,  kItemIcons,   kInventorySlotBlanks, kSaveSlotNames,
    kActorBackgrounds, kPlayerFrames, kPlayerMouths, kOtherFrames,   kOtherMouths,
    kInventoryItems, kTextBackgrounds, kTextBlock};
}  // namespace part_buffers

// The panel: verb boxes and what a click on them puts into the sentence.
struct VerbBox {
  std::string_view text;
  Rect rect;
};
inline constexpr VerbBox kVerbBoxes[] = {
    {"GEEF ", {2, 153, 47, 169}},          {"NEEM ", {48, 153, 104, 169}},
    {"GEBRUIK ", {105, 153, 168, 169}},    {"OPEN ", {2, 170, 47, 180}},
    {"PRAAT MET ", {48, 170, 104, 180}},   {"DUW ", {105, 170, 168, 180}},
    {"SLUIT ", {2, 181, 47, 197}},         {"BEKIJK ", {48, 181, 104, 197}},
    {"TREK ", {105, 181, 168, 197}},       {"BEWAAR", {172, 153, 226, 169}},
    {"LAAD", {172, 170, 226, 180}},        {"EINDE (J/N)", {172, 181, 226, 197}},
};
inline constexpr std::string_view kQuitVerb = "EINDE (J/N)";
inline constexpr std::string_view kSaveVerb = "BEWAAR";
inline constexpr std::string_view kLoadVerb = "LAAD";
inline constexpr Rect kScrollUp{302, 153, 317, 173};
inline constexpr Rect kScrollDown{302, 177, 317, 197};
// Inventory slot k (0 to 5): top-left corner; each is 21 by 21 pixels.
constexpr int inventorySlotX(int k) { return 230 + 24 * (k % 3); }
constexpr int inventorySlotY(int k) { return k < 3 ? 153 : 177; }

// What the player says to a complete sentence that no command knows, by its first three letters.
struct DefaultAnswer {
  std::string_view letters;
  std::string_view line;
  std::string_view afterAWait;  // a second line, one second later
};
inline constexpr DefaultAnswer kDefaultAnswers[] = {
    {"GEE", "Wat is daar de bedoeling van?", {}},
    {"NEE", "Dat kan ik niet meenemen!", {}},
    {"GEB", "Dat lukt nooit!", {}},
    {"OPE", "Het gaat niet open.", {}},
    {"PRA", "Hallo?...", "Ik krijg geen antwoord!"},
    {"DUW", "Het geeft niet mee!", {}},
    {"SLU", "Ik kan dat niet sluiten.", {}},
    {"BEK", "Ik zie er niets bijzonders aan.", {}},
    {"TRE", "Het beweegt geen centimeter!", {}},
};

// Item names with an icon, by icon number; every other name shows icon 0.
inline constexpr std::string_view kItemIconNames[] = {
    "STEEN",    "SCHERVEN", "KABEL",  "KEPI",           "WAPEN",   "ZENDER",
    "AANSTEKER", "BLUSAPPARAAT", "DYNAMIET", "SCHROEVENDRAAIER", "RELAIS", "ARMBAND",
    "AMULET",   "ZENDER & KABEL", "SPIEGEL", "ZAKLAMP", "BATTERIJEN"};

// A sentence for the command handler and the click that made it (a film line's is a click on the
// panel; a sentence a scene gives by itself comes with the point the scene names).
struct ClickedSentence {
  std::string text;
  int x = 0, y = 0;
};

class PartProgram : public GameProgram {
 public:
  static constexpr double kFrameDelay = 0.1;
  static constexpr std::string_view kWalkSentence = "GA NAAR ";
  static constexpr size_t kSentenceLimit = 38;
  static constexpr int kPanelTop = 125;  // the scene is lines 0 to 124
  static constexpr int kStep = 23;       // a figure's step in pixels
  static constexpr std::string_view kPanelPicture = "q9_4.dat";
  static constexpr std::string_view kMenuPicture = "q9_20.dat";

  // ---- module-wide state ----
  int sceneState = 0;
  int playerX = 0;
  int playerY = 71;
  int playerFacing = 0;  // 0 right, 1 left
  int otherX = 0;
  int otherFacing = 0;
  int walkMinX = 0;
  int walkMaxX = 319;
  std::string sentence{kWalkSentence};
  // For a program whose commands are longer than the panel's 38 characters
  // (keepsWholeSentence): the whole sentence when the last click made it longer, else empty.
  std::string fullSentence;
  int sentenceComplete = 0;
  int sentenceShown = 0;
  int leaveScene = 0;
  std::array<std::string, kMaxItems> inventoryItems;
  int itemCount = 0;
  int firstVisibleItem = 0;
  std::array<std::string, 6> dialogueLines;
  std::string handOverSlot;
  // The sentence the command handler has in hand, its x as the walk of "GA NAAR" left it.
  ClickedSentence commandInHand;
  int filmMode = 0;
  int filmLine = 0;
  MouseCursorShape mouseCursorShape{};

  // ---- sprite stores ----
  // Backgrounds: 0 under the player, 1 and 2 boxes for speech and poses, 3 the program's own,
  // 4 under the second figure.
  std::array<SpriteBlock, 5> actorBackgrounds;
  std::array<std::array<SpriteBlock, 9>, 2> playerFrames;  // by facing; 0 standing, 1-8 walking
  std::array<SpriteBlock, 2> playerMouths;
  std::array<std::array<SpriteBlock, 9>, 2> otherFrames;
  std::array<SpriteBlock, 2> otherMouths;
  std::array<SpriteBlock, 17> itemIcons;
  std::array<SpriteBlock, 6> inventorySlotBlanks;

  // ---- the frame ----
  // The buffers in the program's order; the engine's own by default.
  virtual void allocateAllBuffers() { allocateBuffers(part_buffers::kAll); }
  // The starting values of the story flags, positions, scene state and inventory.
  virtual void setStartValues() {}
  void startUpFromHandOver();
  // Starts the next program with the game; never returns. When the automatic save cannot be
  // written, the game does not leave: the player is back where the last command found him, and
  // told (kCannotLeaveLines); in film mode the film ends as a key ends it.
  [[noreturn]] void handOverTo(std::string_view program);
  // What the player says when a hand-over could not write the automatic save.
  static constexpr std::string_view kCannotLeaveLines[] = {"Het spel kon niet bewaard worden:",
                                                           "ik blijf nog even hier!"};
  // What the player says when a save from the panel could not be written (the slot keeps the
  // game and the name it had), so that he does not take the old game for the new.
  static constexpr std::string_view kSaveFailedLine = "Het spel kon niet bewaard worden!";
  // Whether a hand-over to `program` with the slot "9" writes the automatic save first (a
  // program that passes on a game it cannot hold hands it on as it came).
  virtual bool writesAutoSaveFor(std::string_view program) const {
    (void)program;
    return true;
  }
  // The start-up could not load the slot that the hand-over line names. A program with starting
  // values plays on with them; one without has no game to play (see backToStartMenu).
  virtual void startUpLoadFailed() {}
  // Back to the start program's menu without writing anything.
  [[noreturn]] void backToStartMenu();
  // The start program's name as this program writes it.
  virtual std::string_view startProgramName() const { return part_name::kStart; }
  // Loads the sheets of the current scene state into the sprite stores and starts its tune (the
  // rows' loader, Part).
  virtual void loadSprites() {}
  // Enters the room of the current state, or hands the state over (Part, over the rooms and the
  // routes).
  virtual void dispatch() = 0;
  // Where dispatch takes a state: the program it hands the state to, or empty when this program
  // runs the room itself.
  virtual std::string_view routeFor(int state) const {
    (void)state;
    return {};
  }
  // Puts the foreground pieces of the room back over the figures.
  virtual void redrawForeground(int scene) { (void)scene; }

  void outOfMemoryHandler();
  void memTestFailHandler();
  void fileErrorHandler(int code) { lastErrorCode = code; }

  // ---- scenes ----
  using NameAt = std::function<std::string(int x, int y)>;
  // Turns clicks into sentences and hands each to the command handler until a command sets
  // leaveScene. `whileWaiting` runs at every reading of the mouse while it waits for a button.
  void clickLoop(const NameAt& nameAt, const std::function<void()>& whileWaiting = {});
  // The scene is drawn and its click loop is about to wait for the player (once a turn, before
  // the first reading of the mouse): what a tool or a test that looks at the scene from outside
  // overrides. While it waits, sceneNameAt gives what a click at (x, y) would name ("" for no
  // hotspot; always "" outside a click loop).
  virtual void sceneWaitsForClick() {}
  std::string sceneNameAt(int x, int y) const { return waitingNameAt_ ? (*waitingNameAt_)(x, y) : std::string(); }
  // leaveScene := 0 and the fade out.
  void leaveCurrentScene();
  // The game goes on in scene state `state`: the scene is left, and a hand-over writes the
  // automatic save first.
  void leaveFor(int state) {
    sceneState = state;
    handOverSlot.assign(1, '9');  // the automatic save
    leaveScene = 1;
  }
  void savePlayerBackground();
  void saveOtherBackground();
  // The box under a figure standing at (x, y), cut at the screen's edges as a put is, so that a
  // figure half off the screen still has its background saved.
  void saveFigureBox(int x, int y, SpriteBlock& block);
  void putPlayerStanding();
  // The second figure's standing frame: the speech and the walk of the second figure put him
  // through this (a program whose second figure may be away puts nothing then).
  virtual void putOtherStanding();
  void fadeInScene();
  void logScene();
  // Logs the sentence and calls the command handler.
  void callCommandHandler(ClickedSentence said);

  // ---- the panel and the command sentence ----
  void handleClick(int& x, int& y);
  void addObjectToCommand(std::string& name);
  // The command handler: the walk of "GA NAAR", the program's commands, the slot menus, the
  // default answers, and the sentence back to "GA NAAR ".
  virtual void handleCommand(ClickedSentence said);
  // The walk of "GA NAAR" to a click in the scene, held inside the walk bounds (its x then the
  // one the walk took).
  virtual void commandHead(ClickedSentence& said);
  // The program's chain of commands; true when one matched.
  virtual bool runCommands(const ClickedSentence& said) {
    (void)said;
    return false;
  }
  bool runSlotCommands(const std::string& text);
  void giveDefaultAnswer(const std::string& text);
  void joinObject(std::string_view object);
  // Cuts the sentence to the panel's 38 characters once a click has built it; first, for a
  // program that keeps whole sentences, fullSentence := "" and then the sentence when it is
  // longer. The click loop then hands fullSentence to the command handler whole.
  void cutSentence();
  virtual bool keepsWholeSentence() const { return false; }
  void drawSentence();
  // The quit question of "EINDE (J/N)"; hands over to the start program on a yes.
  void quitQuestion(int& x, int& y);

  // ---- the inventory ----
  // The sheets every part program starts its loader with, each left on the screen for the
  // program's own pieces: the panel picture and its six empty inventory slots; the item sheet
  // (kItemSheet) and its 17 icons, eight in the upper row and nine below.
  static constexpr std::string_view kItemSheet = "q9_1.dat";
  void cutInventorySlotBlanks();
  void cutItemIcons();
  void drawInventory();
  static int itemIconIndex(std::string_view name);
  void inventoryAddRemove(std::string_view name, int remove);
  void addItem(std::string_view name) { inventoryAddRemove(name, 0); }
  void removeItem(std::string_view name) { inventoryAddRemove(name, 1); }
  bool carries(std::string_view name) const;

  // ---- walking and poses ----
  // The figure sheets: "q9_31.dat" faces right (facing 0), "q9_33.dat" left; a figure's nine
  // frames (0 standing, 1 to 8 walking) stand in these columns in a row 41 pixels high (the
  // rows of figureFrames, part.h).
  static constexpr std::string_view kFiguresRightSheet = "q9_31.dat";
  static constexpr std::string_view kFiguresLeftSheet = "q9_33.dat";
  struct FrameColumn {
    int x1, x2;
  };
  static constexpr FrameColumn kFrameColumns[2][9] = {
      {{1, 10}, {12, 40}, {42, 73}, {75, 106}, {108, 140}, {142, 170}, {172, 203}, {205, 236}, {238, 270}},
      {{1, 10}, {12, 40}, {42, 68}, {70, 87}, {89, 98}, {100, 128}, {130, 156}, {158, 176}, {178, 187}}};
  virtual void walkPlayerTo(int x);
  // How the second figure walks: the engine's walk does both; a program's own form leaves out
  // what its figure does not do.
  struct OtherWalk {
    // First his background put back, the player redrawn, the new background saved and he stood.
    bool startStanding = true;
    // After each step to the right the player is lifted out of the picture while the new place is
    // saved, and redrawn; without, the figure passes in front of the player.
    bool liftPlayerOnSteps = true;
  };
  void walkOtherWith(int x, OtherWalk how);
  // The engine's poses; a program numbers its own from kFirstOwnPose on.
  enum Pose : int { kPoseStand = 0, kPoseStandUnderHead = 1, kFirstOwnPose = 2 };
  virtual void playerPose(int pose);

  // ---- speech ----
  // A line of the player (above his head, or offscreen when the room does not show him), of the
  // second figure, and of the player offscreen: each as its speaker row says (speech.h, Part).
  virtual void playerSay(std::string_view text) = 0;
  virtual void otherSay(std::string_view text) = 0;
  virtual void playerSayOffscreen(std::string_view text) = 0;
  // Lines said one after the other, by the player (above his head or offscreen) or by the second
  // figure.
  void playerSays(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) playerSay(line);
  }
  void otherSays(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) otherSay(line);
  }
  void playerSaysOffscreen(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) playerSayOffscreen(line);
  }
  // A pause of the scene (a frame's by default), and the player turned to `facing`.
  void wait(double seconds = kFrameDelay) { waitSeconds(seconds); }
  void face(int facing) { playerFacing = facing; }
  // Walks to x, turns to `facing` and takes `pose`.
  void walkAndFace(int x, int facing, int pose = kPoseStand) {
    walkPlayerTo(x);
    face(facing);
    playerPose(pose);
  }
  // Whether the current room shows the player's figure (when not, his lines are offscreen).
  virtual bool sceneShowsPlayer() const { return true; }
  // Where a line of `length` characters said by a figure at x0 starts, and its mouth cycles.
  static int speechX(int x0, int length);
  static int mouthCycles(int length);

  // ---- saved games ----
  virtual SlotLayout slotLayout() const = 0;
  // The slot file, then the settings file with the slot's name; false when they could not be
  // written (both files are then as they were, and the game goes on).
  bool saveGame(int index);
  // The game as a save would write it.
  SaveSlot gameAsSlot() const;
  // What a load found: a game, no file, or a file that holds no game (shorter than its head,
  // a scene state that no program owns, a value the game cannot write); only a game changes
  // anything. A slot whose state another program runs (routeFor) gives its state alone, read in
  // the layout of that state's episode (or the program's own, when that one cannot read it),
  // and the hand-over passes the file on without an automatic save over it.
  enum class Loaded { Game, NoFile, NoGame };
  Loaded loadSlotFile(int index);
  bool loadGame(int index) { return loadSlotFile(index) == Loaded::Game; }
  // The game of a slot into the shared state and the program's story variables.
  void takeGame(const SaveSlot& slot);
  // The program's story bytes into a slot being written, and out of a slot read. The slot
  // already holds the bytes of the last slot read (zeros before the first), so the bytes of
  // other programs travel on unchanged.
  virtual void writeStory(SaveSlot& slot) const { (void)slot; }
  virtual void readStory(const SaveSlot& slot) { (void)slot; }
  // The `flag` events of what the command under way has changed of the story so far: a command
  // that hands the game over from inside never gets back to its handler's log, so the hand-over
  // logs them first.
  virtual void logStoryChangesSoFar() {}
  const SaveSlot& lastSlotRead() const { return lastSlot_; }
  // A new game of the second episode, the same for the ship, the base and the laboratory: the
  // player on the ship's teleport pad in state 12 with the eight items of the first episode, the
  // teleport's crosshairs at their start, every other story byte 0. The start story goes to the
  // program through readStory, as if read from a slot, and travels on from there.
  void setEpisodeTwoStartValues();
  void runLoadMenu();
  void runSaveMenu();
  // The slot menu's rows until a row is clicked or "1" to "6" or Esc is typed; the choice.
  std::string chooseSlotRow();

  // ---- the dialogue choice ----
  int chooseDialogueLine();

  // ---- the film ----
  // The next line of the film script (counted); false when the script has no further line.
  bool readFilmLine(std::string& line);
  // The film counter file written anew with filmLine; false when it could not be.
  bool writeFilmCounter();
  // The film ends as when a key is pressed: back to the start program's menu.
  [[noreturn]] void endFilm();

  // A story flag's change, for the `flag` log (logStoryChanges).
  void logFlag(const SlotField& field, int value);

 protected:
  // The start order and the main loop.
  void main() final;

 private:
  // Where the game comes back to when a hand-over cannot be made: the game as it stood before
  // the last command (a slot as a save would write it, and what the slot does not hold), and the
  // story flags the log showed changed since then.
  struct ResumePoint {
    SaveSlot game;
    int playerY = 0;
    int entryCode = 0;
    std::string handOverSlot;
  };
  struct StayInProgram {};
  void markResumePoint();
  // No leaving: back to the resume point (thrown to the main loop), or when no command has run
  // the hand-over goes on, since the slot file still holds the game as it was read.
  void cannotLeave(std::string_view program);
  void comeBack();
  // Back in the scene because the game could not leave: the player hears why before he plays on,
  // once the scene's own entry is done (where it waits for a click, or before a sentence it
  // gives the player itself).
  void tellWhyStillHere();
  std::optional<ResumePoint> resumePoint_;
  std::vector<std::pair<SlotField, int>> flagsLogged_;  // since the resume point: field, value
  std::string stayedFor_;  // the program not started, until the player has been told

  void drawSlotMenu(int skipRow);
  int menuChoiceRow(int y) const;
  void waitButtonsUpAndNoKeys();
  void panelBack();

  SaveSlot lastSlot_;
  bool lastSlotSet_ = false;
  const NameAt* waitingNameAt_ = nullptr;  // the running click loop's hotspots
  // The game in hand is a slot read for another program: its file goes on as it is.
  bool handingOnSlot_ = false;
};

// ---- the pieces of a program's sheets and rooms ----
// A piece's block in the program, put at its place or at another (as the piece is put, or as
// told), or cut from the screen as it stands (a piece of a room's picture).
template <class P>
SpriteBlock& blockOf(P& program, const Piece<P>& piece) {
  return piece.store(program, piece.frame);
}
template <class P>
void putPiece(P& program, const Piece<P>& piece, Point at, Put how) {
  if (how == Put::Opaque)
    program.kit().putBlock(at.x, at.y, blockOf(program, piece));
  else
    program.kit().putBlockTransparent(at.x, at.y, blockOf(program, piece));
}
template <class P>
void putPiece(P& program, const Piece<P>& piece, Point at) {
  putPiece(program, piece, at, piece.put);
}
template <class P>
void putPiece(P& program, const Piece<P>& piece) {
  putPiece(program, piece, piece.at, piece.put);
}
template <class P>
void cutFromScreen(P& program, const Piece<P>& piece) {
  program.kit().getBlock(piece.rect.x1, piece.rect.y1, piece.rect.x2, piece.rect.y2, blockOf(program, piece));
}
// A piece of a base's (the code lock's) as a piece of the program P built on it.
template <class P, const auto& piece>
SpriteBlock& storeVia(P& program, int frame) {
  return piece.store(program, frame);
}
template <class P, const auto& piece>
inline constexpr Piece<P> asPieceOf = {piece.sheet, piece.rect, &storeVia<P, piece>, piece.frame, piece.at, piece.put};

}  // namespace q9
