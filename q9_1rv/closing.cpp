// What the start program shows when another program sends the player back at the end of an
// episode: the interlude after the first, the closing sequence after the second. Neither can
// be cut short; both end with the chapter or end picture, the closing picture and the menu.

#include "platform/machine.h"
#include "q9_1rv/start_program.h"

namespace q9 {

void StartProgram::readClosingPalettes() {
  closingPaletteOne.fill(0);
  readBankPalette(1, closingPaletteOne);
  readBankPalette(769, closingPaletteTwo);
}

void StartProgram::interludeEnding() {
  GraphicsKit& k = kit();
  skippableWait(0.5, 0);
  fadeOut();
  k.fillScreen(0);
  k.showGif("q9_17.dat", 0, 0);
  fadeIn();
  skippableWait(4.0, 0);
  readClosingPalettes();
  skippableWait(1.0, 0);
  k.crossFadePalette(gamePalette, closingPaletteTwo, 0, 255, 10);
  showClosingPictures(1);
  runMainMenu();
}

void StartProgram::closingSequence() {
  GraphicsKit& k = kit();
  readClosingPalettes();
  k.showGif("q9_17.dat", 0, 0);
  fadeIn();
  skippableWait(1.0, 0);
  k.crossFadePalette(gamePalette, closingPaletteOne, 0, 255, 10);
  skippableWait(1.0, 0);
  k.crossFadePalette(closingPaletteOne, gamePalette, 0, 255, 10);
  skippableWait(1.0, 0);
  fadeOut();

  k.fillScreen(0);
  starField(0);
  k.putBlockTransparent(249, 141, groundTiles[0]);
  k.putBlock(128, 80, zoomFrames[0]);
  fadeIn();
  playVoiceSample();
  // The repaired ship shrinks away into the stars.
  for (int i = 0; i <= 11; ++i) {
    k.putBlock(128, 80, zoomFrames[i]);
    skippableWait(0.1, 0);
  }
  for (int y = 102; y <= 106; ++y)
    for (int x = 165; x <= 170; ++x) k.setPixel(x, y, 0);
  skippableWait(1.0, 0);
  k.crossFadePalette(gamePalette, closingPaletteTwo, 0, 255, 10);
  showClosingPictures(2);
  runMainMenu();
}

}  // namespace q9
