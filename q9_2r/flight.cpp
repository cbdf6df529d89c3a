// After the verdict: the ship flies to the planet through the stars, and the house of
// detention stands on its surface.
#include "q9_2r/court_program.h"

namespace q9 {

void CourtProgram::flightToPlanet() {
  GraphicsKit& k = kit();
  fadeOut();
  k.fillScreen(0);
  // The outermost columns stay out of the picture while it scrolls.
  k.setClipWindow(1, 0, 318, 199);
  setPaletteRange(gamePalette, 0, 255, -128);

  starField();
  k.putBlockTransparent(211, 110, planetImage);
  k.putBlockTransparent(-68, 68, shipImage);
  fadeIn();

  // The whole picture, planet and ship, moves right a column a step; the ship is drawn only
  // while it comes in from the left edge, and ends at x 122. New stars enter on the left.
  for (int x = -67; x <= 122; ++x) {
    k.scrollRight(1, 0, 319, 199, 1, 0);
    if (x < 2) k.putBlockTransparent(x, 68, shipImage);
    for (int i = 0; i < 3; ++i) {
      const int y = randomBetween(0, 199);
      if (k.getPixel(1, y) == 0) k.setPixel(1, y, 22 + 7 * randomBetween(0, 13));
    }
    waitSeconds(0.01);
  }
  k.setClipWindow(0, 0, 319, 199);

  fadeCaption(" DE PLANEET INSULA MORTIS...", 45, 150, 15, 1.0);
}

void CourtProgram::planetSurface() {
  fadeOut();
  showBuildingUnderStars();

  fadeCaption("...MET HET HUIS VAN BEWARING", 45, 100, 15, 1.0);
  waitSeconds(2.0);
  fadeOut();
}

}  // namespace q9
