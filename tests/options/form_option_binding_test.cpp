/*
 * Checks the translation between the option form and its option string in both directions.
 * Building writes letters for the boxes, button groups and signs in a fixed order, and also sets
 * the echo delay, monitor letter and indentation style. Applying selects the controls from the
 * letters, warns when two of them exclude each other, and returns a language suffix. Both work on
 * the fixture's shared objects, where the tests read the results.
 */
#include "options/form_option_binding.h"

#include <functional>

#include <gtest/gtest.h>

#include "options/recording_presenter.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

using testing::RecordingPresenter;
using testing::ShownMessage;

// The binding works on these members themselves, so a test may replace the form or settings
// between calls. It is declared last because it is built from the members above it.
class FormOptionBindingTest : public ::testing::Test {
 protected:
  FormControls form;
  RunSettings settings;
  RunState state;
  EchoState echo;
  RecordingPresenter presenter;
  Dialogs dialogs{presenter, state};
  VirtualConsole console;
  FormOptionBinding binding{form, settings, state, echo, dialogs, console};

  std::string Build() {
    binding.BuildOptionString();
    return form.FormOptionString;
  }
};

// The box's text comes first and its title last; the blanks at their ends are part of what is
// expected.
const ShownMessage kDocumentWins{" Warning - We Defaulted to the /D (Document) Option", kMessageOk,
                                 "The /D and /U Options are Mutually Exclusive "};
const ShownMessage kMaximizeWins{" Warning - We Defaulted to the /X (Maximize) Option", kMessageOk,
                                 "The /M and /X Options are Mutually Exclusive "};

// D and L come from the two boxes, then A, P, C and Z from the four groups, each at 0. Delay,
// monitor and style start with other values to show that building overwrites them.
TEST_F(FormOptionBindingTest, BuildsTheSavedDefaultsExample) {
  form.chkdoc = 1;
  form.chklow = 1;
  form.optpag = 0;  // None
  echo.EchoDelay = 5;
  state.MonitorLetter = "V";
  settings.IndentStyle = StyleBrief;

  EXPECT_EQ(Build(), "/DLAPCZ");
  EXPECT_EQ(echo.EchoDelay, 10000);
  EXPECT_EQ(state.MonitorLetter, "C");
  EXPECT_EQ(settings.IndentStyle, StyleTenvik);
  EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(FormOptionBindingTest, BuildListsBoxesGroupsAndSignsInOrder) {
  struct Row {
    std::function<void(FormControls&, RunSettings&)> set;
    std::string expected;
  };
  // In the second row IDLMTUX are the boxes, NFV2 the groups and :*{}$ the signs. Building lists
  // both D and U there: it does not settle contradictions. The 6 of the first row is page button
  // 1, the default.
  const std::vector<Row> rows = {
      {[](FormControls&, RunSettings&) {}, "/APC6"},
      {[](FormControls& f, RunSettings& s) {
         f.chkdoc = f.chkund = f.chkins = f.chklow = f.chkmin = f.chkmax = f.chknar = 1;
         f.optdis = 2; f.optstyle = 4; f.optscr = 2; f.optpag = 6;
         f.FormColonBox = f.FormRemoveNotesBox = true;
         s.OpenBraceOption = s.CloseBraceOption = s.IncludeListingOption = true;
       }, "/IDLMTUXNFV2:*{}$"},
      {[](FormControls& f, RunSettings& s) {
         f.chkund = 1; f.optdis = 1; f.optstyle = 2; f.optscr = 1; f.optpag = 3;
         s.IncludeListingOption = true;
       }, "/URHE8$"},
      {[](FormControls& f, RunSettings&) { f.chkmax = 1; f.optstyle = 1; f.optpag = 5; }, "/XASC1"},
      {[](FormControls& f, RunSettings&) { f.optstyle = 3; f.optpag = 2; }, "/ABC7"},
      {[](FormControls& f, RunSettings&) { f.optpag = 4; f.FormColonBox = true; }, "/APC9:"},
  };
  for (const Row& row : rows) {
    form = FormControls{};
    settings = RunSettings{};
    row.set(form, settings);
    EXPECT_EQ(Build(), row.expected);
  }
}

TEST_F(FormOptionBindingTest, BuildSetsStyleAndMonitorFromTheirButtons) {
  form.optstyle = 4;
  form.optscr = 1;
  Build();
  EXPECT_EQ(settings.IndentStyle, StyleAsFound);
  EXPECT_EQ(state.MonitorLetter, "E");
}

// Without the lock these controls would give /DAHC6 and a delay of 10000.
TEST_F(FormOptionBindingTest, BuildDoesNothingWhileTheRebuildIsLocked) {
  form.RebuildLocked = true;
  form.FormOptionString = "/OLD";
  form.chkdoc = 1;
  form.optstyle = 2;
  echo.EchoDelay = 5;
  EXPECT_EQ(Build(), "/OLD");
  EXPECT_EQ(echo.EchoDelay, 5);
  EXPECT_EQ(settings.IndentStyle, StyleTenvik);
  EXPECT_EQ(state.MonitorLetter, "");
}

TEST_F(FormOptionBindingTest, MinimizeAndMaximizeWarnAndKeepMaximize) {
  binding.ApplyOptionString("/MX");
  EXPECT_EQ(presenter.shown, std::vector<ShownMessage>{kMaximizeWins});
  EXPECT_EQ(form.chkmax, 1);
  EXPECT_EQ(form.chkmin, 0);
}

TEST_F(FormOptionBindingTest, DocumentAndUndocumentWarnAndKeepDocument) {
  binding.ApplyOptionString("/UD");
  EXPECT_EQ(presenter.shown, std::vector<ShownMessage>{kDocumentWins});
  EXPECT_EQ(form.chkdoc, 1);
  EXPECT_EQ(form.chkund, 0);
}

// D against U is checked before M against X, although X and M stand first in the string.
TEST_F(FormOptionBindingTest, BothConflictsWarnInOrder) {
  binding.ApplyOptionString("/XMUD");
  EXPECT_EQ(presenter.shown, (std::vector<ShownMessage>{kDocumentWins, kMaximizeWins}));
}

// D and M are missing from the string, so their boxes are cleared, and no pair is left to warn
// about.
TEST_F(FormOptionBindingTest, UndocumentOrMaximizeAloneAreSwitchedOn) {
  form.chkdoc = form.chkmin = 1;
  binding.ApplyOptionString("/UX");
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_EQ(form.chkund, 1);
  EXPECT_EQ(form.chkmax, 1);
  EXPECT_EQ(form.chkdoc, 0);
  EXPECT_EQ(form.chkmin, 0);
}

// Everything starts away from its default, so a control that applying skipped would show. The
// default page button is 1, the letter 6, and not 0, which stands for Z.
TEST_F(FormOptionBindingTest, AnEmptyStringSelectsTheDefaults) {
  for (const CheckBoxLetter& box : kCheckBoxLetters) form.*box.value = 1;
  form.optdis = 2;
  form.optstyle = 4;
  form.optscr = 2;
  form.optpag = 6;
  form.FormColonBox = form.FormRemoveNotesBox = true;
  settings.OpenBraceOption = settings.CloseBraceOption = settings.IncludeListingOption = true;
  state.LanguageIndex = 4;

  EXPECT_EQ(binding.ApplyOptionString(""), " `1");
  EXPECT_EQ(state.LanguageIndex, 1);
  for (const CheckBoxLetter& box : kCheckBoxLetters) EXPECT_EQ(form.*box.value, 0) << box.control;
  EXPECT_EQ(form.optdis, 0);
  EXPECT_EQ(form.optstyle, 0);
  EXPECT_EQ(form.optscr, 0);
  EXPECT_EQ(form.optpag, 1);
  for (const OtherOptionSign& other : kOtherOptionSigns) {
    EXPECT_FALSE(other.value(form, settings)) << other.flag;
  }
  EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(FormOptionBindingTest, SignsSetTheOtherOptionsFlags) {
  binding.ApplyOptionString("/:*${}");
  for (const OtherOptionSign& other : kOtherOptionSigns) {
    EXPECT_TRUE(other.value(form, settings)) << other.flag;
  }
}

// Each group tries its letters in its own order and takes the first one present: /21 selects 5 for
// the 1, although the 2 stands before it. The rows can share one form because each looks only at
// its own group.
TEST_F(FormOptionBindingTest, TheFirstLetterInAGroupsOrderWins) {
  struct Row {
    std::string s;
    int FormControls::*group;
    int selected;
  };
  const std::vector<Row> rows = {
      {"/NA", &FormControls::optdis, 0},  {"/NR", &FormControls::optdis, 1},
      {"/FB", &FormControls::optstyle, 3}, {"/H", &FormControls::optstyle, 2},
      {"/VE", &FormControls::optscr, 1},
      {"/2Z", &FormControls::optpag, 0},
      // The form looks for 6 before 9, unlike the run's page-length order.
      {"/96", &FormControls::optpag, 1},  {"/21", &FormControls::optpag, 5},
      {"/2", &FormControls::optpag, 6},
  };
  for (const Row& row : rows) {
    binding.ApplyOptionString(row.s);
    EXPECT_EQ(form.*row.group, row.selected) << row.s;
  }
}

TEST_F(FormOptionBindingTest, TheLanguageSuffixSetsOnlyTheLanguage) {
  EXPECT_EQ(binding.ApplyOptionString("/DAPC9 `7"), " `7");
  EXPECT_EQ(state.LanguageIndex, 7);
  EXPECT_EQ(form.optpag, 4);  // 88 lines: the 7 of the suffix is no page letter

  // 1 is tried before 2, so a suffix read as page letters would select 5 here instead of 6.
  EXPECT_EQ(binding.ApplyOptionString("/APC2 `1"), " `1");
  EXPECT_EQ(form.optpag, 6);
}

TEST_F(FormOptionBindingTest, BuildingAnAppliedStringGivesItBack) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/DLAPCZ `1", "/DLAPCZ"},
      {"/IDLTXRHE8:*{}$ `7", "/IDLTXRHE8:*{}$"},
      {"/MUNSV1", "/MUNSV1"},
      {"/ABC2 `3", "/ABC2"},
      {"/6CPA", "/APC6"},
      {"", "/APC6"},
  };
  for (const auto& [applied, built] : cases) {
    const std::string suffix = binding.ApplyOptionString(applied);
    EXPECT_EQ(Build(), built) << applied;
    // Applying returns a suffix even for an empty string, so the round trip with it is compared
    // only where the input had one.
    if (applied.find('`') != std::string::npos) {
      EXPECT_EQ(built + suffix, applied);
    }
  }
  EXPECT_TRUE(presenter.shown.empty());
}

}  // namespace
}  // namespace qor
