#pragma once
// DOS memory: a real-mode address space of 1 MiB (plus the 64 KiB above it that segment:offset
// arithmetic can reach), with the blocks of conventional memory handed out in paragraphs.
//
// A segment:offset pair names the linear address segment * 16 + offset, so differently
// normalised pairs reach the same bytes. The free area ends at the video memory at A000h and is
// as large as the machine profile says; every program buffer is charged against it, so a
// buffer that does not fit is a real event.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace q9 {

class DosMemory {
 public:
  static constexpr uint32_t kAddressSpace = 0x110000;
  static constexpr uint16_t kTopSegment = 0xA000;

  explicit DosMemory(int freeKiB);

  // DOS 48h: a block of `paragraphs`, first fit; 0 when no free area is large enough.
  uint16_t allocParagraphs(uint32_t paragraphs);
  // A block for `bytes` (rounded up to paragraphs).
  uint16_t allocBytes(uint32_t bytes) { return allocParagraphs((bytes + 15) / 16); }
  // DOS 49h: false when `segment` is not the start of an allocated block.
  bool free(uint16_t segment);
  // DOS 4Ah: grows or shrinks a block in place; false when it cannot grow that far.
  bool resize(uint16_t segment, uint32_t paragraphs);
  // Size of an allocated block in paragraphs (0 when not a block).
  uint32_t blockParagraphs(uint16_t segment) const;
  // The largest block that allocParagraphs would give now, in paragraphs.
  uint32_t largestFreeParagraphs() const;
  uint32_t freeParagraphs() const;
  // Every block freed: what DOS does when a program ends.
  void releaseAll();

  static uint32_t linear(uint16_t segment, uint16_t offset) {
    return static_cast<uint32_t>(segment) * 16 + offset;
  }
  uint8_t* at(uint16_t segment, uint16_t offset) { return &bytes_[linear(segment, offset)]; }
  // `length` bytes from a linear address, clamped to the address space.
  std::span<uint8_t> span(uint32_t linearAddress, uint32_t length);
  std::span<uint8_t> span(uint16_t segment, uint16_t offset, uint32_t length) {
    return span(linear(segment, offset), length);
  }
  uint8_t read8(uint32_t address) const { return address < kAddressSpace ? bytes_[address] : 0; }
  uint16_t read16(uint32_t address) const { return read8(address) | (read8(address + 1) << 8); }
  void write8(uint32_t address, uint8_t v) {
    if (address < kAddressSpace) bytes_[address] = v;
  }
  void write16(uint32_t address, uint16_t v) {
    write8(address, v & 0xFF);
    write8(address + 1, v >> 8);
  }

  uint16_t baseSegment() const { return base_; }

 private:
  std::vector<uint8_t> bytes_;
  uint16_t base_;                        // first paragraph of the free area
  std::map<uint16_t, uint32_t> blocks_;  // segment -> paragraphs
};

}  // namespace q9
