#pragma once
// The prison in a headless machine: a whole run of "q9_6" from a hand-over line, with stand-ins
// for the programs it hands over to, or a prison on the machine as a bench whose command handler
// the test calls sentence by sentence.

#include <string_view>

#include "engine/formats.h"
#include "q9_6/prison.h"
#include "tests/support/part_run.h"

namespace q9::test {

struct PrisonProgram {
  using Program = Prison;
  static constexpr std::string_view kName = "q9_6";
  static constexpr const char* kNext[] = {"q9_5", "q9_1"};
  static constexpr std::string_view kDataProbe = "q9_14.dat";
  static constexpr SlotLayout kLayout = SlotLayout::EpisodeOne;
  static constexpr char kSlot = '0';
  static Settings settings() { return {}; }
  // As a new game starts it in `scene`, in graphics mode, its sprites cut from the data set when
  // there is one.
  static void prepare(PartRun<PrisonProgram>&, Prison& p, int scene = 0) {
    p.effectsOn = 1;
    p.kit().setGraphicsMode();
    p.setStartValues();
    p.sceneState = scene;
    p.loadSprites();
    if (scene == 0) {
      p.walkMinX = 70;
      p.walkMaxX = 231;
    } else {
      // Out of the cell, before his cell door, as the guard keeps him.
      p.playerX = 109;
      p.playerFacing = 0;
      p.walkMinX = p.walkMaxX = 109;
    }
    p.savePlayerBackground();
    p.saveOtherBackground();
  }
};

using PrisonRun = PartRun<PrisonProgram>;

}  // namespace q9::test
