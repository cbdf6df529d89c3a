#include "tests/programs/q9_3/compound_run.h"

namespace q9::test {

SaveSlot compoundSlot(int sceneState) {
  SaveSlot s(SlotLayout::EpisodeOne);
  s.setHead(1, sceneState);
  s.setHead(2, 1);  // facing left
  s.setHead(3, 0);  // the guard's facing
  // The prison's flags in a pattern where most differ from their neighbours (a slot holding
  // what the game cannot write is refused).
  for (int b = 4; b <= 12; ++b) s.setHead(b, b % 3 == 0);
  s.setHead(5, 4);  // the smoke's last frame
  s.setHead(7, 0);  // the cable taken
  s.setHead(13, 0);
  s.setHead(15, 1);
  s.playerX = 88;
  s.otherX = Compound::kGuardAtPost;
  s.walkMinX = 109;
  s.walkMaxX = 201;
  s.items = {"KABEL", "KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "SCHROEVENDRAAIER", "RELAIS"};
  for (int b = 2; b <= 8; ++b) s.setTail(b, b % 3 == 1);
  for (int k = 0; k < 5; ++k) s.setTailNumber(9 + 4 * k, 4385 - 111 * k);
  for (int b = 29; b <= 35; ++b) s.setTail(b, b % 2);  // the locks'
  for (int b = 36; b <= 37; ++b) s.setTail(b, 70 + b);  // set by no program: they travel on as they are
  return s;
}

}  // namespace q9::test
