/*
 * Checks the text screen's cursor, which counts rows and columns from 1, through printing,
 * wrapping, scrolling and clearing.
 */
#include <gtest/gtest.h>

#include "platform/textscreen.h"

namespace q9 {
namespace {

TEST(TextScreen, KeepsEveryByteAndItsColours) {
  TextScreen t;
  t.locate(10, 1);
  t.color(0, 0);
  // The explicit length 6 keeps the zero byte and what follows; without it the string would end
  // after "[a".
  t.print(std::string("[a\0\1\2\3", 6));
  EXPECT_EQ(t.at(10, 1).ch, '[');
  EXPECT_EQ(t.at(10, 3).ch, 0);
  EXPECT_EQ(t.at(10, 6).ch, 3);
  EXPECT_EQ(t.at(10, 6).fg, 0);
  EXPECT_EQ(t.row(), 11);
  EXPECT_EQ(t.column(), 1);
}

TEST(TextScreen, WrapsAtColumn80AndScrollsAtRow25) {
  TextScreen t;
  t.locate(1, 1);
  t.print("top");
  t.locate(25, 79);
  // a and b fill columns 79 and 80, c wraps; false leaves the cursor behind it.
  t.print("abc", false);
  EXPECT_EQ(t.at(24, 79).ch, 'a');  // scrolled up one row when the text wrapped off row 25
  EXPECT_EQ(t.at(25, 1).ch, 'c');
  EXPECT_NE(t.rowText(1).substr(0, 3), "top");
  EXPECT_EQ(t.row(), 25);
  EXPECT_EQ(t.column(), 2);
}

TEST(TextScreen, ClearBlanksInTheBackgroundAndHomesTheCursor) {
  TextScreen t;
  t.print("x");
  t.color(7, 1);
  t.clear();
  EXPECT_EQ(t.at(1, 1), (TextScreen::Cell{' ', 7, 1}));
  EXPECT_EQ(t.row(), 1);
  EXPECT_EQ(t.column(), 1);
}

}  // namespace
}  // namespace q9
