/*
 * Wraps DOS interrupt services as plain functions: they fill a register set, raise the interrupt
 * and, where a result is returned, take the carry flag as failure. Names go through a scratch area
 * of the machine's memory, file contents straight to or from segment and offset. The driver loader
 * strings the others together.
 */
#include "doscall/doscall.h"

#include "platform/dosint.h"
#include "platform/machine.h"

namespace q9 {
namespace {

constexpr int32_t kChunk = 16384;

// Calls a name service with ds:dx at the name (and the zero byte the call appended).
Registers callWithName(Machine& m, uint16_t ax, uint16_t cx, std::string& name) {
  // A name passed again grows by another zero byte; DOS stops at the first, so it still sees the
  // same name.
  name += '\0';
  Registers in, out;
  in.ax = ax;
  in.cx = cx;
  in.ds = Machine::kScratchSegment;
  in.dx = putScratchString(m, name);
  dosInterrupt(m, in, out);
  return out;
}

int transferHuge(Machine& m, uint8_t service, int handle, uint16_t& offset, uint16_t& segment,
                 int32_t& size) {
  bool failed = false;
  if (size < 0) {
    // A negative count would reach DOS as a huge one; refuse it as a failed transfer.
    size = 0;
    return 0;
  }
  while (size != 0) {
    // The linear address stays the same: offset 16399 moves the segment on by 1024 and leaves 15.
    // With the offset below 16, a chunk cannot run past the end of the segment. The segment must
    // change first, as it needs the old offset.
    segment = static_cast<uint16_t>(segment + offset / 16);
    offset = offset % 16;
    int32_t chunk = size <= kChunk ? size : kChunk;
    Registers in, out;
    in.ax = static_cast<uint16_t>(service << 8);
    in.bx = static_cast<uint16_t>(handle);
    in.cx = static_cast<uint16_t>(chunk);
    in.ds = segment;
    in.dx = offset;
    dosInterrupt(m, in, out);
    // A short count without carry, as at the end of a file or on a full disk, fails too.
    if (out.carry() || out.ax != chunk) {
      size = 0;
      failed = true;
      break;
    }
    offset = static_cast<uint16_t>(offset + chunk);
    size -= chunk;
  }
  return failed ? 0 : 1;
}

}  // namespace

uint16_t dosAllocParagraphs(Machine& m, uint16_t paragraphs) {
  Registers in, out;
  in.ax = 0x4800;
  in.bx = paragraphs;
  dosInterrupt(m, in, out);
  // With carry set, ax holds an error code, not a segment.
  return out.carry() ? 0 : out.ax;
}

void dosFreeSegment(Machine& m, uint16_t segment) {
  Registers in, out;
  in.ax = 0x4900;
  in.es = segment;
  dosInterrupt(m, in, out);
}

int dosOpenRead(Machine& m, std::string& name) {
  Registers out = callWithName(m, 0x3D00, 0, name);
  return out.carry() ? 0 : out.ax;
}

// An existing file of that name is emptied.
int dosCreateFile(Machine& m, std::string& name) {
  Registers out = callWithName(m, 0x3C00, 0x20, name);
  return out.carry() ? 0 : out.ax;
}

void dosCloseHandle(Machine& m, int handle) {
  Registers in, out;
  in.ax = 0x3E00;
  in.bx = static_cast<uint16_t>(handle);
  dosInterrupt(m, in, out);
}

int dosReadHuge(Machine& m, int handle, uint16_t& offset, uint16_t& segment, int32_t& size) {
  return transferHuge(m, 0x3F, handle, offset, segment, size);
}

int dosWriteHuge(Machine& m, int handle, uint16_t& offset, uint16_t& segment, int32_t& size) {
  return transferHuge(m, 0x40, handle, offset, segment, size);
}

int dosFileExists(Machine& m, std::string& name) {
  Registers out = callWithName(m, 0x4E00, 0x20, name);
  return out.carry() ? 0 : 1;
}

uint16_t loadVoiceDriver(Machine& m) {
  std::string path = m.environment("SOUND");
  if (!path.empty()) {
    path += "\\DRV\\CT-VOICE.DRV";
    if (dosFileExists(m, path) == 0) path.clear();
  }
  if (path.empty()) path = "CT-VOICE.DRV";
  if (dosFileExists(m, path) == 0) return 0;
  int handle = dosOpenRead(m, path);
  if (handle == 0) {
    m.text().print("Error in openning " + path);
    return 0;
  }
  int32_t size = fileSizeOfHandle(m, handle);
  // Rounded up to whole paragraphs of 16 bytes: 5000 bytes take 313.
  auto paragraphs = static_cast<uint16_t>((size + 15) / 16);
  uint16_t segment = dosAllocParagraphs(m, paragraphs);
  uint16_t result = 0;
  if (segment != 0) {
    // The transfer moves its address on, so it gets a copy and segment keeps the start of the
    // block.
    uint16_t offset = 0, seg = segment;
    if (dosReadHuge(m, handle, offset, seg, size) == 1) result = segment;
  }
  dosCloseHandle(m, handle);
  return result;
}

}  // namespace q9
