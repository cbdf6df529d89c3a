/*
 * Turns a player's script into a flat list of events in the order of its lines. The first word of
 * a line picks a branch, which checks the remainder and appends one event, or one for each
 * character of a type line. Blank and comment lines add nothing but are still counted, so errors
 * name the real line. The first bad line throws, so a caller gets the whole script or nothing.
 */
#include "platform/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/dosfs.h"
#include "platform/errors.h"

namespace q9 {
namespace {

[[noreturn]] void bad(int line, const std::string& why) {
  throw ConfigError("Q9_INPUT line " + std::to_string(line) + ": " + why);
}

int parseCoordinate(int line, const std::string& word) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  long v = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0') bad(line, "'" + word + "' is not a number");
  if (errno == ERANGE || v < kMinCoordinate || v > kMaxCoordinate)
    bad(line, "'" + word + "' is out of range (" + std::to_string(kMinCoordinate) + " to " +
                  std::to_string(kMaxCoordinate) + ")");
  // The range check above makes this narrowing from long lossless.
  return static_cast<int>(v);
}

}  // namespace

std::vector<ScriptEvent> parseScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line(text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos));
    // Going one past the size ends the loop after a last line without a newline. For "a\nb" pos
    // runs 0, 2, 4 against a size of 3.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Lets a script with CR LF line ends parse like one with LF alone.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line = line.substr(first);
    size_t sp = line.find_first_of(" \t");
    std::string verb = line.substr(0, sp);
    const size_t restAt = sp == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", sp);
    // Blanks before the argument are dropped but those at its end stay, since they count as typed
    // characters for type; the key branch strips them itself.
    std::string rest = restAt == std::string::npos ? "" : line.substr(restAt);
    ScriptEvent e{};
    e.line = lineNo;
    e.text = line;
    if (verb == "click" || verb == "rclick" || verb == "move") {
      std::istringstream in(rest);
      std::string xs, ys, extra;
      in >> xs >> ys >> extra;
      // The third word is read only to catch surplus input: "click 10 20 5" is refused.
      if (ys.empty() || !extra.empty()) bad(lineNo, verb + " takes X and Y");
      e.kind = verb == "click" ? ScriptEvent::Kind::Click
               : verb == "rclick" ? ScriptEvent::Kind::RightClick
                                  : ScriptEvent::Kind::Move;
      e.x = parseCoordinate(lineNo, xs);
      e.y = parseCoordinate(lineNo, ys);
      events.push_back(e);
    } else if (verb == "key" || verb == "press") {
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
      e.kind = ScriptEvent::Kind::Key;
      // This flag is the one difference between the two verbs: key waits until the program takes
      // it, press does not.
      e.waitTaken = verb == "key";
      if (!keyFromName(rest, e.key)) bad(lineNo, "unknown key '" + rest + "'");
      events.push_back(e);
    } else if (verb == "type") {
      // waitTaken keeps its default of true, so each typed character waits for the program as a
      // key line does.
      e.kind = ScriptEvent::Kind::Key;
      std::string bytes = rest;
      for (size_t i = 0; i < bytes.size();) {
        // One UTF-8 character at a time.
        size_t len = 1;
        auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the length: C3h starts a two-byte character, E2h a three-byte one.
        // If the line ends early, substr returns what is left and the loop stops.
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        std::string ch = bytes.substr(i, len);
        i += len;
        if (!keyFromName(ch, e.key)) bad(lineNo, "cannot type '" + ch + "'");
        e.text = "key " + ch;
        events.push_back(e);
      }
    } else if (verb == "wait") {
      char* end = nullptr;
      e.seconds = std::strtod(rest.c_str(), &end);
      // strtod also takes "inf" and "nan"; neither is a time the clock can reach.
      if (rest.empty() || *end != '\0' || !std::isfinite(e.seconds) || e.seconds < 0 ||
          e.seconds > kMaxWaitSeconds)
        bad(lineNo, "wait takes a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
      e.kind = ScriptEvent::Kind::Wait;
      events.push_back(e);
    } else if (verb == "shot") {
      // Refusing separators and the dot names keeps the name from pointing to another directory.
      if (rest.empty() || rest.find_first_of("/\\") != std::string::npos || rest == "." || rest == "..")
        bad(lineNo, "shot takes a plain file name");
      // 251 bytes plus the four of ".png" make 255, a common limit for file names.
      if (rest.size() > kMaxShotName)
        bad(lineNo, "shot takes a name of at most " + std::to_string(kMaxShotName) + " bytes");
      e.kind = ScriptEvent::Kind::Shot;
      e.name = rest;
      events.push_back(e);
    } else if (verb == "file") {
      // A plain name: no drive, no directory, nothing that could lead out of the game's own.
      const size_t end = rest.find_first_of(" \t");
      std::string name = rest.substr(0, end);
      char drive = 0;
      bool rooted = false;
      std::vector<std::string> parts;
      // The comparison with parts[0] also refuses a name that the split gives back altered.
      if (name.empty() || !splitDosName(name, drive, parts, rooted) || drive != 0 || rooted || parts.size() != 1 ||
          parts[0] != name)
        bad(lineNo, "file takes a plain file name and its line");
      e.kind = ScriptEvent::Kind::File;
      e.name = name;
      // Just one blank is skipped, so further blanks belong to the contents; with no blank at all
      // the contents stay empty.
      if (end != std::string::npos) e.contents = rest.substr(end + 1);
      events.push_back(e);
    } else {
      bad(lineNo, "unknown event '" + verb + "'");
    }
  }
  return events;
}

}  // namespace q9
