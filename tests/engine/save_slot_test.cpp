// The slot files of both layouts, byte for byte.
#include <gtest/gtest.h>

#include "engine/save_slot.h"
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

TEST(SaveSlot, FileNames) {
  EXPECT_EQ(slotFileName("", 8), "8.BEW");
  EXPECT_EQ(slotFileName("C:\\", 0), "C:\\0.BEW");
}

}  // namespace
}  // namespace q9::test
