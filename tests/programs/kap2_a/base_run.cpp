#include "tests/programs/kap2_a/base_run.h"

namespace q9::test {

SaveSlot shipSlot(int sceneState, int playerX, int facing) {
  SaveSlot s(SlotLayout::EpisodeTwo);
  s.setHead(1, sceneState);
  s.setHead(2, facing);
  s.setHead(3, 1);
  for (int b : {4, 5, 6, 7, 8, 9, 14, 16}) s.setHead(b, b % 2);  // the ship's flags
  s.setHead(5, 2);  // Osna on the pad
  s.setHead(13, 0);
  for (int b = 1; b <= 9; ++b) s.setTail(b, b >= 3 && b <= 6 ? 60 + b : b % 2);  // the ship's panel and teleport
  s.setTailNumber(21, 2121);
  s.setTailNumber(25, 2525);
  s.setTail(42, 3);  // the laboratory's byte, which the base also writes as the fifth number
  s.setTailNumber(29, 3);
  s.playerX = playerX;
  s.otherX = 90;
  s.walkMinX = 33;
  s.walkMaxX = 217;
  s.items = {"KABEL", "WAPEN", "AANSTEKER", "BLUSAPPARAAT", "SCHROEVENDRAAIER", "ARMBAND", "ZENDER", "AMULET"};
  return s;
}

void BaseProgram::prepare(PartRun<BaseProgram>&, Base& b, int scene) {
  b.kit().setGraphicsMode();
  b.setStartValues();
  // As on the way to the base: the first episode's relay is in the ship's panel, and Osna's
  // amulet is his.
  b.removeItem("RELAIS");
  b.addItem("AMULET");
  b.sceneState = scene;
  b.loadSprites();
  b.playerX = 148;
  b.playerY = 71;
  b.walkMinX = 33;
  b.walkMaxX = 217;
  if (scene == scene::kBaseLeftLock || scene == scene::kBaseRightLock)
  {
    // The close-up as its overlays leave it, the number not yet drawn.
    const Room<Base>& room = *Base::roomOf(scene);
    b.kit().showGif(room.picture, 0, 0);
    for (const Overlay<Base>& o : room.overlays)
      if (o.holds(b)) b.draw(o);
  }
  else if (scene == scene::kBaseCorridor)
    b.kit().showGif("c_gwp03.dat", 0, 0);
  else if (scene == scene::kControlRoom)
    b.kit().showGif("c_gwp04.dat", 0, 0);
  b.savePlayerBackground();
}

}  // namespace q9::test
