// The names lettered on things, as the generator records them: each is its hotspot's name or a
// word of it, lies whole inside its picture or piece and, where that is drawn into a scene,
// inside the scene above the panel; nothing painted later covers any of it; letters without an
// outline stand on a plain face; and no two names of one picture run into each other. Where a
// click on them leads in the scenes is names_in_scenes_test.cpp.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/inventory.h"
#include "tests/data/data_support.h"

namespace q9 {
namespace {

using namespace data;
using test::PaintedName;

TEST(Names, EachIsLetteredWholeOnAPlainPlaceOfItsPicture) {
  const auto& names = test::paintedNames();
  ASSERT_FALSE(names.empty());
  for (const PaintedName& n : names) {
    SCOPED_TRACE("\"" + n.text + "\" of " + n.source);
    EXPECT_NE(n.hotspot.find(n.text), std::string::npos) << "is no word of \"" << n.hotspot << "\"";
    test::Source source;
    ASSERT_TRUE(test::findSource(n.source, source));
    const Rect image{0, 0, source.image.width - 1, source.image.height - 1};
    ASSERT_TRUE(n.drawn.inside(image)) << "is cut by the edge of its picture";
    EXPECT_TRUE(n.letters.inside(n.drawn));
    // Where the picture or piece is drawn into a scene, the name lies inside the scene area.
    const PictureSpec* spec = findPicture(n.source);
    if (!spec || spec->kind == PictureKind::Scene || spec->kind == PictureKind::InScene) {
      const Rect onScreen{n.drawn.x1 + source.x, n.drawn.y1 + source.y, n.drawn.x2 + source.x, n.drawn.y2 + source.y};
      EXPECT_TRUE(onScreen.inside(Rect{0, 0, 319, 124})) << "is not inside the scene";
    }
    EXPECT_EQ(test::boxHash(source.image, n.drawn), n.hash) << "was painted over after it was lettered";
    // Letters without an outline: in their box only their colour and one other, and nothing of
    // their colour touching them.
    if (n.outline == 0) {
      std::set<int> colours;
      int touching = 0;
      for (int y = n.drawn.y1; y <= n.drawn.y2; ++y)
        for (int x = n.drawn.x1; x <= n.drawn.x2; ++x) {
          const int c = source.image.at(x, y);
          if (n.letters.contains(x, y))
            colours.insert(c);
          else
            touching += c == n.ink;
        }
      EXPECT_EQ(colours.size(), 2u) << "is not lettered on a plain face";
      EXPECT_EQ(touching, 0);
    }
  }
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (names[i].source == names[j].source) {
        EXPECT_FALSE(names[i].drawn.overlaps(names[j].drawn))
            << "\"" << names[i].text << "\" runs into \"" << names[j].text << "\" in " << names[i].source;
      }
}

}  // namespace
}  // namespace q9
