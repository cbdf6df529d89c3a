#include "tests/programs/kap2_a/base_run.h"

#include "engine/slot_layout.h"

namespace q9::test {

SaveSlot shipSlot(int sceneState, int playerX, int facing) {
  using namespace episode_two;
  SaveSlot s(SlotLayout::EpisodeTwo);
  kSlotSceneState.write(s, sceneState);
  kSlotPlayerFacing.write(s, facing);
  kSlotOtherFacing.write(s, 1);
  // The ship's flags.
  for (const SlotField& f : {kScientistArrives, kOsnaState, kScientistPresent, kLampGiven, kScrewdriverGiven,
                             kExtinguisherGiven, kPanelScrewOut1, kPanelScrewOut2})
    f.write(s, f.byte % 2);
  kOsnaState.write(s, 2);  // Osna on the pad
  kSlotFirstVisibleItem.write(s, 0);
  // The ship's panel and teleport.
  for (const SlotField& f : {kPanelScrewOut3, kPanelScrewOut4, kPanelOpen, kRelayInstalled, kCableConnected})
    f.write(s, f.byte % 2);
  s.setTail(3, 63);  // named by none
  for (const SlotField& f : {kTeleportX, kTeleportY, kTeleportZ}) f.write(s, 60 + f.byte);
  kThirdNumber.write(s, 2121);
  kFourthNumber.write(s, 2525);
  kScientistState.write(s, 3);  // the laboratory's byte, which the base also writes as the fifth number
  kFifthNumber.write(s, 3);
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
