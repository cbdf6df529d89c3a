#include "tests/support/part_run.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/formats.h"

namespace q9::test {

std::string click(Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y); }

void refuseToCreate(Harness& h, std::string name, int times) {
  auto left = std::make_shared<int>(times);
  h.machine().dos().setFaultHook([left, name = std::move(name)](DosFileSystem::Change c, std::string_view what) {
    if (c != DosFileSystem::Change::Create || what != name || *left == 0) return 0;
    --*left;
    return dos_error::kAccessDenied;
  });
}

void addArrivalStandIns(Harness& h, std::initializer_list<const char*> names, std::vector<Arrival>& arrivals) {
  addStandIns(h.programs, names, [&h, &arrivals](const std::string& name, Machine& m) {
    Arrival a{name, m.text().rowText(kHandOverRow).substr(0, 32), std::nullopt};
    if (h.fileExists("8.BEW")) a.autoSave = h.readFile("8.BEW");
    arrivals.push_back(a);
  });
}

void putHandOverLine(Machine& m, std::string_view line) {
  if (line.empty()) return;
  TextScreen& t = m.text();
  t.locate(kHandOverRow, 1);
  t.color(0);
  t.print(line);
  t.color(7);
}

bool copyDataSet(const std::filesystem::path& into, std::string_view probe) {
  namespace fs = std::filesystem;
  const char* dir = std::getenv("Q9_TEST_DATA");
  std::error_code ec;
  if (dir == nullptr || !fs::exists(fs::path(dir) / probe, ec)) return false;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
  return true;
}

void playEvents(Harness& h, const std::vector<std::string>& events) {
  std::string text;
  for (const std::string& e : events) text += e + "\nwait 0.05\n";
  h.script(text);
}

Lines saidLines(const std::vector<std::string>& log) {
  const std::vector<std::string> said = logEvents(log, "say");
  const Lines who = logField(said, "who"), text = logField(said, "text");
  Lines out;
  for (size_t i = 0; i < who.size() && i < text.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

std::string filmScript(const std::filesystem::path& source) {
  namespace fs = std::filesystem;
  fs::path path = source;
  if (const char* data = std::getenv("Q9_TEST_DATA"); data && fs::exists(fs::path(data) / "speelflm.dat"))
    path = fs::path(data) / "speelflm.dat";
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Lines scriptLines(const std::string& script) {
  Lines out;
  std::string line;
  std::istringstream in(script);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

int linesUpTo(const Lines& lines, const std::string& line, int from) {
  for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i) + 1;
  ADD_FAILURE() << "the film has no line " << line;
  return 0;
}

}  // namespace q9::test
