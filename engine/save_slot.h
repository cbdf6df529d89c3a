#pragma once
// One saved game as its file holds it: head, positions, items and tail, in one of the two
// layouts of the episodes. Story bytes are kept by their byte numbers within the head and the
// tail (counting from 1, as the layouts are given), so that each program reads and writes its
// own bytes and passes the others on unchanged.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q9 {

enum class SlotLayout { EpisodeOne, EpisodeTwo };

// The layout that the programs owning a scene state read their slots in: states 0 to 11 are the
// first episode's, 12 to 21 the second's; nothing for a state that no program owns. Both layouts
// begin with the scene state, so a slot's first byte tells which layout the rest is in.
constexpr std::optional<SlotLayout> slotLayoutOfState(int state) {
  if (state >= 0 && state <= 11) return SlotLayout::EpisodeOne;
  if (state >= 12 && state <= 21) return SlotLayout::EpisodeTwo;
  return std::nullopt;
}

// The encodings of the slot files.
namespace slot_code {
// X: values up to 255 as the value and 0; larger ones as 255 and value - 255.
std::string x(int value);
int readX(uint8_t first, uint8_t second);
// N4: the decimal digits with "0" in front to make 4 characters.
std::string n4(int value);
int readN4(std::string_view four);
}  // namespace slot_code

// The index of a slot file: the player's slots 1 to 5 are 0 to 4, the automatic save is 8.
inline constexpr int kAutoSaveIndex = 8;
inline constexpr int kMaxItems = 51;

class SaveSlot {
 public:
  explicit SaveSlot(SlotLayout layout = SlotLayout::EpisodeOne) : layout_(layout) {}

  SlotLayout layout() const { return layout_; }
  int headSize() const { return layout_ == SlotLayout::EpisodeOne ? 15 : 16; }
  int tailSize() const { return layout_ == SlotLayout::EpisodeOne ? 43 : 42; }
  // Where the item count stands in the head (the rest of the head is the same in both).
  int itemCountByte() const { return layout_ == SlotLayout::EpisodeOne ? 14 : 15; }
  static constexpr int kSceneStateByte = 1, kPlayerFacingByte = 2, kOtherFacingByte = 3,
                       kFirstVisibleItemByte = 13;

  // Head and tail bytes by their number in the record, from 1.
  int head(int byte) const { return head_.at(static_cast<size_t>(byte - 1)); }
  void setHead(int byte, int value) { head_.at(static_cast<size_t>(byte - 1)) = static_cast<uint8_t>(value); }
  int tail(int byte) const { return tail_.at(static_cast<size_t>(byte - 1)); }
  void setTail(int byte, int value) { tail_.at(static_cast<size_t>(byte - 1)) = static_cast<uint8_t>(value); }
  // The tail's five N4 numbers start here and take 4 bytes each.
  int firstNumberByte() const { return layout_ == SlotLayout::EpisodeOne ? 9 : 13; }
  // An N4 number whose first character is tail byte `byte`.
  int tailNumber(int byte) const;
  void setTailNumber(int byte, int value);

  int playerX = 0, otherX = 0, walkMinX = 0, walkMaxX = 0;
  // The carried items, and the name after them (the empty name the file ends the list with;
  // what a damaged file holds there is kept too).
  std::vector<std::string> items;
  std::string itemAfterLast;

  // The file's bytes; the head's item count is the number of items, and the tail's numbers are
  // written as their four digits (a number never set is "0000").
  std::string encode() const;
  // A file's bytes; missing bytes at the end read as 0. Nothing when the bytes cannot be a game:
  // an item count above 51, a name that runs past the end of the file, or a number that is not
  // four digits.
  static std::optional<SaveSlot> decode(SlotLayout layout, std::string_view bytes);

 private:
  SlotLayout layout_;
  std::array<uint8_t, 16> head_{};
  std::array<uint8_t, 43> tail_{};
};

// The slot file's name: the drive path, the index and ".BEW".
std::string slotFileName(std::string_view drivePath, int index);

}  // namespace q9
