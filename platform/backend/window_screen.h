#pragma once
// The window's picture: the 320x200 screen (or the 80x25 text screen) at the 4:3 shape a VGA
// monitor gave it, scaled to the window with nearest filtering and letterboxed.

#include <SDL.h>

#include "platform/kit/kit.h"

namespace q9 {

struct PictureRect {
  int x = 0, y = 0, w = 1, h = 1;
};

// The largest 4:3 rectangle centred in a w x h area.
PictureRect fitFourThree(int w, int h);

class WindowScreen {
 public:
  WindowScreen() = default;
  ~WindowScreen() { close(); }
  WindowScreen(const WindowScreen&) = delete;
  WindowScreen& operator=(const WindowScreen&) = delete;

  // Opens a resizable window of that size; false (SDL_GetError says why) when none can be had.
  bool open(int width, int height);
  void close();
  bool isOpen() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }

  // Where the picture lies, in the window's own coordinates (the mouse's).
  PictureRect pictureInWindow() const;

  // What the kit shows now: upload, then show.
  void present(const GraphicsKit& kit);
  // The kit's view with its palette turned into the texture's colours.
  void upload(const GraphicsKit& kit);
  // The texture scaled into the window, and the window shown.
  void show();

 private:
  bool videoInitialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  GraphicsKit::View view_;
};

}  // namespace q9
