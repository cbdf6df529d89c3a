#pragma once
// What the emulated machine has: processor, display adapter, mouse, sound card, memory, date.
// Read from Q9_MACHINE ("cpu=386,card=0,memory=420"); tests build one directly.

#include <optional>
#include <string>
#include <string_view>

namespace q9 {

struct CalendarDate {
  int year = 1994;
  int month = 1;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

struct Profile {
  int cpu = 486;             // 286, 386 or 486 (486 stands for "486 or later")
  bool vga = true;
  bool mouse = true;
  bool card = true;          // a sound card answers at `port`
  int port = 0x220;
  int irq = 5;               // 0: the card's interrupt line cannot be found
  bool fmDriver = true;      // the resident FM music driver is loaded
  int memoryKiB = 600;       // free conventional memory when a program starts
  std::optional<CalendarDate> date;   // unset: the host's date (a fixed one on the virtual clock)
  std::optional<int> timeOfDay;       // seconds since midnight; unset: the host's time (or fixed)

  // Parses the comma-separated key=value form; throws ConfigError on an unknown key or a bad
  // value. An empty text gives the full machine.
  static Profile parse(std::string_view text);
};

}  // namespace q9
