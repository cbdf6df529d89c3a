/*
 * Reads logged events back through the harness and pairs speakers with texts.
 */
#include "tests/engine/fixture.h"

namespace q9::test {

std::vector<std::string> TestPartRun::field(std::string_view ev, std::string_view key) const {
  return h.field(ev, key);
}

// Entries pair by index up to the shorter list; surplus ones are dropped.
std::vector<std::string> TestPartRun::lines() const {
  std::vector<std::string> who = field("say", "who"), text = field("say", "text");
  std::vector<std::string> out;
  for (size_t i = 0; i < who.size() && i < text.size(); ++i) out.push_back(who[i] + ": " + text[i]);
  return out;
}

}  // namespace q9::test
