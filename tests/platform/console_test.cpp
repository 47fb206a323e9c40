// The screen model, shown through the virtual console.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_console.h"

namespace qor {
namespace {

// RowText returns the full width, so trailing blanks are cut for comparison. On a blank row
// find_last_not_of gives npos, and npos + 1 wraps to 0, which erases the whole text and yields "".
std::string Trimmed(const Console& console, int row) {
  std::string text = console.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(ConsoleAttributes, CombineColoursAndBlink) {
  EXPECT_EQ(MakeAttribute(7, 0), 0x07);
  EXPECT_EQ(MakeAttribute(15, 1), 0x1F);
  // The foreground sits in the low four bits, the background in the next three, and 16 added to
  // the foreground becomes the blink bit: 0x80 + 0x40 + 0x0E = 0xCE.
  EXPECT_EQ(MakeAttribute(14 + 16, 4), 0xCE);
  EXPECT_EQ(MakeAttribute(0, 7), 0x70);

  VirtualConsole console;
  console.SetColor(14 + 16, 1);
  EXPECT_EQ(console.CurrentAttribute(), 0x9E);
  // A new foreground below 16 also ends the blinking: 0x9E becomes 0x1A, with the background kept.
  console.SetForeground(10);
  EXPECT_EQ(console.Foreground(), 10);
  EXPECT_EQ(console.Background(), 1);
  console.Print("x");
  EXPECT_EQ(console.CellAt(1, 1), (Cell{'x', 0x1A}));
}

TEST(ConsolePrint, WrapsAfterColumn80WhenTheNextByteComes) {
  VirtualConsole console;
  console.Locate(1, 79);
  // B lands in column 80 and the cursor stays there. The wrap is held back until another byte
  // arrives, which is what keeps a full row from costing an extra line.
  console.Print("AB");
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 80);
  console.Print("C");
  EXPECT_EQ(console.CellAt(1, 79).ch, 'A');
  EXPECT_EQ(console.CellAt(1, 80).ch, 'B');
  EXPECT_EQ(console.CellAt(2, 1).ch, 'C');
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 2);

  // A full row and its line end take one line, not two.
  console.Locate(5, 1);
  console.PrintLine(std::string(80, '='));
  EXPECT_EQ(console.CursorRow(), 6);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST(ConsolePrint, KeepsControlBytesAsCells) {
  VirtualConsole console;
  // CR and LF are stored like other bytes and do not move to a new line, so five bytes leave the
  // cursor at column 6 of the same row. Line ends come from PrintLine.
  console.Print(std::string("a\r\n\x01\xCD", 5));
  EXPECT_EQ(console.RowText(1).substr(0, 5), std::string("a\r\n\x01\xCD", 5));
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 6);
}

TEST(ConsolePrint, TheBottomRightCornerDoesNotScroll) {
  VirtualConsole console;
  // This text is the marker: a scroll would push it off row 1.
  console.PutText(1, 1, "top", 0x07);
  console.Locate(25, 80);
  console.Print("Z");
  EXPECT_EQ(Trimmed(console, 1), "top");
  EXPECT_EQ(console.CellAt(25, 80).ch, 'Z');
}

TEST(ConsoleWindow, ScrollsOnlyTheTextWindow) {
  VirtualConsole console;
  console.PutText(2, 1, "above", 0x07);
  console.PutText(6, 1, "below", 0x07);
  console.SetTextWindow(3, 5);
  EXPECT_EQ(console.CursorRow(), 3);
  console.SetColor(7, 1);
  // The window has three rows. The line end after L3 scrolls once and the one after L4 again,
  // leaving L3, L4 and an empty row with the cursor on it.
  for (const char* line : {"L1", "L2", "L3", "L4"}) console.PrintLine(line);
  EXPECT_EQ(Trimmed(console, 2), "above");
  EXPECT_EQ(Trimmed(console, 3), "L3");
  EXPECT_EQ(Trimmed(console, 4), "L4");
  EXPECT_EQ(Trimmed(console, 5), "");
  EXPECT_EQ(Trimmed(console, 6), "below");
  EXPECT_EQ(console.CellAt(5, 1).attribute, 0x17);  // the new row has the current colours
  EXPECT_EQ(console.CursorRow(), 5);

  // A long text wraps and scrolls inside the window as well.
  console.Print(std::string(85, 'w'));
  EXPECT_EQ(Trimmed(console, 3), "L4");
  EXPECT_EQ(Trimmed(console, 4), std::string(80, 'w'));
  EXPECT_EQ(Trimmed(console, 5), "wwwww");
  EXPECT_EQ(Trimmed(console, 6), "below");
}

TEST(ConsoleWindow, ClearScreenClearsTheWindowInTheBackground) {
  VirtualConsole console;
  for (int row = 1; row <= 25; ++row) console.FillRow(row, '#', 0x07);
  console.SetTextWindow(4, 20);
  console.SetColor(15, 1);
  // The cursor is moved away first, so the checks below show that clearing takes it to the
  // window's first row, not to row 1 of the screen.
  console.Locate(10, 10);
  console.ClearScreen();
  EXPECT_EQ(console.CellAt(3, 1).ch, '#');
  EXPECT_EQ(console.CellAt(4, 1), (Cell{' ', 0x1F}));
  EXPECT_EQ(console.CellAt(20, 80), (Cell{' ', 0x1F}));
  EXPECT_EQ(console.CellAt(21, 1).ch, '#');
  EXPECT_EQ(console.CursorRow(), 4);
  EXPECT_EQ(console.CursorColumn(), 1);

  console.ResetTextWindow();
  EXPECT_EQ(console.WindowTop(), 1);
  EXPECT_EQ(console.WindowBottom(), 25);
}

TEST(ConsoleWindow, PrintAtBelowTheWindowUsesItsLastRow) {
  VirtualConsole console;
  console.SetTextWindow(1, 24);
  // Row 25 lies outside the window and becomes row 24, while column 3 is kept, hence the two
  // leading blanks.
  console.PrintAt(25, 3, "status");
  EXPECT_EQ(Trimmed(console, 24), "  status");
  EXPECT_EQ(Trimmed(console, 25), "");
  console.PrintAt(2, 1, "two");
  EXPECT_EQ(Trimmed(console, 2), "two");
}

TEST(ConsoleCells, DirectWritesAreCutAndLeaveTheCursor) {
  VirtualConsole console;
  console.Locate(7, 7);
  // From column 78 only "abc" fits. The rest is dropped instead of wrapping to row 4, and a row
  // off the screen is ignored.
  console.PutText(3, 78, "abcdef", 0x4F);
  console.PutText(30, 1, "off the screen", 0x07);
  EXPECT_EQ(console.RowText(3).substr(77), "abc");
  EXPECT_EQ(console.CellAt(3, 80).attribute, 0x4F);
  EXPECT_EQ(console.CellAt(4, 1).ch, ' ');
  EXPECT_EQ(console.CursorRow(), 7);
  EXPECT_EQ(console.CursorColumn(), 7);
  // Reads outside the screen give a default cell or an empty string, so callers need not check the
  // range first.
  EXPECT_EQ(console.CellAt(0, 1), Cell{});
  EXPECT_EQ(console.CellAt(1, 81), Cell{});
  EXPECT_EQ(console.RowText(26), "");
}

TEST(ConsoleCells, RestoreScreenBringsBackWhatWasSaved) {
  VirtualConsole console;
  console.PutText(10, 10, "under the box", 0x1E);
  const std::vector<Cell> saved = console.SaveScreen();
  // The fill changes both the characters and the attributes, so the restore has to bring back
  // both.
  console.FillRow(10, 0xC4, 0x70);
  console.RestoreScreen(saved);
  EXPECT_EQ(console.SaveScreen(), saved);
}

TEST(ConsoleRows, SwitchesOnlyToHeightsTheDisplayCanShow) {
  VirtualConsole console;
  console.SetColor(7, 1);
  console.SetTextWindow(2, 10);
  console.PutText(1, 1, "old", 0x07);
  // A successful switch also drops the text window and clears the screen in the current colours,
  // so "old" is gone and the cell has attribute 0x17.
  ASSERT_TRUE(console.SetScreenRows(43));
  EXPECT_EQ(console.Rows(), 43);
  EXPECT_EQ(console.WindowTop(), 1);
  EXPECT_EQ(console.WindowBottom(), 43);
  EXPECT_EQ(console.CellAt(1, 1), (Cell{' ', 0x17}));
  EXPECT_EQ(console.RowText(43).size(), 80u);

  EXPECT_FALSE(console.SetScreenRows(30));
  // The new list does not affect the height in use: the refused request for 50 leaves the 43 rows,
  // although 43 is no longer listed.
  console.SetShowableRows({25});
  EXPECT_FALSE(console.SetScreenRows(50));
  EXPECT_EQ(console.Rows(), 43);
  EXPECT_TRUE(console.SetScreenRows(25));
  EXPECT_EQ(console.Rows(), 25);
}

TEST(ConsoleCursor, LocateIsClampedToTheScreen) {
  VirtualConsole console;
  console.Locate(0, 0);
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 1);
  console.Locate(99, 99);
  EXPECT_EQ(console.CursorRow(), 25);
  EXPECT_EQ(console.CursorColumn(), 80);
}

}  // namespace
}  // namespace qor
