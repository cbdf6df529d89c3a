/*
 * Draws pictures and pieces on one shared canvas and keeps copies of the results by name, so later
 * drawings can be built on earlier ones. Each drawing call wipes or overpaints that canvas, so
 * nothing on it lasts beyond the grab. Order matters: showing or placing something not yet made
 * throws a logic_error.
 */
#include "data/art/studio.h"

#include <stdexcept>

namespace q9::data {

void Studio::picture(std::string_view name, int ground, const Draw& draw) {
  const PictureSpec* spec = findPicture(name);
  if (!spec) throw std::logic_error("no picture named " + std::string(name));
  fullClip();
  p.clear(ground);
  // Corners are inclusive: a width of 320 gives x2 = 319.
  Rect r{0, 0, spec->width - 1, spec->height - 1};
  p.kit().setClipWindow(r.x1, r.y1, r.x2, r.y2);
  p.noteNamesFor(name, 0, 0, &names_);
  if (draw) draw(p, r);
  p.noteNamesFor({}, 0, 0, nullptr);
  fullClip();
  pictures_[std::string(name)] = p.grab(r);
}

void Studio::show(std::string_view name) {
  const PictureSpec* spec = findPicture(name);
  if (!spec) throw std::logic_error("no picture named " + std::string(name));
  showAt(name, spec->x, spec->y);
}

void Studio::showAt(std::string_view name, int x, int y) {
  fullClip();
  p.put(finished(name), x, y);
}

void Studio::place(std::string_view id) {
  const Cut& c = cut(id);
  placeAt(id, c.x, c.y);
}

void Studio::placeAt(std::string_view id, int x, int y) {
  fullClip();
  const Cut& c = cut(id);
  if (c.put == Put::Opaque)
    p.put(piece(id), x, y);
  else
    p.putTransparent(piece(id), x, y);
}

void Studio::sprite(std::string_view id, const Draw& draw) {
  const Cut& c = cut(id);
  fullClip();
  p.clear(0);
  p.kit().setClipWindow(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2);
  p.noteNamesFor(id, c.rect.x1, c.rect.y1, &names_);
  if (draw) draw(p, c.rect);
  p.noteNamesFor({}, 0, 0, nullptr);
  fullClip();
  pieces_[std::string(id)] = p.grab(c.rect);
}

void Studio::over(std::string_view id, const std::function<void()>& background, const Draw& draw) {
  const Cut& c = cut(id);
  fullClip();
  p.clear(0);
  if (background) background();
  Rect r = putRect(c);
  // Set only after the background has run, since show() and place() reset the clip to full and
  // would undo it.
  p.kit().setClipWindow(r.x1, r.y1, r.x2, r.y2);
  p.noteNamesFor(id, r.x1, r.y1, &names_);
  if (draw) draw(p, r);
  p.noteNamesFor({}, 0, 0, nullptr);
  fullClip();
  pieces_[std::string(id)] = p.grab(r);
}

// Returns the image without storing it under a name. Unlike the other drawing calls, it needs a
// non-empty draw function.
Image Studio::scratch(int w, int h, const std::function<void(Painter&)>& draw) {
  fullClip();
  p.clear(0);
  draw(p);
  fullClip();
  Image out = p.grab(0, 0, w - 1, h - 1);
  p.clear(0);
  return out;
}

// Clears nothing first: it cuts out whatever the canvas holds now, so call it before another
// drawing call.
void Studio::takeAtPut(std::string_view id) {
  fullClip();
  pieces_[std::string(id)] = p.grab(putRect(cut(id)));
}

const Image& Studio::piece(std::string_view id) const {
  auto it = pieces_.find(id);
  if (it == pieces_.end()) throw std::logic_error("piece not made yet: " + std::string(id));
  return it->second;
}

const Image& Studio::finished(std::string_view name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) throw std::logic_error("picture not made yet: " + std::string(name));
  return it->second;
}

void Studio::composeSheet(std::string_view sheet) {
  fullClip();
  p.clear(0);
  // Cuts lying within another are skipped; any other cut of this sheet must already have its
  // piece, or piece() throws.
  for (const Cut& c : cuts())
    if (c.sheet == sheet && c.within.empty()) p.put(piece(c.id), c.rect.x1, c.rect.y1);
  pictures_[std::string(sheet)] = p.grab(0, 0, 319, 199);
}

}  // namespace q9::data
