/*
 * Checks how an option string is tested for characters that are no options, and what each mode
 * does on finding one. Return stops at the first, Continue reports them all, and System shows the
 * box and then ends the program by throwing EndProgram. The recording presenter keeps the boxes
 * for comparison.
 */
#include "options/option_check.h"

#include <gtest/gtest.h>

#include "common/control_flow.h"
#include "options/recording_presenter.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

using testing::RecordingPresenter;
using testing::ShownMessage;

class ValidateOptionsTest : public ::testing::Test {
 protected:
  RecordingPresenter presenter;
  RunState state;
  Dialogs dialogs{presenter, state};
  VirtualConsole console;
};

// The box quotes the whole string as it was passed, not just the part up to the bad character.
ShownMessage BadCharacterBox(char bad, const std::string& s) {
  return {std::string("Character Found    ") + bad + "\r\nOption String      " + s +
              "\r\n\r\nValid options are  /ABCDEFHILMNOPRSTUVXZ126789:*${}",
          kMessageOk, "Bad Option Character Found in Option String"};
}

TEST_F(ValidateOptionsTest, AcceptsEveryValidCharacterWithoutABox) {
  for (OptionCheckMode mode : {OptionCheckMode::System, OptionCheckMode::Return, OptionCheckMode::Continue}) {
    EXPECT_TRUE(ValidateOptions("/ABCDEFHILMNOPRSTUVXZ126789:*${}", mode, dialogs, console));
    EXPECT_TRUE(ValidateOptions("", mode, dialogs, console));
  }
  EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(ValidateOptionsTest, ReturnModeReportsOnlyTheFirstBadCharacter) {
  EXPECT_FALSE(ValidateOptions("/DQ3W", OptionCheckMode::Return, dialogs, console));
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0], BadCharacterBox('Q', "/DQ3W"));
  EXPECT_EQ(state.MessageTitle, "Bad Option Character Found in Option String");
}

TEST_F(ValidateOptionsTest, OtherModesReportEveryBadCharacter) {
  // Lower-case letters are not options: the request analysis upper-cases
  // the string before it is checked.
  EXPECT_FALSE(ValidateOptions("/dQ6 W", OptionCheckMode::Continue, dialogs, console));
  // One box for each bad character, in string order. The blank counts as bad too, while the slash
  // and the 6 pass.
  const std::vector<ShownMessage> expected = {
      BadCharacterBox('d', "/dQ6 W"), BadCharacterBox('Q', "/dQ6 W"),
      BadCharacterBox(' ', "/dQ6 W"), BadCharacterBox('W', "/dQ6 W")};
  EXPECT_EQ(presenter.shown, expected);
}

TEST_F(ValidateOptionsTest, SystemModeEndsTheProgramAfterTheBox) {
  // Color and cursor are moved away from the values checked at the end, so that the test shows the
  // screen being reset to 7 on 0 with the cursor at row 24, column 1.
  console.SetColor(14, 1);
  console.Locate(5, 5);
  try {
    ValidateOptions("/DQ", OptionCheckMode::System, dialogs, console);
    FAIL() << "a bad character in mode System must end the program";
  } catch (const EndProgram& end) {
    EXPECT_EQ(end.exit_status, kExitStopped);
  }
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0], BadCharacterBox('Q', "/DQ"));
  EXPECT_EQ(console.Foreground(), 7);
  EXPECT_EQ(console.Background(), 0);
  EXPECT_EQ(console.CursorRow(), 24);
  EXPECT_EQ(console.CursorColumn(), 1);
}

}  // namespace
}  // namespace qor
