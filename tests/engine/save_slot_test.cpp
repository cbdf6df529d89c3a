// The slot files of both layouts, byte for byte.
#include <gtest/gtest.h>

#include "engine/save_slot.h"
#include "engine/slot_layout.h"
#include "engine/part.h"

#include <span>
#include <tuple>
#include "tests/engine/fixture.h"

namespace q9::test {
namespace {

TEST(SlotCodes, XAndN4) {
  const std::pair<int, std::string> xs[] = {
      {0, raw("\0\0")}, {208, raw("\xd0\0")}, {255, raw("\xff\0")}, {256, raw("\xff\1")}, {300, raw("\xff\x2d")},
  };
  for (const auto& [value, bytes] : xs) {
    EXPECT_EQ(slot_code::x(value), bytes) << value;
    EXPECT_EQ(slot_code::readX(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1])), value);
  }
  EXPECT_EQ(slot_code::n4(7), "0007");
  EXPECT_EQ(slot_code::n4(4385), "4385");
  EXPECT_EQ(slot_code::n4(0), "0000");
  EXPECT_EQ(slot_code::readN4("0007"), 7);
}

SaveSlot sample(SlotLayout layout) {
  SaveSlot s(layout);
  s.setHead(1, 1);   // scene state
  s.setHead(2, 1);   // facing
  s.setHead(4, 7);   // a story byte
  s.setHead(13, 3);  // first visible item
  s.playerX = 300;
  s.otherX = 231;
  s.walkMinX = 10;
  s.walkMaxX = 256;
  s.setTail(1, 1);
  s.setTailNumber(layout == SlotLayout::EpisodeOne ? 9 : 13, 7);
  return s;
}

TEST(SaveSlot, EpisodeOneWithoutItemsByteForByte) {
  SaveSlot s = sample(SlotLayout::EpisodeOne);
  std::string expected = raw("\1\1\0\7\0\0\0\0\0\0\0\0\3\0\0"                // head 15
                             "\xff\x2d\xe7\0\x0a\0\xff\1\0"                    // positions 9
                             "\1\0\0\0\0\0\0\0" "0007" "0000" "0000" "0000" "0000"  // tail 1-28
                             "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0");               // tail 29-43
  EXPECT_EQ(s.encode(), expected);
  EXPECT_EQ(s.encode().size(), 15u + 9u + 43u);
}

TEST(SaveSlot, ThreeItemsAreFollowedByAnEmptyOne) {
  SaveSlot s = sample(SlotLayout::EpisodeTwo);
  s.items = {"STEEN", "KEPI", "ZENDER & KABEL"};
  std::string bytes = s.encode();
  ASSERT_EQ(bytes.size(), 16u + 9u + (6 + 5 + 15 + 1) + 42u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[14]), 3);  // the second layout's count is head byte 15
  EXPECT_EQ(bytes.substr(25, 27), raw("\5STEEN\4KEPI\x0eZENDER & KABEL\0"));
  EXPECT_EQ(bytes.substr(52 + 12, 4), "0007");  // tail 13-16

  auto back = SaveSlot::decode(SlotLayout::EpisodeTwo, bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->items, s.items);
  EXPECT_EQ(back->playerX, 300);
  EXPECT_EQ(back->walkMaxX, 256);
  EXPECT_EQ(back->tailNumber(13), 7);
  EXPECT_EQ(back->encode(), bytes);
}

TEST(SaveSlot, AFileThatEndsEarlyReadsZeros) {
  std::string bytes = sample(SlotLayout::EpisodeOne).encode();
  auto back = SaveSlot::decode(SlotLayout::EpisodeOne, bytes.substr(0, 20));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->head(1), 1);
  EXPECT_EQ(back->playerX, 300);
  EXPECT_EQ(back->walkMaxX, 0);
  EXPECT_EQ(back->tail(1), 0);
  EXPECT_EQ(back->tailNumber(9), 0);
  EXPECT_TRUE(SaveSlot::decode(SlotLayout::EpisodeOne, ""));
}

TEST(SaveSlot, BytesThatCannotBeAGameAreRefused) {
  SaveSlot s = sample(SlotLayout::EpisodeOne);
  s.items = {"STEEN"};
  std::string bytes = s.encode();
  std::string tooMany = bytes;
  tooMany[13] = 52;  // item count
  EXPECT_FALSE(SaveSlot::decode(SlotLayout::EpisodeOne, tooMany));
  std::string cut = bytes.substr(0, 24 + 3);  // the name "STEEN" runs past the end
  EXPECT_FALSE(SaveSlot::decode(SlotLayout::EpisodeOne, cut));
  // 51 items is the most the list holds.
  s.items.assign(51, "K");
  auto full = SaveSlot::decode(SlotLayout::EpisodeOne, s.encode());
  ASSERT_TRUE(full);
  EXPECT_EQ(full->items.size(), 51u);
}

// A value the game cannot write, where a program takes it as an index, a frame or a state,
// makes the whole slot impossible; the edges of what it can write are a game.
TEST(SaveSlot, AValueTheGameCannotWriteRefusesTheWholeSlot) {
  namespace one = episode_one;
  namespace two = episode_two;
  struct Case {
    const char* what;
    SlotLayout layout;
    SlotField field;
    int value;  // for an N4 field: -1, and `four` holds its bytes
    std::string four;
    bool game;
  };
  const Case cases[] = {
      {"smoke frame 5", SlotLayout::EpisodeOne, one::kSmokeFrame, 5, "", true},
      {"smoke frame 6: past the smoke pictures", SlotLayout::EpisodeOne, one::kSmokeFrame, 6, "", false},
      {"cable state 3", SlotLayout::EpisodeOne, one::kCableState, 3, "", false},
      // A flag is only ever a condition: what it holds decides it, as the programs read it.
      {"a door flag 2", SlotLayout::EpisodeOne, one::kRoomDoorClosed, 2, "", true},
      {"tail byte 37, set by no program", SlotLayout::EpisodeOne, tailByte(37, ""), 200, "", true},
      // Its scene would go nowhere: every program refuses it alike.
      {"the last scene state", SlotLayout::EpisodeTwo, kSlotSceneState, scene::kLast, "", true},
      {"a scene state no program owns", SlotLayout::EpisodeOne, kSlotSceneState, scene::kLast + 1, "", false},
      {"facing 2", SlotLayout::EpisodeOne, kSlotPlayerFacing, 2, "", false},
      {"the guard facing 2", SlotLayout::EpisodeOne, kSlotOtherFacing, 2, "", false},
      {"first visible item 52", SlotLayout::EpisodeOne, kSlotFirstVisibleItem, 52, "", false},
      {"counter 9999", SlotLayout::EpisodeOne, one::kLockCounters[4], -1, "9999", true},
      {"counter 9E9", SlotLayout::EpisodeOne, one::kLockCounters[0], -1, "9E9 ", false},
      {"counter 1E99", SlotLayout::EpisodeOne, one::kLockCounters[2], -1, "1E99", false},
      {"counter with a blank", SlotLayout::EpisodeOne, one::kLockCounters[1], -1, " 123", false},
      {"counter below 0", SlotLayout::EpisodeOne, one::kLockCounters[3], -1, "-001", false},
      {"Osna's state 3", SlotLayout::EpisodeTwo, two::kOsnaState, 3, "", true},
      {"Osna's state 4", SlotLayout::EpisodeTwo, two::kOsnaState, 4, "", false},
      {"a base number 1E99", SlotLayout::EpisodeTwo, two::kFifthNumber, -1, "1E99", false},
  };
  for (const auto& c : cases) {
    SaveSlot s(c.layout);
    s.items = {"STEEN"};
    if (c.value >= 0) c.field.write(s, c.value);
    std::string bytes = s.encode();
    if (c.value < 0) {
      // Tail byte b stands at the end of the file less the tail's size, plus b - 1.
      const size_t at = bytes.size() - static_cast<size_t>(s.tailSize()) + static_cast<size_t>(c.field.byte) - 1;
      bytes.replace(at, 4, c.four);
    }
    auto decoded = SaveSlot::decode(c.layout, bytes);
    EXPECT_EQ(decoded.has_value() && slotValuesPossible(*decoded), c.game) << c.what;
  }
}

TEST(SaveSlot, FileNames) {
  EXPECT_EQ(slotFileName("", 8), "8.BEW");
  EXPECT_EQ(slotFileName("C:\\", 0), "C:\\0.BEW");
}

}  // namespace
}  // namespace q9::test

namespace q9::test {
namespace {

// Each byte of a layout's head and tail: the engine's own, one named story field, or one of
// the few bytes that no program uses. Two names on one byte only where two programs read it
// with two meanings.
TEST(SlotLayouts, EveryStoryByteHasOneName) {
  struct Case {
    SlotLayout layout;
    std::span<const SlotField> fields;
    std::vector<int> unusedTail;
    std::vector<std::pair<int, int>> sharedTail;  // byte, number of names
  };
  const Case cases[] = {
      {SlotLayout::EpisodeOne, episode_one::kStoryFields, {36, 37}, {{1, 2}}},
      {SlotLayout::EpisodeTwo, episode_two::kStoryFields, {3}, {}},
  };
  for (const Case& c : cases) {
    const SaveSlot slot(c.layout);
    std::vector<int> head(static_cast<size_t>(slot.headSize() + 1)), tail(static_cast<size_t>(slot.tailSize() + 1));
    for (int b : {SaveSlot::kSceneStateByte, SaveSlot::kPlayerFacingByte, SaveSlot::kOtherFacingByte,
                  SaveSlot::kFirstVisibleItemByte, slot.itemCountByte()})
      ++head.at(static_cast<size_t>(b));
    for (int b : c.unusedTail) ++tail.at(static_cast<size_t>(b));
    for (const SlotField& f : c.fields) {
      auto& record = f.record == SlotRecord::Head ? head : tail;
      for (int b = f.byte; b < f.byte + (f.number ? 4 : 1); ++b) ++record.at(static_cast<size_t>(b));
    }
    for (size_t b = 1; b < head.size(); ++b) EXPECT_EQ(head[b], 1) << "head " << b;
    for (size_t b = 1; b < tail.size(); ++b) {
      int names = 1;
      for (const auto& [byte, n] : c.sharedTail)
        if (static_cast<size_t>(byte) == b) names = n;
      EXPECT_EQ(tail[b], names) << "tail " << b;
    }
  }
}

// A program of the second episode that owns only the teleport's crosshairs: a new game gives
// it their start values, and every other byte of its first save is the start's.
class TeleportOwner : public Part<TeleportOwner> {
 public:
  int teleportX = 0, teleportY = 0, teleportZ = 0;
  // The flashlight's bytes, which every program of the episode keeps for the rows it shares.
  int batteriesOpened = 0, lampWorks = 0, batteriesFilled = 0;
  static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeTwo;
  static std::span<const Route> routes() { return {}; }
  static constexpr std::string_view kOtherwise = part_name::kStart;
  static std::span<const StoryByte<TeleportOwner>> storyBytes() {
    static const StoryByte<TeleportOwner> kTable[] = {{episode_two::kTeleportX, &TeleportOwner::teleportX},
                                                      {episode_two::kTeleportY, &TeleportOwner::teleportY},
                                                      {episode_two::kTeleportZ, &TeleportOwner::teleportZ}};
    return kTable;
  }
};

TEST(SlotLayouts, TheSecondEpisodeStartsOnTheTeleportPad) {
  TeleportOwner p;
  p.setEpisodeTwoStartValues();
  EXPECT_EQ(p.sceneState, 12);
  EXPECT_EQ(std::tie(p.playerX, p.playerY, p.otherX, p.playerFacing, p.otherFacing), std::tuple(40, 63, 0, 0, 0));
  EXPECT_EQ(std::tie(p.teleportX, p.teleportY, p.teleportZ), std::tuple(30, 100, 97));
  EXPECT_EQ(p.itemCount, 8);
  EXPECT_EQ(p.inventoryItems[0], "KABEL");
  EXPECT_EQ(p.inventoryItems[7], "ZENDER");
  EXPECT_EQ(p.inventoryItems[8], "");
  const SaveSlot& start = p.lastSlotRead();
  for (int b = 1; b <= start.tailSize(); ++b) {
    if (b < 4 || b > 6) {
      EXPECT_EQ(start.tail(b), 0) << b;
    }
  }
}

}  // namespace
}  // namespace q9::test
