/*
 * Turns a SaveSlot into the bytes of its file and back. Encoding writes the head, four positions
 * of two bytes each, a zero byte, the items with a length byte before each name, and the tail.
 * Decoding takes the same parts in the same order through one moving position, so a change to one
 * side needs the same change in the other. The layout decides the head and tail sizes and where
 * the item count and the numbers stand.
 */
#include "engine/save_slot.h"

#include "engine/formats.h"

namespace q9 {

namespace slot_code {

// 300 becomes 255 and 45, which readX adds up again; two bytes reach no further than 510.
std::string x(int value) {
  std::string out;
  if (value <= 255) {
    out += static_cast<char>(value);
    out += '\0';
  } else {
    out += static_cast<char>(255);
    out += static_cast<char>(value - 255);
  }
  return out;
}

int readX(uint8_t first, uint8_t second) { return first + second; }

std::string n4(int value) {
  std::string digits = std::to_string(value);
  // 42 becomes "0042"; 12345 keeps its last four digits, "2345".
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  // Only four characters have room in the record.
  return digits.substr(digits.size() - 4);
}

int readN4(std::string_view four) { return static_cast<int>(basicVal(four)); }

}  // namespace slot_code

int SaveSlot::tailNumber(int byte) const {
  std::string four;
  for (int k = 0; k < 4; ++k) four += static_cast<char>(tail(byte + k));
  return slot_code::readN4(four);
}

void SaveSlot::setTailNumber(int byte, int value) {
  std::string four = slot_code::n4(value);
  for (int k = 0; k < 4; ++k) setTail(byte + k, static_cast<uint8_t>(four[static_cast<size_t>(k)]));
}

std::string SaveSlot::encode() const {
  std::array<uint8_t, 16> head = head_;
  // The count comes from the list, whatever the stored head holds; byte numbers start at 1, hence
  // the - 1.
  head[static_cast<size_t>(itemCountByte() - 1)] = static_cast<uint8_t>(items.size());
  std::string out(reinterpret_cast<const char*>(head.data()), static_cast<size_t>(headSize()));
  out += slot_code::x(playerX);
  out += slot_code::x(otherX);
  out += slot_code::x(walkMinX);
  out += slot_code::x(walkMaxX);
  out += '\0';
  // Without items not even the closing empty name is written, and decode expects none when the
  // count is 0.
  if (!items.empty()) {
    for (const auto& name : items) {
      out += static_cast<char>(name.size());
      out += name;
    }
    out += '\0';  // the empty name after the last item
  }
  SaveSlot numbers(*this);
  for (int k = 0; k < 5; ++k) {
    int byte = firstNumberByte() + 4 * k;
    numbers.setTailNumber(byte, tailNumber(byte));
  }
  out.append(reinterpret_cast<const char*>(numbers.tail_.data()), static_cast<size_t>(tailSize()));
  return out;
}

std::optional<SaveSlot> SaveSlot::decode(SlotLayout layout, std::string_view bytes) {
  SaveSlot s(layout);
  size_t pos = 0;
  // The position moves on past the end too, so later checks against the size still hold.
  auto next = [&]() -> uint8_t { return pos < bytes.size() ? static_cast<uint8_t>(bytes[pos++]) : (++pos, 0); };
  for (int b = 0; b < s.headSize(); ++b) s.head_[static_cast<size_t>(b)] = next();
  auto readXField = [&] {
    // Read in its own statement, because C++ does not fix the order in which arguments are
    // evaluated.
    uint8_t first = next();
    return slot_code::readX(first, next());
  };
  s.playerX = readXField();
  s.otherX = readXField();
  s.walkMinX = readXField();
  s.walkMaxX = readXField();
  next();  // the zero byte after the positions
  int count = s.head(s.itemCountByte());
  if (count > kMaxItems) return std::nullopt;
  if (count > 0) {
    for (int i = 0; i <= count; ++i) {
      size_t length = next();  // a missing length byte reads as 0: an empty name
      if (length > 0 && pos + length > bytes.size()) return std::nullopt;
      // substr throws when its start lies past the end, hence the min.
      std::string name(bytes.substr(std::min(pos, bytes.size()), length));
      pos += length;
      if (i < count)
        s.items.push_back(name);
      else
        s.itemAfterLast = name;
    }
  }
  for (int b = 0; b < s.tailSize(); ++b) s.tail_[static_cast<size_t>(b)] = next();
  // The numbers are four digits; a file that ended before one holds zero bytes there.
  for (int k = 0; k < 5; ++k) {
    const int first = s.firstNumberByte() + 4 * k;
    bool digits = true, missing = true;
    for (int b = first; b < first + 4; ++b) {
      digits = digits && s.tail(b) >= '0' && s.tail(b) <= '9';
      missing = missing && s.tail(b) == 0;
    }
    // Four zero bytes pass, but a number cut off halfway, such as "12" and two zeros, is refused.
    if (!digits && !missing) return std::nullopt;
  }
  return s;
}

// No separator is added, so the drive path must end with its own.
std::string slotFileName(std::string_view drivePath, int index) {
  return std::string(drivePath) + std::to_string(index) + ".BEW";
}

}  // namespace q9
