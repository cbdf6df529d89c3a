#include "data/art/art.h"

#include "data/art/modules.h"
#include "data/art/studio.h"

namespace q9::data {
namespace {

// What no module has painted yet gets a plain stand-in, so the set is always complete.
void fillGaps(Studio& s) {
  for (const PictureSpec& spec : pictures()) {
    if (spec.kind == PictureKind::Sheet || s.hasPicture(spec.name)) continue;
    s.picture(spec.name, shade(Ramp::Grey, 3), [&](Painter& p, const Rect& r) {
      p.frame(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Grey, 6));
      p.text(4, 4, spec.name, shade(Ramp::Cream, 3));
    });
  }
  for (const Cut& c : cuts()) {
    if (!c.within.empty() || s.hasPiece(c.id)) continue;
    if (c.sheet == "q9_4.dat") continue;
    if (c.put == Put::Opaque)
      s.over(c.id, nullptr, [](Painter& p, const Rect& r) { p.box(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Red, 2)); });
    else
      s.sprite(c.id, [](Painter& p, const Rect& r) { p.frame(r.x1, r.y1, r.x2, r.y2, shade(Ramp::Green, 5)); });
  }
}

}  // namespace

Painting paintEverything(GraphicsKit& kit) {
  kit.setGraphicsMode();
  Studio studio(kit);
  paintPanel(studio);
  paintFigures(studio);
  paintPrison(studio);
  paintLocks(studio);
  paintCompound(studio);
  paintShip(studio);
  paintBase(studio);
  paintLab(studio);
  paintCourt(studio);
  paintIntro(studio);  // the escape's second animation plays in front of the court's building
  fillGaps(studio);
  for (const PictureSpec& spec : pictures())
    if (spec.kind == PictureKind::Sheet) studio.composeSheet(spec.name);
  Painting out;
  out.names = studio.names();
  out.pictures = studio.take();
  return out;
}

}  // namespace q9::data
