#include "tests/support/part_run.h"

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/formats.h"

namespace q9::test {

std::string click(Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y); }

void refuseToCreate(Harness& h, std::string name, int times) {
  // Shared, so that copies of the hook count down together. With 2 it refuses at 2 and 1 and
  // passes at 0; a negative count moves away from 0.
  auto left = std::make_shared<int>(times);
  h.machine().dos().setFaultHook([left, name = std::move(name)](DosFileSystem::Change c, std::string_view what) {
    if (c != DosFileSystem::Change::Create || what != name || *left == 0) return 0;
    --*left;
    return dos_error::kAccessDenied;
  });
}

void addArrivalStandIns(Harness& h, std::span<const char* const> names, std::vector<Arrival>& arrivals) {
  for (const char* name : names) {
    const std::string program(name);
    // Holds `h` and `arrivals` by reference, so both must outlive the run; the name is copied.
    addBodyProgram(h.programs, program, [&h, &arrivals, program](Machine& m) {
      Arrival a{program, m.text().rowText(kHandOverRow).substr(0, 32), std::nullopt};
      if (h.fileExists("8.BEW")) a.autoSave = h.readFile("8.BEW");
      arrivals.push_back(a);
    });
  }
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

void playEvents(Harness& h, const std::vector<std::string>& events) { h.script(player(events)); }

Lines saidLines(const std::vector<std::string>& log) {
  const std::vector<std::string> said = logEvents(log, "say");
  const Lines who = logField(said, "who"), text = logField(said, "text");
  Lines out;
  // Pairs by position: `logField` passes over lines without the key, so each event must carry both
  // fields.
  for (size_t i = 0; i < who.size() && i < text.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

Lines texts(const Lines& said) {
  Lines out;
  // Cuts at the first ": " only: "hero: Kijk: daar" gives "Kijk: daar".
  for (const std::string& line : said) out.push_back(line.substr(std::min(line.size(), line.find(": ") + 2)));
  return out;
}

Lines joinedFields(const std::vector<std::string>& log, std::string_view ev, std::string_view a,
                   std::string_view joint, std::string_view b) {
  const std::vector<std::string> events = logEvents(log, ev);
  const Lines as = logField(events, a), bs = logField(events, b);
  Lines out;
  for (size_t i = 0; i < as.size() && i < bs.size(); ++i) out.push_back(as[i] + std::string(joint) + bs[i]);
  return out;
}

std::string shortTune() {
  auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
  // The header is 4 + 16 + 16 + 4 = 40 bytes and the next block 16, hence the 40 and 56 written
  // here.
  std::string f = "CTMF" + le16(0x0101) + le16(40) + le16(56) + le16(48) + le16(100) + le16(0) + le16(0) +
                  le16(0) + std::string(16, '\1') + le16(1) + le16(120);
  // The explicit length keeps the zero bytes, where a plain literal would end at the first.
  f += std::string("\x21\x21\x18\0\xf3\xf3\x35\x35\0\0\x06\0\0\0\0\0", 16);
  f += std::string("\0\xc0\0" "\0\x90\x3c\x64" "\x14" "\x80\x3c\0" "\0\xff\x2f\0", 15);
  return f;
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
    // Blank lines stay in the result, so that positions match the script.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

int linesUpTo(const Lines& lines, const std::string& line, int from) {
  // The index plus one is both the count and the next `from`: a match at index 4 gives 5.
  for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i) + 1;
  ADD_FAILURE() << "the film has no line " << line;
  return 0;
}

}  // namespace q9::test
