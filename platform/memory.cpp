/*
 * Hands out paragraphs of one flat byte array, tracking allocated blocks in a map ordered by
 * segment. Free space is not stored: allocation and the size queries work it out from the gaps
 * between neighbouring blocks, so freeing or resizing edits just the map. That needs the blocks to
 * stay disjoint and between base_ and kTopSegment.
 */
#include "platform/memory.h"

#include <algorithm>

namespace q9 {

DosMemory::DosMemory(int freeKiB) : bytes_(kAddressSpace, 0) {
  uint32_t paragraphs = static_cast<uint32_t>(std::clamp(freeKiB, 0, 640)) * 64;
  // Keep the first 4 KiB for the interrupt vectors and DOS's own data, as a real machine does.
  paragraphs = std::min<uint32_t>(paragraphs, kTopSegment - 0x100);
  // For 600 KiB, 38400 (9600h) paragraphs put the base at 0A00h; 640 KiB is cut to 9F00h
  // paragraphs, base 0100h.
  base_ = static_cast<uint16_t>(kTopSegment - paragraphs);
}

uint16_t DosMemory::allocParagraphs(uint32_t paragraphs) {
  if (paragraphs == 0 || paragraphs > 0xFFFF) return 0;
  uint32_t cursor = base_;
  for (auto [seg, size] : blocks_) {
    if (seg - cursor >= paragraphs) break;
    cursor = seg + size;
  }
  // Without a wide enough gap the cursor stands behind the last block, so this tests the space
  // left at the top.
  if (cursor + paragraphs > kTopSegment) return 0;
  auto seg = static_cast<uint16_t>(cursor);
  blocks_[seg] = paragraphs;
  // Freed blocks keep their old bytes, so clearing happens here.
  std::fill_n(bytes_.begin() + linear(seg, 0), paragraphs * 16, 0);
  return seg;
}

bool DosMemory::free(uint16_t segment) { return blocks_.erase(segment) == 1; }

bool DosMemory::resize(uint16_t segment, uint32_t paragraphs) {
  auto it = blocks_.find(segment);
  if (it == blocks_.end() || paragraphs == 0) return false;
  auto next = std::next(it);
  uint32_t limit = next == blocks_.end() ? kTopSegment : next->first;
  // A block can grow only up to its next neighbour; the added paragraphs are not cleared.
  if (segment + paragraphs > limit) return false;
  it->second = paragraphs;
  return true;
}

uint32_t DosMemory::blockParagraphs(uint16_t segment) const {
  auto it = blocks_.find(segment);
  return it == blocks_.end() ? 0 : it->second;
}

uint32_t DosMemory::largestFreeParagraphs() const {
  uint32_t best = 0, cursor = base_;
  for (auto [seg, size] : blocks_) {
    best = std::max(best, seg - cursor);
    cursor = seg + size;
  }
  return std::max(best, kTopSegment - cursor);
}

uint32_t DosMemory::freeParagraphs() const {
  uint32_t used = 0;
  for (auto [seg, size] : blocks_) used += size;
  return (kTopSegment - base_) - used;
}

void DosMemory::releaseAll() { blocks_.clear(); }

std::span<uint8_t> DosMemory::span(uint32_t address, uint32_t length) {
  // Returning early keeps the subtraction below from wrapping.
  if (address >= kAddressSpace) return {};
  length = std::min(length, kAddressSpace - address);
  return {bytes_.data() + address, length};
}

}  // namespace q9
