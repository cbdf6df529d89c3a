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
#include <vector>

#include "engine/part_program.h"
#include "engine/slot_layout.h"
#include "engine/tables.h"

namespace q9 {

// A program's command tables, tested one after the other, each in its order.
template <class P>
using CommandChain = std::vector<std::span<const Command<P>>>;

// The main loop's dispatch: the scene routine of the state, or the hand-over to the program that
// takes it; `otherwise` for every state that no row names.
template <class P, class Table>
void dispatchBy(P& program, const Table& routes, std::string_view otherwise) {
  for (const auto& r : routes) {
    if (program.sceneState < r.first || program.sceneState > r.last) continue;
    if (r.scene) {
      program.logScene();
      (program.*r.scene)();
      return;
    }
    program.handOverTo(r.program);
  }
  program.handOverTo(otherwise);
}

// A row's action that is only the player's lines, said one after the other (a look, a refusal).
template <class P>
std::function<void(P&)> playerSaysAction(std::initializer_list<std::string_view> lines) {
  return [kept = std::vector<std::string_view>(lines)](P& p) {
    for (std::string_view line : kept) p.playerSay(line);
  };
}
// The same, said offscreen (a close-up that does not show the player).
template <class P>
std::function<void(P&)> playerSaysOffscreenAction(std::initializer_list<std::string_view> lines) {
  return [kept = std::vector<std::string_view>(lines)](P& p) {
    for (std::string_view line : kept) p.playerSayOffscreen(line);
  };
}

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

  bool runCommands(const ClickedSentence& said) override {
    if constexpr (requires { P::commands(); }) {
      for (const auto& table : P::commands())
        if (runCommandTable(self(), table, said.text)) return true;
    }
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
