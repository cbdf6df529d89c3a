/*
 * Builds a Profile by starting from the struct's defaults and overwriting one field for each
 * key=value item found in the text. Items are taken from left to right, so when a key is repeated
 * the last one stands. The small parsers turn a value into a number or a flag and throw
 * ConfigError with the key's name; Profile::parse adds the range checks that belong to each key.
 * The profile is a local until the end, so a bad item leaves the caller with an exception and no
 * half-filled result.
 */
#include "platform/profile.h"

#include <charconv>
#include <string>

#include "platform/errors.h"

namespace q9 {
namespace {

// Strips blanks and tabs only, and returns a view into the caller's text, which must therefore
// stay alive.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int parseInt(std::string_view key, std::string_view value, int base = 10) {
  int result = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result, base);
  // Requiring the parse to stop at the very end refuses trailing characters: "386x" yields 386 but
  // stops at the x. A number too large for int comes back as an error in ec.
  if (ec != std::errc() || end != value.data() + value.size() || value.empty())
    throw ConfigError("Q9_MACHINE: bad value for " + std::string(key) + ": '" + std::string(value) + "'");
  return result;
}

// A field of a date or a time: digits only, so that a sign cannot slip a negative value past
// the range checks.
int parseDigits(std::string_view key, std::string_view value) {
  for (char c : value)
    if (c < '0' || c > '9')
      throw ConfigError("Q9_MACHINE: bad value for " + std::string(key) + ": '" + std::string(value) + "'");
  return parseInt(key, value);
}

bool parseBool(std::string_view key, std::string_view value) {
  if (value == "0") return false;
  if (value == "1") return true;
  throw ConfigError("Q9_MACHINE: " + std::string(key) + " takes 0 or 1, not '" + std::string(value) + "'");
}

bool validDate(const CalendarDate& d) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked here, before it is used as an index into kDays.
  if (d.year < 1980 || d.year > 2099 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  // The table gives February 29 days, and a common year takes one off: 28 for 1994, 29 for 1996.
  int days = kDays[d.month - 1] - (d.month == 2 && !leap ? 1 : 0);
  return d.day <= days;
}

}  // namespace

Profile Profile::parse(std::string_view text) {
  Profile p;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view item = trim(text.substr(0, comma));
    // Without a comma the rest was the last item, and the empty view ends the loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // Doubled and trailing commas are harmless: "cpu=386,,card=0," holds two items.
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string_view::npos)
      throw ConfigError("Q9_MACHINE: '" + std::string(item) + "' is not key=value");
    std::string_view key = trim(item.substr(0, eq));
    std::string_view value = trim(item.substr(eq + 1));
    if (key == "cpu") {
      p.cpu = parseInt(key, value);
      if (p.cpu != 86 && p.cpu != 186 && p.cpu != 286 && p.cpu != 386 && p.cpu != 486)
        throw ConfigError("Q9_MACHINE: cpu takes 86, 186, 286, 386 or 486");
    } else if (key == "vga") {
      p.vga = parseBool(key, value);
    } else if (key == "mouse") {
      p.mouse = parseBool(key, value);
    } else if (key == "card") {
      p.card = parseBool(key, value);
    } else if (key == "port") {
      // Hexadecimal without a prefix: "220" gives 0x220, while "0x220" stops at the x and is
      // refused.
      p.port = parseInt(key, value, 16);
      if (p.port <= 0 || p.port > 0xFFFF) throw ConfigError("Q9_MACHINE: port out of range");
    } else if (key == "irq") {
      p.irq = parseInt(key, value);
      if (p.irq < 0 || p.irq > 15) throw ConfigError("Q9_MACHINE: irq takes 0 to 15");
    } else if (key == "fmdriver") {
      p.fmDriver = parseBool(key, value);
    } else if (key == "memory") {
      p.memoryKiB = parseInt(key, value);
      if (p.memoryKiB < 0 || p.memoryKiB > 640) throw ConfigError("Q9_MACHINE: memory takes 0 to 640 (KiB)");
    } else if (key == "date") {
      // The length is tested first, so the fixed positions below exist.
      if (value.size() != 10 || value[4] != '-' || value[7] != '-')
        throw ConfigError("Q9_MACHINE: date takes YYYY-MM-DD");
      CalendarDate d{parseDigits(key, value.substr(0, 4)), parseDigits(key, value.substr(5, 2)),
                     parseDigits(key, value.substr(8, 2))};
      if (!validDate(d)) throw ConfigError("Q9_MACHINE: no such date '" + std::string(value) + "'");
      p.date = d;
    } else if (key == "time") {
      if (value.size() != 8 || value[2] != ':' || value[5] != ':')
        throw ConfigError("Q9_MACHINE: time takes HH:MM:SS");
      int h = parseDigits(key, value.substr(0, 2)), m = parseDigits(key, value.substr(3, 2)),
          s = parseDigits(key, value.substr(6, 2));
      if (h > 23 || m > 59 || s > 59) throw ConfigError("Q9_MACHINE: no such time '" + std::string(value) + "'");
      // 13:30:05 becomes 46800 + 1800 + 5 = 48605.
      p.timeOfDay = h * 3600 + m * 60 + s;
    } else {
      throw ConfigError("Q9_MACHINE: unknown key '" + std::string(key) + "'");
    }
  }
  return p;
}

}  // namespace q9
