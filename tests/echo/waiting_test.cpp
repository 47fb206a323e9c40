/*
 * Checks the timed waits for a key on a VirtualConsole, whose clock can be set and whose keys are
 * queued in advance. Each test builds its own console and Waits, so no key or clock setting
 * carries over to the next.
 */
#include "echo/waiting.h"

#include <gtest/gtest.h>

#include "platform/virtual_console.h"

namespace qor {
namespace {

TEST(Countdown, RunsOutOnTheVirtualClockAndShowsTheSecondsLeft) {
  VirtualConsole console;
  Waits waits(console);
  double start = console.Seconds();
  std::string key;
  EXPECT_EQ(waits.CountdownPrompt(24, 73, 10, key), 0);
  EXPECT_EQ(key, "");
  EXPECT_GT(console.Seconds() - start, 10.0);
  EXPECT_LT(console.Seconds() - start, 11.0);
  // Screen columns count from 1, so the prompt at column 73 starts at index 72.
  EXPECT_EQ(console.RowText(24).substr(72, 6), "[ 0 ] ");
}

TEST(Countdown, AKeyEndsItAndTheSpacebarHoldsUntilTheNextKey) {
  VirtualConsole console;
  Waits waits(console);
  console.PushKey(Key::Char(' '));
  console.PushKey(Key::Char('x'));
  std::string key;
  EXPECT_EQ(waits.CountdownPrompt(24, 73, 5, key), 1);
  EXPECT_EQ(key, "x");
}

TEST(Countdown, APositionOffTheScreenIsCorrectedWithTheBell) {
  VirtualConsole console;
  Waits waits(console);
  waits.CountdownPrompt(30, 90, 1);
  EXPECT_EQ(console.BellCount(), 1);
}

TEST(Countdown, AWaitAcrossMidnightStillEnds) {
  VirtualConsole console;
  Waits waits(console);
  // A day has 86400 seconds, so a 2 second wait begun here would end at 86401.5, beyond midnight.
  console.SetClock(86399.5);
  EXPECT_EQ(waits.WaitKeyOrSeconds(2), 0);
  EXPECT_EQ(waits.CountdownPrompt(24, 73, 2), 0);
}

TEST(Waits, WaitKeyOrSecondsReturnsTheLengthOfTheKeyText) {
  VirtualConsole console;
  Waits waits(console);
  console.PushKey(Key::Of(KeyKind::Up));
  EXPECT_EQ(waits.WaitKeyOrSeconds(3), 2) << "an extended key reads as two bytes";
  EXPECT_EQ(waits.WaitForKey().kind, KeyKind::EndOfInput);
}

}  // namespace
}  // namespace qor
