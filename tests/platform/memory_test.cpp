/*
 * Checks the paragraph allocator of DosMemory, whose constructor takes KiB of 64 paragraphs each:
 * segment addressing, refusal when full, reuse of freed blocks and the segments it covers.
 */
#include <gtest/gtest.h>

#include "platform/memory.h"

namespace q9 {
namespace {

TEST(DosMemory, SegmentOffsetPairsReachTheSameBytes) {
  DosMemory mem(600);
  uint16_t seg = mem.allocBytes(70000);
  ASSERT_NE(seg, 0);
  *mem.at(seg, 0x4000) = 0xAB;
  // One segment step is 16 bytes, so 0x400 steps equal offset 0x4000; below, 0x3FF steps plus 0x10
  // give the same address.
  EXPECT_EQ(*mem.at(static_cast<uint16_t>(seg + 0x400), 0), 0xAB);
  EXPECT_EQ(*mem.at(static_cast<uint16_t>(seg + 0x3FF), 0x10), 0xAB);
}

TEST(DosMemory, AllocationFailsAtTheBufferThatDoesNotFit) {
  DosMemory mem(100);  // 6400 paragraphs
  EXPECT_NE(mem.allocParagraphs(4000), 0);
  EXPECT_NE(mem.allocParagraphs(2000), 0);
  // 4000 + 2000 leave 400 of 6400, so 401 is refused with 0.
  EXPECT_EQ(mem.allocParagraphs(401), 0);
  EXPECT_EQ(mem.largestFreeParagraphs(), 400u);
  EXPECT_NE(mem.allocParagraphs(400), 0);
  EXPECT_EQ(mem.allocParagraphs(1), 0);
}

TEST(DosMemory, FreedBlocksAreReusedAndResizeStopsAtTheNextBlock) {
  DosMemory mem(100);
  uint16_t a = mem.allocParagraphs(1000);
  uint16_t b = mem.allocParagraphs(1000);
  EXPECT_FALSE(mem.resize(a, 1001));
  EXPECT_TRUE(mem.resize(a, 500));
  EXPECT_TRUE(mem.free(b));
  EXPECT_FALSE(mem.free(b));
  // Only with b freed can a grow past its old 1000.
  EXPECT_TRUE(mem.resize(a, 6000));
  EXPECT_EQ(mem.blockParagraphs(a), 6000u);
  mem.releaseAll();
  EXPECT_EQ(mem.freeParagraphs(), 6400u);
}

TEST(DosMemory, TheFreeAreaEndsAtVideoMemory) {
  DosMemory mem(600);
  EXPECT_EQ(mem.baseSegment() + 600 * 64, DosMemory::kTopSegment);
  EXPECT_EQ(mem.allocParagraphs(0), 0);
}

}  // namespace
}  // namespace q9
