// The flight over the star field that the intro and the interlude share, the routines that
// draw it, and the intro's ending: the ellipses, the flash, the title and the last captions.

#include <algorithm>
#include <cmath>

#include "platform/machine.h"
#include "q9_1rv/start_program.h"
#include "q9_1rv/texts.h"

namespace q9 {
namespace {

// Where each zoom frame's shrunken cell lands, by the scale divisor k (1 to 12): towards the
// point (40, 23) of the cell.
constexpr int kZoomDx[13] = {0, 0, 20, 26, 30, 32, 33, 34, 35, 35, 36, 36, 36};
// Each offset is 23 - 23/k cut to a whole number, and kZoomDx is 40 - 40/k in the same way: k = 3
// gives 15 and 26. Entry 0 only fills the index, as the divisor never drops below 1.
constexpr int kZoomDy[13] = {0, 0, 11, 15, 17, 18, 19, 19, 20, 20, 20, 20, 21};

constexpr int kStripX[4] = {0, 80, 160, 240};

}  // namespace

void StartProgram::starField(int mode) {
  for (int i = 0; i < 1000; ++i) {
    int x = randomBetween(0, 319);
    int y = randomBetween(0, 199);
    if (mode == 1) y = randomBetween(69, 199);
    putStar(x, y);
  }
}

void StartProgram::fadeCaption(std::string_view text, int x, int y, int colour, double seconds) {
  int w, h;
  kit().fontMetrics(w, h);
  // Only this one colour fades, so the caption comes and goes on an unchanged picture.
  kit().setPaletteRange(gamePalette, colour, colour, -128);
  kit().renderText(text, colour, textBlock);
  // The background is saved before the text goes on and put back once the colour is dark again, so
  // neither the drawing nor the erasing is seen.
  kit().getBlock(x, y, x + static_cast<int>(text.size()) * w, y + h, textBackground);
  kit().putBlockTransparent(x, y, textBlock);
  kit().setPaletteRange(gamePalette, colour, colour, 10);
  skippableWait(seconds, 1);
  kit().setPaletteRange(gamePalette, colour, colour, -10);
  kit().putBlock(x, y, textBackground);
  kit().setPaletteRange(gamePalette, colour, colour, 128);
}

void StartProgram::buildUpLogo() {
  GraphicsKit& k = kit();
  k.showGif("q9_27.dat", 0, 0);
  k.getBlock(244, 34, 317, 65, flightSprites[0]);
  k.getBlock(244, 1, 317, 32, flightSprites[1]);
  // Without the closing sequence slot 2 stays free, and rise() and crossing() keep the background
  // under their moving sprite in it.
  if (entryCode == 2) k.getBlock(163, 1, 242, 68, flightSprites[2]);
  k.getBlock(82, 1, 161, 68, flightSprites[3]);
  if (entryCode == 2) {
    // The closing sequence zooms the ship's picture away into stars.
    k.fillScreen(0);
    starField(1);
    k.putBlock(1, 1, flightSprites[2]);
  }
  k.getBlock(1, 78, 80, 137, groundTiles[0]);
  k.getBlock(82, 78, 161, 137, groundTiles[1]);
  k.getBlock(163, 78, 242, 137, groundTiles[2]);

  int ground = 0;
  // The divisor must run downwards. The tile put back on each pass wipes rows 78 to 137 only, and
  // just scale 1 writes above them, from row 1 + 69 + 0 = 70; scale 2 starts at 1 + 69 + 11 = 81.
  // Made earlier, the large frame would leave its top in the later ones.
  for (int scale = 12; scale >= 1; --scale) {
    k.putBlock(1, 78, groundTiles[ground]);
    if (entryCode != 2) ground = (ground + 1) % 3;
    int u = 1;
    // One pixel of each scale by scale square is kept: scale 12 samples columns 1, 13 and so on up
    // to 73 and leaves a picture 7 wide and 6 high.
    for (int px = 1; px <= 80; px += scale, ++u) {
      int v = 1;
      for (int py = 1; py <= 68; py += scale, ++v) {
        int c = k.getPixel(px, py);
        if (c != 0) k.setPixel(u + kZoomDx[scale], v + 69 + kZoomDy[scale], c);
      }
    }
    k.getBlock(1, 70, 80, 137, zoomFrames[scale - 1]);
  }
  if (entryCode == 2) {
    k.showGif("q9_8.dat", 0, 0);
    k.getBlock(1, 111, 71, 169, groundTiles[0]);
  }
}

void StartProgram::drawLineFigure(int colour) {
  if (reducedEffects != 0) return;
  GraphicsKit& k = kit();
  auto line = [&](int x1, int y1, int x2, int y2) { k.drawLine(x1, y1, x2, y2, colour); };
  line(112, 52, 206, 52);
  line(166, 52, 159, 45);
  line(159, 45, 153, 51);
  k.drawEllipse(159, 99, 73, 61, colour);
  line(86, 99, 232, 99);
  line(110, 92, 131, 92);
  line(131, 92, 131, 113);
  line(208, 92, 187, 92);
  line(187, 92, 187, 113);
  for (int y = 57; y <= 155; y += 14) line(145, y, 173, y);
  for (int left : {21, 255}) {
    int mid = left + 21;
    line(left, 52, left + 42, 52);
    line(left, 157, left + 42, 157);
    line(mid, 52, mid, 157);
    for (int y = 66; y <= 150; y += 14) line(left + 7, y, left + 35, y);
    for (int y = 59; y <= 143; y += 14) line(left + 15, y, left + 27, y);
  }
}

void StartProgram::putGroundStrip(int y, int frame) {
  for (int x : kStripX) kit().putBlock(x, y, groundTiles[frame]);
}

void StartProgram::flight() {
  fadeIn();
  if (entryCode == 0) {
    fadeCaption(start_texts::kAuthorCredit, 45, 100, 15, 1.0);
    figureSwitch = true;
  } else if (entryCode == 1) {
    for (std::string_view caption : start_texts::kInterludeCaptions) fadeCaption(caption, 45, 100, 15, 1.0);
    shipsSwitch = true;
  }
  rise();
  if (figureSwitch) drawLineFigure(108);
  ride();
  if (entryCode == 1) crossing();
  descent();
  flyPast();
  // interludeEnding() does not return, so introEnding() is reached with entry code 0 only.
  if (entryCode != 0) interludeEnding();
  introEnding();
}

void StartProgram::rise() {
  GraphicsKit& k = kit();
  groundY = 199;
  groundFrame = 0;
  // The picture climbs one row a step but the ground two. After 31 steps the last strip lies at
  // 139 + 1 = 140, the row that ride() and crossing() use.
  for (int i = 0; i <= 30; ++i) {
    k.scrollUp(0, 0, 319, 199, 1, 0);
    // The scroll has just moved the old sprite up a row, so its saved background belongs one row
    // higher too. On the first step nothing has been saved yet.
    if (shipsSwitch && risingPlaced) k.putBlock(128, risingSpriteY - 1, flightSprites[2]);
    putGroundStrip(groundY + 1, groundFrame);
    if (shipsSwitch) {
      risingSpriteY = static_cast<int>(std::nearbyint(groundY * 1.5 - 100));
      k.getBlock(128, risingSpriteY, 201, risingSpriteY + 32, flightSprites[2]);
      k.putBlockTransparent(128, risingSpriteY, flightSprites[0]);
      risingPlaced = true;
    }
    groundFrame = (groundFrame + 1) % 3;
    groundY -= 2;
    skippableWait(0.01, 1);
  }
}

void StartProgram::ride() {
  GraphicsKit& k = kit();
  while (true) {
    if (againSwitch) {
      k.setClipWindow(0, 0, 319, 199);
      k.fillScreen(0);
      putGroundStrip(140, 0);
      starField(0);
      drawLineFigure(108);
      fadeIn();
    }
    k.getBlock(0, 135, 319, 139, textBlock);
    // A tile at the target rests as bare ground. With ships an object runs through frames 0 to 10,
    // shrinking away, and rests at 11; without them it runs from 11 down to 0, growing, and rests
    // at -1.
    rideTarget = shipsSwitch ? 11 : -1;
    tileStates.fill(rideTarget);
    // Nothing above the ground's horizon is drawn while the objects pass.
    k.setClipWindow(0, 135, 319, 199);
    int frames = entryCode == 1 ? 100 : 125;
    for (int frame = 0; frame < frames; ++frame) {
      for (int pos = 0; pos < 4; ++pos) {
        int x = kStripX[pos];
        tileFrame = (tileFrame + 1) % 3;
        k.putBlock(0, 135, textBlock);
        int& state = tileStates[pos];
        if (state == rideTarget) {
          k.putBlock(x, 140, groundTiles[tileFrame]);
          k.putBlock(0, 135, textBlock);
          if (randomBetween(0, 10) <= 3) state = shipsSwitch ? 0 : 11;
        } else {
          k.putBlockTransparent(x, 132, zoomFrames[state]);
          // Frame 0 is the full-size one, so the sound falls on the closest point: the start of a
          // shrinking run or the end of a growing one.
          if (state == 0 && voiceDriverReady != 0) playVoiceSample();
          state += shipsSwitch ? 1 : -1;
        }
      }
      if (figureSwitch) drawLineFigure(108);
      skippableWait(0.01, 1);
    }
    k.setClipWindow(0, 0, 319, 199);
    if (entryCode == 0 && figureSwitch) drawLineFigure(0);
    if (!shipsSwitch) return;
    // The searching ships have flown off; the second ride shows the line figure.
    fadeOut();
    shipsSwitch = false;
    figureSwitch = true;
    againSwitch = true;
  }
}

void StartProgram::crossing() {
  GraphicsKit& k = kit();
  fadeOut();
  k.fillScreen(0);
  putGroundStrip(140, 0);
  starField(0);
  fadeIn();
  int objectX = 319;
  int size = randomBetween(1, 11);
  int counter = 0;
  for (int x = 0; x <= 315; x += 5) {
    k.getBlock(x, 100, std::min(x + 73, 319), 131, flightSprites[2]);
    k.putBlockTransparent(x, 100, flightSprites[1]);
    // The object jumps one tile width a step: 239, 159, 79, -1. The next value, -81, is past the
    // left edge, so a new object starts at 319.
    objectX -= 80;
    if (objectX <= -79) {
      objectX = 319;
      size = randomBetween(1, 5);
    }
    for (int tx : kStripX) {
      k.putBlock(tx, 140, groundTiles[counter]);
      counter = (counter + 1) % 3;
    }
    k.putBlock(objectX, 132, zoomFrames[size]);
    if (voiceDriverReady != 0) playVoiceSample();
    skippableWait(0.01, 1);
    k.putBlock(x, 100, flightSprites[2]);
  }
}

void StartProgram::descent() {
  GraphicsKit& k = kit();
  groundY += 3;
  for (int i = 0; i < 33; ++i) {
    k.scrollDown(0, 0, 319, 199, 1, 0);
    putGroundStrip(groundY, groundFrame);
    // The old strip has scrolled down one row and the new one lies two lower, which leaves a row
    // of old ground between: from 140 the scroll makes 141, the new strip starts at 142, and row
    // 141 is blacked out for new stars.
    k.drawLine(0, groundY - 1, 319, groundY - 1, 0);
    for (int s = 0; s < 5; ++s) {
      putStar(randomBetween(1, 319), groundY - 1);
      putStar(randomBetween(1, 319), 0);
    }
    groundFrame = (groundFrame + 1) % 3;
    groundY += 2;
    skippableWait(0.01, 1);
  }
}

void StartProgram::flyPast() {
  GraphicsKit& k = kit();
  int frames = entryCode == 0 ? 270 : 120;
  // The sprite is 68 rows high, so at -67 only its last row shows. It moves down with the scroll
  // and covers its own image, so nothing has to be erased. After 270 steps the last position is
  // 202, below the screen; after 120 it is 52, still in view.
  int y = -67;
  for (int i = 0; i < frames; ++i) {
    k.scrollDown(0, 0, 319, 199, 1, 0);
    for (int s = 0; s < 5; ++s) putStar(randomBetween(1, 319), 0);
    k.putBlockTransparent(128, y, flightSprites[3]);
    skippableWait(0.01, 1);
    ++y;
  }
}

void StartProgram::introEnding() {
  GraphicsKit& k = kit();
  for (int r = 1; r <= 73; r += 8) {
    int ry = static_cast<int>(std::nearbyint(r * 57.0 / 73.0));
    k.drawEllipse(160, 100, r, ry, 97);
    if (reducedEffects == 0) k.floodFill(160, 100, 97, 89);
    skippableWait(0.01, 1);
    // The outline bounds the fill, so it is blackened afterwards; left in colour 97 it would stop
    // the next, larger fill at the old ring.
    k.drawEllipse(160, 100, r, ry, 0);
  }
  // The flash: the background colour lights up and the title appears out of it.
  k.setPaletteRange(logoPalette, 0, 0, 20);
  k.fillScreen(0);
  k.showGif("q9_3.dat", 56, 43);
  k.setPaletteRange(logoPalette, 0, 0, -20);
  skippableWait(3.0, 1);
  fadeOut();
  k.fillScreen(0);
  // The screen holds only colour 0 here, so the palette can return at once without anything
  // appearing.
  k.setPaletteRange(gamePalette, 0, 255, 128);
  fadeCaption(start_texts::kTribute1, 25, 100, 15, 1.0);
  fadeCaption(start_texts::kTribute2, 73, 100, 15, 1.0);
  fadeCaption(start_texts::kClosingCredit, 59, 100, 15, 1.0);
  runMainMenu();
}

}  // namespace q9
