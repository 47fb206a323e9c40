/*
 * Drives the echo screen on a virtual console, with scripted keys and a virtual clock in place of
 * a user and real time. The tests change the fixture's echo, request and screen state directly and
 * then call the screen, which works on those same objects. They follow the delay between
 * statements, the layout, the path of an Esc from the pause to the abort question, how often the
 * keyboard is polled, and the colours of an echoed line.
 */
#include "echo/echo_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/echo_colours.h"

#include "platform/virtual_console.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

// Members are initialised in the order of their declarations, not of the initialiser list. The
// screen is built from the others, so it must stay last, and the presenter must come before the
// dialogs that use it.
class EchoScreenTest : public ::testing::Test {
 protected:
  EchoScreenTest()
      : presenter(console),
        dialogs(presenter, state),
        waits(console),
        screen(console, texts, state, request, echo, flags, dialogs, waits) {}
  VirtualConsole console;
  FixedTexts texts = BuildFixedTexts();
  RunState state;
  RequestState request;
  EchoState echo;
  RequestFlags flags;
  ToolkitDialogs presenter;
  Dialogs dialogs;
  Waits waits;
  EchoScreen screen;
};

// Whole-number halving drops the remainder: 10000, 5000, 2500, 1250, 625, 312, 156, 78, 39, 19, 9,
// 4, 2, 1 is thirteen steps. The fourteenth press has nowhere to go and rings the bell.
TEST_F(EchoScreenTest, FasterReachesOneAfterThirteenPressesThenRingsTheBell) {
  echo.EchoDelay = 10000;
  for (int i = 0; i < 13; ++i) screen.Faster();
  EXPECT_EQ(echo.EchoDelay, 1);
  EXPECT_EQ(console.BellCount(), 0);
  screen.Faster();
  EXPECT_EQ(echo.EchoDelay, 1);
  EXPECT_EQ(console.BellCount(), 1);
}

// The pause after each statement, measured on the virtual clock (a wait
// with no key advances it by the wait's length).
TEST_F(EchoScreenTest, AtTheDefaultDelayAThousandStatementsPassWellUnderHalfAMinute) {
  struct Case {
    long long delay;
    double at_least;
    double at_most;
  };
  // 10000 is the default; each "+" halves the wait, each "-" doubles it.
  for (const Case& c : std::vector<Case>{{10000, 8.0, 20.0}, {5000, 4.0, 10.0}, {20000, 16.0, 40.0}, {1, 0.0, 0.0}}) {
    echo.EchoDelay = c.delay;
    // The clock runs on from case to case, so only the difference counts.
    const double start = console.Seconds();
    for (int statement = 0; statement < 1000; ++statement) screen.EchoPause();
    const double seconds = console.Seconds() - start;
    EXPECT_GE(seconds, c.at_least) << c.delay;
    EXPECT_LE(seconds, c.at_most) << c.delay;
  }
}

// Seven doublings take 10000 to 1280000 without a bell; the eighth press rings it and must leave
// the delay at kSlowestDelay.
TEST_F(EchoScreenTest, SlowerDoublesSevenTimesThenHoldsAtTheBound) {
  echo.EchoDelay = 10000;
  for (int i = 0; i < 7; ++i) screen.Slower();
  EXPECT_EQ(echo.EchoDelay, 1280000);
  EXPECT_EQ(console.BellCount(), 0);
  screen.Slower();
  EXPECT_EQ(echo.EchoDelay, EchoScreen::kSlowestDelay);
  EXPECT_EQ(console.BellCount(), 1);
}

TEST_F(EchoScreenTest, TheLayoutFollowsTheScreenHeight) {
  struct Row { int rows; int key_line; };
  // The key line is the third row from the bottom edge, at rows - 3, with the request just below
  // it. The scrolling window ends one row above the key line: 3 to 21 on 25 rows, 3 to 39 on 43.
  for (Row row : {Row{25, 22}, Row{43, 40}}) {
    console.SetScreenRows(row.rows);
    // The height is set in the console and in the run state alike, so that both agree before the
    // screen is drawn.
    state.ScreenRows = row.rows;
    request.RequestEcho = "QORBASIC X.BAS 2 /D";
    screen.ShowEchoScreen();
    EXPECT_NE(console.RowText(row.key_line).find("Press Spacebar to Stop or Start"), std::string::npos);
    EXPECT_NE(console.RowText(row.key_line + 1).find("QORBASIC X.BAS 2 /D"), std::string::npos);
    EXPECT_EQ(console.WindowTop(), 3);
    EXPECT_EQ(console.WindowBottom(), row.rows - 4);
  }
}

TEST_F(EchoScreenTest, ALongRequestLeavesAPlainDoubleLine) {
  // A request of 72 characters is left out altogether rather than cut. Byte CD is the double
  // horizontal line in code page 437, and it fills all 80 columns.
  request.RequestEcho = std::string(72, 'R');
  screen.ShowEchoScreen();
  EXPECT_EQ(console.RowText(23), std::string(80, '\xCD'));
}

TEST_F(EchoScreenTest, EscDuringThePauseIsActedOnAtTheNextPoll) {
  screen.ShowEchoScreen();
  // PushKey feeds the pause, while PushPromptKey queues the answer to a question. The pause only
  // records the request; the poll asks, so the answer must be queued before it.
  console.PushKey(Key::Of(KeyKind::Escape));
  screen.EchoPause();
  EXPECT_TRUE(echo.AbortRequested);
  console.PushPromptKey(Key::AltOf('N'));
  EXPECT_EQ(screen.PollKeyboard(), EchoScreen::PollResult::Continue);
  ASSERT_EQ(console.Transcript().size(), 1u);
  EXPECT_EQ(console.Transcript()[0].text, "Abort Processing ?");
  EXPECT_NE(console.RowText(22).find("Press Spacebar"), std::string::npos) << "the screen is redrawn";
}

TEST_F(EchoScreenTest, AnEscAnsweredRightAfterThePauseIsNotAskedAgainAtThePoll) {
  screen.ShowEchoScreen();
  console.PushKey(Key::Of(KeyKind::Escape));
  screen.EchoPause();
  ASSERT_TRUE(echo.AbortRequested);
  // The statement processor asks at once; No goes on with the pass.
  console.PushPromptKey(Key::AltOf('N'));
  EXPECT_FALSE(screen.AskAbort());
  // A spare answer: a wrongly repeated question would find a reply and show up as a second
  // transcript entry.
  console.PushPromptKey(Key::AltOf('N'));
  EXPECT_EQ(screen.PollKeyboard(), EchoScreen::PollResult::Continue);
  EXPECT_EQ(console.Transcript().size(), 1u) << "one question for one Esc";
}

// A headless run is polled now and then, only for the signals a poll acts
// on; an abort asked for meanwhile is still asked about at the next
// statement, and a watched screen is polled at every statement.
TEST_F(EchoScreenTest, AnUnwatchedScreenIsPolledNowAndThenButAnAbortRequestAtOnce) {
  int reads = 0;
  console.SetInterruptCheck([&reads] { ++reads; });
  console.SetScreenWatched(false);
  screen.ShowEchoScreen();
  for (int statement = 0; statement < 1000; ++statement) screen.PollKeyboard();
  // The range allows one extra read, since the first poll may or may not fall on the interval.
  EXPECT_GE(reads, 1000 / EchoScreen::kUnwatchedPollInterval);
  EXPECT_LE(reads, 1000 / EchoScreen::kUnwatchedPollInterval + 1);

  echo.AbortRequested = true;
  console.PushPromptKey(Key::AltOf('N'));
  EXPECT_EQ(screen.PollKeyboard(), EchoScreen::PollResult::Continue);
  ASSERT_EQ(console.Transcript().size(), 1u);
  EXPECT_EQ(console.Transcript()[0].text, "Abort Processing ?");

  console.SetScreenWatched(true);
  screen.ShowEchoScreen();
  // Reset after the redraw, so that only the ten polls below are counted.
  reads = 0;
  for (int statement = 0; statement < 10; ++statement) screen.PollKeyboard();
  EXPECT_EQ(reads, 10);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

TEST_F(EchoScreenTest, AStatementLineIsEchoedInItsColours) {
  screen.ShowEchoScreen();
  const std::string line = "  IF Count% > 0 THEN x = 1   ' note";
  screen.EchoColouredLine(line, StatementLineColours(line, false, 0));
  const int row = 3;
  // The low four bits of the attribute hold the foreground: 15 is bright white, 7 is grey and 2 is
  // green.
  auto foreground = [&](int column) { return console.CellAt(row, column).attribute & 0x0F; };
  EXPECT_EQ(foreground(3), 15) << "IF";
  EXPECT_EQ(foreground(6), 15) << "Count";
  EXPECT_EQ(foreground(11), 15) << "the suffix % after a bright word";
  EXPECT_EQ(foreground(13), 7) << "the comparison";
  EXPECT_EQ(foreground(21), 7) << "the small-letter name";
  EXPECT_EQ(foreground(30), 2) << "the trailing comment";
}

}  // namespace
}  // namespace qor
