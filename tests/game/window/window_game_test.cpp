// A player's game in a real window: the start program runs as its own process on a virtual X
// display with the SDL window, on the real clock, from a short input script. The window's own
// pixels are read from the display (not from the machine's framebuffer) at the moments the script
// takes its screenshots, and compared with those screenshots.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWindowWidth = 960, kWindowHeight = 720;

std::optional<fs::path> onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    fs::path p = fs::path(dir) / name;
    if (!dir.empty() && ::access(p.c_str(), X_OK) == 0) return p;
  }
  return std::nullopt;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A child process with its own environment; killed when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
        const fs::path& outFile, const fs::path& directory = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string s(*e);
      if (!extraEnv.count(s.substr(0, s.find('=')))) env.push_back(s);
    }
    for (const auto& [k, v] : extraEnv) env.push_back(k + "=" + v);
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    if (posix_spawn(&pid_, a[0], &actions, nullptr, a.data(), e.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // Asked to end first, so that a server takes its lock and socket away with it.
  ~Child() {
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && !poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  // The exit status once the process has ended.
  std::optional<int> poll() {
    if (status_ || pid_ <= 0) return status_;
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct Rgb {
  int r, g, b;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// A screenshot of the machine's picture (palette PNG, 320 by 200).
std::optional<Picture> readPng(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return std::nullopt;
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  for (size_t i = 0; i + 2 < buffer.size(); i += 3) p.pixels.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
  return p;
}

// The display's root window as xwd dumps it: a big-endian header, the colour map, then
// 32-bit true-colour pixels in the byte order the header names.
std::optional<Picture> readXwd(const std::string& data) {
  auto word = [&](size_t index) -> uint32_t {
    const auto* b = reinterpret_cast<const uint8_t*>(data.data()) + 4 * index;
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  };
  if (data.size() < 100) return std::nullopt;
  const uint32_t headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7),
                 bitsPerPixel = word(11), bytesPerLine = word(12), redMask = word(14),
                 greenMask = word(15), blueMask = word(16), colours = word(19);
  if (bitsPerPixel != 32) return std::nullopt;
  const size_t start = headerSize + 12ull * colours;
  if (data.size() < start + size_t(bytesPerLine) * height) return std::nullopt;
  auto channel = [](uint32_t v, uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<int>((v >> shift) & mask);
  };
  Picture p{static_cast<int>(width), static_cast<int>(height), {}};
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const auto* b = reinterpret_cast<const uint8_t*>(data.data()) + start + size_t(y) * bytesPerLine + 4 * x;
      const uint32_t v = byteOrder == 0 ? uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0]
                                        : uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
      p.pixels.push_back({channel(v, redMask), channel(v, greenMask), channel(v, blueMask)});
    }
  }
  return p;
}

// The share of the machine's pixels that the window shows in their colour, each looked up at
// the middle of the block of window pixels it was scaled to.
double shareShown(const Picture& machine, const Picture& window) {
  int same = 0;
  for (int y = 0; y < machine.height; ++y) {
    for (int x = 0; x < machine.width; ++x) {
      const int wx = (2 * x + 1) * window.width / (2 * machine.width);
      const int wy = (2 * y + 1) * window.height / (2 * machine.height);
      const Rgb& a = machine.at(x, y);
      const Rgb& b = window.at(wx, wy);
      if (std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8) ++same;
    }
  }
  return double(same) / (machine.width * machine.height);
}

// The same, for the picture shown in the rectangle (x, y, w, h) of the window's dump.
double shareShownIn(const Picture& machine, const Picture& dump, int rx, int ry, int rw, int rh) {
  int same = 0;
  for (int y = 0; y < machine.height; ++y) {
    for (int x = 0; x < machine.width; ++x) {
      const int wx = rx + (2 * x + 1) * rw / (2 * machine.width);
      const int wy = ry + (2 * y + 1) * rh / (2 * machine.height);
      if (wx < 0 || wy < 0 || wx >= dump.width || wy >= dump.height) continue;
      const Rgb& a = machine.at(x, y);
      const Rgb& b = dump.at(wx, wy);
      if (std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8) ++same;
    }
  }
  return double(same) / (machine.width * machine.height);
}

// How many distinct colours a picture has (a black or blank window has one).
size_t colourCount(const Picture& p) {
  std::map<int, int> seen;
  for (const Rgb& c : p.pixels) seen[c.r << 16 | c.g << 8 | c.b] = 1;
  return seen.size();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) lines.push_back(line);
  return lines;
}

std::string field(const std::string& line, const std::string& key) {
  const std::string needle = "\"" + key + "\":";
  size_t at = line.find(needle);
  if (at == std::string::npos) return {};
  at += needle.size();
  if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
  return line.substr(at, line.find_first_of(",}", at) - at);
}

// A virtual X display on a number the server picks itself (so that runs beside each other, or
// the leftovers of a run that was killed, never stand in each other's way).
class VirtualDisplay {
 public:
  VirtualDisplay(const fs::path& xvfb, const fs::path& logFile, int width = kWindowWidth, int height = kWindowHeight) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "x24";
    child_ = std::make_unique<Child>(std::vector<std::string>{xvfb.string(), "-displayfd", std::to_string(fds[1]),
                                                              "-screen", "0", geometry, "-nolisten", "tcp"},
                                     std::map<std::string, std::string>{}, logFile);
    ::close(fds[1]);
    // The server writes its display number and a new line once it takes connections.
    std::string number;
    pollfd in{fds[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline && (number.empty() || number.back() != '\n')) {
      if (::poll(&in, 1, 100) <= 0) continue;
      char c;
      if (::read(fds[0], &c, 1) != 1) break;
      number += c;
    }
    ::close(fds[0]);
    if (number.empty() || number.back() != '\n') {
      child_.reset();
      return;
    }
    name_ = ":" + number.substr(0, number.size() - 1);
  }
  bool ready() const { return child_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<Child> child_;
};

// A player's directory `work`/game with the data set, and room for the shots.
void makeGameDirectory(const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work / "game");
  fs::create_directories(work / "shots");
  for (const auto& f : fs::directory_iterator(Q9_DATA_DIR))
    if (f.is_regular_file()) fs::copy_file(f.path(), work / "game" / f.path().filename());
}

// The start program in a window on `display`, on the real clock, playing `work`/script.txt.
std::unique_ptr<Child> startGame(const fs::path& work, const std::string& display, const std::string& idleSeconds) {
  const std::string token = std::string("START") + '\xff' + '$';
  return std::make_unique<Child>(std::vector<std::string>{Q9_START_PROGRAM, token},
                                 std::map<std::string, std::string>{{"DISPLAY", display},
                                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                                    {"Q9_INPUT", (work / "script.txt").string()},
                                                                    {"Q9_IDLE", idleSeconds},
                                                                    {"Q9_LOG", (work / "log.json").string()},
                                                                    {"Q9_SHOTS", (work / "shots").string()},
                                                                    {"Q9_VIDEO", "window"},
                                                                    {"Q9_CLOCK", "real"},
                                                                    {"ASAN_OPTIONS", "detect_leaks=0"}},
                                 work / "game.txt", work / "game");
}

TEST(WindowGame, APlayerPlaysFromTheMenuIntoTheCellSavesLoadsAndQuitsInARealWindow) {
  const auto xvfb = onPath("Xvfb");
  const auto xwd = onPath("xwd");
  if (!xvfb || !xwd) GTEST_SKIP() << "no X server for a window here: install xvfb and x11-apps (Xvfb, xwd)";

  const fs::path work = fs::temp_directory_path() / ("q9window-" + std::to_string(::getpid()));
  makeGameDirectory(work);

  VirtualDisplay display(*xvfb, work / "xvfb.txt");
  if (!display.ready()) GTEST_SKIP() << "Xvfb would not start: " << readAll(work / "xvfb.txt");

  // The real clock: the intro skipped, a new game of the first episode, the trial (about a minute,
  // nothing shortens it), then the cell: take the stone, save into slot 1, load it, quit to the
  // menu and quit the game.
  std::ofstream(work / "script.txt") << R"(wait 1
key Esc
wait 2
shot menu
wait 1
key 1
wait 0.5
key 1
wait 66
shot cell
wait 1
click 75 160
wait 0.3
click 76 108
wait 3
click 200 160
wait 1
click 60 135
wait 0.5
type VENSTER
key Enter
wait 1
click 200 175
wait 1
click 60 135
wait 2
shot loaded
wait 1
click 200 190
wait 1
click 60 138
wait 3
key 8
wait 0.5
key j
)";
  const std::unique_ptr<Child> started = startGame(work, display.name(), "20");
  Child& game = *started;
  ASSERT_TRUE(game.started());

  // Read the window off the display whenever the script has taken a screenshot; the script waits
  // a second after each, so the picture still stands.
  std::map<std::string, Picture> windowShots;
  size_t linesSeen = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(240);
  while (!game.poll() && Clock::now() < deadline) {
    const auto lines = linesOf(readAll(work / "log.json"));
    for (; linesSeen < lines.size(); ++linesSeen) {
      if (lines[linesSeen].back() != '}') break;  // not whole yet
      if (field(lines[linesSeen], "ev") != "shot") continue;
      const fs::path dump = work / (field(lines[linesSeen], "name") + ".xwd");
      const std::string command = xwd->string() + " -root -silent -display " + display.name() + " > " + dump.string();
      if (std::system(command.c_str()) == 0)
        if (auto p = readXwd(readAll(dump))) windowShots[field(lines[linesSeen], "name")] = *p;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(game.poll().has_value()) << "the game did not end in time; it printed:\n" << readAll(work / "game.txt");
  EXPECT_EQ(*game.poll(), 0) << readAll(work / "game.txt");

  const auto log = linesOf(readAll(work / "log.json"));
  std::vector<std::string> starts, windows, ends, loads;
  for (const auto& line : log) {
    const std::string ev = field(line, "ev");
    if (ev == "start") starts.push_back(field(line, "program"));
    if (ev == "window") windows.push_back(field(line, "width") + "x" + field(line, "height"));
    if (ev == "end") ends.push_back(field(line, "program") + " " + field(line, "reason"));
    if (ev == "load") loads.push_back(field(line, "index") + " " + field(line, "ok"));
  }
  EXPECT_EQ(windows, (std::vector<std::string>{"960x720"}));
  EXPECT_EQ(starts, (std::vector<std::string>{"q9_1", "q9_2", "q9_6", "Q9_1"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Q9_1 exit"}));
  EXPECT_EQ(loads, (std::vector<std::string>{"0 true"}));

  // The slot: the cell (state 0), the stone carried, the name on the menus.
  const std::string slot = readAll(work / "game" / "0.BEW");
  ASSERT_GE(slot.size(), 15u + 9u);
  EXPECT_EQ(slot[0], 0);
  EXPECT_NE(slot.find("\x05STEEN"), std::string::npos);
  EXPECT_NE(readAll(work / "game" / "Q9.INI").find("VENSTER"), std::string::npos);

  for (const char* name : {"menu", "cell", "loaded"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(windowShots.count(name)) << "the window was not read at " << name;
    const Picture& window = windowShots[name];
    ASSERT_EQ(window.width, kWindowWidth);
    ASSERT_EQ(window.height, kWindowHeight);
    const auto machine = readPng(work / "shots" / (std::string(name) + ".png"));
    ASSERT_TRUE(machine.has_value());
    EXPECT_GT(colourCount(window), 8u);
    EXPECT_GT(shareShown(*machine, window), 0.97);
    std::printf("%s: %.4f of the picture shown\n", name, shareShown(*machine, window));
  }
  // The menu and the cell are different pictures: a window stuck on one would not pass both.
  EXPECT_LT(shareShown(*readPng(work / "shots" / "menu.png"), windowShots["cell"]), 0.5);
  fs::remove_all(work);
}

// The game's window on an X display, as the server has it.
struct Placed {
  Window window = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

Placed findGameWindow(Display* display) {
  Placed p;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return p;
  for (unsigned int i = 0; i < count && !p.window; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name && std::string(name) == "Q-9") p.window = children[i];
    if (name) XFree(name);
  }
  if (children) XFree(children);
  XWindowAttributes a{};
  if (p.window && XGetWindowAttributes(display, p.window, &a)) {
    Window child = 0;
    XTranslateCoordinates(display, p.window, root, 0, 0, &p.x, &p.y, &child);
    p.w = a.width;
    p.h = a.height;
  }
  return p;
}

// Alt+Enter as the keyboard gives it to the window.
void sendAltEnter(Display* display, Window window) {
  auto send = [&](KeySym sym, unsigned int state, bool press) {
    XKeyEvent e{};
    e.type = press ? KeyPress : KeyRelease;
    e.display = display;
    e.window = window;
    e.root = DefaultRootWindow(display);
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(display, sym);
    e.state = state;
    XEvent event{};
    event.xkey = e;
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
  };
  send(XK_Alt_L, 0, true);
  send(XK_Return, Mod1Mask, true);
  send(XK_Return, Mod1Mask, false);
  send(XK_Alt_L, Mod1Mask, false);
  XSync(display, False);
}

// A bare X server, with no window manager: Alt+Enter makes the window cover the screen with the
// whole picture, letterboxed, and gives it back its place after; the picture is whole both ways.
TEST(WindowGame, FullScreenOnAndOffShowsTheWholePictureOnABareXServer) {
  const auto xvfb = onPath("Xvfb");
  const auto xwd = onPath("xwd");
  if (!xvfb || !xwd) GTEST_SKIP() << "no X server for a window here: install xvfb and x11-apps (Xvfb, xwd)";
  const fs::path work = fs::temp_directory_path() / ("q9fullscreen-" + std::to_string(::getpid()));
  makeGameDirectory(work);
  constexpr int kScreenW = 1280, kScreenH = 1024;
  VirtualDisplay virtualDisplay(*xvfb, work / "xvfb.txt", kScreenW, kScreenH);
  if (!virtualDisplay.ready()) GTEST_SKIP() << "Xvfb would not start: " << readAll(work / "xvfb.txt");

  // The menu stands still while the test looks at it (the tune plays on).
  std::ofstream(work / "script.txt") << "wait 1\nkey Esc\nwait 2\nshot menu\nwait 30\n";
  const std::unique_ptr<Child> started = startGame(work, virtualDisplay.name(), "1");
  Child& game = *started;
  ASSERT_TRUE(game.started());
  Display* display = XOpenDisplay(virtualDisplay.name().c_str());
  ASSERT_NE(display, nullptr);

  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (!game.poll() && Clock::now() < deadline && readAll(work / "log.json").find("\"ev\":\"shot\"") == std::string::npos)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(game.poll().has_value()) << readAll(work / "game.txt");
  const auto menu = readPng(work / "shots" / "menu.png");
  ASSERT_TRUE(menu.has_value());
  // The game's window as the server shows it.
  auto dump = [&](const char* name, const Placed& p) {
    const fs::path file = work / (std::string(name) + ".xwd");
    const std::string command = xwd->string() + " -id " + std::to_string(p.window) + " -silent -display " +
                                virtualDisplay.name() + " > " + file.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readXwd(readAll(file));
  };
  // Waits until the window has the size `w` x `h`, and a moment more for the picture.
  auto placedAs = [&](int w, int h) {
    Placed p;
    for (int i = 0; i < 100; ++i) {
      p = findGameWindow(display);
      if (p.w == w && p.h == h) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return p;
  };

  const Placed windowed = placedAs(kWindowWidth, kWindowHeight);
  ASSERT_NE(windowed.window, 0u);
  const auto before = dump("before", windowed);
  ASSERT_TRUE(before.has_value());
  EXPECT_GT(shareShownIn(*menu, *before, 0, 0, windowed.w, windowed.h), 0.97);

  sendAltEnter(display, windowed.window);
  const Placed full = placedAs(kScreenW, kScreenH);
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 0);
  const auto whole = dump("full", full);
  ASSERT_TRUE(whole.has_value());
  // The 4:3 picture at the screen's full width, black bars above and below.
  const int pictureH = kScreenW * 3 / 4, top = (kScreenH - pictureH) / 2;
  const double shown = shareShownIn(*menu, *whole, 0, top, kScreenW, pictureH);
  EXPECT_GT(shown, 0.97);
  const Rgb bar = whole->at(kScreenW / 2, top / 2);
  EXPECT_EQ(bar.r + bar.g + bar.b, 0);

  sendAltEnter(display, full.window);
  const Placed back = placedAs(kWindowWidth, kWindowHeight);
  EXPECT_EQ(back.x, windowed.x);
  EXPECT_EQ(back.y, windowed.y);
  const auto after = dump("after", back);
  ASSERT_TRUE(after.has_value());
  EXPECT_GT(shareShownIn(*menu, *after, 0, 0, back.w, back.h), 0.97);
  std::printf("full screen: %.4f of the picture shown\n", shown);
  XCloseDisplay(display);
  fs::remove_all(work);
}

}  // namespace
