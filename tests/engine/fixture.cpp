#include "tests/engine/fixture.h"

namespace q9::test {

std::vector<std::string> PartRun::field(std::string_view ev, std::string_view key) const {
  std::vector<std::string> out;
  std::string needle = "\"" + std::string(key) + "\":";
  for (const auto& line : h.events(ev)) {
    size_t at = line.find(needle);
    if (at == std::string::npos) continue;
    at += needle.size();
    if (line[at] == '"') {
      std::string value;
      for (size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
      }
      out.push_back(value);
    } else {
      size_t end = line.find_first_of(",}", at);
      out.push_back(line.substr(at, end - at));
    }
  }
  return out;
}

std::vector<std::string> PartRun::lines() const {
  std::vector<std::string> who = field("say", "who"), text = field("say", "text");
  std::vector<std::string> out;
  for (size_t i = 0; i < who.size() && i < text.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

}  // namespace q9::test
