// The window backend: opens the window when first needed, takes the host's keys and mouse as the
// DOS machine's, presents at most at the display rate, and idles between events so that a scene
// waiting for a click costs almost nothing.
//
// The host's side of both, and of the audio device it opens for the sound card, is the host
// module's (host.h), loaded when the window first opens.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/host.h"
#include "platform/backend/window_picture.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "platform/sound/audio_out.h"

namespace q9 {

void viewToArgb(const GraphicsKit::View& view, std::vector<uint32_t>& argb, int firstRow, int lastRow) {
  uint32_t colour[256];
  for (size_t i = 0; i < 256; ++i)
    colour[i] = 0xFF000000u | uint32_t{view.rgb[i * 3]} << 16 | uint32_t{view.rgb[i * 3 + 1]} << 8 | view.rgb[i * 3 + 2];
  argb.resize(view.indices.size());
  const size_t width = static_cast<size_t>(view.width);
  const size_t from = static_cast<size_t>(std::max(firstRow, 0)) * width;
  const size_t to = std::min(static_cast<size_t>(std::max(lastRow + 1, 0)) * width, view.indices.size());
  for (size_t i = from; i < to; ++i) argb[i] = colour[view.indices[i]];
}

namespace {

constexpr int kDefaultWidth = 960, kDefaultHeight = 720;
// Presenting more often than the display's rate shows nothing new.
constexpr auto kFrameInterval = std::chrono::microseconds(1000000 / Clock::kRetraceHz - 2000);
// The cursor's rows around its hot spot, whatever the shape's hot spot.
constexpr int kCursorReach = GraphicsKit::kCursorHeight;

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const MachineConfig& config) : scripted_(config.scripted) {}
  ~WindowBackend() override = default;

  void breathe(Machine& machine, bool forInput, int64_t sleepMicros) override {
    if (!ensureOpen(machine, forInput)) return;
    // The machine says how long the program may sleep (until the next tick of a clock it
    // watches, samples for the sound, the script's next step); a picture held back by the
    // display's rate is shown when it is due. A host event ends the sleep at once.
    int waitMs = 0;
    if (sleepMicros != 0 && machine.clock().kind() == Clock::Kind::Real) {
      int64_t budget = sleepMicros;
      if (pictureChanged(machine)) {
        const auto untilPresent = std::chrono::duration_cast<std::chrono::microseconds>(
                                      lastPresent_ + kFrameInterval - std::chrono::steady_clock::now())
                                      .count();
        budget = budget < 0 ? std::max<int64_t>(untilPresent, 0) : std::min(budget, std::max<int64_t>(untilPresent, 0));
      }
      // Whole milliseconds, rounded up: waking before the moment would only spin.
      waitMs = budget < 0 ? -1 : static_cast<int>(std::min<int64_t>((budget + 999) / 1000, 1000000));
    }
    pumpEvents(machine, waitMs);
    presentIfDue(machine);
  }

  void retrace(Machine& machine) override {
    if (!ensureOpen(machine, false)) return;
    pumpEvents(machine, 0);
    presentIfDue(machine);
  }

  void finish(Machine&) override {
    if (screen_) screen_->close();
  }

  bool windowed() const override { return !failed_; }

  std::unique_ptr<AudioDevice> openAudio(int sampleRate, AudioRing& ring) override {
    if (failed_) return nullptr;
    return AudioDevice::open(sampleRate, ring);
  }

 private:
  // The window opens when first needed: a graphics mode, or a program waiting for input.
  bool ensureOpen(Machine& machine, bool forInput) {
    if (screen_ && screen_->isOpen()) return true;
    if (failed_) return false;
    if (!forInput && machine.kit().getVideoMode() != GraphicsKit::kGraphicsMode) return false;
    std::string why = "the window and sound module is missing";
    if (const HostLibrary* host = hostLibrary()) {
      if (!screen_) screen_ = host->makeWindow();
      if (screen_->open(kDefaultWidth, kDefaultHeight)) {
        dirty_ = true;
        machine.log().write("window", {{"width", kDefaultWidth}, {"height", kDefaultHeight}});
        return true;
      }
      why = screen_->error();
      screen_->close();
    }
    failed_ = true;
    std::fprintf(stderr, "q9: no window can be opened (%s)\n", why.c_str());
    // Without a window and without a script nothing could ever reach the program.
    if (!scripted_) throw RunEnded{"closed", "no window: " + why};
    std::fprintf(stderr, "q9: running without a window\n");
    return false;
  }

  // One read of the host's events a poll (each read goes to the display's connection, so a poll
  // that read for every event it takes would cost several times as much while idling).
  void pumpEvents(Machine& machine, int waitMs) {
    HostEvent e;
    for (int wait = waitMs; screen_->nextEvent(e, wait); wait = 0) handle(machine, e);
    followProgramsMouse(machine);
  }

  void handle(Machine& machine, const HostEvent& e) {
    MouseDevice& mouse = machine.mouseDevice();
    switch (e.kind) {
      case HostEvent::Kind::Closed:
        throw RunEnded{"closed", "the window was closed"};
      case HostEvent::Kind::Redraw:
        dirty_ = true;
        break;
      case HostEvent::Kind::FullScreen:
        fullScreen_ = !fullScreen_;
        screen_->setFullScreen(fullScreen_);
        dirty_ = true;
        break;
      case HostEvent::Kind::Key:
        machine.keyboard().push(e.key);
        break;
      case HostEvent::Kind::Text:
        for (char c : cp437::fromUtf8(e.text)) {
          const auto byte = static_cast<uint8_t>(c);
          if (byte >= 0x20) machine.keyboard().push(Key{byte, static_cast<uint8_t>(byte == ' ' ? 0x39 : 0)});
        }
        break;
      case HostEvent::Kind::MouseMove:
        moveTo(mouse, e.x, e.y);
        break;
      case HostEvent::Kind::MouseDown:
        moveTo(mouse, e.x, e.y);
        machine.hostButtons(e.button, true);
        break;
      case HostEvent::Kind::MouseUp:
        moveTo(mouse, e.x, e.y);
        machine.hostButtons(e.button, false);
        break;
    }
  }

  // Window coordinates to the screen's pixels; the host cursor is hidden over the picture.
  void moveTo(MouseDevice& mouse, int wx, int wy) {
    const PictureRect r = screen_->pictureInWindow();
    const bool inside = wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
    screen_->showHostCursor(!inside);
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
    if (!screen_->hasMouseFocus()) return;
    const PictureRect r = screen_->pictureInWindow();
    screen_->warpMouse(r.x + static_cast<int>((mouse.x * 2 + 1) * int64_t{r.w} / (2 * GraphicsKit::kWidth)),
                          r.y + static_cast<int>((mouse.y * 2 + 1) * int64_t{r.h} / (2 * GraphicsKit::kHeight)));
  }

  bool pictureChanged(Machine& machine) const {
    GraphicsKit& kit = machine.kit();
    int cx = 0, cy = 0;
    const bool cursor = kit.cursorShown();
    if (cursor) kit.cursorPosition(cx, cy);
    const bool text = kit.getVideoMode() != GraphicsKit::kGraphicsMode;
    return dirty_ || kit.revision() != shownRevision_ || (text && machine.text().revision() != shownTextRevision_) ||
           cursor != shownCursor_ || (cursor && (cx != shownCursorX_ || cy != shownCursorY_));
  }

  void presentIfDue(Machine& machine) {
    if (!pictureChanged(machine)) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ < kFrameInterval) return;
    GraphicsKit& kit = machine.kit();
    int cx = 0, cy = 0;
    const bool cursor = kit.cursorShown();
    if (cursor) kit.cursorPosition(cx, cy);
    const bool text = kit.getVideoMode() != GraphicsKit::kGraphicsMode;
    // Only the rows that changed go to the window: those the kit drew in, and where the cursor
    // was and is.
    int top = 0, bottom = 0;
    kit.takeChangedRows(top, bottom);
    auto include = [&](int a, int b) {
      top = std::min(top, a);
      bottom = std::max(bottom, b);
    };
    if (cursor != shownCursor_ || (cursor && (cx != shownCursorX_ || cy != shownCursorY_))) {
      if (shownCursor_) include(shownCursorY_ - kCursorReach, shownCursorY_ + kCursorReach);
      if (cursor) include(cy - kCursorReach, cy + kCursorReach);
    }
    kit.view(view_);
    if (dirty_ || text || view_.width != shownWidth_ || view_.height != shownHeight_) include(0, view_.height - 1);
    top = std::max(top, 0);
    bottom = std::min(bottom, view_.height - 1);
    lastPresent_ = now;
    dirty_ = false;
    shownRevision_ = kit.revision();
    shownTextRevision_ = machine.text().revision();
    shownCursor_ = cursor;
    shownCursorX_ = cx;
    shownCursorY_ = cy;
    shownWidth_ = view_.width;
    shownHeight_ = view_.height;
    if (top > bottom) return;
    viewToArgb(view_, argb_, top, bottom);
    screen_->upload(argb_.data(), view_.width, view_.height, top, bottom);
    screen_->show();
  }

 private:
  bool scripted_;
  bool failed_ = false;
  std::unique_ptr<HostWindow> screen_;
  GraphicsKit::View view_;
  std::vector<uint32_t> argb_;
  bool fullScreen_ = false;
  bool dirty_ = true;
  uint64_t shownRevision_ = ~uint64_t{0}, shownTextRevision_ = ~uint64_t{0};
  bool shownCursor_ = false;
  int shownCursorX_ = -1, shownCursorY_ = -1;
  int shownWidth_ = 0, shownHeight_ = 0;
  int hostX_ = -1, hostY_ = -1;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const MachineConfig& config) {
  return std::make_unique<WindowBackend>(config);
}

}  // namespace q9
