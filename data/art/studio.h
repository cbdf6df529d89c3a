#pragma once
// Where the pictures are made: the kit's screen, the finished pictures, and the pieces that go
// onto the sheets.
//
// A piece put with colour 0 transparent is drawn on a black screen at its place on its sheet.
// A piece put opaque is drawn over what the program shows under it (the scene picture at the
// piece's put position, with the overlays that lie there at that moment), so that everything in
// it that is not the object itself is the picture it covers.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/art/painter.h"
#include "data/image.h"
#include "data/inventory.h"

namespace q9::data {

class Studio {
 public:
  explicit Studio(GraphicsKit& kit) : p(kit) {}

  using Draw = std::function<void(Painter&, const Rect&)>;

  // A whole picture: the screen is cleared to `ground`, `draw` paints it with its top-left at
  // (0,0), and the picture's rectangle is kept under its name.
  void picture(std::string_view name, int ground, const Draw& draw);

  // Shows a kept picture where the programs draw it (black around it).
  void show(std::string_view name);
  void showAt(std::string_view name, int x, int y);
  // Puts a kept piece where its cut says it is put (or at (x, y)).
  void place(std::string_view id);
  void placeAt(std::string_view id, int x, int y);

  // A transparent piece, drawn on black at its place on its sheet; `draw` gets the rectangle.
  void sprite(std::string_view id, const Draw& draw);
  // An opaque piece: `background` sets the screen up (it may be empty: a black screen), `draw`
  // paints the object at the put position; the piece is what the screen then shows there.
  void over(std::string_view id, const std::function<void()>& background, const Draw& draw);
  // A transparent piece drawn on black where it is put on the screen (for pieces that must line
  // up with a picture).
  void spriteAtPut(std::string_view id, const Draw& draw) { over(id, nullptr, draw); }
  // Draws on a cleared screen with the origin at (0,0) and gives back the w x h box: a sprite to
  // put into a piece later (the screen is left cleared).
  Image scratch(int w, int h, const std::function<void(Painter&)>& draw);
  // Keeps what the screen shows in the cut's put rectangle as the piece.
  void takeAtPut(std::string_view id);
  // A piece made some other way.
  void keepPiece(std::string_view id, Image image) { pieces_[std::string(id)] = std::move(image); }
  const Image& piece(std::string_view id) const;
  bool hasPiece(std::string_view id) const { return pieces_.count(id) != 0; }
  bool hasPicture(std::string_view name) const { return pictures_.count(name) != 0; }
  const Image& finished(std::string_view name) const;

  // Every piece of the sheet at its rectangle, colour 0 elsewhere.
  void composeSheet(std::string_view sheet);

  std::map<std::string, Image, std::less<>> take() { return std::move(pictures_); }
  // The names lettered so far (see Painter::noteName).
  std::vector<PaintedName>& names() { return names_; }

  Painter p;

 private:
  void fullClip() { p.kit().setClipWindow(0, 0, 319, 199); }
  std::map<std::string, Image, std::less<>> pictures_;
  std::map<std::string, Image, std::less<>> pieces_;
  std::vector<PaintedName> names_;
};

// Rectangle at the put position of a cut.
inline Rect putRect(const Cut& c) {
  return {c.x, c.y, c.x + c.rect.width() - 1, c.y + c.rect.height() - 1};
}

}  // namespace q9::data
