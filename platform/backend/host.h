#pragma once
// The host's window system and audio device, as the window backend and the sound card use them.
//
// They live in a module of their own (platform/backend/sdl/, the only code that includes SDL),
// loaded the first time a window or an audio device is to be opened: a headless run never loads
// the window system's libraries at all.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/keyboard.h"

namespace q9 {

struct PictureRect {
  int x = 0, y = 0, w = 1, h = 1;
};

// The largest 4:3 rectangle centred in a w x h area.
inline PictureRect fitFourThree(int w, int h) {
  PictureRect r;
  if (int64_t{w} * 3 > int64_t{h} * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.w = r.w < 1 ? 1 : r.w;
  r.h = r.h < 1 ? 1 : r.h;
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// One thing the host told the window. Positions are in the window's own coordinates.
struct HostEvent {
  enum class Kind {
    Closed,            // the window was closed, or the host asked the program to quit
    Redraw,            // resized, exposed, restored
    Key,               // a key that is not text, as the DOS keyboard gives it
    Text,              // typed text, UTF-8
    FullScreen,        // Alt+Enter
    MouseMove,
    MouseDown,
    MouseUp,
  };
  Kind kind = Kind::Redraw;
  Key key;
  std::string text;
  int x = 0, y = 0;
  int button = 0;  // the driver's bits: 1 left, 2 right, 0 any other
};

// A resizable window showing the picture at 4:3, letterboxed, with nearest scaling.
class HostWindow {
 public:
  virtual ~HostWindow() = default;
  // False when no window can be had; error() says why.
  virtual bool open(int width, int height) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual std::string error() const = 0;
  // Waits up to `timeoutMs` for the host's next event (0: only looks, below 0: waits as long as
  // it takes); false when none came. The first call after a wait or a look reads the display's
  // connection, the ones after it take what that read brought.
  virtual bool nextEvent(HostEvent& event, int timeoutMs) = 0;
  // Where the picture lies in the window.
  virtual PictureRect pictureInWindow() const = 0;
  virtual void showHostCursor(bool shown) = 0;
  // Whether the host pointer is over this window, and putting it somewhere in it.
  virtual bool hasMouseFocus() const = 0;
  virtual void warpMouse(int x, int y) = 0;
  virtual void setFullScreen(bool on) = 0;
  // A picture of width x height colours (0xAARRGGBB), row by row, of which rows firstRow to
  // lastRow changed since the last upload (the others are as they were then; a new size, or
  // every row, draws the whole window again, black bars included).
  virtual void upload(const uint32_t* argb, int width, int height, int firstRow, int lastRow) = 0;
  // What was uploaded, scaled into the window and shown.
  virtual void show() = 0;
  // The video driver and the renderer, for a person reading a benchmark.
  virtual std::string describe() const = 0;
};

// Fills `frames` stereo 16-bit frames; called on the device's own thread.
using AudioFill = void (*)(void* user, int16_t* stereo, size_t frames);

// An audio device that plays while it exists.
class HostAudio {
 public:
  virtual ~HostAudio() = default;
  // Frames the device asks for in each call of its fill.
  virtual int bufferFrames() const = 0;
};

// What the module gives.
struct HostLibrary {
  std::unique_ptr<HostWindow> (*makeWindow)();
  // Stereo 16-bit at `sampleRate`, fetching about `bufferFrames` at a time; nullptr on a
  // machine without sound.
  std::unique_ptr<HostAudio> (*openAudio)(int sampleRate, int bufferFrames, AudioFill fill, void* user);
};

// The module, loaded on the first call; nullptr (with a note on stderr, once) when it cannot be.
const HostLibrary* hostLibrary();

}  // namespace q9

// The module's one entry point.
extern "C" const q9::HostLibrary* q9HostLibrary();
