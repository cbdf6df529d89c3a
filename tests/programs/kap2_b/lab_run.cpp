#include "tests/programs/kap2_b/lab_run.h"

#include "engine/formats.h"

namespace q9::test {

SaveSlot labSlot(int scientistState, int scientistPresent, int playerX) {
  SaveSlot s(SlotLayout::EpisodeTwo);
  // The other programs' bytes: flags in a pattern where most differ from their neighbours
  // (a slot holding what the game cannot write is refused), and Osna's state its last.
  for (int b = 1; b <= 16; ++b) s.setHead(b, b % 3 == 0);
  s.setHead(5, 3);
  s.setHead(1, Lab::kLabState);
  s.setHead(2, 0);  // the hero faces right
  s.setHead(3, 1);
  s.setHead(4, 0);  // the scientist has not teleported along
  s.setHead(6, scientistPresent);
  s.setHead(10, 0);
  s.setHead(11, 0);
  s.setHead(12, 0);  // the batteries are empty
  s.setHead(13, 0);  // the first item shows in the first slot
  s.playerX = playerX;
  s.otherX = 163;
  s.walkMinX = 94;
  s.walkMaxX = 140;
  s.items = {"ARMBAND", "WAPEN", "ZAKLAMP", "BATTERIJEN", "ZENDER", "AMULET"};
  for (int b = 1; b <= 41; ++b) s.setTail(b, b % 3 == 1);
  for (int b = 3; b <= 6; ++b) s.setTail(b, 60 + b);  // an unused byte and the teleport's aim
  for (int k = 0; k < 5; ++k) s.setTailNumber(13 + 4 * k, 1301 + 401 * k);
  s.setTail(42, scientistState);
  return s;
}

}  // namespace q9::test
