#pragma once
// The programs of the game as the machine knows them: by name, as the old file system found
// them, without regard to case.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q9 {

class Machine;

// One program. A fresh object runs for each start; returning from run is the program's END.
class Program {
 public:
  virtual ~Program() = default;
  virtual void run(Machine& machine) = 0;
};

class ProgramRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Program>()>;

  void add(std::string name, Factory factory);
  // The factory for a name in any case, or nullptr.
  const Factory* find(std::string_view name) const;
  std::vector<std::string> names() const;

  template <typename P>
  void add(std::string name) {
    add(std::move(name), [] { return std::make_unique<P>(); });
  }

 private:
  std::map<std::string, Factory> factories_;  // by lower-case name
};

std::string lowerAscii(std::string_view s);

}  // namespace q9
