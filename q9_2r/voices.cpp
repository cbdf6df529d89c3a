// What both scenes share: voices, the outlined text of the subtitles, the captions that fade
// in and out on their own colour, and the star field.
#include "platform/machine.h"
#include "platform/sound/soundblaster.h"
#include "q9_2r/court_program.h"

namespace q9 {

int CourtProgram::playVoiceFile(std::string_view name) {
  // The engine's player skips every voice while the effects are off; here the speech setting
  // alone decides about the trial's lines, so the player takes the file whatever it says.
  const int effects = effectsOn;
  effectsOn = 1;
  const int started = GameProgram::playVoiceFile(name);
  effectsOn = effects;
  return started;
}

void CourtProgram::loadGamePalette(std::string_view name) {
  (void)name;
  GameProgram::loadGamePalette();
}

void CourtProgram::drawTextSaved(std::string_view text, int x, int y, int colour,
                                 int shadowColour, int restore) {
  // One line at a time is on the screen, so one background store serves them all.
  GameProgram::drawTextSaved(text, x, y, colour, shadowColour, restore, 0);
}

bool CourtProgram::voicePlaying() const {
  // A voice that repeats for ever would hold the trial for ever: its first pass is the line.
  return sound().voiceInFirstPass() != 0;
}

void CourtProgram::waitForVoice() {
  Machine& m = machine();
  while (voicePlaying()) m.poll(Machine::Poll::Other);
}

void CourtProgram::starField() {
  GraphicsKit& k = kit();
  // A star falls only on black; a pixel that is taken gets no second try.
  for (int i = 0; i < 1000; ++i) {
    const int x = randomBetween(1, 318);
    const int y = randomBetween(0, 199);
    if (k.getPixel(x, y) == 0) k.setPixel(x, y, 22 + 7 * randomBetween(0, 13));
  }
}

void CourtProgram::fadeCaption(std::string_view text, int x, int y, int colour, double seconds) {
  GraphicsKit& k = kit();
  // Only the caption's own colour fades, so the picture around it stays as it is.
  setPaletteRange(gamePalette, colour, colour, -128);
  k.renderText(text, colour, textBlock);
  const int length = static_cast<int>(text.size());
  SpriteBlock& background = textBackgrounds[0];
  k.getBlock(x, y, x + length * GraphicsKit::kFontWidth, y + GraphicsKit::kFontHeight, background);
  k.putBlockTransparent(x, y, textBlock);
  logSay(kCaption, text);
  setPaletteRange(gamePalette, colour, colour, 10);
  waitSeconds(seconds);
  setPaletteRange(gamePalette, colour, colour, -10);
  k.putBlock(x, y, background);
  setPaletteRange(gamePalette, colour, colour, 128);
}

}  // namespace q9
