// What a player sees and hears of the engine between the commands: the sound of the voices
// after the start-up, the name typed into a save slot, the fade when a scene is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/kit/kit.h"
#include "platform/sound/soundblaster.h"
#include "tests/engine/fixture.h"
#include "tests/support/shot.h"

namespace q9::test {
namespace {

std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// A Creative Voice file of a loud square wave, a tenth of a second.
std::string loudVoice() {
  std::string samples;
  for (int i = 0; i < 1100; ++i) samples += static_cast<char>((i / 10) % 2 ? 0xF0 : 0x10);
  std::string body = raw("\xa6\0") + samples;
  std::string block = raw("\1") + le16(static_cast<int>(body.size())) + '\0' + body;
  return std::string("Creative Voice File\x1a", 20) + le16(26) + le16(0x010A) + le16(0x1129) + block + '\0';
}

// The loudest sample of a WAV file of 16-bit samples.
int loudestSample(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string f = ss.str();
  int loudest = 0;
  for (size_t i = 44; i + 1 < f.size(); i += 2) {
    const int v = static_cast<int16_t>(static_cast<uint8_t>(f[i]) | static_cast<uint8_t>(f[i + 1]) << 8);
    loudest = std::max(loudest, std::abs(v));
  }
  return loudest;
}

// The card's set-up leaves the voice driver's speaker off; the start-up turns it on again
// when sound effects are on, or every voice of the program plays in silence.
TEST(StartUp, VoicesAreHeardAfterTheStartUpWhenEffectsAreOn) {
  for (int effects : {1, 0}) {
    TestPartRun r;
    r.h.config.audioOut = (r.h.dir() / "out.wav").string();
    Settings s;
    s.effectsOn = effects;
    r.h.writeFile("Q9.INI", s.bytes());
    r.h.writeFile("stem.dat", loudVoice());
    r.handOver();
    TestPart p;
    p.attach(r.h.machine());
    p.startUpFromHandOver();
    p.effectsOn = 1;  // the voice is asked for either way: only the speaker tells
    EXPECT_EQ(p.playVoiceFile("stem.dat"), -1) << effects;
    p.waitSeconds(0.3);
    r.h.machine().sound().programEnded();
    if (effects)
      EXPECT_GT(loudestSample(r.h.dir() / "out.wav"), 1000);
    else
      EXPECT_EQ(loudestSample(r.h.dir() / "out.wav"), 0);
  }
}

// While a name is typed, each change is drawn over the row's background as it was before the
// first letter: a name that grew and shrank again looks the same as one typed straight.
TEST(SlotMenus, TheNameBeingTypedIsDrawnOverTheRowsOwnBackground) {
  auto typed = [](std::initializer_list<std::string_view> keys) {
    TestPartRun r;
    r.h.config.shotsDir = (r.h.dir() / "shots").string();
    std::vector<std::string_view> events = {"click 100 155"};
    events.insert(events.end(), keys);
    std::string script;
    for (auto e : events) script += std::string(e) + "\nwait 0.05\n";
    r.h.script(script + "shot typed\nkey Enter\n");
    TestPart p;
    p.attach(r.h.machine());
    p.kit().setGraphicsMode();
    p.kit().fillScreen(3);
    p.iniPath = "Q9.INI";
    for (auto& n : p.saveSlotNames) n = kEmptySlotName;
    p.saveSlotNames[2] = "Oud       ";
    p.runSaveMenu();
    auto shot = readShot(r.h.dir() / "shots" / "typed.png");
    EXPECT_TRUE(shot.has_value());
    std::vector<uint8_t> panel;
    if (shot) panel.assign(shot->indices.begin() + 125 * 320, shot->indices.end());
    return panel;
  };
  const auto straight = typed({"key Backspace", "type ie"});
  EXPECT_EQ(straight.size(), 75u * 320u);
  EXPECT_EQ(typed({"key Backspace", "type ieuw", "key Backspace", "key Backspace"}), straight);
  EXPECT_EQ(typed({"key Esc", "type Ouie"}), straight);
}

// A scene that is left fades out in steps of 10 from the whole palette to black.
TEST(Frame, ALeftSceneFadesOutInStepsOfTen) {
  TestPartRun r;
  std::string bank(5 * 768, '\0');
  bank.replace(2 * 768, 768, std::string(768, '\x3f'));  // the part programs' palette: all white
  r.h.writeFile("q9_19.dat", bank);
  r.h.config.idleSeconds = 2;
  r.h.script(player({"wait 1", "click 230 60"}));
  std::vector<int> levels;  // the red of colour 0 after every change in roompart
  Machine& m = r.h.machine();
  m.kit().setDacObserver([&] {
    if (m.programName() == "roompart") levels.push_back(m.kit().dac()[0]);
  });
  r.handOver();
  r.run();
  // After the last time the scene stood in full colour, the levels only fall, through many
  // steps, to black.
  size_t full = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] == 63) full = i;
  ASSERT_GT(full, 0u);
  std::vector<int> out(levels.begin() + static_cast<std::ptrdiff_t>(full), levels.end());
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), 0);
  EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
  std::vector<int> steps = out;
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  EXPECT_GE(steps.size(), 20u);  // 256 / 10: about 25 levels between full and black
  EXPECT_EQ(r.seen.scenes.size(), 2u);  // the room, then the hall of hallpart
}

// Without its palette bank, or with part of it, the game plays on in black: the terminal says
// which file it is, once however many programs read it.
TEST(Frame, AMissingOrShortPaletteBankIsNamedOnceOnTheTerminal) {
  struct Case {
    std::optional<size_t> bank;  // its size; none: no file
    std::string note;
  };
  const Case cases[] = {
      {std::nullopt, "q9: the palette bank q9_19.dat is missing: the game plays on in black\n"},
      {1000, "q9: the palette bank q9_19.dat is short (1000 of 3840 bytes): the colours it lacks stay black\n"},
      {3840, ""},
  };
  for (const auto& c : cases) {
    TestPartRun r;
    if (c.bank) r.h.writeFile("q9_19.dat", std::string(*c.bank, '\x20'));
    // To the hall and back: three programs read the bank.
    r.h.writeFile("Q9.FLM", "0\r\n");
    r.h.writeFile("speelflm.dat", "GA NAAR DEUR\r\nGA NAAR DIT\r\n");
    r.handOver();
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.note);
    EXPECT_EQ(r.field("start", "program"), (std::vector<std::string>{"roompart", "hallpart", "roompart", "q9_1"}));
    EXPECT_EQ(r.field("scene", "state").size(), 3u) << "the game plays on";
  }
}

}  // namespace
}  // namespace q9::test
