#include "platform/backend/window_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace q9 {

PictureRect fitFourThree(int w, int h) {
  PictureRect r;
  if (int64_t{w} * 3 > int64_t{h} * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.w = std::max(r.w, 1);
  r.h = std::max(r.h, 1);
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

bool WindowScreen::open(int width, int height) {
  if (!videoInitialised_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoInitialised_ = true;
  }
  // SDL falls back to drawing off screen when it finds no display; a window nobody can see is
  // no window, unless it was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "offscreen") == 0 && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("no display found");
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  window_ = SDL_CreateWindow("Q-9", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // No vertical sync: the programs pace themselves by the 70 Hz retrace, not the host's display.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  SDL_StartTextInput();
  return true;
}

void WindowScreen::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureW_ = textureH_ = 0;
  // Only the video part: the audio device belongs to the sound card.
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInitialised_ = false;
}

PictureRect WindowScreen::pictureInWindow() const {
  int w = 1, h = 1;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return fitFourThree(w, h);
}

void WindowScreen::present(const GraphicsKit& kit) {
  upload(kit);
  show();
}

void WindowScreen::upload(const GraphicsKit& kit) {
  if (!renderer_) return;
  kit.view(view_);
  if (!texture_ || textureW_ != view_.width || textureH_ != view_.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Indexed textures are refused by the renderers: the palette is applied here.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, view_.width,
                                 view_.height);
    textureW_ = view_.width;
    textureH_ = view_.height;
    if (!texture_) return;
  }
  uint32_t argb[256];
  for (size_t i = 0; i < 256; ++i)
    argb[i] = 0xFF000000u | uint32_t{view_.rgb[i * 3]} << 16 | uint32_t{view_.rgb[i * 3 + 1]} << 8 | view_.rgb[i * 3 + 2];
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < view_.height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
      const uint8_t* src = &view_.indices[static_cast<size_t>(y * view_.width)];
      for (int x = 0; x < view_.width; ++x) row[x] = argb[src[x]];
    }
    SDL_UnlockTexture(texture_);
  }
}

void WindowScreen::show() {
  if (!renderer_ || !texture_) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const PictureRect r = fitFourThree(ow, oh);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

}  // namespace q9
