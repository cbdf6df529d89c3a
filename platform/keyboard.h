#pragma once
// The BIOS keyboard buffer: 15 keys, each an ASCII byte or 0 followed by a scan code.

#include <cstdint>
#include <deque>
#include <string>

namespace q9 {

struct Key {
  uint8_t ascii = 0;  // 0 for an extended key
  uint8_t scan = 0;
  // The language's INKEY$ form: one byte, or a zero byte and the scan code.
  std::string text() const {
    return ascii ? std::string(1, static_cast<char>(ascii)) : std::string{'\0', static_cast<char>(scan)};
  }
  bool operator==(const Key&) const = default;
};

namespace scan {
inline constexpr uint8_t kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kEnter = 0x1C;
inline constexpr uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr uint8_t kUp = 0x48, kLeft = 0x4B, kRight = 0x4D, kDown = 0x50;
inline constexpr uint8_t kHome = 0x47, kEnd = 0x4F, kPageUp = 0x49, kPageDown = 0x51;
inline constexpr uint8_t kInsert = 0x52, kDelete = 0x53;
}  // namespace scan

class Keyboard {
 public:
  static constexpr size_t kCapacity = 15;

  // A key typed; dropped (as the BIOS beeps) when the buffer is full.
  bool push(Key k);
  bool empty() const { return buffer_.empty(); }
  size_t size() const { return buffer_.size(); }
  // Takes the oldest key; false when there is none.
  bool take(Key& k);
  void clear() { buffer_.clear(); }
  // How many keys have been taken since the machine started.
  uint64_t taken() const { return taken_; }

 private:
  std::deque<Key> buffer_;
  uint64_t taken_ = 0;
};

// The key a script or a host names: a printable character, or Esc, Enter, Backspace, Tab, Left,
// Right, Up, Down, Home, End, PgUp, PgDn, Ins, Del, F1..F10. False for an unknown name.
bool keyFromName(const std::string& name, Key& key);

}  // namespace q9
