#pragma once
// The 80 by 25 text screen of the BIOS, as the language's PRINT, LOCATE, COLOR and CLS use it.
//
// Rows and columns count from 1. Cells hold any byte 0-255 as it is (the hand-over line carries
// bytes 0 to 3). The screen outlives a program: the next program reads what the last one left.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace q9 {

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  struct Cell {
    uint8_t ch = ' ';
    uint8_t fg = 7;
    uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
  };

  // Called for every PRINT with the row and column it started at, the colours and the bytes.
  using PrintHook = std::function<void(int row, int col, int fg, int bg, std::string_view text, bool newline)>;

  TextScreen() { clear(); }

  // COLOR fg[, bg]: fg 0-31 (16 and up blink), bg 0-7.
  void color(int fg, int bg = -1);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  // LOCATE row, col (either 0 keeps it).
  void locate(int row, int col);
  int row() const { return row_; }
  int column() const { return col_; }
  // PRINT text[;]: writes at the cursor, wrapping at column 80 and scrolling at row 25; with
  // `newline` the cursor goes to the start of the next row.
  void print(std::string_view text, bool newline = true);
  // CLS and the BIOS mode set: every cell blank in the current background, cursor at 1,1.
  void clear();

  const Cell& at(int row, int col) const { return cells_[row - 1][col - 1]; }
  Cell& at(int row, int col) { return cells_[row - 1][col - 1]; }
  // The 80 characters of a row.
  std::string rowText(int row) const;

  void setPrintHook(PrintHook hook) { hook_ = std::move(hook); }
  // Counts every change, so that a display can tell when to redraw.
  uint64_t revision() const { return revision_; }

 private:
  void scroll();
  void newline();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 1, col_ = 1;
  uint8_t fg_ = 7, bg_ = 0;
  PrintHook hook_;
  uint64_t revision_ = 0;
};

}  // namespace q9
