#include "tests/programs/kap2_b/lab_run.h"

#include <cstdlib>
#include <filesystem>

#include "engine/formats.h"

namespace q9::test {

SaveSlot labSlot(int scientistState, int scientistPresent, int playerX) {
  SaveSlot s(SlotLayout::EpisodeTwo);
  // The other programs' bytes: flags in a pattern where most differ from their neighbours
  // (a slot holding what the game cannot write is refused), and Osna's state its last.
  for (int b = 1; b <= 16; ++b) s.setHead(b, b % 3 == 0);
  s.setHead(5, 3);
  s.setHead(1, Lab::kLabState);
  s.setHead(2, 0);  // the hero faces right
  s.setHead(3, 1);
  s.setHead(4, 0);  // the scientist has not teleported along
  s.setHead(6, scientistPresent);
  s.setHead(10, 0);
  s.setHead(11, 0);
  s.setHead(12, 0);  // the batteries are empty
  s.setHead(13, 0);  // the first item shows in the first slot
  s.playerX = playerX;
  s.otherX = 163;
  s.walkMinX = 94;
  s.walkMaxX = 140;
  s.items = {"ARMBAND", "WAPEN", "ZAKLAMP", "BATTERIJEN", "ZENDER", "AMULET"};
  for (int b = 1; b <= 41; ++b) s.setTail(b, b % 3 == 1);
  for (int b = 3; b <= 6; ++b) s.setTail(b, 60 + b);  // an unused byte and the teleport's aim
  for (int k = 0; k < 5; ++k) s.setTailNumber(13 + 4 * k, 1301 + 401 * k);
  s.setTail(42, scientistState);
  return s;
}

std::string click(Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y); }

bool copyDataSet(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  const char* dir = std::getenv("Q9_TEST_DATA");
  std::error_code ec;
  if (dir == nullptr || !fs::exists(fs::path(dir) / "c_gwp05.dat", ec)) return false;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
  return true;
}

LabRun::LabRun() {
  h.config.idleSeconds = 2;
  h.programs.add("kap2_b", [this] { return std::make_unique<Watched>(&last); });
  addStandIns(h.programs, {"q9_6", "kap2", "KAP2_A", "Q9_1"}, [this](const std::string& name, Machine& m) {
    Arrival a{name, m.text().rowText(kHandOverRow).substr(0, 32), std::nullopt};
    if (h.fileExists("8.BEW")) a.autoSave = h.readFile("8.BEW");
    arrivals.push_back(a);
  });
  Settings s;
  s.slotNames[1] = "Labo      ";
  h.writeFile("Q9.INI", s.bytes());
  copyDataSet(h.config.currentDirectory);
}

void LabRun::handOver(char slot) { line_ = handOverLineText('\0', 0, 3, std::string(1, slot)); }

void LabRun::save(const SaveSlot& slot, int index) { h.writeFile(slotFileName("", index), slot.encode()); }

void LabRun::play(const std::vector<std::string>& events) {
  // A player's next click comes a moment later, not while the program still drops the last.
  std::string text;
  for (const auto& e : events) text += e + "\nwait 0.05\n";
  h.script(text);
}

void LabRun::clicks(std::initializer_list<Point> points) {
  std::vector<std::string> events;
  for (const Point& p : points) events.push_back(click(p));
  play(events);
}

void LabRun::film(const std::vector<std::string>& lines) {
  std::string script;
  for (const auto& line : lines) script += line + "\r\n";
  h.writeFile("speelflm.dat", script);
  h.writeFile("Q9.FLM", " 0\r\n");
}

int LabRun::run() {
  TextScreen& t = h.machine().text();
  if (!line_.empty()) {
    t.locate(kHandOverRow, 1);
    t.color(0);
    t.print(line_);
    t.color(7);
  }
  return h.run("kap2_b");
}

Lines LabRun::lines() const {
  auto who = field("say", "who"), text = field("say", "text");
  Lines out;
  for (size_t i = 0; i < who.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

SaveSlot LabRun::autoSaveFound() const {
  EXPECT_FALSE(arrivals.empty());
  if (arrivals.empty() || !arrivals[0].autoSave) return SaveSlot(SlotLayout::EpisodeTwo);
  auto slot = SaveSlot::decode(SlotLayout::EpisodeTwo, *arrivals[0].autoSave);
  EXPECT_TRUE(slot);
  return slot.value_or(SaveSlot(SlotLayout::EpisodeTwo));
}

}  // namespace q9::test
