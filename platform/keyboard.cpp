/*
 * Queues keys in arrival order, refusing new ones when full, and turns key names into Key values.
 * keyFromName never touches the queue, so its caller must push the result.
 */
#include "platform/keyboard.h"

#include "platform/cp437.h"

namespace q9 {

bool Keyboard::push(Key k) {
  if (buffer_.size() >= kCapacity) return false;
  buffer_.push_back(k);
  return true;
}

bool Keyboard::take(Key& k) {
  if (buffer_.empty()) return false;
  k = buffer_.front();
  buffer_.pop_front();
  // Keys discarded by clear() are not counted.
  ++taken_;
  return true;
}

bool keyFromName(const std::string& name, Key& key) {
  struct Named {
    const char* name;
    Key key;
  };
  static const Named kNamed[] = {
      {"Esc", {27, scan::kEsc}},         {"Enter", {13, scan::kEnter}},
      {"Backspace", {8, scan::kBackspace}}, {"Tab", {9, scan::kTab}},
      {"Space", {' ', 0x39}},            {"Left", {0, scan::kLeft}},
      {"Right", {0, scan::kRight}},      {"Up", {0, scan::kUp}},
      {"Down", {0, scan::kDown}},        {"Home", {0, scan::kHome}},
      {"End", {0, scan::kEnd}},          {"PgUp", {0, scan::kPageUp}},
      {"PgDn", {0, scan::kPageDown}},    {"Ins", {0, scan::kInsert}},
      {"Del", {0, scan::kDelete}},
  };
  for (const auto& n : kNamed) {
    if (name == n.name) {
      key = n.key;
      return true;
    }
  }
  // F10 gives f = 10 and scan 0x3B + 9 = 0x44; a lone F goes on to the printable case.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int f = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') return false;
      f = f * 10 + (name[i] - '0');
    }
    if (f < 1 || f > 10) return false;
    key = Key{0, static_cast<uint8_t>(scan::kF1 + f - 1)};
    return true;
  }
  std::string bytes = cp437::fromUtf8(name);
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
  // letters would be refused.
  if (bytes.size() == 1 && static_cast<uint8_t>(bytes[0]) >= 0x20) {
    key = Key{static_cast<uint8_t>(bytes[0]), 0};
    return true;
  }
  return false;
}

}  // namespace q9
