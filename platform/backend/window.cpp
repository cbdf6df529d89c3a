// The window backend: opens the window when first needed, takes the host's keys and mouse as the
// DOS machine's, presents at most at the display rate, and idles between events so that a scene
// waiting for a click costs almost nothing.
//
// Video and input only: the audio device is the sound card's.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/window_screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"

namespace q9 {
namespace {

constexpr int kDefaultWidth = 960, kDefaultHeight = 720;
// Presenting more often than the display's rate shows nothing new.
constexpr auto kFrameInterval = std::chrono::microseconds(1000000 / Clock::kRetraceHz - 2000);
// The longest a poll may sleep while nothing happens; short against the programs' timer ticks
// (55 ms) and the tenth of a second between animation frames.
constexpr int kIdleWaitInputMs = 15, kIdleWaitTimerMs = 5;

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
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    key = {0, static_cast<uint8_t>(scan::kF1 + (sym - SDLK_F1))};
    return true;
  }
  return false;
}

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const MachineConfig& config) : scripted_(config.scripted) {}
  ~WindowBackend() override = default;

  void breathe(Machine& machine, bool forInput) override {
    if (!ensureOpen(machine, forInput)) return;
    const bool drawing = machine.kit().revision() != lastBreatheRevision_;
    lastBreatheRevision_ = machine.kit().revision();
    // Sleep until an event or a short timeout when the program is only waiting; a program that
    // draws between its polls runs on at full speed.
    const bool idle = !drawing && machine.clock().kind() == Clock::Kind::Real;
    pumpEvents(machine, idle ? (forInput ? kIdleWaitInputMs : kIdleWaitTimerMs) : 0);
    presentIfDue(machine);
  }

  void retrace(Machine& machine) override {
    if (!ensureOpen(machine, false)) return;
    pumpEvents(machine, 0);
    presentIfDue(machine);
  }

  void finish(Machine&) override { screen_.close(); }

  bool windowed() const override { return !failed_; }

 private:
  // The window opens when first needed: a graphics mode, or a program waiting for input.
  bool ensureOpen(Machine& machine, bool forInput) {
    if (screen_.isOpen()) return true;
    if (failed_) return false;
    if (!forInput && machine.kit().getVideoMode() != GraphicsKit::kGraphicsMode) return false;
    if (screen_.open(kDefaultWidth, kDefaultHeight)) {
      dirty_ = true;
      machine.log().write("window", {{"width", kDefaultWidth}, {"height", kDefaultHeight}});
      return true;
    }
    screen_.close();
    failed_ = true;
    std::fprintf(stderr, "q9: no window can be opened (%s)\n", SDL_GetError());
    // Without a window and without a script nothing could ever reach the program.
    if (!scripted_) throw RunEnded{"closed", std::string("no window: ") + SDL_GetError()};
    std::fprintf(stderr, "q9: running without a window\n");
    return false;
  }

  // One pump of the host's events a poll (each pump reads the display's connection, so a poll
  // that pumped for every event it takes would cost several times as much while idling).
  void pumpEvents(Machine& machine, int waitMs) {
    SDL_Event e;
    if (waitMs > 0) {
      if (SDL_WaitEventTimeout(&e, waitMs)) handle(machine, e);
    } else {
      SDL_PumpEvents();
    }
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(machine, e);
    followProgramsMouse(machine);
  }

  void handle(Machine& machine, const SDL_Event& e) {
    MouseDevice& mouse = machine.mouseDevice();
    switch (e.type) {
      case SDL_QUIT:
        throw RunEnded{"closed", "the window was closed"};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw RunEnded{"closed", "the window was closed"};
        dirty_ = true;  // resized, exposed, restored: draw again
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode sym = e.key.keysym.sym;
        if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
          if (!e.key.repeat) toggleFullScreen();
          break;
        }
        Key key;
        if (dosKeyOf(sym, key)) machine.keyboard().push(key);
        break;
      }
      case SDL_TEXTINPUT:
        for (char c : cp437::fromUtf8(e.text.text)) {
          const auto byte = static_cast<uint8_t>(c);
          if (byte >= 0x20) machine.keyboard().push(Key{byte, static_cast<uint8_t>(byte == ' ' ? 0x39 : 0)});
        }
        break;
      case SDL_MOUSEMOTION:
        moveTo(mouse, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        moveTo(mouse, e.button.x, e.button.y);
        const int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (e.type == SDL_MOUSEBUTTONDOWN) mouse.buttons |= bit;
        else mouse.buttons &= ~bit;
        break;
      }
      default:
        break;
    }
  }

  // Window coordinates to the screen's pixels; the host cursor is hidden over the picture.
  void moveTo(MouseDevice& mouse, int wx, int wy) {
    const PictureRect r = screen_.pictureInWindow();
    const bool inside = wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
    SDL_ShowCursor(inside ? SDL_DISABLE : SDL_ENABLE);
    mouse.x = std::clamp(static_cast<int>(int64_t{wx - r.x} * GraphicsKit::kWidth / r.w), 0, GraphicsKit::kWidth - 1);
    mouse.y = std::clamp(static_cast<int>(int64_t{wy - r.y} * GraphicsKit::kHeight / r.h), 0, GraphicsKit::kHeight - 1);
    hostX_ = mouse.x;
    hostY_ = mouse.y;
  }

  // When the program (a reset, a mouse window, the clamp into it, a script) put the mouse
  // somewhere else than the host pointer is, the pointer follows, as long as it is over us.
  void followProgramsMouse(Machine& machine) {
    const MouseDevice& mouse = machine.mouseDevice();
    if (mouse.x == hostX_ && mouse.y == hostY_) return;
    hostX_ = mouse.x;
    hostY_ = mouse.y;
    if (SDL_GetMouseFocus() != screen_.window()) return;
    const PictureRect r = screen_.pictureInWindow();
    SDL_WarpMouseInWindow(screen_.window(), r.x + static_cast<int>((mouse.x * 2 + 1) * int64_t{r.w} / (2 * GraphicsKit::kWidth)),
                          r.y + static_cast<int>((mouse.y * 2 + 1) * int64_t{r.h} / (2 * GraphicsKit::kHeight)));
  }

  void toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    SDL_SetWindowFullscreen(screen_.window(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    dirty_ = true;
  }

  void presentIfDue(Machine& machine) {
    GraphicsKit& kit = machine.kit();
    int cx = 0, cy = 0;
    const bool cursor = kit.cursorShown();
    if (cursor) kit.cursorPosition(cx, cy);
    const bool text = kit.getVideoMode() != GraphicsKit::kGraphicsMode;
    const bool changed = dirty_ || kit.revision() != shownRevision_ || (text && machine.text().revision() != shownTextRevision_) ||
                         cursor != shownCursor_ || (cursor && (cx != shownCursorX_ || cy != shownCursorY_));
    if (!changed) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ < kFrameInterval) return;
    lastPresent_ = now;
    dirty_ = false;
    shownRevision_ = kit.revision();
    shownTextRevision_ = machine.text().revision();
    shownCursor_ = cursor;
    shownCursorX_ = cx;
    shownCursorY_ = cy;
    screen_.present(kit);
  }

 private:
  bool scripted_;
  bool failed_ = false;
  WindowScreen screen_;
  bool fullScreen_ = false;
  bool dirty_ = true;
  uint64_t lastBreatheRevision_ = ~uint64_t{0};
  uint64_t shownRevision_ = ~uint64_t{0}, shownTextRevision_ = ~uint64_t{0};
  bool shownCursor_ = false;
  int shownCursorX_ = -1, shownCursorY_ = -1;
  int hostX_ = -1, hostY_ = -1;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const MachineConfig& config) {
  return std::make_unique<WindowBackend>(config);
}

}  // namespace q9
