#pragma once
// The base of every part program: a program hands the engine its tables and the base runs them.
//
//   class Prison : public Part<Prison> {
//    public:
//     static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
//     static std::span<const BufferSpec> buffers();            // its buffers, in its order
//     static std::span<const Room<Prison>> rooms();             // a row for each state it owns
//     static constexpr Sheet kSheets[] = {...};                 // the sheets its loader shows
//     static std::span<const Piece<Prison>> pieces();           // cut in every state
//     static std::span<const Route> routes();                   // where other states go
//     static constexpr std::string_view kOtherwise = ...;       // and every state no row names
//     static std::span<const StoryByte<Prison>> storyBytes();   // its bytes of the slot
//     static CommandChain<Prison> commands();                   // its command tables, in order
//   };
//
// Of these only the slot layout, the routes and kOtherwise must be there: a program without
// buffers of its own allocates the engine's, one without a story table keeps no story bytes, one
// without commands has only the engine's, one without sheets loads nothing. The two lock
// programs stand on the code lock's program (Part<DoorLock, CodeLockProgram>).
//
// The base runs the rooms (enterRoom), the loader, the dispatch, the command chain and the story
// log; the runners of command rows that only say lines are beside it (runners.h).

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/code_lock.h"
#include "engine/part_program.h"
#include "engine/runners.h"
#include "engine/shared_rows.h"
#include "engine/slot_layout.h"
#include "engine/speech.h"
#include "engine/tables.h"

namespace q9 {

// The nine frames of a figure facing `facing` (0 standing, 1 to 8 walking) on its figure sheet,
// in the row 41 pixels high from y `top`, cut into `member` (the player's or the second figure's
// frames, kept by facing).
template <class P, auto member, int facing>
constexpr std::array<Piece<P>, 9> figureFrames(int top) {
  std::array<Piece<P>, 9> frames{};
  const std::string_view sheet = facing == facing::kRight ? PartProgram::kFiguresRightSheet : PartProgram::kFiguresLeftSheet;
  for (size_t k = 0; k < 9; ++k) {
    const PartProgram::FrameColumn& c = PartProgram::kFrameColumns[facing][k];
    frames[k] = {sheet, {c.x1, top, c.x2, top + 40}, &storeInFrames<P, member, facing>, static_cast<int>(k)};
  }
  return frames;
}

// The six frames of a figure of the second episode (de)materialising, on the sheet of the figures
// facing right in rows 127 to 169: the player's 12 pixels wide from x 67 at 13 apart, the
// scientist's 11 wide from x 145 at 12; cut into `member`, put at `at` when they have one place.
struct TeleportColumns {
  int left, apart, width;
};
inline constexpr TeleportColumns kPlayerTeleportColumns{67, 13, 12}, kScientistTeleportColumns{145, 12, 11};
template <class P, auto member>
constexpr std::array<Piece<P>, 6> teleportFrames(TeleportColumns c, Point at = kNowhere) {
  std::array<Piece<P>, 6> frames{};
  for (int i = 0; i < 6; ++i) {
    const int x = c.left + c.apart * i;
    frames[static_cast<size_t>(i)] = {PartProgram::kFiguresRightSheet, {x, 127, x + c.width - 1, 169},
                                      &storeIn<P, member>, i, at};
  }
  return frames;
}

// How a row of frames is played (Part::playFrames): one a frame delay, each at its own place or
// all at `at`, in order or backwards; `under` (what lies under them) put back before each frame
// and once after the last, after each frame's wait, only after the last, or never; `between` runs
// with each frame's number once it is put, before its wait (a foreground redraw, the
// laboratory's lights, a second figure's frame).
enum class PutBack { BeforeEach, AfterEach, AtTheEnd, Never };
struct FrameRow {
  Point at = kNowhere;
  bool backwards = false;
  PutBack putBack = PutBack::Never;
  std::function<void()> under = {};
  std::function<void(int frame)> between = {};
};

template <class P, class Base = PartProgram>
class Part : public Base {
 public:
  void allocateAllBuffers() override {
    if constexpr (requires { P::buffers(); })
      this->allocateBuffers(P::buffers());
    else
      Base::allocateAllBuffers();
  }
  void dispatch() override {
    // A state routed to the start program can only come from a damaged slot: its menu, with
    // nothing saved.
    if (routeFor(this->sceneState) == this->startProgramName()) this->backToStartMenu();
    if (const Room<P>* room = roomOf(this->sceneState)) {
      this->logScene();
      enterRoom(*room);
      return;
    }
    this->handOverTo(routeFor(this->sceneState));
  }
  std::string_view routeFor(int state) const override {
    if (roomOf(state) != nullptr) return {};
    return routeOf(P::routes(), state, P::kOtherwise);
  }

  // ---- what a program declares of itself ----
  // The start program's name as the program writes it (kStartProgram), the engine's spelling by
  // default.
  std::string_view startProgramName() const override {
    if constexpr (requires { P::kStartProgram; })
      return P::kStartProgram;
    else
      return Base::startProgramName();
  }
  // Whether its commands reach the handler whole beyond the panel's 38 characters
  // (kKeepsWholeSentences).
  bool keepsWholeSentence() const override {
    if constexpr (requires { P::kKeepsWholeSentences; })
      return P::kKeepsWholeSentences;
    else
      return Base::keepsWholeSentence();
  }
  // How its second figure walks (kOtherWalk), the engine's walk by default.
  void walkOtherTo(int x) {
    if constexpr (requires { P::kOtherWalk; })
      this->walkOtherWith(x, P::kOtherWalk);
    else
      this->walkOtherWith(x, typename Base::OtherWalk{});
  }

  // ---- speech: the program's speaker rows, or the engine's ----
  void playerSay(std::string_view text) override { say(self(), playerSpeakerOf<P>(), text); }
  void otherSay(std::string_view text) override { say(self(), otherSpeakerOf<P>(), text); }
  void playerSayOffscreen(std::string_view text) override { say(self(), offscreenSpeakerOf<P>(), text); }

  // ---- rooms ----
  // The row of the room of `state`; null for a state the program does not own.
  static const Room<P>* roomOf(int state) {
    if constexpr (requires { P::rooms(); }) {
      for (const Room<P>& room : P::rooms())
        if (room.state == state) return &room;
    }
    (void)state;
    return nullptr;
  }
  // The name of the hotspot at (x, y) in the room of `state` ("" for none).
  std::string roomHotspotAt(int state, int x, int y) const {
    const Room<P>* room = roomOf(state);
    return room ? hotspotAt(room->hotspots, self(), x, y) : std::string();
  }
  // The room drawn as its row says, its click loop, and the fade out.
  void enterRoom(const Room<P>& room) {
    P& p = self();
    if (room.playerY != Room<P>::kKeepY) this->playerY = room.playerY;
    if (const Walk walk = room.walkBy ? room.walkBy(p) : room.walk; walk.given()) {
      this->walkMinX = walk.minX;
      this->walkMaxX = walk.maxX;
    }
    if (room.before) (p.*room.before)();
    showRoom(room);
    if (room.showsPlayer) this->savePlayerBackground();
    if (room.other != Other::None) this->saveOtherBackground();
    if (room.showsPlayer && !(room.playerArrives && room.playerArrives(p))) this->putPlayerStanding();
    if (room.other == Other::Stands && (!room.otherThere || room.otherThere(p))) this->putOtherStanding();
    if (room.foregroundAtOnce) this->redrawForeground(this->sceneState);
    if (room.beforeFadeIn) (p.*room.beforeFadeIn)();
    this->fadeInScene();
    if (room.afterFadeIn) (p.*room.afterFadeIn)();
    // An arrival may have left the room already (the gate's guard can send the player back).
    if (this->leaveScene == 0) {
      std::function<void()> whileWaiting;
      if (room.whileWaiting) whileWaiting = [&p, &room] { (p.*room.whileWaiting)(); };
      this->clickLoop([&](int x, int y) { return hotspotAt(room.hotspots, p, x, y); }, whileWaiting);
    }
    if (room.beforeFadeOut) (p.*room.beforeFadeOut)();
    this->leaveCurrentScene();
  }
  // The room's picture as the story leaves it: the picture, its overlays, and what the room draws
  // itself over them.
  void showRoom(const Room<P>& room) {
    P& p = self();
    roomOnScreen_ = room.state;
    if (const std::string_view picture = room.pictureFor(p); !picture.empty()) this->kit().showGif(picture, 0, 0);
    for (const Overlay<P>& o : room.overlays)
      if (o.holds(p)) draw(o);
    if (room.onPicture) (p.*room.onPicture)();
  }
  // The tune of a state's room, or the one the program plays for a state it hands on.
  static std::string_view tuneOf(int state) {
    if (const Room<P>* room = roomOf(state)) return room->tune;
    if constexpr (requires { P::kTuneElsewhere; }) return P::kTuneElsewhere;
    return {};
  }
  bool sceneShowsPlayer() const override {
    const Room<P>* room = roomOf(this->sceneState);
    return room == nullptr || room->showsPlayer;
  }
  // No walk in a room where nobody walks, nor for the sentences that walk the player themselves.
  void commandHead(ClickedSentence& said) override {
    if (const Room<P>* room = roomOf(this->sceneState)) {
      if (!room->walks) return;
      for (std::string_view first : room->walkingSentences)
        if (said.text.starts_with(first)) return;
    }
    Base::commandHead(said);
  }
  // The foreground rows of the room of `scene`, put back over the figures while that room is on
  // the screen (a command that has set the next room's state already puts back nothing of it).
  void redrawForeground(int scene) override {
    const int onScreen = roomOnScreen_ == kNoRoom ? this->sceneState : roomOnScreen_;
    if (scene != onScreen) return;
    if (const Room<P>* room = roomOf(scene))
      for (const Overlay<P>& o : room->foreground)
        if (o.holds(self())) draw(o);
  }

  // ---- pieces ----
  SpriteBlock& block(const Piece<P>& piece) { return blockOf(self(), piece); }
  // A piece put at its place, or at another, as the piece is put or as told.
  void put(const Piece<P>& piece) { put(piece, piece.at, piece.put); }
  void put(const Piece<P>& piece, Point at) { put(piece, at, piece.put); }
  void put(const Piece<P>& piece, Put how) { put(piece, piece.at, how); }
  void put(const Piece<P>& piece, Point at, Put how) { putPiece(self(), piece, at, how); }
  // A piece cut from the screen as it stands (a piece of the room's picture).
  void keep(const Piece<P>& piece) { cutFromScreen(self(), piece); }
  void draw(const Overlay<P>& o) {
    if (o.keep)
      keep(*o.piece);
    else if (!o.picture.empty())
      this->kit().showGif(o.picture, o.at.x, o.at.y);
    else
      put(*o.piece, o.at == kNowhere ? o.piece->at : o.at, o.put.value_or(o.piece->put));
  }

  // ---- a row of frames (FrameRow) ----
  void playFrames(std::span<const Piece<P>> frames, const FrameRow& how) {
    const size_t n = frames.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t k = how.backwards ? n - 1 - i : i;
      if (how.putBack == PutBack::BeforeEach) how.under();
      put(frames[k], how.at == kNowhere ? frames[k].at : how.at);
      if (how.between) how.between(static_cast<int>(k));
      this->wait();
      if (how.putBack == PutBack::AfterEach) how.under();
    }
    if (how.putBack == PutBack::BeforeEach || how.putBack == PutBack::AtTheEnd) how.under();
  }

  // Every piece the loader cuts in `state`: the program's own for every state, then the room's.
  static std::vector<Piece<P>> piecesOf(int state) {
    std::vector<Piece<P>> all;
    if constexpr (requires { P::pieces(); }) all.assign(P::pieces().begin(), P::pieces().end());
    if (const Room<P>* room = roomOf(state)) all.insert(all.end(), room->pieces.begin(), room->pieces.end());
    return all;
  }

  // The sprite loader: the panel's empty slots and the item icons as every part program cuts
  // them, then the program's sheets in its order (kSheets), each shown when a piece of the state
  // is cut from it or in every state, with the pieces the program cuts in every state (pieces())
  // and those of the state's room; then the room's tune (kTuneElsewhere for a state the program
  // hands on, when it has one).
  void loadSprites() override {
    if constexpr (requires { P::kSheets; }) {
      GraphicsKit& k = this->kit();
      const Room<P>* room = roomOf(this->sceneState);
      std::span<const Piece<P>> always;
      if constexpr (requires { P::pieces(); }) always = P::pieces();
      std::span<const Piece<P>> own = room ? room->pieces : std::span<const Piece<P>>();
      k.screenOff();
      this->cutInventorySlotBlanks();
      this->cutItemIcons();
      std::string_view shown = PartProgram::kItemSheet;
      for (const Sheet& sheet : P::kSheets) {
        auto on = [&](const Piece<P>& piece) { return piece.sheet == sheet.name; };
        if (!sheet.everyState && std::none_of(always.begin(), always.end(), on) &&
            std::none_of(own.begin(), own.end(), on))
          continue;
        if (sheet.name != shown) {
          k.showGif(sheet.name, 0, 0);
          shown = sheet.name;
        }
        for (const auto* pieces : {&always, &own})
          for (const Piece<P>& piece : *pieces)
            if (on(piece)) keep(piece);
      }
      if (const std::string_view tune = tuneOf(this->sceneState); !tune.empty()) this->startTune(tune);
      k.screenOn();
    } else {
      Base::loadSprites();
    }
  }
  SlotLayout slotLayout() const override { return P::kSlotLayout; }

  void writeStory(SaveSlot& slot) const override {
    if constexpr (requires { P::storyBytes(); }) writeStoryTable(self(), P::storyBytes(), slot);
  }
  void readStory(const SaveSlot& slot) override {
    if constexpr (requires { P::storyBytes(); }) readStoryTable(self(), P::storyBytes(), slot);
  }

  // The program's own tables, then the code lock's rows for a lock program, then the rows its
  // episode's programs share.
  static CommandChain<P> chain() {
    CommandChain<P> all;
    if constexpr (requires { P::commands(); })
      for (const auto& table : P::commands()) all.push_back(table);
    if constexpr (std::is_base_of_v<CodeLockProgram, Base>) all.push_back(codeLockRows<P>());
    all.push_back(episodeSharedRows<P>());
    return all;
  }
  bool runCommands(const ClickedSentence& said) override {
    for (const auto& table : chain())
      if (runCommandTable(self(), table, said.text)) return true;
    return false;
  }

  // The whole handler, then a `flag` event for every story byte the sentence changed.
  void handleCommand(ClickedSentence said) override {
    changeStory([&] { Base::handleCommand(std::move(said)); });
  }

  // Scene code that changes the story outside a command says so here: the story bytes that
  // `change` leaves changed are logged as a command's are, once it is done (or when it hands the
  // game over before it is). A change inside another is logged with the outer one.
  template <class F>
  void changeStory(F&& change) {
    if constexpr (requires { P::storyBytes(); }) {
      if (storyBefore_) {
        change();
        return;
      }
      storyBefore_ = storyValues(self(), P::storyBytes());
      struct Done {
        std::optional<std::vector<int>>& before;
        ~Done() { before.reset(); }  // also when the change leaves by the main loop
      } done{storyBefore_};
      change();
      logStoryChangesSoFar();
    } else {
      change();
    }
  }
  void logStoryChangesSoFar() override {
    if constexpr (requires { P::storyBytes(); }) {
      if (!storyBefore_) return;
      logStoryChanges(self(), P::storyBytes(), *storyBefore_);
      storyBefore_ = storyValues(self(), P::storyBytes());
    }
  }

 protected:
  P& self() { return static_cast<P&>(*this); }
  const P& self() const { return static_cast<const P&>(*this); }

 private:
  // The story as it stood when the change under way began (changeStory), until it is logged.
  std::optional<std::vector<int>> storyBefore_;
  // The room whose picture the screen shows; before the first, the room of the scene state (a
  // program set up by hand, as a test's bench does).
  static constexpr int kNoRoom = -1;
  int roomOnScreen_ = kNoRoom;
};

}  // namespace q9
