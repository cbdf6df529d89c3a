#pragma once
// Small tunes and voice files built byte by byte, and a chip that records what it is told.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/cmf.h"
#include "platform/sound/opl.h"

namespace q9::test {

inline std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
inline std::string le24(int v) { return le16(v) + static_cast<char>((v >> 16) & 0xFF); }
inline std::string le32(uint32_t v) { return le16(static_cast<int>(v & 0xFFFF)) + le16(static_cast<int>(v >> 16)); }
inline std::string hex(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// Records with a distinct value in every byte, so a register write shows which byte it took.
inline FmInstrument numberedInstrument(int first) {
  FmInstrument r{};
  for (int i = 0; i < 16; ++i) r[static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
  return r;
}

// A tone that sounds (attack fast, sustained).
inline FmInstrument toneInstrument() {
  return {0x21, 0x21, 0x18, 0x00, 0xF3, 0xF3, 0x35, 0x35, 0x00, 0x00, 0x06, 0, 0, 0, 0, 0};
}

// A CMF file: header, instrument block at 40, music block after it.
inline std::string cmfFile(const std::vector<FmInstrument>& instruments, const std::string& music,
                           int ticksPerSecond, int version = 0x0101) {
  int instrumentsAt = 40;
  int musicAt = instrumentsAt + 16 * static_cast<int>(instruments.size());
  std::string f = "CTMF" + le16(version) + le16(instrumentsAt) + le16(musicAt) + le16(48) +
                  le16(ticksPerSecond) + le16(0) + le16(0) + le16(0);
  f += std::string(16, '\1');  // channels in use
  f += le16(static_cast<int>(instruments.size())) + le16(120);
  for (const auto& r : instruments) f.append(reinterpret_cast<const char*>(r.data()), r.size());
  return f + music;
}

inline const std::string kEndOfTrack = hex({0xFF, 0x2F, 0x00});

// A delta time as the music block writes it.
inline std::string delta(uint32_t ticks) {
  std::string s(1, static_cast<char>(ticks & 0x7F));
  while (ticks >>= 7) s.insert(s.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
  return s;
}

// Voice files.
inline std::string vocBlock(int type, const std::string& body) {
  return static_cast<char>(type) + le24(static_cast<int>(body.size())) + body;
}
inline std::string vocSound(int timeConstant, const std::string& samples) {
  return vocBlock(1, hex({timeConstant, 0}) + samples);
}
inline std::string vocFile(const std::string& blocks) {
  return std::string("Creative Voice File\x1a", 20) + le16(26) + le16(0x010A) + le16(0x1129) + blocks;
}
// A repeat for ever whose first pass sounds one mono frame at 8000 Hz; the extended block at its
// end turns the same one-byte sound block into half a stereo frame on every later pass, which
// is nothing to play (fuzz/seeds/voice/silent-later-passes.voc holds the same bytes).
inline std::string silentLaterPassesVoice() {
  return vocFile(vocBlock(6, le16(0xFFFF)) + vocSound(131, hex({0xC0})) +
                 vocBlock(8, le16(65536 - 16000) + hex({0, 1})) + vocBlock(7, "") + std::string(1, '\0'));
}
// `n` bytes of 8-bit samples, a square wave loud enough to hear.
inline std::string squareSamples(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>((i / 8) % 2 ? 0xE0 : 0x20);
  return s;
}

class RecordingChip final : public OplChip {
 public:
  std::vector<std::pair<int, int>> writes;
  int resets = 0;
  void reset() override { ++resets; }
  void write(int reg, int value) override { writes.emplace_back(reg, value); }
  void render(int16_t* stereo, int frames) override { std::fill(stereo, stereo + 2 * frames, int16_t{0}); }
  // "A0=59 B0=31", in hex, from write `from` on.
  std::string text(size_t from = 0) const {
    std::string s;
    char buf[16];
    for (size_t i = from; i < writes.size(); ++i) {
      std::snprintf(buf, sizeof buf, "%s%02X=%02X", s.empty() ? "" : " ", writes[i].first, writes[i].second);
      s += buf;
    }
    return s;
  }
};

}  // namespace q9::test
