// The letters the generator paints read as themselves, in every cut of its font: the names on
// things (the font's capitals), their narrow form and the small one of the screens.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "data/art/painter.h"
#include "tests/support/harness.h"

namespace q9 {
namespace {

using data::Painter;

// The ink of a text drawn at (0,0) in colour 1, row by row ('#' or '.'), `rows` high.
struct Drawn {
  std::vector<std::string> rows;
  bool at(int x, int y) const { return rows[size_t(y)][size_t(x)] == '#'; }
};

class Letters : public ::testing::Test {
 protected:
  void SetUp() override { kit().setGraphicsMode(); }
  GraphicsKit& kit() { return h.machine().kit(); }
  enum class Cut { Capitals, Narrow, Small };
  Drawn draw(Cut cut, std::string_view s) {
    kit().fillScreen(0);
    Painter p(kit());
    int width = 0, height = Painter::kLabelHeight;
    switch (cut) {
      case Cut::Capitals:
        p.label(0, 0, s, 1, 0);
        width = Painter::labelWidth(s);
        break;
      case Cut::Narrow:
        p.narrow(0, 0, s, 1, 0);
        width = Painter::narrowWidth(s);
        break;
      case Cut::Small:
        p.small(0, 0, s, 1, 0);
        width = Painter::narrowWidth(s);
        height = Painter::kSmallHeight;
        break;
    }
    Drawn d;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) row += kit().getPixel(x, y) ? '#' : '.';
      d.rows.push_back(row);
    }
    return d;
  }
  test::Harness h;
};

// The font's Q has its tail below the capitals' rows: cut to them it read as an O, and made
// narrow as a D ("D-9", "DUASAR").
TEST_F(Letters, QKeepsItsTailAndItsRoundCornersInEveryCut) {
  for (Cut cut : {Cut::Capitals, Cut::Narrow, Cut::Small}) {
    SCOPED_TRACE(int(cut));
    const Drawn q = draw(cut, "Q"), o = draw(cut, "O"), d = draw(cut, "D");
    EXPECT_NE(q.rows, o.rows);
    EXPECT_NE(q.rows, d.rows);
    const int w = int(q.rows[0].size()), last = int(q.rows.size()) - 1;
    // Round at the top left, where the D is square.
    EXPECT_TRUE(d.at(0, 0));
    EXPECT_FALSE(q.at(0, 0));
    // The tail: ink in the bottom row out at the right, where the O is round, and none on the
    // left.
    EXPECT_TRUE(q.at(w - 1, last));
    EXPECT_FALSE(q.at(0, last));
    EXPECT_FALSE(o.at(w - 1, last));
  }
}

// A bar across, such as the hyphen of "Q-9" and "ZEN - HOOFDMENU", is no double stroke: it
// stays a bar in the narrow letters instead of shrinking to a dot.
TEST_F(Letters, TheHyphenStaysABarInTheNarrowCuts) {
  for (Cut cut : {Cut::Narrow, Cut::Small}) {
    const Drawn dash = draw(cut, "-");
    int widest = 0;
    for (const std::string& row : dash.rows) widest = std::max(widest, int(std::count(row.begin(), row.end(), '#')));
    EXPECT_GE(widest, 3) << int(cut);
  }
}

}  // namespace
}  // namespace q9
