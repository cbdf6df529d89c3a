#pragma once
// What the headless runs of the part programs share: the stand-ins that note what a program
// found when the game was handed to it, the hand-over line on the text screen, the data set in
// the game directory, a player's clicks, the lines said, and the film script; and `PartRun`,
// one run of a part program over the description of that program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formats.h"
#include "engine/part_program.h"
#include "engine/save_slot.h"
#include "platform/machine.h"
#include "tests/support/harness.h"

namespace q9::test {

using Lines = std::vector<std::string>;

// A click on the screen, as a script's event.
struct Point {
  int x, y;
};
std::string click(Point p);

// The panel's points, from the engine's own boxes: the middle of the verb box that puts `verb`
// into the sentence (or is the save, load or quit box), and the middle of inventory slot k.
constexpr Point verbPoint(std::string_view verb) {
  for (const VerbBox& box : kVerbBoxes)
    if (box.text == verb) return {(box.rect.x1 + box.rect.x2) / 2, (box.rect.y1 + box.rect.y2) / 2};
  return {-1, -1};
}
constexpr Point inventorySlot(int k) { return {inventorySlotX(k) + 10, inventorySlotY(k) + 10}; }
inline constexpr Point kVerbGive = verbPoint("GEEF ");
inline constexpr Point kVerbTake = verbPoint("NEEM ");
inline constexpr Point kVerbUse = verbPoint("GEBRUIK ");
inline constexpr Point kVerbOpen = verbPoint("OPEN ");
inline constexpr Point kVerbTalk = verbPoint("PRAAT MET ");
inline constexpr Point kVerbPush = verbPoint("DUW ");
inline constexpr Point kVerbClose = verbPoint("SLUIT ");
inline constexpr Point kVerbLook = verbPoint("BEKIJK ");
inline constexpr Point kVerbPull = verbPoint("TREK ");
inline constexpr Point kSave = verbPoint(kSaveVerb);
inline constexpr Point kLoad = verbPoint(kLoadVerb);
inline constexpr Point kQuit = verbPoint(kQuitVerb);

// The program under test as the registry starts it: when its run ends, it leaves a copy of
// itself in `last`, for the test to read its state; while it runs, `running` (when given) points
// at it, for a test that follows its state during the run.
template <class P>
class Watched : public P {
 public:
  explicit Watched(std::optional<P>* last, P** running = nullptr) : last_(last), running_(running) {
    if (running_) *running_ = this;
  }
  ~Watched() override {
    *last_ = static_cast<const P&>(*this);
    if (running_) *running_ = nullptr;
  }

 private:
  std::optional<P>* last_;
  P** running_;
};

// A program the game was handed to, as it found things on arrival.
struct Arrival {
  std::string program;
  std::string line;                     // row 10, columns 1 to 32
  std::optional<std::string> autoSave;  // "8.BEW"
};

// A stand-in for each program named that notes its arrival in `arrivals`.
void addArrivalStandIns(Harness& h, std::span<const char* const> names, std::vector<Arrival>& arrivals);
inline void addArrivalStandIns(Harness& h, std::initializer_list<const char*> names, std::vector<Arrival>& arrivals) {
  addArrivalStandIns(h, std::span<const char* const>(names.begin(), names.size()), arrivals);
}

// A drive that refuses to create `name` (a DOS name as the program gives it, "8.$$$" for the
// automatic save's new file) the first `times` times, every time when negative: a full or
// read-only disk. The machine is made here: set its configuration before.
void refuseToCreate(Harness& h, std::string name, int times = -1);

// The hand-over line as the program before leaves it on the text screen: black on black from
// column 1 of its row. An empty line puts nothing there.
void putHandOverLine(Machine& m, std::string_view line);

// Copies the generated data set into `into`; false when there is none (yet), that is when its
// directory holds no file `probe`.
bool copyDataSet(const std::filesystem::path& into, std::string_view probe);

// A player's script events, each followed by a short pause: the next click comes a moment
// later, not while the program still drops the last.
void playEvents(Harness& h, const std::vector<std::string>& events);
// Every line said in these log lines, "hero: ..." or "other: ...".
Lines saidLines(const std::vector<std::string>& log);
// The lines without their speakers.
Lines texts(const Lines& said);
// Two fields of each event `ev` of the log lines, joined: "name=value", "who: text".
Lines joinedFields(const std::vector<std::string>& log, std::string_view ev, std::string_view a,
                   std::string_view joint, std::string_view b);
// A tune that ends as soon as it starts (one note of a fifth of a second), so that a restart
// of it would show.
std::string shortTune();

// The film script: the data set's own when there is one, else the one at `source`.
std::string filmScript(const std::filesystem::path& source);
// A script's lines, without their line ends.
Lines scriptLines(const std::string& script);
// How many lines of a script are used once `line` has been read (looked for from line `from`
// on); a failure of the test when the script has no such line.
int linesUpTo(const Lines& lines, const std::string& line, int from = 0);

// The settings file of a game directory whose second slot holds a game named `name`.
inline Settings secondSlotNamed(std::string name) {
  Settings s;
  s.slotNames[1] = std::move(name);
  return s;
}

// One run of a part program in a headless machine: a whole run from a hand-over line (and the
// slot it names), with stand-ins for the programs it hands the game to, or the program on the
// machine as a bench whose command handler the test calls sentence by sentence. What came out
// is read from the log, the stand-ins' findings and the program as the run left it.
//
// `Description` tells the program apart:
//   using Program = ...;                         the part program's class
//   static constexpr std::string_view kName;     the name it is started by
//   static constexpr const char* kNext[];        the programs it hands the game to
//   static constexpr std::string_view kDataProbe;  a file of the data set its runs need; empty:
//                                                   they run without the data set
//   static constexpr SlotLayout kLayout;         the layout of its episode's slots
//   static constexpr char kSlot;                 the slot digit of a hand-over by default
//   static Settings settings();                  the settings file of the game directory
//   static void prepare(PartRun&, Program&, ...); a bench's set-up after it is bound to the machine
template <class Description>
class PartRun {
 public:
  using Program = typename Description::Program;

  // Without `standIns`, the programs it hands over to are not in the registry (or are the
  // test's own).
  explicit PartRun(bool standIns = true) {
    h.config.idleSeconds = 2;
    h.programs.add(std::string(Description::kName),
                   [this] { return std::make_unique<Watched<Program>>(&last, &running); });
    if (standIns) addArrivalStandIns(h, Description::kNext, arrivals);
    h.writeFile("Q9.INI", Description::settings().bytes());
    if (!Description::kDataProbe.empty())
      haveData_ = copyDataSet(h.config.currentDirectory, Description::kDataProbe);
  }

  // The hand-over line as the program before writes it (a part program writes a zero byte for
  // the current drive, the start and court programs a blank), put on the text screen when the
  // run starts.
  void handOver(char slot = Description::kSlot, int entryCode = 3, char drive = '\0', int reducedEffects = 0) {
    line_ = handOverLineText(drive, reducedEffects, entryCode, std::string(1, slot));
  }
  // The same with the slot it names: the automatic save for '9', else the player's slot.
  void handOver(const SaveSlot& slot, int entryCode = 3, char loadSlot = '9') {
    save(slot, loadSlot == '9' ? kAutoSaveIndex : loadSlot - '1');
    handOver(loadSlot, entryCode);
  }
  // The automatic save of a bench's program with the hand-over line that names it.
  void arriveWith(Program& p) {
    p.saveGame(kAutoSaveIndex);
    handOver('9');
  }
  void save(const SaveSlot& slot, int index = kAutoSaveIndex) {
    h.writeFile(slotFileName("", index), slot.encode());
  }

  // Script events ("click 10 20", "key Esc") and clicks, each followed by a player's short
  // pause; set before the run.
  void play(const std::vector<std::string>& events) { playEvents(h, events); }
  void clicks(const std::vector<Point>& points) {
    std::vector<std::string> events;
    for (const Point& p : points) events.push_back(click(p));
    play(events);
  }
  // The run in film mode, the film holding these lines.
  void film(const std::vector<std::string>& lines) {
    std::string script;
    for (const auto& line : lines) script += line + "\r\n";
    h.writeFile("speelflm.dat", script);
    h.writeFile("Q9.FLM", " 0\r\n");
  }
  // A tune that ends as soon as it starts, under `name`.
  void writeShortTune(const std::string& name) { h.writeFile(name, shortTune()); }

  int run(std::string_view tail = {}) {
    putHandOverLine(h.machine(), line_);
    return h.run(Description::kName, tail);
  }

  // The values of one field in every event `ev` of the log, in order (strings unquoted, UTF-8).
  Lines field(std::string_view ev, std::string_view key) const { return h.field(ev, key); }
  // Every line said, "who: text", and the same without the speakers.
  Lines lines() const { return saidLines(h.log); }
  Lines texts() const { return field("say", "text"); }
  Lines sentences() const { return field("sentence", "text"); }
  // Every story byte changed, "name=value".
  Lines flags() const { return joinedFields(h.log, "flag", "name", "=", "value"); }
  // What was said, the story bytes changed and the items added ("+NAME") or removed ("-NAME")
  // since the last call.
  Lines newLines() { return since("say", seenSay_, "who", ": ", "text"); }
  Lines newFlags() { return since("flag", seenFlag_, "name", "=", "value"); }
  Lines newItems() {
    Lines out;
    for (const std::string& item : since("item", seenItem_, "op", ":", "name"))
      out.push_back((item.starts_with("add:") ? "+" : "-") + item.substr(item.find(':') + 1));
    return out;
  }

  // The automatic save as the run left it, and as a program handed to found it.
  std::optional<SaveSlot> autoSave() const {
    if (!h.fileExists("8.BEW")) return std::nullopt;
    return SaveSlot::decode(Description::kLayout, h.readFile("8.BEW"));
  }
  SaveSlot autoSaveFound(size_t arrival = 0) const {
    EXPECT_GT(arrivals.size(), arrival);
    if (arrivals.size() <= arrival || !arrivals[arrival].autoSave) return SaveSlot(Description::kLayout);
    auto slot = SaveSlot::decode(Description::kLayout, *arrivals[arrival].autoSave);
    EXPECT_TRUE(slot);
    return slot.value_or(SaveSlot(Description::kLayout));
  }

  // The program bound to the machine, set up by the description's `prepare` with `args`; the
  // test calls its routines itself. `Q` may be a test's own class over the program.
  template <class Q = Program, class... Args>
  Q& bench(Args&&... args) {
    auto made = std::make_unique<Q>();
    Q& q = *made;
    direct_ = std::move(made);
    q.attach(h.machine());
    q.iniPath = "Q9.INI";
    for (auto& name : q.saveSlotNames) name = kEmptySlotName;
    Description::prepare(*this, q, std::forward<Args>(args)...);
    return q;
  }
  // Gives a sentence to the command handler of `p` as the film does (a click on the panel, so
  // no walk of its own) or, with y below the panel, as a click in the scene at (x, y); complete
  // unless it ends in a blank ("GEBRUIK KABEL MET ").
  static void command(Program& p, std::string_view sentence, int x = 160, int y = 199) {
    p.sentence = std::string(sentence);
    p.sentenceComplete = sentence.ends_with(' ') ? 0 : 1;
    p.callCommandHandler({std::string(sentence), x, y});
  }
  // The same on the bench; the lines said meanwhile, "who: text".
  Lines command(std::string_view sentence, int x = 160, int y = 199) {
    const size_t before = h.log.size();
    command(*direct_, sentence, x, y);
    return saidLines({h.log.begin() + static_cast<std::ptrdiff_t>(before), h.log.end()});
  }

  bool haveData() const { return haveData_; }

  Harness h;
  std::vector<Arrival> arrivals;
  std::optional<Program> last;  // the program as the last run of it left it
  Program* running = nullptr;   // the program while a run of it goes on

 private:
  Lines since(std::string_view ev, size_t& seen, std::string_view a, std::string_view joint, std::string_view b) {
    const std::vector<std::string> events = h.events(ev);
    seen = std::min(seen, events.size());
    const std::vector<std::string> fresh(events.begin() + static_cast<std::ptrdiff_t>(seen), events.end());
    seen = events.size();
    return joinedFields(fresh, ev, a, joint, b);
  }

  std::unique_ptr<Program> direct_;
  std::string line_;
  size_t seenSay_ = 0, seenFlag_ = 0, seenItem_ = 0;
  bool haveData_ = false;
};

}  // namespace q9::test
