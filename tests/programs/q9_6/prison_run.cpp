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
  for (size_t i = 0; i < as.size() && i < bs.size(); ++i) out.push_back(as[i] + std::string(joint) + bs[i]);
  return out;
}

std::vector<std::string> PrisonRun::newItems() {
  std::vector<std::string> out;
  for (const std::string& item : since("item", seenItem_, "op", ":", "name"))
    out.push_back((item.starts_with("add:") ? "+" : "-") + item.substr(item.find(':') + 1));
  return out;
}

bool PrisonRun::copyData() {
  namespace fs = std::filesystem;
  const char* dir = std::getenv("Q9_TEST_DATA");
  std::error_code ec;
  haveData_ = dir != nullptr && fs::exists(fs::path(dir) / "q9_14.dat", ec);
  if (!haveData_) return false;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), h.config.currentDirectory / entry.path().filename(),
                    fs::copy_options::overwrite_existing, ec);
  return true;
}

}  // namespace q9::test
