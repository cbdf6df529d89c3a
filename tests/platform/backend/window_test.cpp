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
  EXPECT_LT(fastestMs, 15.0);  // a frame is 14 ms; the sleep is 40 ms
}

}  // namespace
}  // namespace q9
