// The host's window system and audio device on SDL: the only code of the game that includes it.
// Built as a module of its own and loaded when a window or an audio device is first opened.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(Q9_HOST_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Whether an OpenGL renderer draws on the processor: a software rasteriser costs several times
// what our own scaling into the window's surface does, with a dozen threads of its own.
bool openGlIsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* mark : {"llvmpipe", "softpipe", "software", "swrast"})
    if (lower.find(mark) != std::string::npos) return true;
  return false;
}

// Whether a window manager looks after the window: the desktop's own full screen needs one.
// On X it says so by a property of the root window naming a window of its own that carries
// the same property; without one (a bare X server) the game makes its window cover the screen
// itself.
bool windowManagerRuns(SDL_Window* window) {
#if defined(Q9_HOST_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  auto checkWindow = [&](Window of) -> Window {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && items == 1 && data)
      found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return found;
  };
  const Window child = checkWindow(DefaultRootWindow(display));
  return child != None && checkWindow(child) == child;
#else
  (void)window;
  return true;
#endif
}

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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (!createWindow(width, height)) return fail();
    // No vertical sync: the programs pace themselves by the 70 Hz retrace, not the host's display.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && openGlIsSoftware(renderer_)) {
      // Without a graphics card the window's own surface is cheaper: the picture is scaled into it
      // here, and only the rows that changed go to the display. The window is made again, without
      // the OpenGL context, and SDL must not put one behind its surface either.
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (!createWindow(width, height)) return fail();
    }
    if (!renderer_) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      // A display whose windows have no surface of their own still gets a renderer of some kind.
      if (!SDL_GetWindowSurface(window_) && !(renderer_ = SDL_CreateRenderer(window_, -1, 0))) return fail();
    }
    surfaceFull_ = true;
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

  bool isOpen() const override { return window_ != nullptr; }
  std::string error() const override { return error_; }

  bool nextEvent(HostEvent& out, int timeoutMs) override {
    SDL_Event e;
    if (!pumped_) {
      pumped_ = true;
      if (timeoutMs != 0) {
        // Events the game takes nothing from (focus, the pointer entering) do not end the wait.
        const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
        while (true) {
          int left = 0;
          if (timeoutMs > 0) {
            const Uint64 now = SDL_GetTicks64();
            if (now >= deadline) break;
            left = static_cast<int>(deadline - now);
          }
          if (!(timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, left))) break;
          if (translate(e, out)) return true;
        }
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
  bool hasMouseFocus() const override { return window_ && SDL_GetMouseFocus() == window_; }
  void warpMouse(int x, int y) override {
    if (window_) SDL_WarpMouseInWindow(window_, x, y);
  }
  void setFullScreen(bool on) override {
    if (!window_) return;
    surfaceFull_ = true;
    if (windowManagerRuns(window_)) {
      SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      return;
    }
    // No window manager to honour the request (SDL would take the window for the whole screen
    // while it stays as it was, and draw a corner of the picture, blown up, into it): the
    // window itself is made to cover the screen, and given back its place after.
    if (on) {
      SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
      SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
      SDL_Rect screen{0, 0, windowedW_, windowedH_};
      SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen);
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
      SDL_RaiseWindow(window_);
    } else if (windowedW_ > 0) {
      SDL_SetWindowSize(window_, windowedW_, windowedH_);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
      SDL_SetWindowBordered(window_, SDL_TRUE);
    }
  }

  void upload(const uint32_t* argb, int width, int height, int firstRow, int lastRow) override {
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, height - 1);
    if (width <= 0 || height <= 0 || firstRow > lastRow) return;
    if (renderer_) {
      if (!texture_ || textureW_ != width || textureH_ != height) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Indexed textures are refused by the renderers: the colours come converted.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        textureW_ = width;
        textureH_ = height;
        if (!texture_) return;
        firstRow = 0;
        lastRow = height - 1;
      }
      const SDL_Rect rows{0, firstRow, width, lastRow - firstRow + 1};
      SDL_UpdateTexture(texture_, &rows, argb + static_cast<size_t>(firstRow) * static_cast<size_t>(width),
                        width * static_cast<int>(sizeof(uint32_t)));
      return;
    }
    if (pictureW_ != width || pictureH_ != height) {
      picture_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
      pictureW_ = width;
      pictureH_ = height;
      surfaceFull_ = true;
    }
    std::memcpy(&picture_[static_cast<size_t>(firstRow) * static_cast<size_t>(width)],
                argb + static_cast<size_t>(firstRow) * static_cast<size_t>(width),
                static_cast<size_t>(lastRow - firstRow + 1) * static_cast<size_t>(width) * sizeof(uint32_t));
    changedTop_ = std::min(changedTop_, firstRow);
    changedBottom_ = std::max(changedBottom_, lastRow);
    if (firstRow == 0 && lastRow == height - 1) surfaceFull_ = true;
  }

  void show() override {
    if (renderer_) {
      if (!texture_) return;
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      const PictureRect r = fitFourThree(ow, oh);
      const SDL_Rect dst{r.x, r.y, r.w, r.h};
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
      SDL_RenderPresent(renderer_);
      return;
    }
    showOnSurface();
  }

  std::string describe() const override {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string how = "window surface";
    if (renderer_) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_, &info);
      how = info.name ? info.name : "?";
    }
    return std::string(driver ? driver : "?") + ", " + how;
  }

 private:
  bool createWindow(int width, int height) {
    window_ = SDL_CreateWindow("Q-9", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, 320, 240);
    return true;
  }

  bool fail() {
    // Must follow the failed call directly, since a later SDL call may replace the message.
    error_ = SDL_GetError();
    return false;
  }

  // The picture's changed rows, scaled by nearest neighbour into the window's surface, and
  // only those rows sent to the display; the whole window (with its black bars) when it was
  // resized, exposed or is new.
  void showOnSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || picture_.empty() || surface->w <= 0 || surface->h <= 0) return;
    if (surface != surface_ || surface->w != surfaceW_ || surface->h != surfaceH_) {
      surface_ = surface;
      surfaceW_ = surface->w;
      surfaceH_ = surface->h;
      surfaceFull_ = true;
    }
    const bool full = surfaceFull_;
    int first = changedTop_, last = changedBottom_;
    if (full) first = 0, last = pictureH_ - 1;
    if (first > last) return;
    const PictureRect r = fitFourThree(surface->w, surface->h);
    // Window rows [top, bottom] show picture rows [first, last].
    const int top = r.y + static_cast<int>((int64_t{first} * r.h + pictureH_ - 1) / pictureH_);
    const int bottom = r.y + static_cast<int>((int64_t{last + 1} * r.h + pictureH_ - 1) / pictureH_) - 1;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (full) {
      // The black bars beside or above and below the picture; the picture covers the rest.
      const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
      const SDL_Rect bars[4] = {{0, 0, surface->w, r.y},
                                {0, r.y + r.h, surface->w, surface->h - r.y - r.h},
                                {0, r.y, r.x, r.h},
                                {r.x + r.w, r.y, surface->w - r.x - r.w, r.h}};
      for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
    // Each picture column covers a run of window columns: columnStart_[x] to columnStart_[x + 1].
    if (columnsWide_ != r.w || columnsFor_ != pictureW_) {
      columnStart_.resize(static_cast<size_t>(pictureW_) + 1);
      for (int x = 0; x <= pictureW_; ++x)
        columnStart_[static_cast<size_t>(x)] = static_cast<int>((int64_t{x} * r.w + pictureW_ - 1) / pictureW_);
      columnsWide_ = r.w;
      columnsFor_ = pictureW_;
    }
    const int bytes = surface->format->BytesPerPixel;
    const bool sameFormat = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                            surface->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<uint8_t> native;
    const uint8_t* lastRowDrawn = nullptr;
    int lastSource = -1;
    const size_t rowBytes = static_cast<size_t>(r.w) * static_cast<size_t>(bytes);
    for (int y = std::max(top, 0); y <= std::min(bottom, surface->h - 1); ++y) {
      uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch +
                     static_cast<ptrdiff_t>(r.x) * bytes;
      const int sy = static_cast<int>(int64_t{y - r.y} * pictureH_ / r.h);
      if (sy == lastSource && lastRowDrawn) {  // the same picture row again: a copy of the row above
        std::memcpy(dst, lastRowDrawn, rowBytes);
        lastRowDrawn = dst;
        continue;
      }
      const uint32_t* src = &picture_[static_cast<size_t>(sy) * static_cast<size_t>(pictureW_)];
      const uint8_t* from = reinterpret_cast<const uint8_t*>(src);
      if (!sameFormat) {
        native.resize(static_cast<size_t>(pictureW_) * 4);
        SDL_ConvertPixels(pictureW_, 1, SDL_PIXELFORMAT_ARGB8888, src, pictureW_ * 4, surface->format->format,
                          native.data(), pictureW_ * 4);
        from = native.data();
      }
      for (int x = 0; x < pictureW_; ++x) {
        const int a = columnStart_[static_cast<size_t>(x)], b = columnStart_[static_cast<size_t>(x) + 1];
        if (bytes == 4) {
          const uint32_t v = reinterpret_cast<const uint32_t*>(from)[x];
          std::fill(reinterpret_cast<uint32_t*>(dst) + a, reinterpret_cast<uint32_t*>(dst) + b, v);
        } else {
          for (int c = a; c < b; ++c)
            std::memcpy(dst + static_cast<ptrdiff_t>(c) * bytes, from + static_cast<ptrdiff_t>(x) * bytes, static_cast<size_t>(bytes));
        }
      }
      lastSource = sy;
      lastRowDrawn = dst;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (full) {
      SDL_UpdateWindowSurface(window_);
    } else {
      const SDL_Rect rows{0, std::max(top, 0), surface->w, std::min(bottom, surface->h - 1) - std::max(top, 0) + 1};
      if (rows.h > 0) SDL_UpdateWindowSurfaceRects(window_, &rows, 1);
    }
    surfaceFull_ = false;
    changedTop_ = pictureH_;
    changedBottom_ = -1;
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
  // The window's surface, when there is no renderer: the picture as last uploaded, the rows
  // changed since the last show, and whether the whole window must be drawn again.
  std::vector<uint32_t> picture_;
  int pictureW_ = 0, pictureH_ = 0;
  int changedTop_ = 0, changedBottom_ = -1;
  bool surfaceFull_ = true;
  SDL_Surface* surface_ = nullptr;
  int surfaceW_ = 0, surfaceH_ = 0;
  std::vector<int> columnStart_;
  int columnsWide_ = 0, columnsFor_ = 0;
  bool pumped_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;  // before a full screen of our own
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
