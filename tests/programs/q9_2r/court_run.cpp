#include "tests/programs/q9_2r/court_run.h"

#include <fstream>

#include "platform/kit/kit.h"

namespace q9::test {
namespace fs = std::filesystem;

namespace {

// Low byte first. The braces build the string from two chars, so a zero byte is kept: 26 gives 1A
// 00.
std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

}  // namespace

void NextProgram::run(Machine& m) {
  TextScreen& t = m.text();
  const auto& screen = m.kit().pixels();
  // The pixels are copied, so a test can count them after the run.
  log_.push_back({name_, t.rowText(kHandOverRow).substr(0, 32), t.row(), t.column(),
                  readHandOverLine(t), std::vector<uint8_t>(screen.begin(), screen.end())});
}

// The index is not checked, so the corners must lie on the screen. From 30,89 to 183,104 it looks
// at 154 x 16 = 2464 pixels.
int Arrived::count(int colour, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pixels[static_cast<size_t>(y * GraphicsKit::kWidth + x)] == colour;
  return n;
}

// The two captions must stay last: the tests with speech on compare only the final two entries.
const std::vector<std::string> kTrialSubtitles = {
    "judge: Uche, uche uch...",
    "judge: Jongeheer Spinner!",
    "hero: Jawel edelachtbare.",
    "judge: Het vonnis is geveld!",
    "judge: Uw ouders zijn ter dood veroordeeld",
    "judge: wegens verraad tegen de Federatie!",
    "judge: De executie wordt vandaag nog",
    "judge: uitgevoerd...",
    "judge: U bent onschuldig verklaard.",
    "judge: Wel krijgt u...",
    "judge: een verplichte heropvoeding!",
    "judge: Hiervoor zal u tijdelijk...",
    "judge: geplaatst worden in het...",
    "judge: huis van bewaring op de planeet...",
    "judge: INSULA MORTIS!",
    "judge: HAHAHAHA...",
    "caption:  DE PLANEET INSULA MORTIS...",
    "caption: ...MET HET HUIS VAN BEWARING",
};

// One voice can cover several subtitles: verraad.dat speaks the fifth and sixth together.
const std::vector<std::string> kTrialVoices = {
    "judge: kuch.dat",    "judge: jheer.dat",  "hero: jawel.dat",    "judge: vonnis.dat",
    "judge: verraad.dat", "judge: vandaag.dat", "judge: onschuld.dat", "judge: heropv.dat",
    "judge: insula.dat",  "judge: lachen.dat",
};

CourtRun::CourtRun() {
  registerCourtProgram(h.programs);
  // `name` is captured by value because the loop variable is gone when the factory runs. `this` is
  // captured too, so the object must stay where it is.
  for (const char* name : {"q9_6", "q9_3", "q9_1"})
    h.programs.add(name, [this, name] { return std::make_unique<NextProgram>(name, arrived); });
  settings(1, 1, 0);
}

void CourtRun::settings(int effects, int music, int speech) {
  Settings s;
  s.effectsOn = effects;
  s.musicOn = music;
  s.speechOn = speech;
  h.writeFile("Q9.INI", s.bytes());
}

void CourtRun::handOver(int entryCode, char slot, char drive, int reducedEffects) {
  screenRow(kHandOverRow, handOverLineText(drive, reducedEffects, entryCode, std::string(1, slot)));
}

void CourtRun::screenRow(int row, const std::string& text) {
  TextScreen& t = h.machine().text();
  t.locate(row, 1);
  t.color(0);
  t.print(text);
  t.color(7);
}

// Stops at the first file that fails; those copied before it stay.
bool CourtRun::copyData(std::initializer_list<const char*> names) {
  const char* dir = std::getenv("Q9_TEST_DATA");
  if (dir == nullptr) return false;
  for (const char* name : names) {
    std::error_code ec;
    fs::copy_file(fs::path(dir) / name, h.config.currentDirectory / name,
                  fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
  }
  return true;
}

void CourtRun::voice(const std::string& name, double seconds, bool forEver) {
  // The format stores the rate as 256 - 1000000 / rate, so 10000 gives 156.
  const int rate = 10000;  // time constant 156
  std::string samples(static_cast<size_t>(seconds * rate), '\x80');
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 10) % 2 ? '\xC0' : '\x40';
  // The block length counts the rate and codec bytes too: one second is 10002, stored as 12 27 00.
  const int size = static_cast<int>(samples.size()) + 2;
  std::string block = std::string(1, '\x01') + le16(size & 0xFFFF) + static_cast<char>((size >> 16) & 0xFF) +
                      static_cast<char>(156) + '\0' + samples;
  // A count of FFFF repeats without end. The explicit lengths keep the zero bytes in the literals.
  if (forEver) block = std::string("\x06\x02\0\0\xff\xff", 6) + block + std::string("\x07\0\0\0", 4);
  // The header is 20 + 3 x 2 = 26 bytes; 0x1129 is the check word for version 0x010A.
  std::string file = std::string("Creative Voice File\x1a", 20) + le16(26) + le16(0x010A) +
                     le16(0x1129) + block + '\0';
  h.writeFile(name, file);
}

void CourtRun::writeTune(const std::string& name) {
  const std::string instrument = "\x21\x21\x18\x00\xF3\xF3\x35\x35\x00\x00\x06" + std::string(5, '\0');
  std::string f = "CTMF" + le16(0x0101) + le16(40) + le16(56) + le16(48) + le16(96) + le16(0) +
                  le16(0) + le16(0) + std::string(16, '\1') + le16(1) + le16(120);
  h.writeFile(name, f + instrument + std::string("\0\xFF\x2F\x00", 4));
}

// Replaces the whole profile; a date or time in the text is dropped.
void CourtRun::profile(std::string_view text) {
  Profile p = Profile::parse(text);
  p.date = h.config.profile.date;
  p.timeOfDay = h.config.profile.timeOfDay;
  h.config.profile = p;
}

std::vector<std::string> CourtRun::field(std::string_view ev, std::string_view key) const {
  return h.field(ev, key);
}

// Pairs the two lists by position and stops at the shorter.
std::vector<std::string> CourtRun::said() const {
  std::vector<std::string> who = field("say", "who"), text = field("say", "text"), out;
  for (size_t i = 0; i < who.size() && i < text.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

std::vector<std::string> CourtRun::spoken() const {
  std::vector<std::string> who = field("speak", "who"), file = field("speak", "file"), out;
  for (size_t i = 0; i < who.size() && i < file.size(); ++i) out.push_back(who[i] + ": " + file[i]);
  return out;
}

double CourtRun::timeOf(std::string_view ev, std::string_view part) const {
  for (const auto& line : h.events(ev)) {
    if (!part.empty() && line.find(part) == std::string::npos) continue;
    // The key with its quotes and colon is four characters, and stod stops at the first character
    // after the number.
    return std::stod(line.substr(line.find("\"t\":") + 4));
  }
  return -1;
}

}  // namespace q9::test
