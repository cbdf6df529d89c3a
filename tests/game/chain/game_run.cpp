/*
 * Sets up a headless run of the game's programs and reads the run's log back as lists of strings
 * that tests compare. Programs and data files go in before the harness runs; the readers then pick
 * fields out of its log by plain text search, not by parsing JSON.
 */
#include "tests/game/chain/game_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/formats.h"
#include "tests/support/game_programs.h"

namespace q9::test {
namespace {

// The raw JSON string of `key` in a log line, escapes kept.
std::string rawField(const std::string& line, std::string_view key) {
  // The quotes around the key keep it from matching the tail of a longer key, and the quote after
  // the colon means that only string values are found; a number gives an empty string.
  const std::string needle = "\"" + std::string(key) + "\":\"";
  size_t at = line.find(needle);
  if (at == std::string::npos) return {};
  at += needle.size();
  // A backslash moves the end on by two, so an escaped quote does not close the value: from
  // `a\"b",` the result is `a\"b`.
  size_t end = at;
  while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
  return line.substr(at, end - at);
}

}  // namespace

std::string GameRun::useGamePrograms(std::initializer_list<const char*> names) {
  std::string missing;
  for (const char* name : names)
    if (!useGameProgram(h.programs, name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
  return missing;
}

std::string missingGamePrograms(const Lines& names) {
  // A registry of its own, so that asking puts no program into a run.
  ProgramRegistry scratch;
  std::string missing;
  for (const std::string& name : names)
    if (!useGameProgram(scratch, name)) missing += (missing.empty() ? "" : ", ") + name;
  return missing;
}

bool GameRun::copyData() {
  namespace fs = std::filesystem;
  const char* dir = std::getenv("Q9_TEST_DATA");
  std::error_code ec;
  // This one file stands for the whole data set.
  if (dir == nullptr || !fs::exists(fs::path(dir) / "q9_14.dat", ec)) return false;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), h.config.currentDirectory / entry.path().filename(),
                    fs::copy_options::overwrite_existing, ec);
  return true;
}

Lines GameRun::handOverLines() const {
  Lines lines;
  for (const std::string& e : h.events("handover")) lines.push_back(rawField(e, "line"));
  return lines;
}

Lines GameRun::flags() const {
  const Lines names = h.field("flag", "name"), values = h.field("flag", "value");
  Lines out;
  // Names and values pair up by position in the log.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) out.push_back(names[i] + "=" + values[i]);
  return out;
}

Lines GameRun::gifsSinceTheLastStartOf(std::string_view program) const {
  Lines shown;
  const std::string start = "\"ev\":\"start\",\"program\":\"" + std::string(program) + "\"";
  for (const std::string& e : h.log) {
    // Each start empties the list, so only pictures after the last one remain; if the program
    // never started, all of them do.
    if (e.find(start) != std::string::npos) shown.clear();
    if (e.find("\"ev\":\"gif\"") != std::string::npos) shown.push_back(rawField(e, "name"));
  }
  return shown;
}

std::string handOverJson(char driveByte, int entryCode, std::string_view loadSlot) {
  std::string json;
  for (char c : handOverLineText(driveByte, 0, entryCode, loadSlot)) {
    // Where char is signed, 0xff would be negative and be escaped as a control byte; as 255 it
    // passes unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json;
}

}  // namespace q9::test
