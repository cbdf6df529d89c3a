/*
 * Keeps a grid of coloured character cells and a cursor. Printing writes cells in the current
 * colours and goes through newline, which scrolls once the bottom row is left. The print hook runs
 * last, when the cells, cursor and revision are already up to date.
 */
#include "platform/textscreen.h"

#include <algorithm>

namespace q9 {

void TextScreen::color(int fg, int bg) {
  if (fg >= 0) fg_ = static_cast<uint8_t>(fg & 31);
  if (bg >= 0) bg_ = static_cast<uint8_t>(bg & 7);
}

void TextScreen::locate(int row, int col) {
  if (row > 0) row_ = std::clamp(row, 1, kRows);
  if (col > 0) col_ = std::clamp(col, 1, kColumns);
}

void TextScreen::clear() {
  for (auto& r : cells_) r.fill(Cell{' ', fg_, bg_});
  row_ = col_ = 1;
  ++revision_;
}

void TextScreen::scroll() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_[kRows - 1].fill(Cell{' ', fg_, bg_});
}

void TextScreen::newline() {
  col_ = 1;
  if (row_ == kRows)
    scroll();
  else
    ++row_;
}

void TextScreen::print(std::string_view text, bool withNewline) {
  int startRow = row_, startCol = col_;
  for (char c : text) {
    if (col_ > kColumns) newline();
    cells_[row_ - 1][col_ - 1] = Cell{static_cast<uint8_t>(c), fg_, bg_};
    ++col_;
  }
  // The two cases exclude each other, so 80 characters printed from column 1 with a newline move
  // the cursor down one row, not two.
  if (withNewline)
    newline();
  else if (col_ > kColumns)
    newline();
  ++revision_;
  if (hook_) hook_(startRow, startCol, fg_, bg_, text, withNewline);
}

std::string TextScreen::rowText(int row) const {
  std::string s;
  s.reserve(kColumns);
  for (const auto& cell : cells_[row - 1]) s += static_cast<char>(cell.ch);
  return s;
}

}  // namespace q9
