#pragma once
// Direct DOS services that the language's own file statements do not offer: memory blocks,
// files by handle, reading and writing a file of any size in chunks, a file test, and loading
// the voice driver from the sound card's software directory.
//
// Every operation reports failure by its result (0) and never stops the program. The name
// strings are extended in place with a zero byte on every call, as the services need them.

#include <cstdint>
#include <string>

namespace q9 {

class Machine;

// A block of `paragraphs` of DOS memory; its segment, or 0.
uint16_t dosAllocParagraphs(Machine& m, uint16_t paragraphs);
void dosFreeSegment(Machine& m, uint16_t segment);

// A handle for reading (0 on failure) or for a new file (archive attribute).
int dosOpenRead(Machine& m, std::string& name);
int dosCreateFile(Machine& m, std::string& name);
void dosCloseHandle(Machine& m, int handle);

// Reads (writes) `size` bytes from (to) the handle to (from) segment:offset in chunks of at most
// 16384 bytes, normalising the address before each chunk. Offset, segment and size come back
// changed. 1 when all were moved, else 0 (size is then 0).
int dosReadHuge(Machine& m, int handle, uint16_t& offset, uint16_t& segment, int32_t& size);
int dosWriteHuge(Machine& m, int handle, uint16_t& offset, uint16_t& segment, int32_t& size);

// 1 when a file of that name exists, else 0.
int dosFileExists(Machine& m, std::string& name);

// Loads the voice driver ("SOUND"\DRV\CT-VOICE.DRV, else CT-VOICE.DRV here) into a new block;
// its segment, or 0.
uint16_t loadVoiceDriver(Machine& m);

}  // namespace q9
