// The window backend on SDL's dummy video driver: when the window opens, its size, and the
// host's keys, mouse and closing as the machine sees them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/backend/host.h"
#include "platform/kit/kit.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {


class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    h.config.headless = false;
  }
  void program(std::function<void(Machine&)> body) {
    h.programs.add("p", [body] { return std::make_unique<test::BodyProgram>(body); });
  }
  static SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }
  test::Harness h;
};

TEST(WindowShape, ThePictureIsTheLargestCentredFourThree) {
  struct Case {
    int w, h, x, y, pw, ph;
  } cases[] = {{960, 720, 0, 0, 960, 720}, {1920, 1080, 240, 0, 1440, 1080}, {800, 1000, 0, 200, 800, 600}, {321, 240, 0, 0, 320, 240}};
  for (const Case& c : cases) {
    PictureRect r = fitFourThree(c.w, c.h);
    EXPECT_EQ(r.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.pw) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.ph) << c.w << "x" << c.h;
  }
}

TEST_F(Window, OpensForGraphicsOrInputNotForPrintingAndTakesTheHostsInput) {
  bool openAfterPrint = true, openForKey = false;
  int width = 0, height = 0;
  std::vector<Key> keys;
  int mx = -1, my = -1, buttons = -1;
  program([&](Machine& m) {
    m.text().print("only a message");
    m.timer();
    openAfterPrint = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    m.keyWaiting();  // a program waiting for a key in text mode needs the window
    openForKey = theWindow() != nullptr;
    if (SDL_Window* w = theWindow()) SDL_GetWindowSize(w, &width, &height);

    GraphicsKit& kit = m.kit();
    kit.setGraphicsMode();
    kit.mouseReset();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_F10;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xC3\xA9 ");  // "é "
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 959;
    e.button.y = 360;
    SDL_PushEvent(&e);
    e.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&e);
    kit.mouseStatus(mx, my, buttons);
    Key k;
    while (m.keyboard().take(k)) keys.push_back(k);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    while (true) kit.mouseStatus(mx, my, buttons);  // the closed window ends the run
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_FALSE(openAfterPrint);
  EXPECT_TRUE(openForKey);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 720);
  EXPECT_EQ(mx, 319);
  EXPECT_EQ(my, 100);
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(keys, (std::vector<Key>{{27, 0x01}, {0, 0x44}, {0x82, 0}, {' ', 0x39}}));
  EXPECT_NE(h.events("end").back().find(R"("reason":"closed")"), std::string::npos);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// The window sleeps while a program waits for a key, but a key that comes during the sleep ends
// it: the program has it well before the sleep would have run out.
TEST_F(Window, AKeyDuringTheIdleSleepIsTakenAtOnce) {
  using Steady = std::chrono::steady_clock;
  h.config.clock = Clock::Kind::Real;
  double fastestMs = 1e9;
  program([&](Machine& m) {
    m.kit().setGraphicsMode();
    for (int attempt = 0; attempt < 5; ++attempt) {
      while (!m.inkey().empty()) {
      }
      Steady::time_point pushed;
      std::thread host([&pushed] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the program is asleep by now
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        pushed = Steady::now();
        SDL_PushEvent(&e);
      });
      while (m.inkey().empty()) {
      }
      const Steady::time_point taken = Steady::now();
      host.join();
      fastestMs = std::min(fastestMs, std::chrono::duration<double, std::milli>(taken - pushed).count());
    }
    m.endProgram();
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_LT(fastestMs, 15.0);  // a frame is 14 ms; the sleep would last until the run's idle end
}

SDL_Event buttonEvent(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A press and its release that come together while the program waits for a click are seen, as
// a program that never stopped looking would have seen them; a click that comes while the
// program is busy elsewhere counts only while it is held, as it always did.
TEST_F(Window, AQuickClickWhileTheProgramWaitsIsSeenOnce) {
  h.config.idleSeconds = 2;
  int waiting = -1, again = -1, busy = -1, heldWhileBusy = -1, x = 0, y = 0;
  program([&](Machine& m) {
    GraphicsKit& kit = m.kit();
    kit.setGraphicsMode();
    kit.mouseReset();
    kit.mouseStart();
    int b = 0;
    kit.mouseStatus(x, y, b);
    kit.mouseStatus(x, y, b);  // waiting now
    SDL_Event e = buttonEvent(true, 300, 150);
    SDL_PushEvent(&e);
    e = buttonEvent(false, 300, 150);
    SDL_PushEvent(&e);
    kit.mouseStatus(x, y, waiting);
    kit.mouseStatus(x, y, again);
    // Busy: the program draws between its looks.
    kit.fillScreen(1);
    e = buttonEvent(true, 30, 30);
    SDL_PushEvent(&e);
    e = buttonEvent(false, 30, 30);
    SDL_PushEvent(&e);
    kit.mouseStatus(x, y, busy);
    kit.fillScreen(2);
    e = buttonEvent(true, 30, 30);
    SDL_PushEvent(&e);
    int bx = 0, by = 0;
    kit.mouseStatus(bx, by, heldWhileBusy);
    m.endProgram();
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(again, 0) << "seen once";
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(heldWhileBusy, 1);
}

// A new screen (the start program's menu, after a box faded out): a button held since before
// it is not for it until released, and every click from then on is seen where it was made.
TEST_F(Window, ANewScreenTakesOnlyTheClicksMadeOnIt) {
  h.config.idleSeconds = 2;
  int held = -1, quick = -1, x = 0, y = 0;
  program([&](Machine& m) {
    GraphicsKit& kit = m.kit();
    kit.setGraphicsMode();
    kit.mouseReset();
    kit.mouseStart();
    m.poll(Machine::Poll::Other);  // the window opens
    SDL_Event e = buttonEvent(true, 30, 30);
    SDL_PushEvent(&e);
    m.poll(Machine::Poll::Other);
    kit.mouseNewScreen();
    kit.fillScreen(1);
    kit.mouseStatus(x, y, held);
    e = buttonEvent(false, 30, 30);
    SDL_PushEvent(&e);
    e = buttonEvent(true, 600, 450);
    SDL_PushEvent(&e);
    e = buttonEvent(false, 600, 450);
    SDL_PushEvent(&e);
    kit.fillScreen(2);  // busy, as in a fade
    kit.mouseWindow(0, 0, 319, 199);  // the cursor to the middle
    kit.mouseStatus(x, y, quick);
    m.endProgram();
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_EQ(held, 0);
  EXPECT_EQ(quick, 1);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 125);
}

// A wait that runs out with no event reads the display again on the next wait: each wait waits.
TEST(HostWindow, EveryWaitThatRunsOutWaitsItsWholeTime) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const HostLibrary* host = hostLibrary();
  ASSERT_NE(host, nullptr);
  std::unique_ptr<HostWindow> window = host->makeWindow();
  ASSERT_TRUE(window->open(320, 240)) << window->error();
  HostEvent e;
  while (window->nextEvent(e, 0)) {
  }
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(window->nextEvent(e, 25));
  const double waitedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waitedMs, 95.0);
  window->close();
}

// Only the rows the program drew in are sent to the window: a mark put into the window's own
// surface outside them stays until the window is drawn whole again (here: exposed).
TEST_F(Window, OnlyTheRowsThatChangedAreDrawnAgain) {
  h.config.clock = Clock::Kind::Real;
  uint32_t markAfterPartial = 0, markAfterExpose = 0, changedRow = 0, changedBefore = 0;
  program([&](Machine& m) {
    GraphicsKit& kit = m.kit();
    kit.setGraphicsMode();
    Palette pal{};
    pal[3] = 63;      // colour 1: red
    pal[6 + 2] = 63;  // colour 2: blue
    kit.setPaletteFromString(pal, 0, 255);
    kit.fillScreen(1);
    auto presented = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the display's rate
      m.poll(Machine::Poll::Other);
    };
    presented();
    SDL_Surface* surface = SDL_GetWindowSurface(theWindow());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    auto pixel = [&](int x, int y) -> uint32_t& {
      return static_cast<uint32_t*>(surface->pixels)[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch) / 4 + static_cast<size_t>(x)];
    };
    const uint32_t mark = SDL_MapRGB(surface->format, 0, 255, 0);
    pixel(480, 600) = mark;  // picture row 166
    changedBefore = pixel(480, 150);  // picture row 41
    SpriteBlock block;
    block.width = 320;
    block.height = 27;
    block.pixels.assign(320 * 27, 2);
    kit.putBlock(0, 36, block);
    presented();
    changedRow = pixel(480, 150);
    markAfterPartial = pixel(480, 600);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    presented();
    markAfterExpose = pixel(480, 600);
    m.endProgram();
  });
  EXPECT_EQ(h.run("p"), 0);
  EXPECT_NE(changedRow, changedBefore) << "the block is in the window";
  EXPECT_EQ(markAfterPartial & 0xFFFFFF, 0x00FF00u) << "the row below the block was not drawn again";
  EXPECT_NE(markAfterExpose & 0xFFFFFF, 0x00FF00u) << "an exposed window is drawn whole";
}

}  // namespace
}  // namespace q9
