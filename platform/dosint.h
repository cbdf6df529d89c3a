#pragma once
// DOS services called the old way: a record of registers in, a record out, carry set on failure.

#include <cstdint>
#include <string>
#include <string_view>

namespace q9 {

class Machine;

// In the order of the language's register record.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0, ds = 0, es = 0;
  static constexpr uint16_t kCarry = 1;
  bool carry() const { return flags & kCarry; }
};

// INT 21h with `in`; `out` receives the registers afterwards. Services: 2Ah date, 2Ch time,
// 3Ch create, 3Dh open, 3Eh close, 3Fh read, 40h write, 41h delete, 42h seek, 48h allocate,
// 49h free, 4Ah resize, 4Eh find first. Any other sets carry with error 1.
void dosInterrupt(Machine& machine, const Registers& in, Registers& out);

// The size of the file open on a handle; 0 on error. The position is left at the start.
int32_t fileSizeOfHandle(Machine& machine, int handle);

// Copies a string into the machine's scratch area of DOS memory for a service that reads
// ds:dx; gives the offset there (the segment is Machine::kScratchSegment).
uint16_t putScratchString(Machine& machine, std::string_view bytes);

}  // namespace q9
