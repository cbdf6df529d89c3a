/*
 * Carries out DOS services on register records: dosInterrupt picks the service from AH, moves
 * strings and data between DOS memory and host buffers, and calls the machine's DosFileSystem,
 * memory or clock. Negative results from the file system become a positive code in AX with carry
 * set, through fail. putScratchString places a name in DOS memory for a later call to read.
 */
#include "platform/dosint.h"

#include <algorithm>
#include <vector>

#include "platform/machine.h"

namespace q9 {
namespace {

// An ASCIIZ string at seg:off (at most 128 bytes, as DOS path names).
std::string readAsciiz(DosMemory& mem, uint16_t seg, uint16_t off) {
  std::string s;
  for (int i = 0; i < 128; ++i) {
    // The cast makes the offset wrap from 0xFFFF to 0 within the segment instead of running on
    // past it.
    uint8_t b = mem.read8(DosMemory::linear(seg, static_cast<uint16_t>(off + i)));
    if (b == 0) break;
    s += static_cast<char>(b);
  }
  return s;
}

void fail(Registers& out, uint16_t error) {
  out.ax = error;
  out.flags |= Registers::kCarry;
}

}  // namespace

uint16_t putScratchString(Machine& machine, std::string_view bytes) {
  auto span = machine.memory().span(Machine::kScratchSegment, 0, Machine::kScratchSize);
  // One byte is kept for the closing zero, so a longer string is cut. Each call writes at offset 0
  // and replaces the string before it.
  size_t n = std::min(bytes.size(), span.size() - 1);
  std::copy_n(bytes.begin(), n, span.begin());
  span[n] = 0;
  return 0;
}

void dosInterrupt(Machine& machine, const Registers& in, Registers& out) {
  // Registers that a service does not set come back as they went in, and carry is cleared so that
  // only fail can set it.
  out = in;
  out.flags &= static_cast<uint16_t>(~Registers::kCarry);
  DosMemory& mem = machine.memory();
  DosFileSystem& dos = machine.dos();
  uint8_t ah = in.ax >> 8, al = in.ax & 0xFF;
  switch (ah) {
    case 0x2A: {  // date
      CalendarDate d = machine.clock().date();
      out.cx = static_cast<uint16_t>(d.year);
      out.dx = static_cast<uint16_t>((d.month << 8) | d.day);
      break;
    }
    case 0x2C: {  // time
      machine.poll(Machine::Poll::Clock);
      double t = machine.clock().timeOfDay();
      // Hundredths of a second since midnight, rounded. 13:05:30.25 is 47130.25 seconds, so
      // 4713025: CH 13, CL 5, DH 30, DL 25.
      int hundredths = static_cast<int>(t * 100 + 0.5);
      out.cx = static_cast<uint16_t>(((hundredths / 360000) << 8) | (hundredths / 6000 % 60));
      out.dx = static_cast<uint16_t>(((hundredths / 100 % 60) << 8) | (hundredths % 100));
      break;
    }
    case 0x3C: {
      int h = dos.create(readAsciiz(mem, in.ds, in.dx));
      if (h < 0) return fail(out, static_cast<uint16_t>(-h));
      out.ax = static_cast<uint16_t>(h);
      break;
    }
    case 0x3D: {
      // Only the low two bits count; 0 to 2 equal the values of Access, so the cast below needs 3
      // ruled out first.
      int mode = al & 3;
      if (mode == 3) return fail(out, dos_error::kInvalidAccessMode);
      int h = dos.open(readAsciiz(mem, in.ds, in.dx), static_cast<DosFileSystem::Access>(mode));
      if (h < 0) return fail(out, static_cast<uint16_t>(-h));
      out.ax = static_cast<uint16_t>(h);
      break;
    }
    case 0x3E:
      if (int r = dos.close(in.bx); r < 0) return fail(out, static_cast<uint16_t>(-r));
      break;
    case 0x3F: {
      // Read into a host buffer first, so a failed read leaves DOS memory unchanged.
      std::vector<uint8_t> buf(in.cx);
      int64_t n = dos.read(in.bx, buf.data(), in.cx);
      if (n < 0) return fail(out, static_cast<uint16_t>(-n));
      for (int64_t i = 0; i < n; ++i)  // the offset wraps within the segment, as in real mode
        mem.write8(DosMemory::linear(in.ds, static_cast<uint16_t>(in.dx + i)), buf[static_cast<size_t>(i)]);
      out.ax = static_cast<uint16_t>(n);
      break;
    }
    case 0x40: {
      std::vector<uint8_t> buf(in.cx);
      for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = mem.read8(DosMemory::linear(in.ds, static_cast<uint16_t>(in.dx + i)));
      // A CX of 0 is passed on and truncates the file. A full disk returns without carry, so the
      // program must compare AX with CX.
      int64_t n = dos.write(in.bx, buf.data(), in.cx);
      if (n < 0) return fail(out, static_cast<uint16_t>(-n));
      out.ax = static_cast<uint16_t>(n);
      break;
    }
    case 0x41:
      if (int r = dos.remove(readAsciiz(mem, in.ds, in.dx)); r < 0) return fail(out, static_cast<uint16_t>(-r));
      break;
    case 0x42: {
      // CX is the high half and DX the low, taken as signed: FFFFh and FFFEh give -2, a step back
      // from the origin.
      int64_t offset = static_cast<int32_t>((static_cast<uint32_t>(in.cx) << 16) | in.dx);
      int64_t pos = dos.seek(in.bx, offset, al);
      if (pos < 0) return fail(out, static_cast<uint16_t>(-pos));
      // The new position returns in DX:AX; 70000 (11170h) gives DX 1 and AX 1170h.
      out.dx = static_cast<uint16_t>(pos >> 16);
      out.ax = static_cast<uint16_t>(pos & 0xFFFF);
      break;
    }
    case 0x48: {
      uint16_t seg = mem.allocParagraphs(in.bx);
      if (seg == 0) {
        // Capped, because 10000h paragraphs would otherwise become 0 in 16 bits.
        out.bx = static_cast<uint16_t>(std::min<uint32_t>(mem.largestFreeParagraphs(), 0xFFFF));
        return fail(out, 8);
      }
      out.ax = seg;
      break;
    }
    case 0x49:
      if (!mem.free(in.es)) return fail(out, 9);
      break;
    case 0x4A:
      if (!mem.resize(in.es, in.bx)) {
        out.bx = static_cast<uint16_t>(std::min<uint32_t>(mem.blockParagraphs(in.es), 0xFFFF));
        // A nonzero size means the block exists but could not be resized, giving 8; zero gives 9.
        return fail(out, mem.blockParagraphs(in.es) ? 8 : 9);
      }
      break;
    case 0x4E:
      // findFirst returns its codes positive, so this one is not negated.
      if (int r = dos.findFirst(readAsciiz(mem, in.ds, in.dx)); r != 0) return fail(out, static_cast<uint16_t>(r));
      break;
    default:
      return fail(out, 1);
  }
}

int32_t fileSizeOfHandle(Machine& machine, int handle) {
  DosFileSystem& dos = machine.dos();
  // Seeking to the end yields the size as the new position. An empty file gives 0 just as an error
  // does.
  int64_t size = dos.seek(handle, 0, 2);
  if (size < 0) return 0;
  dos.seek(handle, 0, 0);
  return static_cast<int32_t>(size);
}

}  // namespace q9
