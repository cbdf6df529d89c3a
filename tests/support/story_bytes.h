#pragma once
// A slot whose every story byte holds a value of its own, and the check of a program's story
// against it: each variable is read from the byte the layout gives it, and written back there
// and nowhere else. A flag may hold any byte, so values of 0 and 1 alone would not show two
// flags read from each other's bytes.
//
//   expectStoryInItsBytes(Base{}, SlotLayout::EpisodeTwo, {
//       {&Base::screwOutTopLeft, {tailByte(34, "screwOutTopLeft")}}, ...});
//
// The places are written out in the test with the byte numbers of the layout, not taken from
// the program's names for them, so that a name pointing at the wrong byte shows too.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/save_slot.h"
#include "engine/slot_layout.h"

namespace q9::test {

// The value of its own that the slot below holds in a byte, and in a four-digit number.
constexpr int ownHeadValue(int byte) { return 100 + byte; }
constexpr int ownTailValue(int byte) { return 150 + byte; }
constexpr int ownNumberValue(int firstByte) { return 1000 + 100 * firstByte; }

// A slot of the layout whose story bytes hold their own values: every head byte but the engine's
// (the scene state, the facings, the first item shown and the item count), every tail byte, and
// the tail's five numbers, each a number of its own.
inline SaveSlot slotOfOwnValues(SlotLayout layout) {
  SaveSlot s(layout);
  for (int b = 1; b <= s.headSize(); ++b) {
    if (b == SaveSlot::kSceneStateByte || b == SaveSlot::kPlayerFacingByte || b == SaveSlot::kOtherFacingByte ||
        b == SaveSlot::kFirstVisibleItemByte || b == s.itemCountByte())
      continue;
    s.setHead(b, ownHeadValue(b));
  }
  for (int b = 1; b <= s.tailSize(); ++b) s.setTail(b, ownTailValue(b));
  for (int k = 0; k < 5; ++k) {
    const int first = s.firstNumberByte() + 4 * k;
    s.setTailNumber(first, ownNumberValue(first));
  }
  return s;
}

// One story variable of a program and where it lives in the slot: read from the last place,
// written to every one (a variable that one program keeps for two bytes), or only read (another
// program's byte that this one looks at).
template <class P>
struct StoryVariable {
  using Get = std::function<int(const P&)>;
  using Set = std::function<void(P&, int)>;
  StoryVariable(int P::*member, std::initializer_list<SlotField> places, bool writes = true)
      : get([member](const P& p) { return p.*member; }),
        set([member](P& p, int v) { p.*member = v; }),
        at(places),
        written(writes) {}
  StoryVariable(Get g, Set s, std::initializer_list<SlotField> places)
      : get(std::move(g)), set(std::move(s)), at(places), written(true) {}

  Get get;
  Set set;
  std::vector<SlotField> at;
  bool written;
};

// Reads the slot of own values into `program`: every variable holds its byte's own value. Then
// gives every variable a new value of its own and writes the story over the slot read: those
// values stand in their places, and every other byte is as it was.
template <class P>
void expectStoryInItsBytes(P program, SlotLayout layout, const std::vector<StoryVariable<P>>& variables) {
  const SaveSlot in = slotOfOwnValues(layout);
  program.readStory(in);
  SaveSlot expected = in;
  for (const StoryVariable<P>& v : variables) {
    const SlotField& from = v.at.back();
    EXPECT_EQ(v.get(program), from.read(in)) << from.logName << " read";
    // Distinct again, and within a byte.
    const int value = from.number ? from.read(in) + 1 : from.read(in) - 50;
    v.set(program, value);
    if (v.written)
      for (const SlotField& to : v.at) to.write(expected, value);
  }
  SaveSlot out = in;
  program.writeStory(out);
  EXPECT_EQ(out.encode(), expected.encode());
}

}  // namespace q9::test
