// The engine's runners of a program's rows, on a program of two rooms whose pieces are solid
// blocks: a room's foreground is put back only while that room is on the screen, and a row of
// frames is played as its row says.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/part.h"
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

class TwoRooms : public Part<TwoRooms> {
 public:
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

std::span<const Room<TwoRooms>> TwoRooms::rooms() {
  static const Room<TwoRooms> kRooms[] = {
      {.state = 0, .picture = {}},
      {.state = 1, .picture = {}, .foreground = kHallForeground},
  };
  return kRooms;
}

class RoomRows : public ::testing::Test {
 protected:
  void SetUp() override {
    p.attach(run.h.machine());
    kit().setGraphicsMode();
    kit().fillScreen(1);
  }
  GraphicsKit& kit() { return run.h.machine().kit(); }
  PartRun run;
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
