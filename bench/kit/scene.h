#pragma once
// The benchmark's scene: a whole-screen picture faded in, a line of text and the cursor, then a
// wait for a click, as a scene of the game does.

#include <string>

#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "tests/platform/kit/gif_maker.h"

namespace q9::bench {

inline std::string wholeScreenPicture() { return test::makeGif({.width = 320, .height = 200}); }

class Scene : public Program {
 public:
  void run(Machine& m) override {
    GraphicsKit& kit = m.kit();
    kit.setGraphicsMode();
    Palette pal;
    for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>((i * 5) % 64);
    kit.setPaletteRange(pal, 0, 255, -128);
    kit.screenOff();
    kit.showGif("scene.gif", 0, 0);
    SpriteBlock text;
    kit.renderText("Klik om verder te gaan.", 15, text);
    kit.putBlock(68, 180, text);
    kit.screenOn();
    kit.setPaletteRange(pal, 0, 255, 10);
    kit.mouseReset();
    kit.mouseStart();
    kit.mouseShow();
    int x = 0, y = 0, buttons = 0;
    while (buttons == 0) kit.mouseStatus(x, y, buttons);
    kit.mouseHide();
    kit.setPaletteRange(pal, 0, 255, -10);
  }
};

}  // namespace q9::bench
