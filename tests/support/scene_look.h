#pragma once
// A part program's scene as it waits for its first click, seen from outside: the program starts
// from a hand-over line without a slot, `setUp` sets its story before the first scene is drawn,
// and once the scene's click loop waits, the program as it stands then and the name a click at
// every point of the scene would give are kept. Then the edges of a scene's hotspots: the rows of
// its table written out in a test, checked at every corner and the pixel beyond it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats.h"
#include "engine/scene_states.h"
#include "engine/tables.h"
#include "tests/support/harness.h"
#include "tests/support/part_run.h"

namespace q9::test {

template <class P>
struct SceneLook {
  std::optional<P> program;        // as the scene waited; none when it never waited
  std::vector<std::string> names;  // 320 x 125, row by row: what a click there names ("" none)
  std::vector<uint8_t> screen;     // 320 x 200, row by row: the picture as it stood then
  const std::string& nameAt(int x, int y) const { return names[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)]; }
  // The pixels of a rectangle of the screen (corners included), row by row.
  std::vector<uint8_t> area(Rect r) const {
    std::vector<uint8_t> out;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) out.push_back(screen[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)]);
    return out;
  }
};

template <class P>
class LookingAtScene : public P {
 public:
  LookingAtScene(std::function<void(P&)> setUp, SceneLook<P>* look) : setUp_(std::move(setUp)), look_(look) {}

  void loadSprites() override {
    if (setUp_) {
      auto once = std::move(setUp_);
      setUp_ = nullptr;
      once(*this);
    }
    P::loadSprites();
  }
  void sceneWaitsForClick() override {
    if (look_->program) return;
    look_->program = static_cast<const P&>(*this);
    look_->screen.assign(this->kit().pixels().begin(), this->kit().pixels().end());
    look_->names.resize(320 * 125);
    for (int y = 0; y < 125; ++y)
      for (int x = 0; x < 320; ++x) look_->names[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)] = this->sceneNameAt(x, y);
  }

 private:
  std::function<void(P&)> setUp_;
  SceneLook<P>* look_;
};

// The data set, when the build made one, linked into a run's game directory by name.
inline void linkDataSet(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  const char* dir = std::getenv("Q9_TEST_DATA");
  std::error_code ec;
  if (dir == nullptr) return;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file()) fs::create_symlink(fs::absolute(e.path()), into / e.path().filename(), ec);
}

// Runs `program` (quiet: no music, no effects) until its first scene waits for a click, or the
// run ends. The data set is there when the build made one; the hotspots do not need it.
template <class P>
SceneLook<P> lookAtScene(std::string_view program, std::function<void(P&)> setUp) {
  SceneLook<P> look;
  Harness h;
  h.config.idleSeconds = 0.5;
  h.programs.add(std::string(program), [&] { return std::make_unique<LookingAtScene<P>>(setUp, &look); });
  Settings quiet;
  quiet.effectsOn = 0;
  quiet.musicOn = 0;
  h.writeFile("Q9.INI", quiet.bytes());
  linkDataSet(h.config.currentDirectory);
  putHandOverLine(h.machine(), handOverLineText('\0', 0, entry_code::kStartMenu, "0"));
  h.run(program);
  return look;
}

// One row of a scene's hotspot table, as the test writes it out: the name, the rectangle (all
// four bounds included) and, for a row that exists only while the story says so, when.
template <class P>
struct SpotRow {
  std::string name;
  Rect rect;
  std::function<bool(const P&)> when = {};
};

// A scene of a program's table of hotspot edges: what it is, the rows it should have, and the
// story that brings the program there.
template <class P>
struct SpotCase {
  const char* what;
  const std::vector<SpotRow<P>>* spots;
  std::function<void(P&)> story;
};

// At every corner of every row's rectangle, and a pixel beyond it on either side (inside the
// scene), the scene names what the rows name there: the first row that holds the point and
// whose condition holds for the program as the scene found it, or `otherwise`.
template <class P>
void expectHotspotEdges(const std::vector<SpotRow<P>>& rows, const SceneLook<P>& look, std::string_view what,
                        std::string_view otherwise = "") {
  ASSERT_TRUE(look.program) << what << ": the scene never waited for a click";
  const P& p = *look.program;
  auto expected = [&](int x, int y) {
    for (const SpotRow<P>& row : rows)
      if (row.rect.holds(x, y) && (!row.when || row.when(p))) return row.name;
    return std::string(otherwise);
  };
  int named = 0;
  for (const SpotRow<P>& row : rows)
    for (int x : {row.rect.x1 - 1, row.rect.x1, row.rect.x2, row.rect.x2 + 1})
      for (int y : {row.rect.y1 - 1, row.rect.y1, row.rect.y2, row.rect.y2 + 1}) {
        if (x < 0 || x > 319 || y < 0 || y > 124) continue;
        const std::string want = expected(x, y);
        named += want != otherwise;
        EXPECT_EQ(look.nameAt(x, y), want) << what << " at " << x << "," << y;
      }
  EXPECT_GT(named, 0) << what;
}

}  // namespace q9::test
