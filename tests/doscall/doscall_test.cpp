/*
 * Runs the DOS call layer on an emulated machine: files put in place through the harness are
 * opened, read, created and looked up, and the voice driver is loaded from them. Reads and writes
 * work on a block from dosAllocParagraphs and take offset, segment and size as variables that they
 * may change, so a test sets these again before it reuses them. Results are checked in return
 * values, in the machine's memory and on its text screen. Each case builds its own Harness, so
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "doscall/doscall.h"
#include "platform/dosint.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using test::Harness;

// Byte i is (7i + 3) mod 256: 3, 10, 17 and so on. As 7 is odd, 256 bytes in a row all differ, so
// data shifted by a few bytes does not match.
std::string pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
  return s;
}

TEST(DosReadHuge, ReadsOneChunkOrTwoAndNormalisesBetweenThem) {
  struct Case {
    size_t size;
    uint16_t offsetAfter;
    uint16_t segmentAdvance;
  };
  // 16384 bytes fit one chunk and leave the segment alone. With 16385, the full offset moves into
  // the segment (16384 / 16 = 1024) before the last byte is read, which leaves offset 1. Size 0
  // succeeds and moves nothing.
  for (Case c : {Case{16384, 16384, 0}, Case{16385, 1, 1024}, Case{0, 0, 0}}) {
    Harness h;
    h.writeFile("tune.dat", pattern(c.size));
    Machine& m = h.machine();
    uint16_t block = dosAllocParagraphs(m, 2048);
    ASSERT_NE(block, 0);
    std::string name = "TUNE.DAT";
    int handle = dosOpenRead(m, name);
    ASSERT_NE(handle, 0);
    uint16_t offset = 0, segment = block;
    auto size = static_cast<int32_t>(c.size);
    EXPECT_EQ(dosReadHuge(m, handle, offset, segment, size), 1) << c.size;
    EXPECT_EQ(size, 0);
    EXPECT_EQ(offset, c.offsetAfter) << c.size;
    EXPECT_EQ(segment, block + c.segmentAdvance) << c.size;
    // Read from the block's start, not the advanced pointer: both chunks must lie back to back.
    auto got = m.memory().span(block, 0, static_cast<uint32_t>(c.size));
    EXPECT_EQ(std::string(got.begin(), got.end()), pattern(c.size));
    dosCloseHandle(m, handle);
  }
}

TEST(DosReadHuge, AFailedReadDoesNotSpoilTheNext) {
  Harness h;
  h.writeFile("a.dat", pattern(100));
  Machine& m = h.machine();
  uint16_t block = dosAllocParagraphs(m, 64);
  std::string name = "a.dat";
  int handle = dosOpenRead(m, name);
  uint16_t offset = 0, segment = block;
  int32_t size = 200;  // more than the file holds
  EXPECT_EQ(dosReadHuge(m, handle, offset, segment, size), 0);
  EXPECT_EQ(size, 0);
  Registers rewound;
  // AX 4200h seeks from the start of the file; the short read has used up its 100 bytes.
  dosInterrupt(m, Registers{.ax = 0x4200, .bx = static_cast<uint16_t>(handle)}, rewound);
  EXPECT_FALSE(rewound.carry());
  offset = 0;
  segment = block;
  size = 100;
  EXPECT_EQ(dosReadHuge(m, handle, offset, segment, size), 1);
  int32_t negative = -5;
  EXPECT_EQ(dosReadHuge(m, handle, offset, segment, negative), 0);
  EXPECT_EQ(negative, 0);
}

TEST(DosFileExists, AppendsAZeroByteOnEveryCallAndStillFindsTheFile) {
  Harness h;
  h.writeFile("Q9_4.DAT", "gif");
  Machine& m = h.machine();
  std::string name = "q9_4.dat";
  EXPECT_EQ(dosFileExists(m, name), 1);
  EXPECT_EQ(dosFileExists(m, name), 1);
  // The explicit length 10 keeps both zeros in the comparison: 8 characters and one zero per call.
  EXPECT_EQ(name, std::string("q9_4.dat\0\0", 10));
  std::string missing = "geen.dat";
  EXPECT_EQ(dosFileExists(m, missing), 0);
  std::string created = "new.dat";
  int handle = dosCreateFile(m, created);
  EXPECT_NE(handle, 0);
  uint16_t block = dosAllocParagraphs(m, 1);
  m.memory().span(block, 0, 4)[0] = 'Q';
  uint16_t offset = 0, segment = block;
  int32_t size = 1;
  EXPECT_EQ(dosWriteHuge(m, handle, offset, segment, size), 1);
  dosCloseHandle(m, handle);
  EXPECT_EQ(h.readFile("new.dat"), "Q");
}

TEST(LoadVoiceDriver, FollowsTheSoundDirectoryThenTheCurrentOne) {
  {
    Harness h;  // SOUND names a directory without the driver; none here either
    auto c = h.makeDrive('C');
    h.config.environment["SOUND"] = "C:\\SB16";
    std::filesystem::create_directories(c / "SB16");
    EXPECT_EQ(loadVoiceDriver(h.machine()), 0);
    // A driver that is not found leaves the row blank, unlike one that fails to open.
    EXPECT_EQ(h.machine().text().rowText(1).substr(0, 5), "     ");
  }
  {
    Harness h;
    auto c = h.makeDrive('C');
    h.config.environment["SOUND"] = "C:\\SB16";
    std::filesystem::create_directories(c / "sb16" / "drv");
    std::ofstream(c / "sb16" / "drv" / "CT-VOICE.DRV") << "from the sound directory";
    Machine& m = h.machine();
    uint16_t seg = loadVoiceDriver(m);
    ASSERT_NE(seg, 0);
    auto got = m.memory().span(seg, 0, 24);
    EXPECT_EQ(std::string(got.begin(), got.end()), "from the sound directory");
  }
  {
    Harness h;
    h.writeFile("ct-voice.drv", "here");
    Machine& m = h.machine();
    uint16_t seg = loadVoiceDriver(m);
    ASSERT_NE(seg, 0);
    EXPECT_EQ(*m.memory().at(seg, 0), 'h');
  }
}

TEST(LoadVoiceDriver, ReportsAFileThatCannotBeOpened) {
  Harness h;
  h.writeFile("CT-VOICE.DRV", "x");
  Machine& m = h.machine();
  // Every handle in use: the file is there but cannot be opened.
  for (int i = DosFileSystem::kFirstHandle; i < DosFileSystem::kMaxHandles; ++i) {
    std::string name = "CT-VOICE.DRV";
    ASSERT_NE(dosOpenRead(m, name), 0);
  }
  EXPECT_EQ(loadVoiceDriver(m), 0);
  // 30 visible characters plus the zero byte after the name.
  EXPECT_EQ(m.text().rowText(1).substr(0, 31), std::string("Error in openning CT-VOICE.DRV\0", 31));
}

}  // namespace
}  // namespace q9
