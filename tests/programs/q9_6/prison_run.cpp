/*
 * Turns the machine's event log into short strings for the tests, such as "+STEEN" for an item
 * taken. The counter given to since() remembers how many events of that kind were already read, so
 * a call hands out what came after them.
 */
#include "tests/programs/q9_6/prison_run.h"

namespace q9::test {

std::vector<std::string> PrisonRun::fieldOf(const std::vector<std::string>& events, std::string_view key) {
  return logField(events, key);
}

std::vector<std::string> PrisonRun::since(std::string_view ev, size_t& seen, std::string_view a,
                                          std::string_view joint, std::string_view b) {
  const std::vector<std::string> events = h.events(ev);
  const std::vector<std::string> fresh(events.begin() + static_cast<std::ptrdiff_t>(std::min(seen, events.size())),
                                       events.end());
  seen = events.size();
  const auto as = fieldOf(fresh, a), bs = fieldOf(fresh, b);
  std::vector<std::string> out;
  // Pairs by position and stops at the shorter list, so a value without a partner is dropped.
  for (size_t i = 0; i < as.size() && i < bs.size(); ++i) out.push_back(as[i] + std::string(joint) + bs[i]);
  return out;
}

std::vector<std::string> PrisonRun::newItems() {
  std::vector<std::string> out;
  for (const std::string& item : since("item", seenItem_, "op", ":", "name"))
    out.push_back((item.starts_with("add:") ? "+" : "-") + item.substr(item.find(':') + 1));
  return out;
}

}  // namespace q9::test
