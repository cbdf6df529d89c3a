/*
 * Keeps program factories under lower-case names, lowering the name both when adding and when
 * finding, so that case never matters.
 */
#include "platform/program.h"

#include <cctype>

namespace q9 {

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void ProgramRegistry::add(std::string name, Factory factory) {
  // Adding a name again, in any case, replaces the earlier factory.
  factories_[lowerAscii(name)] = std::move(factory);
}

const ProgramRegistry::Factory* ProgramRegistry::find(std::string_view name) const {
  auto it = factories_.find(lowerAscii(name));
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, f] : factories_) out.push_back(name);
  return out;
}

}  // namespace q9
