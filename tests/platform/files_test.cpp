/*
 * Checks how DOS names become host paths and how BASIC file statements behave on top of them.
 * Resolving ignores case, maps drive letters to directories and refuses names that lead outside.
 * The file statements report errors to an armed trap, or throw when there is none, so a test's
 * outcome depends on whether it armed one first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using test::Harness;

TEST(DosNames, AreFoundWithoutRegardToCase) {
  Harness h;
  h.writeFile("einde.dat", "x");
  std::filesystem::create_directories(h.dir() / "game" / "Drv");
  std::ofstream(h.dir() / "game" / "Drv" / "ct-voice.drv") << "driver";
  DosFileSystem& dos = h.machine().dos();
  EXPECT_TRUE(dos.resolve("EINDE.DAT").exists);
  EXPECT_TRUE(dos.resolve("drv\\CT-VOICE.DRV").exists);
  // A leading backslash starts at the drive's root, here the game directory itself, and both kinds
  // of slash separate.
  EXPECT_TRUE(dos.resolve("\\DRV/Ct-Voice.drv").exists);
  EXPECT_EQ(dos.findFirst("EINDE.*"), 0);
  EXPECT_EQ(dos.findFirst("GEEN.DAT"), dos_error::kNoMoreFiles);
}

TEST(DosNames, DriveLettersMapToTheirDirectoriesOnly) {
  Harness h;
  auto c = h.makeDrive('C');
  std::ofstream(c / "Q9.INI") << "abc";
  DosFileSystem& dos = h.machine().dos();
  auto r = dos.resolve("c:\\q9.ini");
  EXPECT_TRUE(r.exists);
  EXPECT_EQ(r.path, c / "Q9.INI");
  EXPECT_EQ(dos.resolve("D:\\Q9.INI").error, dos_error::kPathNotFound);
  // open returns the error negated, since a result that is not negative is a handle.
  EXPECT_EQ(dos.open("D:Q9.INI", DosFileSystem::Access::Read), -dos_error::kPathNotFound);
}

TEST(DosNames, NamesThatWouldLeaveTheDriveAreRefused) {
  Harness h;
  h.makeDrive('C');
  DosFileSystem& dos = h.machine().dos();
  // Covers climbing out, empty and dot parts, a drive name that is no letter and characters DOS
  // forbids. The wildcard that findFirst accepts is refused here because the name must mean one
  // file.
  for (const char* name : {"..\\secret", "C:\\..\\x", "a\\..\\..\\b", "a\\\\b", "C:..", "./x",
                           "x:y", "a<b", "*.DAT", "C:\\sub\\.\\x"}) {
    EXPECT_NE(dos.resolve(name).error, 0) << name;
    EXPECT_LT(dos.create(name), 0) << name;
  }
  // A zero byte ends the name, as DOS reads it.
  EXPECT_FALSE(dos.resolve(std::string("ok.txt\0../../etc", 16)).error);
}

TEST(BasicFiles, ByteAccessCreatesReadsZerosPastTheEndAndKeepsTheTail) {
  Harness h;
  BasicFiles& f = h.machine().files();
  f.open(1, "Q9.INI", BasicFiles::Mode::Binary);
  f.put(1, 1, "ABCDEFGH");
  f.close(1);
  // Opening in binary mode again does not empty the file, and the name matches in another case.
  f.open(1, "q9.ini", BasicFiles::Mode::Binary);
  f.put(1, 2, "xy");
  // Positions count from 1, so 7 is the G of eight bytes; the two bytes past the end are filled
  // with zeros and set the end mark.
  EXPECT_EQ(f.get(1, 7, 4), std::string("GH\0\0", 4));
  EXPECT_TRUE(f.eof(1));
  f.closeAll();
  EXPECT_EQ(h.readFile("Q9.INI"), "AxyDEFGH");
}

TEST(BasicFiles, TextLinesAndNumbers) {
  Harness h;
  BasicFiles& f = h.machine().files();
  f.open(2, "Q9.FLM", BasicFiles::Mode::Output);
  f.print(2, " 57");
  f.print(2, "GEBRUIK SCHERVEN MET KABEL");
  f.close(2);
  // Each print ends its line with carriage return and line feed.
  EXPECT_EQ(h.readFile("Q9.FLM"), " 57\r\nGEBRUIK SCHERVEN MET KABEL\r\n");
  f.open(1, "Q9.FLM", BasicFiles::Mode::Input);
  // Skips the leading space and takes the line end too, or the next lineInput would return an
  // empty line.
  EXPECT_EQ(f.inputNumber(1), 57);
  EXPECT_EQ(f.lineInput(1), "GEBRUIK SCHERVEN MET KABEL");
  // The end is reported as soon as the last line is taken, before any read fails.
  EXPECT_TRUE(f.eof(1));
  EXPECT_THROW(f.lineInput(1), RuntimeError);
}

TEST(BasicFiles, ErrorsGoToTheArmedTrapWhichResumesWithTheNextStatement) {
  Harness h;
  Machine& m = h.machine();
  std::vector<int> codes;
  // The trap returns normally, so every failing call below comes back here and the next one runs;
  // that is how four codes are collected in one go.
  m.armTrap([&](int code) { codes.push_back(code); });
  m.files().open(1, "Q9.FLM", BasicFiles::Mode::Input);  // missing
  m.files().kill("8.BEW");                                 // missing
  m.files().open(1, "X:\\Q9.INI", BasicFiles::Mode::Binary);  // no such drive
  m.files().open(1, "..\\Q9.INI", BasicFiles::Mode::Binary);  // outside the drive
  EXPECT_EQ(codes, (std::vector<int>{basic_error::kFileNotFound, basic_error::kFileNotFound,
                                     basic_error::kPathNotFound, basic_error::kBadFileName}));
  m.disarmTrap();
  // With the trap disarmed the same missing file must throw.
  try {
    m.files().open(1, "Q9.FLM", BasicFiles::Mode::Input);
    FAIL() << "no error without a trap";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code, basic_error::kFileNotFound);
  }
}

}  // namespace
}  // namespace q9
