/*
 * Runs the sound card's drivers on a machine built by the test harness and checks the status a
 * program polls, the events the drivers report and the samples in the WAV file. Card holds the
 * harness; tests put tunes and voices in the machine's memory or files, call the drivers in a
 * program's order and poll until the machine's clock has moved far enough. Durations are therefore
 * measured on that clock. The drivers keep state between calls: detection or set-up has to come
 * before play, and a non-zero status means that something is still playing. The last tests close
 * the output before they read the file back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "doscall/doscall.h"
#include "platform/machine.h"
#include "platform/sound/opl.h"
#include "platform/sound/soundblaster.h"
#include "platform/sound/voice_driver_file.h"
#include "tests/platform/sound/fixtures.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using test::hex;

// A note held for `ticks` and then the end, on the tone instrument.
std::string heldNoteTune(int ticks, int ticksPerSecond = 140) {
  // Two events at delta 0 come first: channel 0 takes instrument 0, then key 69 goes down. The
  // delta after them is the whole length of the tune, because the release and the end of track
  // follow it at once. At 140 ticks a second, 1400 ticks make a tune of about 10 s.
  std::string music = hex({0x00, 0xC0, 0x00, 0x00, 0x90, 69, 0x7F}) + test::delta(static_cast<uint32_t>(ticks)) +
                      hex({0x80, 69, 0x00, 0x00}) + test::kEndOfTrack;
  return test::cmfFile({test::toneInstrument()}, music, ticksPerSecond);
}

// `seconds` of an 8000 Hz square wave.
std::string voiceFile(double seconds) {
  // Time constant 131 stands for 1000000 / (256 - 131) = 8000 samples a second, so 0.5 s takes
  // 4000 samples. The zero byte at the end is the terminator block.
  return test::vocFile(test::vocSound(131, test::squareSamples(static_cast<size_t>(seconds * 8000))) + '\0');
}

// Reads the number after the first "name": in an event line. The 3 skips the two quotes and the
// colon, and stod stops at the first character that is not part of the number. A missing field
// gives NAN, which no EXPECT_NEAR or EXPECT_LT accepts, so the check that uses it fails.
double field(const std::string& line, const std::string& name) {
  size_t at = line.find("\"" + name + "\":");
  return at == std::string::npos ? NAN : std::stod(line.substr(at + name.size() + 3));
}

class Card {
 public:
  Card() = default;
  // The profile is changed while Card is being built, ahead of any call a test makes through m().
  explicit Card(const std::function<void(Profile&)>& change) { change(h.config.profile); }

  test::Harness h;
  Machine& m() { return h.machine(); }
  SoundBlaster& sb() { return m().sound(); }
  double now() { return m().clock().elapsed(); }

  // Time passes as it does while a program polls the clock.
  void wait(double seconds) {
    // The target is a time on the machine's clock in whole microseconds. The loop ends because
    // polling moves that clock; a wait can overshoot by what the last poll adds.
    auto until = m().clock().elapsedMicros() + static_cast<int64_t>(seconds * 1e6);
    while (m().clock().elapsedMicros() < until) m().poll(Machine::Poll::Other);
  }
  // Polls until `done` or the limit; gives the time it took.
  double waitUntil(const std::function<bool()>& done, double limit = 60) {
    // The condition is tested before the first poll, so one that already holds gives 0. When the
    // limit is reached instead, the result is about `limit`, which the callers' narrow EXPECT_NEAR
    // ranges turn into a failure.
    double start = now();
    while (!done() && now() - start < limit) m().poll(Machine::Poll::Other);
    return now() - start;
  }

  // Puts the bytes at offset 0 of a newly allocated segment, so offsets inside a file are also
  // offsets in the segment.
  uint16_t load(const std::string& bytes) {
    uint16_t seg = m().memory().allocBytes(static_cast<uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), m().memory().at(seg, 0));
    return seg;
  }

  // The engine's order of calls for a tune in memory.
  void playSong(uint16_t seg) {
    // The fields are read from the tune's header in memory: ticks a second at 12, the number of
    // instruments at 36, the offset of the instruments at 6 and that of the music at 8. The ticks
    // must not be zero, since they divide the timer's frequency below.
    DosMemory& mem = m().memory();
    uint32_t base = DosMemory::linear(seg, 0);
    int ticks = mem.read16(base + 12);
    // The reset comes first because it clears what the previous tune left behind, such as a
    // transpose.
    sb().fmReset();
    // Rounded to the nearest divisor: 1193180 / 140 = 8522.71 gives 8523, where cutting off would
    // give 8522.
    sb().fmSetClock(static_cast<int>(std::nearbyint(1193180.0 / ticks)));
    // Clearing bit 0 makes the offset even: 41 would become 40, and 40 stays as it is. The music's
    // offset is treated the same way.
    sb().fmSetInstruments(mem.read16(base + 36), seg, static_cast<uint16_t>(mem.read16(base + 6) & ~1));
    sb().fmPlay(seg, static_cast<uint16_t>(mem.read16(base + 8) & ~1));
  }

  // Gives the open handle that voicePlayHandle takes; the handle is not closed here.
  int openVoice(const std::string& name, const std::string& bytes) {
    h.writeFile(name, bytes);
    return m().dos().open(name, DosFileSystem::Access::Read);
  }
};

TEST(FmDriver, ATuneEndsAtItsLengthOnTheTicksOfItsHeader) {
  Card c;
  ASSERT_NE(c.sb().fmDetect(), 0);
  EXPECT_EQ(c.sb().fmStatus(), 0) << "nothing played yet";
  c.playSong(c.load(heldNoteTune(1400)));
  EXPECT_NE(c.sb().fmStatus(), 0);
  // 140 ticks a second is divisor 8523: 1400 ticks last 10.0003 s.
  double took = c.waitUntil([&] { return c.sb().fmStatus() == 0; });
  EXPECT_NEAR(took, 1400 * 8523 / 1193180.0, 0.002);
  auto fm = c.h.events("fm");
  ASSERT_EQ(fm.size(), 3u);
  EXPECT_NE(fm[0].find("\"op\":\"reset\""), std::string::npos);
  // The rate reported is the one the rounded divisor gives, 1193180 / 8523 = 139.995, and not the
  // header's 140.
  EXPECT_NE(fm[1].find("\"op\":\"play\",\"instruments\":1,\"rate\":139.995"), std::string::npos) << fm[1];
  EXPECT_NE(fm[2].find("\"op\":\"end\""), std::string::npos);
  EXPECT_NEAR(field(fm[2], "t") - field(fm[1], "t"), 10.0003, 0.002);
}

// Half a second of the 2 s is played before the pause, so 1.5 s must remain after it, however long
// the pause was. The status has to stay non-zero meanwhile, or a program waiting for zero would
// take the pause for the end.
TEST(FmDriver, APausedTuneKeepsItsStatusAndEndsLaterByThePause) {
  Card c;
  c.sb().fmDetect();
  c.playSong(c.load(heldNoteTune(280)));  // 2 s
  c.wait(0.5);
  c.sb().fmPause();
  c.wait(5);
  EXPECT_NE(c.sb().fmStatus(), 0);
  c.sb().fmResume();
  EXPECT_NEAR(c.waitUntil([&] { return c.sb().fmStatus() == 0; }), 1.5, 0.01);
}

// A pause of more than an hour at the tune's clock is damaged data: the tune ends there.
TEST(FmDriver, APauseOfMoreThanAnHourEndsTheTuneWhereItStands) {
  struct Case {
    int ticks;
    int perSecond;  // as the header gives it
    bool ends;
  };
  // The limit is 3600 * 1193180 = 4295448000 timer counts. 503983 ticks of 8523 counts are
  // 4295447109, just below it, and one tick more gives 4295455632, just above. 0x0FFFFFFF is the
  // largest delta four bytes can hold; multiplied by the divisor it no longer fits 32 bits.
  const Case cases[] = {
      {503983, 140, false},    // divisor 8523: 503983 ticks are 3599.9999 s
      {503984, 140, true},     // and one more is past the hour
      {0x0FFFFFFF, 140, true},
      {0x0FFFFFFF, 1, true},  // the slowest clock a header can ask for
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ticks);
    Card c;
    c.sb().fmDetect();
    c.playSong(c.load(heldNoteTune(k.ticks, k.perSecond)));
    c.wait(0.5);
    EXPECT_EQ(c.sb().fmStatus() == 0, k.ends);
    auto fm = c.h.events("fm");
    ASSERT_FALSE(fm.empty());
    EXPECT_EQ(fm.back().find("\"op\":\"end\"") != std::string::npos, k.ends) << fm.back();
    if (k.ends) {
      // The long delta stands right after the first note, so the end is reported at the start of
      // the tune, although the test looks half a second later.
      EXPECT_LT(field(fm.back(), "t"), 0.01);
    }
  }
}

TEST(FmDriver, AStopEndsTheTuneAtOnce) {
  Card c;
  c.sb().fmDetect();
  c.playSong(c.load(heldNoteTune(280)));
  c.wait(0.5);
  c.sb().fmStop();
  EXPECT_EQ(c.sb().fmStatus(), 0);
  // Three seconds go past the point where the 2 s tune would have ended by itself, so an end event
  // still pending would show up after the stop.
  c.wait(3);
  EXPECT_TRUE(c.h.events("fm").back().find("\"op\":\"stop\"") != std::string::npos) << "no end after a stop";
}

TEST(FmDriver, TheTuneIsCopiedAtPlaySoTheBufferMayTakeTheNextOne) {
  Card c;
  c.sb().fmDetect();
  std::string first = heldNoteTune(280), next = heldNoteTune(14);
  uint16_t seg = c.load(std::string(first.size(), '\0'));
  std::copy(first.begin(), first.end(), c.m().memory().at(seg, 0));
  c.playSong(seg);
  // The second tune lasts 14 ticks, about 0.1 s. A driver still reading the buffer would meet its
  // end early, while one with its own copy plays the full 2 s of the first.
  std::copy(next.begin(), next.end(), c.m().memory().at(seg, 0));
  std::fill(c.m().memory().at(seg, static_cast<uint16_t>(next.size())), c.m().memory().at(seg, static_cast<uint16_t>(first.size())), 0);
  EXPECT_NEAR(c.waitUntil([&] { return c.sb().fmStatus() == 0; }), 2.0, 0.01);
}

TEST(FmDriver, TransposeCountsFromNowOnAndResetClearsIt) {
  Card c;
  auto chip = std::make_unique<test::RecordingChip>();
  // Moving the unique_ptr hands over ownership but leaves the chip where it is, so this reference
  // stays good while the card keeps the chip.
  test::RecordingChip& rec = *chip;
  c.sb().useChip(std::move(chip));
  c.sb().fmDetect();
  // Two notes of A4 a second apart.
  std::string music = hex({0x00, 0x90, 69, 0x7F, 0x81, 0x0C, 0x90, 69, 0x7F, 0x10}) + test::kEndOfTrack;
  // In the music, 81 0C is a delta of 128 + 12 = 140 ticks, which puts the second note a second
  // after the first. The end follows 16 ticks later, about 0.11 s, so a wait of 1.01 s stops
  // between the two.
  uint16_t seg = c.load(test::cmfFile({test::toneInstrument()}, music, 140));
  c.playSong(seg);
  c.sb().fmTranspose(2);  // the note already sounding keeps its pitch
  size_t from = rec.writes.size();
  c.wait(1.01);
  // The key is released first (12h), then the low pitch byte is written and the key pressed again.
  // 32h is made of the key-on bit 20h, block 4 shifted to 10h, and 2, the upper bits of 28Bh.
  EXPECT_EQ(rec.text(from), "B0=12 A0=8B B0=32");  // B4: 28Bh in block 4
  c.playSong(seg);
  EXPECT_NE(rec.text(from).rfind("A0=44 B0=32"), std::string::npos) << "untransposed after the reset";
  // Events 0 and 1 are the reset and play of the first playSong, so the transpose is number 2.
  EXPECT_NE(c.h.events("fm")[2].find("\"op\":\"transpose\",\"semitones\":2"), std::string::npos);
}

TEST(FmDriver, TheStatusGoesWhereTheProgramPointsIt) {
  Card c;
  ASSERT_NE(c.sb().fmDetect(), 0);
  EXPECT_EQ(c.sb().fmPreviousStatusAddress(), SoundBlaster::kDriverStatusByte);
  uint16_t own = c.m().memory().allocBytes(16);
  // Offset 3 in the segment: the driver has to write to the very byte it was given, not to the
  // start of the block.
  uint32_t ownByte = DosMemory::linear(own, 3);
  c.sb().fmSetStatusAddress(ownByte);
  c.playSong(c.load(heldNoteTune(14)));
  EXPECT_NE(c.m().memory().read8(ownByte), 0);
  c.waitUntil([&] { return c.m().memory().read8(ownByte) == 0; });
  EXPECT_EQ(c.m().memory().read8(ownByte), 0);
  EXPECT_NEAR(c.now(), 0.1, 0.01);
  // Back to where the driver wrote before the detection.
  c.sb().fmSetStatusAddress(c.sb().fmPreviousStatusAddress());
  c.playSong(c.load(heldNoteTune(140)));
  EXPECT_NE(c.m().memory().read8(SoundBlaster::kDriverStatusByte), 0);
  // The program's own byte keeps the zero from the first tune's end, which shows that the second
  // tune no longer writes there.
  EXPECT_EQ(c.m().memory().read8(ownByte), 0);
}

TEST(VoiceFromFile, StatusRunsUntilTheEndOfTheDataAndTheHandleStaysOpen) {
  Card c;
  int handle = c.openVoice("q9_7.dat", voiceFile(0.5));
  // Zero means that the voice was accepted. This early refusal leaves no event, which is why just
  // the play and the end are counted below.
  EXPECT_NE(c.sb().voicePlayHandle(handle), 0) << "refused before the set-up";
  ASSERT_EQ(c.sb().voiceInit(16), 0);
  EXPECT_EQ(c.sb().voiceStatus(), 0);
  c.sb().voiceSpeaker(1);
  ASSERT_EQ(c.sb().voicePlayHandle(handle), 0);
  EXPECT_NE(c.sb().voiceStatus(), 0);
  EXPECT_NEAR(c.waitUntil([&] { return c.sb().voiceStatus() == 0; }), 0.5, 0.002);
  EXPECT_TRUE(c.m().dos().isOpen(handle));
  auto voice = c.h.events("voice");
  ASSERT_EQ(voice.size(), 2u);
  EXPECT_NE(voice[0].find("\"op\":\"play\",\"source\":\"file\",\"seconds\":0.500"), std::string::npos) << voice[0];
  EXPECT_NE(voice[1].find("\"op\":\"end\""), std::string::npos);
}

TEST(VoiceFromFile, ANewVoiceReplacesTheOnePlaying) {
  Card c;
  c.sb().voiceInit(16);
  c.sb().voicePlayHandle(c.openVoice("long.dat", voiceFile(2)));
  // The first voice still has 1.9 s to go. The status must fall 0.25 s after the second call, so
  // the new voice neither waits for the old one nor adds to it.
  c.wait(0.1);
  c.sb().voicePlayHandle(c.openVoice("short.dat", voiceFile(0.25)));
  EXPECT_NEAR(c.waitUntil([&] { return c.sb().voiceStatus() == 0; }), 0.25, 0.002);
}

TEST(VoiceFromFile, RefusesWhatItCannotPlay) {
  Card c;
  c.sb().voiceInit(16);
  EXPECT_NE(c.sb().voicePlayHandle(c.openVoice("tune.dat", heldNoteTune(10))), 0);
  // The sound block's second byte names the sample format; 1 is a packed one.
  EXPECT_NE(c.sb().voicePlayHandle(c.openVoice("packed.dat", test::vocFile(test::vocBlock(1, hex({131, 1, 0x55})) + '\0'))), 0);
  EXPECT_NE(c.sb().voicePlayHandle(99), 0) << "a handle that is not open";
  EXPECT_EQ(c.sb().voiceStatus(), 0);
  auto voice = c.h.events("voice");
  // Once the driver is set up, refusals are reported: all three calls count here, the one with the
  // closed handle too.
  ASSERT_EQ(voice.size(), 3u);
  EXPECT_NE(voice[0].find("\"op\":\"refused\",\"source\":\"file\",\"reason\":\"not a voice file\""), std::string::npos);
  EXPECT_NE(voice[1].find("\"reason\":\"packed or unknown sample format\""), std::string::npos);
}

// A voice that would last more than an hour is damaged data: one whose repeats make it so is
// over for the program after its first pass (it sounds on meanwhile), and one a single pass of
// which is that long is refused by both drivers.
TEST(VoiceFromFile, AVoiceOfMoreThanAnHourIsOverAfterItsFirstPassAndALongerPassIsRefused) {
  // A silence block stores its length less one, so 7999 stands for 8000 frames, and at time
  // constant 131 that is one second.
  const std::string second = test::vocBlock(3, test::le16(7999) + hex({131}));  // 1 s of silence
  auto repeated = [&](int times) {
    return test::vocFile(test::vocBlock(6, test::le16(times)) + second + test::vocBlock(7, "") + '\0');
  };
  struct Case {
    int repeats;
    bool inFirstPass;  // a second into the voice
  };
  // A count of n gives n + 1 passes of one second. 3599 therefore lasts exactly 3600 s and is
  // still allowed, while 3600 lasts 3601 s and is over the hour. 65534 is the largest count that
  // is not the endless one, 65535.
  for (const Case& k : {Case{3598, true}, Case{3599, true}, Case{3600, false}, Case{65534, false}}) {
    SCOPED_TRACE(k.repeats);
    Card c;
    c.sb().voiceInit(16);
    ASSERT_EQ(c.sb().voicePlayHandle(c.openVoice("v.dat", repeated(k.repeats))), 0);
    EXPECT_NE(c.sb().voiceInFirstPass(), 0);
    c.wait(1.01);
    // At 1.01 s the second pass is already running. For a voice within the hour the answer
    // nevertheless stays non-zero; for a longer one it has dropped to zero, while voiceStatus goes
    // on in both cases.
    EXPECT_EQ(c.sb().voiceInFirstPass() != 0, k.inFirstPass);
    EXPECT_NE(c.sb().voiceStatus(), 0) << "it still sounds";
  }

  std::string pass;
  for (int i = 0; i < 3601; ++i) pass += second;
  // A second of silence takes 7 bytes, so 3601 blocks come to about 25 KB, and the same voice also
  // fits in one segment for the driver in memory.
  const std::string longPass = test::vocFile(pass + '\0');
  Card c;
  c.sb().voiceInit(16);
  EXPECT_NE(c.sb().voicePlayHandle(c.openVoice("v.dat", longPass)), 0);
  EXPECT_EQ(c.sb().voiceStatus(), 0);
  c.h.writeFile("CT-VOICE.DRV", std::string(voiceDriverFile()));
  c.sb().voiceDriverAddress(loadVoiceDriver(c.m()));
  ASSERT_EQ(c.sb().voiceDriverInit(), 0);
  EXPECT_NE(c.sb().voiceDriverPlay(c.load(longPass), 26), 0);
  EXPECT_EQ(c.h.field("voice", "reason"), (std::vector<std::string>(2, "longer than an hour")));
  EXPECT_EQ(c.h.field("voice", "source"), (std::vector<std::string>{"file", "memory"}));
}

TEST(VoiceDriverInMemory, InitialisesOnlyOnTheStandInFile) {
  for (bool genuine : {true, false}) {
    Card c;
    // The false file has the same length, so its size cannot tell the two apart. Both load to a
    // valid segment; it is the set-up call that turns the wrong one down.
    c.h.writeFile("CT-VOICE.DRV", genuine ? std::string(voiceDriverFile()) : std::string(voiceDriverFile().size(), 'x'));
    uint16_t seg = loadVoiceDriver(c.m());
    ASSERT_NE(seg, 0);
    c.sb().voiceDriverAddress(seg);
    EXPECT_EQ(c.sb().voiceDriverInit() == 0, genuine);
  }
}

TEST(VoiceDriverInMemory, PlaysFromTheBufferAndASecondCallStartsOver) {
  Card c;
  c.h.writeFile("CT-VOICE.DRV", std::string(voiceDriverFile()));
  c.sb().voiceDriverAddress(loadVoiceDriver(c.m()));
  ASSERT_EQ(c.sb().voiceDriverInit(), 0);
  c.sb().voiceDriverSpeaker(1);
  uint16_t buffer = c.load(voiceFile(0.5));
  // 26 is the offset of the first block, right after the voice file's header.
  EXPECT_EQ(c.sb().voiceDriverPlay(buffer, 26), 0);
  c.wait(0.3);
  c.sb().voiceDriverStop();
  EXPECT_EQ(c.sb().voiceDriverPlay(buffer, 26), 0);
  c.wait(1);
  auto voice = c.h.events("voice");
  ASSERT_EQ(voice.size(), 4u);
  EXPECT_NE(voice[0].find("\"op\":\"play\",\"source\":\"memory\",\"seconds\":0.500"), std::string::npos) << voice[0];
  EXPECT_NE(voice[1].find("\"op\":\"stop\""), std::string::npos);
  EXPECT_NE(voice[3].find("\"op\":\"end\""), std::string::npos);
  // 0.3 s of the first play and the full 0.5 s of the second. Had the second call gone on where
  // the stop came, the end would be at 0.5 s.
  EXPECT_NEAR(field(voice[3], "t"), 0.8, 0.002);
  EXPECT_EQ(c.sb().voiceStatus(), 0) << "the voice-from-disk driver was never set up";
}

// What each machine answers, and whether a tune and voices then play.
struct MachineCase {
  const char* name;
  std::function<void(Profile&)> change;
  // What the test expects, in turn: the card answers at 220h, the music driver is found, an
  // interrupt line is found, voices play from a file, and voices play from memory.
  bool card, fm, irq, voices, memoryVoices;
};

// A case prints as its name, so that the test's name and its messages say which case it is.
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

const MachineCase kMachines[] = {
    {"FullMachine", [](Profile&) {}, true, true, true, true, true},
    {"NoCard", [](Profile& p) { p.card = false; }, false, false, false, false, false},
    {"NoFmDriver", [](Profile& p) { p.fmDriver = false; }, true, false, true, true, true},
    {"NoInterruptLine", [](Profile& p) { p.irq = 0; }, true, true, false, false, false},
    // Nothing answers at 220h; the music driver and the voice driver in memory know the card's
    // own port.
    {"CardAtAnotherPort", [](Profile& p) { p.port = 0x240; }, false, true, false, false, true},
};

class MachineTable : public testing::TestWithParam<MachineCase> {};

TEST_P(MachineTable, AnswersAndPlaysAsTheMachineAllows) {
  const MachineCase& mc = GetParam();
  Card c(mc.change);
  SoundBlaster& sb = c.sb();
  uint16_t tune = c.load(heldNoteTune(140));
  c.playSong(tune);  // before any detection: nothing
  EXPECT_EQ(sb.fmStatus(), 0);
  sb.setSbBasePort(0x220);
  EXPECT_EQ(sb.sbDetect() > 4, mc.card);
  EXPECT_EQ(sb.fmDetect() != 0, mc.fm);
  EXPECT_EQ(sb.sbFindIrq() > 0, mc.irq);
  c.playSong(tune);
  EXPECT_EQ(sb.fmStatus() != 0, mc.fm);
  EXPECT_EQ(sb.voiceInit(16) == 0, mc.voices);
  sb.voiceSpeaker(1);
  EXPECT_EQ(sb.voicePlayHandle(c.openVoice("v.dat", voiceFile(0.5))) == 0, mc.voices);
  EXPECT_EQ(sb.voiceStatus() != 0, mc.voices);
  // The 0.5 s voice from the file ends here, before the one from memory starts, so each can report
  // its own play and end.
  c.wait(0.6);
  c.h.writeFile("CT-VOICE.DRV", std::string(voiceDriverFile()));
  sb.voiceDriverAddress(loadVoiceDriver(c.m()));
  EXPECT_EQ(sb.voiceDriverInit() == 0, mc.memoryVoices);
  EXPECT_EQ(sb.voiceDriverPlay(c.load(voiceFile(0.5)), 26) == 0, mc.memoryVoices);
  c.wait(2);
  EXPECT_EQ(sb.fmStatus(), 0);
  EXPECT_EQ(sb.voiceStatus(), 0);
  EXPECT_EQ(c.h.events("fm").empty(), !mc.fm);
  // A driver that plays adds two events, play and end. One that was not set up adds none, so calls
  // refused on such a machine leave no trace.
  EXPECT_EQ(c.h.events("voice").size(), (mc.voices ? 2u : 0u) + (mc.memoryVoices ? 2u : 0u));
}

// The case's name becomes part of the test's name, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sound, MachineTable, testing::ValuesIn(kMachines),
                         [](const testing::TestParamInfo<MachineCase>& i) { return std::string(i.param.name); });

TEST(SoundBlaster, TheDriversGoWithTheProgram) {
  Card c;
  c.h.programs.add("first", [] {
    struct P : Program {
      void run(Machine& m) override {
        SoundBlaster& sb = m.sound();
        sb.fmDetect();
        std::string tune = heldNoteTune(1400);
        uint16_t seg = m.memory().allocBytes(static_cast<uint32_t>(tune.size()));
        std::copy(tune.begin(), tune.end(), m.memory().at(seg, 0));
        // The header takes 40 bytes and the one instrument 16, so the music starts at 56.
        sb.fmSetInstruments(1, seg, 40);
        sb.fmPlay(seg, 56);
        sb.voiceInit(16);
        m.startProgram("second");
      }
    };
    return std::make_unique<P>();
  });
  // Both start at -1, so a second program that never ran fails the check for a zero status.
  int status = -1, voice = -1;
  c.h.programs.add("second", [&] {
    struct P : Program {
      int& status;
      int& voice;
      P(int& s, int& v) : status(s), voice(v) {}
      void run(Machine& m) override {
        status = m.sound().fmStatus();
        m.sound().fmDetect();
        // The status is read before and after the detection and the two are combined, so a tune
        // left over in either reading shows.
        status |= m.sound().fmStatus();
        voice = m.sound().voicePlayHandle(5);
      }
    };
    return std::make_unique<P>(status, voice);
  });
  c.h.run("first");
  EXPECT_EQ(status, 0);
  EXPECT_NE(voice, 0) << "the voice driver must be set up again";
  EXPECT_NE(c.h.events("fm").back().find("\"op\":\"stop\""), std::string::npos);
}

// ---- what comes out --------------------------------------------------------------------------

struct Wav {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;
  // Root mean square over both channels between two times in seconds. Times become frames and
  // then, doubled, places in the interleaved samples: at 44100 Hz, 0.5 s is frame 22050 and sample
  // 44100. The end is cut to the file's length, and an empty range gives 0, so a check for silence
  // needs one for the length beside it.
  double rms(double from, double to) const {
    auto a = static_cast<size_t>(from * rate) * 2, b = std::min(samples.size(), static_cast<size_t>(to * rate) * 2);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
  }
};

Wav readWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string f = ss.str();
  Wav w;
  // A missing or foreign file gives an empty Wav with rate 0, which the callers' checks of rate or
  // length then catch.
  if (f.size() < 44 || f.compare(0, 4, "RIFF") != 0 || f.compare(8, 8, "WAVEfmt ") != 0) return w;
  // The bytes go through uint8_t because a char of 80h or more could otherwise be extended with
  // its sign and spoil the higher bytes.
  auto u32 = [&](size_t at) { return uint32_t(uint8_t(f[at])) | uint32_t(uint8_t(f[at + 1])) << 8 | uint32_t(uint8_t(f[at + 2])) << 16 | uint32_t(uint8_t(f[at + 3])) << 24; };
  w.channels = uint8_t(f[22]);
  w.rate = static_cast<int>(u32(24));
  uint32_t data = u32(40);
  EXPECT_EQ(data, f.size() - 44) << "the header counts every sample";
  w.samples.resize(data / 2);
  std::memcpy(w.samples.data(), f.data() + 44, w.samples.size() * 2);
  return w;
}

// A program as the game's would be: a voice, then a tune, waiting for each on the clock.
void playVoiceThenTune(Machine& m) {
  SoundBlaster& sb = m.sound();
  sb.setSbBasePort(0x220);
  bool card = sb.sbDetect() > 4;
  if (card && sb.sbFindIrq() > 0 && sb.voiceInit(16) == 0) sb.voiceSpeaker(1);
  std::string name = "q9_23.dat";
  int handle = dosOpenRead(m, name);
  // Where voices are not available this is refused and the status stays 0, so the loop below ends
  // at once and the program goes on without the voice.
  sb.voicePlayHandle(handle);
  while (sb.voiceStatus() != 0) m.timer();
  double t = m.timer();
  while (m.timer() < t + 0.5) {
  }
  if (card && sb.fmDetect()) {
    std::string tune = heldNoteTune(140);
    // A paragraph is 16 bytes; adding 15 rounds up, so 17 bytes take two.
    uint16_t seg = dosAllocParagraphs(m, static_cast<uint16_t>((tune.size() + 15) / 16));
    std::copy(tune.begin(), tune.end(), m.memory().at(seg, 0));
    sb.fmReset();
    sb.fmSetClock(8523);
    sb.fmSetInstruments(1, seg, 40);
    sb.fmPlay(seg, 56);
    while (sb.fmStatus() != 0) m.timer();
  }
}

class OutputTable : public testing::TestWithParam<const char*> {};

TEST_P(OutputTable, TheWavHoldsTheVoiceAndTheTune) {
  Card c;
  c.h.config.opl = GetParam();
  c.h.config.audioOut = (c.h.dir() / "out.wav").string();
  c.h.writeFile("q9_23.dat", voiceFile(0.5));
  c.h.programs.add("player", [] {
    struct P : Program {
      void run(Machine& m) override { playVoiceThenTune(m); }
    };
    return std::make_unique<P>();
  });
  c.h.run("player");
  Wav w = readWav(c.h.dir() / "out.wav");
  ASSERT_EQ(w.rate, SoundBlaster::kSampleRate);
  ASSERT_EQ(w.channels, 2);
  // 0.5 s of voice, 0.5 s of waiting and 1 s of tune. The ranges measured below keep away from the
  // borders between them, where a small shift in time would mix two parts.
  EXPECT_NEAR(double(w.samples.size()) / 2 / w.rate, 2.0, 0.05);
  EXPECT_GT(w.rms(0.05, 0.45), 8000) << "the voice";
  EXPECT_LT(w.rms(0.55, 0.95), 1) << "between the two";
  EXPECT_GT(w.rms(1.1, 1.9), 1000) << "the tune";
}

INSTANTIATE_TEST_SUITE_P(Sound, OutputTable, testing::Values("emu", "nuked"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A scene's tune as the game plays it: started again whenever it ends, here three times, and
// stopped in the middle of the third. The passes after the first come from the first, and the
// file holds what the emulator gives when every pass is rendered anew.
TEST(SoundOutput, ATunePlayedAgainSoundsAsRenderedAnewByteForByte) {
  auto playThreeTimes = [](bool renderAnew) {
    Card c;
    c.h.config.audioOut = (c.h.dir() / "out.wav").string();
    if (renderAnew) c.sb().useChip(makeOplChip(OplKind::Emu, SoundBlaster::kSampleRate));
    c.sb().fmDetect();
    // 80 ticks at 70 a second, about 1.14 s, with two notes that overlap for part of it.
    const uint16_t tune = c.load(test::cmfFile({test::toneInstrument(), test::numberedInstrument(0x21)},
                                               test::hex({0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F}) + test::delta(30) +
                                                   test::hex({0x90, 67, 0x7F}) + test::delta(50) +
                                                   test::hex({0x80, 60, 0x00, 0x00, 0x80, 67, 0x00, 0x00}) + test::kEndOfTrack,
                                               70));
    for (int pass = 0; pass < 3; ++pass) {
      c.playSong(tune);
      if (pass < 2) c.waitUntil([&] { return c.sb().fmStatus() == 0; });
      // The waits after the first two passes differ, so the restarts do not fall at equal
      // distances. In the third pass the 0.6 s is playing time, and the stop comes before the
      // tune's 1.14 s are over.
      c.wait(pass == 0 ? 0.3 : 0.6);
    }
    c.sb().fmStop();
    c.wait(0.5);
    // The file has to be completed before it is read, and read before Card goes away with its
    // harness.
    c.sb().programEnded();
    std::ifstream in(c.h.dir() / "out.wav", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string anew = playThreeTimes(true), kept = playThreeTimes(false);
  // More than a second of 16-bit stereo behind the 44-byte header, so two empty or broken files
  // cannot pass as equal.
  ASSERT_GT(anew.size(), 44u + 4 * 44100u);
  EXPECT_TRUE(anew == kept);
}

TEST(SoundOutput, WithTheSpeakerOffAVoiceRunsSilently) {
  Card c;
  c.h.config.audioOut = (c.h.dir() / "out.wav").string();
  c.sb().voiceInit(16);
  c.sb().voiceSpeaker(0);
  c.sb().voicePlayHandle(c.openVoice("v.dat", voiceFile(0.5)));
  c.wait(0.25);
  EXPECT_NE(c.sb().voiceStatus(), 0);
  EXPECT_NEAR(c.waitUntil([&] { return c.sb().voiceStatus() == 0; }), 0.25, 0.002);
  c.sb().programEnded();  // as at the end of the run: the file is complete
  Wav w = readWav(c.h.dir() / "out.wav");
  // The silent voice still takes its full time in the file; the check for zero samples would also
  // pass on an empty one.
  EXPECT_NEAR(double(w.samples.size()) / 2 / w.rate, 0.5, 0.01);
  EXPECT_EQ(w.rms(0, 1), 0);
}

TEST(SoundOutput, WithoutACardTheRunIsSilent) {
  Card c([](Profile& p) { p.card = false; });
  c.h.config.audioOut = (c.h.dir() / "out.wav").string();
  c.h.writeFile("q9_23.dat", voiceFile(0.5));
  c.h.programs.add("player", [] {
    struct P : Program {
      void run(Machine& m) override {
        playVoiceThenTune(m);
        double t = m.timer();
        while (m.timer() < t + 1) {
        }
      }
    };
    return std::make_unique<P>();
  });
  c.h.run("player");
  Wav w = readWav(c.h.dir() / "out.wav");
  // Nothing plays, so what remains is the program's two waits, 0.5 s and 1 s.
  EXPECT_NEAR(double(w.samples.size()) / 2 / w.rate, 1.5, 0.12);  // the waits count the clock's ticks
  EXPECT_EQ(w.rms(0, 10), 0);
  EXPECT_TRUE(c.h.events("fm").empty());
  EXPECT_TRUE(c.h.events("voice").empty());
}

}  // namespace
}  // namespace q9
