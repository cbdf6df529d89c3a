// The host's window system and audio device on SDL: the only code of the game that includes it.
// Built as a module of its own and loaded when a window or an audio device is first opened.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/backend/host.h"

namespace q9 {
namespace {

// DOS keys for the host's keys that are not text.
bool dosKeyOf(SDL_Keycode sym, Key& key) {
  switch (sym) {
    case SDLK_ESCAPE: key = {27, scan::kEsc}; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = {13, scan::kEnter}; return true;
    case SDLK_BACKSPACE: key = {8, scan::kBackspace}; return true;
    case SDLK_TAB: key = {9, scan::kTab}; return true;
    case SDLK_UP: key = {0, scan::kUp}; return true;
    case SDLK_DOWN: key = {0, scan::kDown}; return true;
    case SDLK_LEFT: key = {0, scan::kLeft}; return true;
    case SDLK_RIGHT: key = {0, scan::kRight}; return true;
    case SDLK_HOME: key = {0, scan::kHome}; return true;
    case SDLK_END: key = {0, scan::kEnd}; return true;
    case SDLK_PAGEUP: key = {0, scan::kPageUp}; return true;
    case SDLK_PAGEDOWN: key = {0, scan::kPageDown}; return true;
    case SDLK_INSERT: key = {0, scan::kInsert}; return true;
    case SDLK_DELETE: key = {0, scan::kDelete}; return true;
    default: break;
  }
  // SDL numbers F1 to F10 in a row, as DOS does its scan codes, so F3 becomes kF1 + 2. F11 and F12
  // lie outside that DOS run and are not mapped.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    key = {0, static_cast<uint8_t>(scan::kF1 + (sym - SDLK_F1))};
    return true;
  }
  return false;
}

// The picture passes from texture to renderer to window. A failed open() keeps what it had made so
// far; close() releases it and readies the object for another open().
class SdlWindow final : public HostWindow {
 public:
  ~SdlWindow() override { close(); }

  bool open(int width, int height) override {
    if (!videoInitialised_) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();
      videoInitialised_ = true;
    }
    // SDL falls back to drawing off screen when it finds no display; a window nobody can see is
    // no window, unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0 && !std::getenv("SDL_VIDEODRIVER")) {
      error_ = "no display found";
      return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first
    // upload().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("Q-9", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail();
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // No vertical sync: the programs pace themselves by the 70 Hz retrace, not the host's display.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail();
    SDL_StartTextInput();
    return true;
  }

  void close() override {
    // Inner objects go first: destroying the renderer frees its textures, and a texture destroyed
    // after that would be a dead pointer.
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

  bool isOpen() const override { return renderer_ != nullptr; }
  std::string error() const override { return error_; }

  // Called in a loop until it returns false. The first call of a round gathers the host's events
  // or waits for them; the calls after it only empty SDL's queue. With two keys already queued and
  // a 40 ms timeout, the first call returns one at once and the second takes the other without
  // waiting.
  bool nextEvent(HostEvent& out, int timeoutMs) override {
    SDL_Event e;
    if (!pumped_) {
      pumped_ = true;
      if (timeoutMs > 0) {
        if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
        if (translate(e, out)) return true;
      } else {
        SDL_PumpEvents();
      }
    }
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
      if (translate(e, out)) return true;
    pumped_ = false;
    return false;
  }

  PictureRect pictureInWindow() const override {
    int w = 1, h = 1;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return fitFourThree(w, h);
  }

  void showHostCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
  // SDL_GetMouseFocus returns null when no window has the mouse, so without the first test a
  // closed window would seem to have it.
  bool hasMouseFocus() const override { return window_ && SDL_GetMouseFocus() == window_; }
  void warpMouse(int x, int y) override {
    if (window_) SDL_WarpMouseInWindow(window_, x, y);
  }
  void setFullScreen(bool on) override {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void upload(const uint32_t* argb, int width, int height) override {
    if (!renderer_) return;
    if (!texture_ || textureW_ != width || textureH_ != height) {
      if (texture_) SDL_DestroyTexture(texture_);
      // Indexed textures are refused by the renderers: the colours come converted.
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
      textureW_ = width;
      textureH_ = height;
      if (!texture_) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      const size_t row = static_cast<size_t>(width) * sizeof(uint32_t);
      // Rows in the locked texture are pitch bytes apart, which may exceed the 1280 bytes of a
      // 320-pixel row, so each row is copied by itself.
      for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch, argb + static_cast<size_t>(y) * width, row);
      SDL_UnlockTexture(texture_);
    }
  }

  void show() override {
    if (!renderer_ || !texture_) return;
    int ow = 0, oh = 0;
    // The output size is in pixels, which on a high-DPI display differ from the window units
    // pictureInWindow() uses. A 1920x1080 output gives a 1440x1080 picture at x = 240.
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const PictureRect r = fitFourThree(ow, oh);
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    // Black fills the bars beside the picture. The back buffer's content is undefined after a
    // present, so each frame is cleared anew.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  std::string describe() const override {
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    if (renderer_) SDL_GetRendererInfo(renderer_, &info);
    return std::string(driver ? driver : "?") + ", " + (info.name ? info.name : "?");
  }

 private:
  bool fail() {
    // Must follow the failed call directly, since a later SDL call may replace the message.
    error_ = SDL_GetError();
    return false;
  }

  // Returns false for events that mean nothing to the game; out is then not to be used, though it
  // may be partly filled.
  static bool translate(const SDL_Event& e, HostEvent& out) {
    out = HostEvent{};
    switch (e.type) {
      case SDL_QUIT:
        out.kind = HostEvent::Kind::Closed;
        return true;
      case SDL_WINDOWEVENT:
        out.kind = e.window.event == SDL_WINDOWEVENT_CLOSE ? HostEvent::Kind::Closed : HostEvent::Kind::Redraw;
        return true;
      case SDL_KEYDOWN: {
        const SDL_Keycode sym = e.key.keysym.sym;
        if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
          // A held Alt+Enter would otherwise flip full screen back and forth.
          if (e.key.repeat) return false;
          out.kind = HostEvent::Kind::FullScreen;
          return true;
        }
        out.kind = HostEvent::Kind::Key;
        return dosKeyOf(sym, out.key);
      }
      case SDL_TEXTINPUT:
        out.kind = HostEvent::Kind::Text;
        out.text = e.text.text;
        return true;
      case SDL_MOUSEMOTION:
        out.kind = HostEvent::Kind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? HostEvent::Kind::MouseDown : HostEvent::Kind::MouseUp;
        out.x = e.button.x;
        out.y = e.button.y;
        // The values are bits that the window backend sets and clears in the mouse's buttons.
        // Other buttons give 0, which leaves the bits alone but still moves the mouse.
        out.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        return true;
      default:
        return false;
    }
  }

  bool videoInitialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  bool pumped_ = false;
  std::string error_;
};

// The constructor expects the audio subsystem to be running already, because the destructor quits
// it even when open() failed.
class SdlAudio final : public HostAudio {
 public:
  SdlAudio(AudioFill fill, void* user) : fill_(fill), user_(user) {}
  ~SdlAudio() override {
    // Closing the device ends the callbacks, which use this object, before its fields go.
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  int bufferFrames() const override { return frames_; }

  bool open(int sampleRate, int bufferFrames) {
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no changes, so SDL converts for the hardware and the callback gets the
    // format asked for.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id_ == 0) return false;
    frames_ = have.samples;
    // A device opens paused, so frames_ is set before the first callback can come.
    SDL_PauseAudioDevice(id_, 0);
    return true;
  }

 private:
  // Runs on SDL's audio thread, not the game's. A stereo frame is two 16-bit samples, 4 bytes, so
  // 4096 bytes ask for 1024 frames.
  static void callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudio*>(user);
    self->fill_(self->user_, reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 4);
  }

  AudioFill fill_;
  void* user_;
  SDL_AudioDeviceID id_ = 0;
  int frames_ = 0;
};

std::unique_ptr<HostWindow> makeWindow() { return std::make_unique<SdlWindow>(); }

std::unique_ptr<HostAudio> openAudio(int sampleRate, int bufferFrames, AudioFill fill, void* user) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto audio = std::make_unique<SdlAudio>(fill, user);  // quits the subsystem again when it goes
  if (!audio->open(sampleRate, bufferFrames)) return nullptr;
  return audio;
}

constexpr HostLibrary kLibrary{&makeWindow, &openAudio};

}  // namespace
}  // namespace q9

// C linkage keeps the name unmangled so that a loader can find it, and default visibility exports
// it even from a module built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const q9::HostLibrary* q9HostLibrary() { return &q9::kLibrary; }
