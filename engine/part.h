#pragma once
// The base of every part program: a program hands the engine its tables and the base runs them.
//
//   class Prison : public Part<Prison> {
//    public:
//     static constexpr SlotLayout kSlotLayout = SlotLayout::EpisodeOne;
//     static std::span<const BufferSpec> buffers();           // its buffers, in its order
//     static std::span<const Route<Prison>> routes();          // its dispatch
//     static constexpr std::string_view kOtherwise = ...;      // where every other state goes
//     static std::span<const StoryByte<Prison>> storyBytes();  // its bytes of the slot
//     static CommandChain<Prison> commands();                  // its command tables, in order
//   };
//
// Of these only the slot layout, the routes and kOtherwise must be there: a program without
// buffers of its own allocates the engine's, one without a story table keeps no story bytes, one
// without commands has only the engine's. The two lock programs stand on the code lock's program
// (Part<DoorLock, CodeLockProgram>).
//
// The base also holds the runners that call into a program: the dispatch over its route table,
// and the command rows that only say lines.

#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/code_lock.h"
#include "engine/part_program.h"
#include "engine/runners.h"
#include "engine/shared_rows.h"
#include "engine/slot_layout.h"
#include "engine/tables.h"

namespace q9 {

template <class P, class Base = PartProgram>
class Part : public Base {
 public:
  void allocateAllBuffers() override {
    if constexpr (requires { P::buffers(); })
      this->allocateBuffers(P::buffers());
    else
      Base::allocateAllBuffers();
  }
  void dispatch() override {
    // A state routed to the start program can only come from a damaged slot: its menu, with
    // nothing saved.
    if (routeFor(this->sceneState) == this->startProgramName()) this->backToStartMenu();
    dispatchBy(self(), P::routes(), P::kOtherwise);
  }
  std::string_view routeFor(int state) const override { return routeOf(P::routes(), state, P::kOtherwise); }
  SlotLayout slotLayout() const override { return P::kSlotLayout; }

  void writeStory(SaveSlot& slot) const override {
    if constexpr (requires { P::storyBytes(); }) writeStoryTable(self(), P::storyBytes(), slot);
  }
  void readStory(const SaveSlot& slot) override {
    if constexpr (requires { P::storyBytes(); }) readStoryTable(self(), P::storyBytes(), slot);
  }

  // The program's own tables, then the code lock's rows for a lock program, then the rows its
  // episode's programs share.
  static CommandChain<P> chain() {
    CommandChain<P> all;
    if constexpr (requires { P::commands(); })
      for (const auto& table : P::commands()) all.push_back(table);
    if constexpr (std::is_base_of_v<CodeLockProgram, Base>) all.push_back(codeLockRows<P>());
    all.push_back(episodeSharedRows<P>());
    return all;
  }
  bool runCommands(const ClickedSentence& said) override {
    for (const auto& table : chain())
      if (runCommandTable(self(), table, said.text)) return true;
    return false;
  }

  // The whole handler, then a `flag` event for every story byte the sentence changed.
  void handleCommand(ClickedSentence said) override {
    changeStory([&] { Base::handleCommand(std::move(said)); });
  }

  // Scene code that changes the story outside a command says so here: the story bytes that
  // `change` leaves changed are logged as a command's are, once it is done.
  template <class F>
  void changeStory(F&& change) {
    if constexpr (requires { P::storyBytes(); }) {
      const std::vector<int> before = storyValues(self(), P::storyBytes());
      change();
      logStoryChanges(self(), P::storyBytes(), before);
    } else {
      change();
    }
  }

 protected:
  P& self() { return static_cast<P&>(*this); }
  const P& self() const { return static_cast<const P&>(*this); }
};

}  // namespace q9
