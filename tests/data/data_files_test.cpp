// Every file of the data set: there by its exact name, in its format, of its size.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "data/inventory.h"
#include "platform/kit/kit.h"
#include "platform/sound/voice_driver_file.h"
#include "tests/data/data_support.h"
#include "tests/support/harness.h"

// Checks the data files on disk against the inventory tables, the kit's display and a fresh run of
// the generator. The picture, tune and voice tables supply the names, and for pictures also the
// size, place and palette to expect. Pictures are compared as decoded GIFs with the palette bank,
// then again as pixels after the kit has drawn them. The last test starts the generator as a child
// process, which gets this process's environment through environ; POSIX leaves the declaration of
// that variable to the program.
extern char** environ;

namespace q9 {
namespace {

namespace fs = std::filesystem;
using namespace data;
using test::picture;
using test::readData;

// Both the presence test and the generator test take their names from here, so a new inventory
// entry is covered by both; the expected count in the presence test must then change too.
std::vector<std::string> everyFile() {
  std::vector<std::string> names;
  for (const auto& p : pictures()) names.emplace_back(p.name);
  for (const auto& t : tunes()) names.emplace_back(t.name);
  for (const auto& v : voices()) names.emplace_back(v.name);
  names.emplace_back(kPaletteBank);
  names.emplace_back(kFilmScript);
  names.emplace_back(kVoiceDriver);
  return names;
}

TEST(DataSet, EveryFileIsThereUnderItsExactName) {
  std::vector<std::string> names = everyFile();
  EXPECT_EQ(names.size(), 80u);  // the 79 files the programs open, and the voice driver's stand-in
  // Comparing names from the directory listing keeps the match exact in upper and lower case, even
  // where the file system would open either spelling. Extra files on disk are not reported.
  std::set<std::string> onDisk;
  for (const auto& e : fs::directory_iterator(test::dataDir())) onDisk.insert(e.path().filename().string());
  for (const std::string& n : names) EXPECT_TRUE(onDisk.count(n)) << n;
}

TEST(DataSet, PicturesAreGif87aInTheColoursOfTheirPalette) {
  std::string bank = readData(kPaletteBank);
  // Fatal, because the colour loop below indexes the bank by computed offsets.
  ASSERT_EQ(bank.size(), size_t(kPaletteBankSize));
  for (const PictureSpec& spec : pictures()) {
    SCOPED_TRACE(std::string(spec.name));
    const test::Gif& g = picture(spec.name);
    EXPECT_EQ(g.signature, "GIF87a");
    EXPECT_EQ(g.images, 1);
    EXPECT_EQ(g.width, spec.width);
    EXPECT_EQ(g.height, spec.height);
    EXPECT_EQ(g.screenWidth, spec.width);
    EXPECT_EQ(g.screenHeight, spec.height);
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);
    EXPECT_FALSE(g.interlaced);
    EXPECT_FALSE(g.localTable);
    ASSERT_EQ(g.globalTable.size(), 256u);
    // The table is the bank palette the picture is seen under, 0..63 scaled to 0..255.
    for (int i = 0; i < 256; ++i)
      for (int c = 0; c < 3; ++c) {
        // Palettes are numbered from 1 and take 256 * 3 = 768 bytes each: green (c = 1) of entry 2
        // in palette 3 is byte 1536 + 6 + 1 = 1543.
        int v = uint8_t(bank[size_t((spec.palette - 1) * 768 + 3 * i + c)]);
        // Repeating the top two of the six bits at the bottom makes the scale reach both ends: 63
        // gives 252 | 3 = 255, 32 gives 128 | 2 = 130, 0 stays 0.
        ASSERT_EQ(g.globalTable[size_t(i)][size_t(c)], (v << 2) | (v >> 4)) << "entry " << i;
      }
    // What the programs draw over a running scene stays in the scene's lines.
    if (spec.kind == PictureKind::Scene || spec.kind == PictureKind::InScene) {
      EXPECT_LE(spec.y + spec.height, 125);
    }
  }
}

TEST(DataSet, EveryPictureShowsThroughTheKit) {
  test::Harness h;
  h.config.currentDirectory = test::dataDir();
  GraphicsKit& kit = h.machine().kit();
  kit.setGraphicsMode();
  for (const PictureSpec& spec : pictures()) {
    SCOPED_TRACE(std::string(spec.name));
    ASSERT_EQ(kit.showGif(spec.name, spec.x, spec.y), 1);
    const test::Gif& g = picture(spec.name);
    int wrong = 0;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (spec.y + y < 200 && kit.getPixel(spec.x + x, spec.y + y) != g.at(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0);
  }
}

TEST(DataSet, PaletteBankHasTheColoursTheProgramsDrawWith) {
  std::string bank = readData(kPaletteBank);
  ASSERT_EQ(bank.size(), 3840u);
  // Without the cast, a byte of 128 or more would be negative where char is signed, and would
  // pass.
  for (char c : bank) ASSERT_LE(uint8_t(c), 63);
  auto rgb = [&](int palette, int i) {
    size_t at = size_t((palette - 1) * 768 + 3 * i);
    return std::array<int, 3>{uint8_t(bank[at]), uint8_t(bank[at + 1]), uint8_t(bank[at + 2])};
  };
  // Brightness as the plain sum of the three components, from 0 for black to 3 * 63 = 189 for full
  // white.
  auto light = [&](int palette, int i) {
    auto c = rgb(palette, i);
    return c[0] + c[1] + c[2];
  };
  // Palette 3: the texts, captions and stars show on black, each shadow is darker than its text.
  for (int i : {colour::kSecondFigure, colour::kOsna, colour::kHero, colour::kCaption, colour::kJudge,
                colour::kSentence, colour::kLockDigits, colour::kEllipseLine, colour::kCrosshair})
    EXPECT_GE(light(3, i), 60) << "entry " << i;
  // A set drops duplicates, so its size equals the number of stars only if no two share a colour.
  std::set<std::array<int, 3>> stars;
  for (int k = 0; k < colour::kStarCount; ++k) {
    int i = colour::kStarFirst + colour::kStarStep * k;
    EXPECT_GE(light(3, i), 100) << "star " << i;
    stars.insert(rgb(3, i));
  }
  EXPECT_EQ(stars.size(), size_t(colour::kStarCount));
  EXPECT_GT(light(3, colour::kSentence), light(3, colour::kSentenceShadow));
  EXPECT_GT(light(3, colour::kLockDigits), light(3, colour::kLockShadow));
  EXPECT_NE(rgb(3, colour::kEllipseLine), rgb(3, colour::kEllipseFill));
  std::set<std::array<int, 3>> cursor;
  for (int i : colour::kCursor) cursor.insert(rgb(3, i));
  EXPECT_EQ(cursor.size(), std::size(colour::kCursor));
  for (int i : {colour::kHero, colour::kSecondFigure, colour::kOsna, colour::kJudge})
    EXPECT_GT(light(3, i), light(3, colour::kOutline) + 60);
  EXPECT_EQ(light(3, 0), 0);
  // Palette 2 is all white; palette 4 flashes white in colour 0 and writes in colour 15.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(light(2, i), 189);
  EXPECT_EQ(light(4, 0), 189);
  EXPECT_GE(light(4, colour::kCaption), 150);
}

TEST(DataSet, FilmScriptIsItsSourceWithDosLineEnds) {
  // Binary mode keeps the library from translating line ends before they are compared.
  std::ifstream in(std::string(Q9_DATA_SOURCE) + "/speelflm.txt", std::ios::binary);
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string expected;
  // Dropping each CR and adding one before each LF gives the same result for a source with LF or
  // CRLF ends.
  for (char c : source) {
    if (c == '\n') expected += '\r';
    if (c != '\r') expected += c;
  }
  EXPECT_EQ(readData(kFilmScript), expected);
  // Fails if the source could not be read, when the expected text would be empty.
  EXPECT_NE(expected.find("\r\n"), std::string::npos);
}

TEST(DataSet, VoiceDriverIsTheSoundCardsStandIn) {
  EXPECT_EQ(readData(kVoiceDriver), std::string(voiceDriverFile()));
}

// Same input, same bytes: a second run of the generator writes what the build wrote.
TEST(DataSet, GeneratorWritesTheSameBytesAgain) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path out = fs::temp_directory_path() / ("q9data-" + std::to_string(::getpid()));
  fs::remove_all(out);
  std::vector<std::string> args = {Q9_DATAGEN, out.string(), Q9_DATA_SOURCE, (out / "work").string(), Q9_ESPEAK};
  // These pointers reach into the strings of args, which must stay unchanged until the spawn; the
  // list must end in a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, 0 for success, and takes argv[0] as a path
  // without searching PATH.
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit status has a meaning only after a normal exit, so that is tested first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const std::string& n : everyFile()) {
    std::ifstream again(out / n, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of its binary
    // contents.
    EXPECT_TRUE(bytes == readData(n)) << n;
  }
  fs::remove_all(out);
}

}  // namespace
}  // namespace q9
