#pragma once
// A small part program for the engine's tests: one room with a few hotspots and commands
// ("roompart"), a second program that owns the hall the room's door leads to ("hallpart"), and a
// stand-in for the start program ("q9_1") that only notes the hand-over line it found.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/part.h"
#include "platform/program.h"

namespace q9::test {

// What the tests look at after a run: the state each scene started with, and the lines the
// start program's stand-in found.
struct Snapshot {
  std::string program;
  int sceneState = 0;
  int playerX = 0;
  int playerFacing = 0;
  int walkMinX = 0, walkMaxX = 0;
  std::vector<std::string> items;
  int firstVisibleItem = 0;
  int lampOn = 0;
  int counter = 0;
  std::string handOverSlot;
  int filmMode = 0, filmLine = 0;
  int entryCode = 0;
  std::string drivePath;
};
struct Observer {
  bool keepWholeSentences = false;  // set by a test: the test programs ask for whole sentences
  std::vector<Snapshot> scenes;
  std::vector<std::string> startLines;  // the hand-over rows the stand-in found (columns 1-32)
};

class TestPart : public Part<TestPart> {
 public:
  explicit TestPart(Observer* observer = nullptr, std::string name = "roompart")
      : observer_(observer), name_(std::move(name)) {}

  // Story: the lamp (head byte 4) and a four-digit counter (tail bytes 9 to 12).
  int lampOn = 1;
  int counter = 4385;

  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
  // roompart runs the room (0) and hands the hall (5) to hallpart, which hands everything else
  // back (dispatch); a slot of either state is read whole by both.
  static std::span<const Room<TestPart>> rooms();
  static std::span<const Route> routes() { return {}; }
  static constexpr std::string_view kOtherwise = "hallpart";
  std::string_view routeFor(int) const override { return {}; }
  static std::span<const StoryByte<TestPart>> storyBytes();
  // The room's rows and the hall's.
  static std::span<const Command<TestPart>> roomCommands();
  static std::span<const Command<TestPart>> hallCommands();

  void setStartValues() override;
  void dispatch() override;
  // The room's tune, when the data has one.
  void loadSprites() override { startTune("q9_13.dat"); }
  // The hall's rows in the hall, the room's elsewhere; no rows of the episode's.
  bool runCommands(const ClickedSentence& said) override;
  bool keepsWholeSentence() const override { return observer_ && observer_->keepWholeSentences; }

  // The state each room is entered with, for the observer.
  void noteTheScene();
  Snapshot snapshot() const;

  // With `recordRedraws`, every call of the foreground hook notes the colour at the hero's
  // top-left corner plus one: the frame or mouth drawn there at that moment.
  void redrawForeground(int scene) override;
  bool recordRedraws = false;
  std::vector<int> redraws;
  std::function<void()> onRedraw;  // also called at every call of the hook
  // Solid frames for the pixel checks: hero frame f of facing 0 in colour 10 + f, of facing 1
  // in 30 + f; the second figure's in 70 + f and 90 + f; mouths 60 and 61 (hero), 80, 81.
  void useSolidFrames();

 private:
  Observer* observer_;
  std::string name_;
};

// roompart, hallpart and q9_1 as above.
void registerTestPrograms(ProgramRegistry& registry, Observer& observer);

// The room's hotspots and commands, for the tests that name them.
extern const Hotspot<TestPart> kRoomHotspots[4];

}  // namespace q9::test
