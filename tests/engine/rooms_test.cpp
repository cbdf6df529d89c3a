// The engine's runners of a program's rows, on a program of two rooms whose pieces are solid
// blocks: a room's foreground is put back only while that room is on the screen, and a row of
// frames is played as its row says.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <string>
#include <vector>

#include "engine/part.h"
#include "platform/errors.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

class TwoRooms : public Part<TwoRooms> {
 public:
  // Rows the tests set before a room is entered: whether the player arrives (an arrival brings
  // him in), whether the second figure is there, whether the room leaves at once.
  bool arrives = false, otherThere = true, leavesAtOnce = false;
  void leaveAtOnce() {
    if (leavesAtOnce) leaveFor(0);
  }
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
  static std::span<const Route> routes() { return {}; }
  static constexpr std::string_view kOtherwise = part_name::kStart;
  static std::span<const Room<TwoRooms>> rooms();

  // Three frames of colours 10, 11, 12 whose own places lie 20 pixels apart, and the door of the
  // second room (colour 40).
  std::array<SpriteBlock, 4> blocks;
  TwoRooms() {
    for (size_t k = 0; k < blocks.size(); ++k) {
      blocks[k].width = blocks[k].height = 4;
      blocks[k].pixels.assign(16, static_cast<uint8_t>(k < 3 ? 10 + k : 40));
    }
  }
};

constexpr PieceStore<TwoRooms> kBlocks = &storeIn<TwoRooms, &TwoRooms::blocks>;
constexpr std::array<Piece<TwoRooms>, 3> kFrames = {{
    {{}, {0, 0, 3, 3}, kBlocks, 0, {100, 50}, Put::Opaque},
    {{}, {0, 0, 3, 3}, kBlocks, 1, {120, 50}, Put::Opaque},
    {{}, {0, 0, 3, 3}, kBlocks, 2, {140, 50}, Put::Opaque},
}};
constexpr Piece<TwoRooms> kDoor{{}, {0, 0, 3, 3}, kBlocks, 3, {200, 50}, Put::Opaque};
constexpr Overlay<TwoRooms> kHallForeground[] = {{.piece = &kDoor}};
constexpr std::string_view kWalkingSentences[] = {"GA NAAR TRAP"};

// The room (0): nobody walks there. The hall (1): its door in front of the figures from the
// moment it is drawn; the player and the second figure as the test says; its stairs walk the
// player themselves.
std::span<const Room<TwoRooms>> TwoRooms::rooms() {
  static const Room<TwoRooms> kRooms[] = {
      {.state = 0, .picture = {}, .showsPlayer = false, .walks = false},
      {.state = 1,
       .picture = {},
       .walk = {0, 300},
       .walkingSentences = kWalkingSentences,
       .playerArrives = [](const TwoRooms& p) { return p.arrives; },
       .other = Other::Stands,
       .otherThere = [](const TwoRooms& p) { return p.otherThere; },
       .foreground = kHallForeground,
       .foregroundAtOnce = true,
       .afterFadeIn = &TwoRooms::leaveAtOnce},
  };
  return kRooms;
}

class RoomRows : public ::testing::Test {
 protected:
  void SetUp() override {
    run.h.config.idleSeconds = 1;
    p.attach(run.h.machine());
    kit().setGraphicsMode();
    kit().fillScreen(1);
    for (auto& facing : p.playerFrames) facing[0] = block(33, 41, 20);
    for (auto& facing : p.otherFrames) facing[0] = block(33, 41, 30);
  }
  static SpriteBlock block(int w, int h, int colour) {
    SpriteBlock b;
    b.width = w;
    b.height = h;
    b.pixels.assign(static_cast<size_t>(w * h), static_cast<uint8_t>(colour));
    return b;
  }
  GraphicsKit& kit() { return run.h.machine().kit(); }
  TestPartRun run;
  TwoRooms p;
};

// A command that has set the next room's state already (the way out of a room) puts nothing of
// that room's foreground over the room still on the screen.
TEST_F(RoomRows, AForegroundIsPutOnlyWhileItsRoomIsOnTheScreen) {
  p.showRoom(*TwoRooms::roomOf(1));
  p.redrawForeground(1);
  EXPECT_EQ(kit().getPixel(200, 50), 40);

  kit().fillScreen(1);
  p.showRoom(*TwoRooms::roomOf(0));
  p.sceneState = 1;
  p.redrawForeground(p.sceneState);
  EXPECT_EQ(kit().getPixel(200, 50), 1);
}

// The hall drawn as its row says, up to its click loop (which finds no player there and ends the
// run): the player standing unless an arrival brings him in, the second figure while he is there,
// the door in front of both at once. A room that leaves as it is entered waits for no click.
TEST_F(RoomRows, ARoomPutsItsFiguresAndForegroundAsItsRowSays) {
  struct Case {
    bool arrives, otherThere;
    int player, other;  // the colours at the player's place and the second figure's
  };
  for (const Case& c : {Case{false, true, 20, 30}, Case{true, true, 1, 30}, Case{false, false, 20, 1}}) {
    kit().fillScreen(1);
    p.sceneState = 1;
    p.playerX = 50, p.playerY = 40, p.otherX = 180;
    p.arrives = c.arrives, p.otherThere = c.otherThere;
    EXPECT_THROW(p.enterRoom(*TwoRooms::roomOf(1)), RunEnded);
    EXPECT_EQ(kit().getPixel(60, 60), c.player) << c.arrives << c.otherThere;
    EXPECT_EQ(kit().getPixel(190, 60), c.other) << c.arrives << c.otherThere;
    EXPECT_EQ(kit().getPixel(201, 51), 40);  // the door, over the second figure
  }
  p.leavesAtOnce = true;
  EXPECT_NO_THROW(p.enterRoom(*TwoRooms::roomOf(1)));
  EXPECT_EQ(p.sceneState, 0);
}

// A walk click walks the player, but in a room where nobody walks and for the sentences that walk
// him themselves.
TEST_F(RoomRows, AWalkClickWalksThePlayerWhereTheRoomSaysHeWalks) {
  const std::tuple<int, const char*, int> cases[] = {
      {1, "GA NAAR DEUR", 86}, {1, "GA NAAR TRAP", 40}, {0, "GA NAAR DEUR", 40}};
  for (const auto& [state, sentence, endsAt] : cases) {
    p.sceneState = state;
    p.walkMinX = 0, p.walkMaxX = 300;
    p.playerX = 40, p.playerY = 40;
    p.savePlayerBackground();
    ClickedSentence said{sentence, 100, 60};
    p.commandHead(said);
    EXPECT_EQ(p.playerX, endsAt) << state << " " << sentence;
  }
}

// Each way of putting back what lies under the frames, in order and backwards, at the frames'
// own places or at one; one frame delay a frame.
TEST_F(RoomRows, ARowOfFramesPutsBackWhatLiesUnderThemAsItsRowSays) {
  struct Case {
    PutBack putBack;
    bool backwards;
    Point at;
    std::string steps;  // u: what lies under put back; a digit: that frame put, as it showed
  };
  const Case cases[] = {
      {PutBack::Never, false, kNowhere, "012"},
      {PutBack::AtTheEnd, false, kNowhere, "012u"},
      {PutBack::AfterEach, false, kNowhere, "0u1u2u"},
      {PutBack::BeforeEach, true, kNowhere, "u2u1u0u"},
      {PutBack::BeforeEach, false, Point{60, 80}, "u0u1u2u"},
  };
  for (const Case& c : cases) {
    std::string steps;
    const double start = run.h.machine().timer();
    p.playFrames(kFrames, {.at = c.at,
                           .backwards = c.backwards,
                           .putBack = c.putBack,
                           .under = [&] { steps += 'u'; },
                           .between = [&](int frame) {
                             const Point at = c.at == kNowhere ? kFrames[static_cast<size_t>(frame)].at : c.at;
                             if (kit().getPixel(at.x, at.y) == 10 + frame) steps += static_cast<char>('0' + frame);
                           }});
    EXPECT_EQ(steps, c.steps);
    const double took = run.h.machine().timer() - start;
    EXPECT_GE(took, 3 * PartProgram::kFrameDelay);
    EXPECT_LT(took, 4 * PartProgram::kFrameDelay);
  }
}

}  // namespace
}  // namespace q9::test
