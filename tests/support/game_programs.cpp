/*
 * Takes factories for the game's programs from one shared registry and adds them to a test's
 * registry, either as they are or wrapped so that a callback sees the program when its run ends.
 */
#include "tests/support/game_programs.h"

#include <memory>
#include <string>
#include <utility>

#include "app/launcher.h"

namespace q9::test {

namespace {

const ProgramRegistry::Factory* gameFactory(std::string_view name) {
  // Filled on the first call and kept for the rest of the process, so the pointer handed out stays
  // valid.
  static const ProgramRegistry game = [] {
    ProgramRegistry r;
    registerGamePrograms(r);
    return r;
  }();
  return game.find(name);
}

class WatchedProgram : public Program {
 public:
  WatchedProgram(std::unique_ptr<Program> program, std::function<void(const Program&)> ended)
      : program_(std::move(program)), ended_(std::move(ended)) {}
  void run(Machine& m) override {
    try {
      program_->run(m);
    } catch (...) {
      ended_(*program_);
      throw;
    }
    // Outside the try, so an exception thrown by the callback itself does not lead to a second
    // call.
    ended_(*program_);
  }

 private:
  std::unique_ptr<Program> program_;
  std::function<void(const Program&)> ended_;
};

}  // namespace

bool useGameProgram(ProgramRegistry& registry, std::string_view name) {
  const ProgramRegistry::Factory* factory = gameFactory(name);
  if (factory == nullptr) return false;
  registry.add(std::string(name), *factory);
  return true;
}

bool watchGameProgram(ProgramRegistry& registry, std::string_view name,
                      std::function<void(const Program&)> ended) {
  const ProgramRegistry::Factory* factory = gameFactory(name);
  if (factory == nullptr) return false;
  registry.add(std::string(name), [factory = *factory, ended = std::move(ended)] {
    return std::make_unique<WatchedProgram>(factory(), ended);
  });
  return true;
}

}  // namespace q9::test
