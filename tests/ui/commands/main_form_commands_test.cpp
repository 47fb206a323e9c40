/*
 * Calls the main form's button commands one at a time and checks what each leaves behind: the
 * boxes asked, the help shown, the controls, the labels and the code in state.FormCommand. Answers
 * are queued before a command is called, since a box takes its keys while the command runs. The
 * fixture and the commands work on the same view, state and controls, so a test sets up a case by
 * writing to them directly. Commands called one after another in a test build on what the earlier
 * ones left.
 */
#include "ui/commands/main_form_commands.h"

#include <gtest/gtest.h>

#include "common/logical.h"
#include "ui/commands/command_fixture.h"

namespace qor {
namespace {

using testing::Box;

class MainFormCommandsTest : public testing::CommandFixture {
 protected:
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const Box& box : presenter.boxes) titles.push_back(box.title);
    return titles;
  }
};

// Format and View: what they ask, what they show first, and what they leave.
struct FormatCase {
  const char* name;
  std::string file_text;
  // With 0, no language is assigned: the Format button then shows a help screen first and asks for
  // a View instead.
  int language;
  bool view;          // the View button instead of Format
  const char* answer;  // "" when no question is expected
  std::vector<std::string> screens;
  std::string command_word;  // "Format" or " View" in the question
  // To be read together with hidden_after: with no file the code is kFormRunRequest while the form
  // stays visible, so the code alone does not tell that a request was confirmed.
  int form_command;
  bool view_only_after;
  bool hidden_after;
};

TEST_F(MainFormCommandsTest, FormatAndViewAskTheirQuestionAndLeaveTheirCode) {
  const std::vector<FormatCase> cases = {
      {"no file", "", 1, false, "", {"screen qor00051"}, "", kFormRunRequest, false, false},
      {"no language, No", "X.BAS", 0, false, "n", {"screen qor00139"}, " View",
       kFormCommandDeclined, false, false},
      {"no language, Yes", "X.BAS", 0, false, "y", {"screen qor00139"}, " View", kFormRunRequest,
       true, true},
      {"language, Yes", "X.BAS", 1, false, "y", {}, "Format", kFormRunRequest, false, true},
      {"language, Enter", "X.BAS", 3, false, "\r", {}, "Format", kFormRunRequest, false, true},
      {"view, no language", "X.BAS", 0, true, "y", {}, " View", kFormRunRequest, true, true},
      {"view, No", "X.BAS", 2, true, "n", {}, " View", kFormCommandDeclined, false, false},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    presenter.boxes.clear();
    help.shown.clear();
    view.visible = true;
    // The rows expect kFormRunRequest or kFormCommandDeclined, so starting from kFormShowAgain
    // shows that the command itself set the code.
    state.FormCommand = kFormShowAgain;
    state.ViewOnly = false;
    state.LanguageIndex = c.language;
    view.values["txtfilename"] = c.file_text;
    view.values["txtindentation"] = "2";
    // The question quotes this label. The fake view only notes a request to refresh it and never
    // composes the text, so the test has to fill it in.
    view.values["lblcurrentcmd"] = c.file_text + " 2 /APC6 `1";
    Answer(c.answer);
    c.view ? commands.View() : commands.Format();

    EXPECT_EQ(help.shown, c.screens);
    if (*c.answer == '\0') {
      EXPECT_TRUE(presenter.boxes.empty());
    } else {
      ASSERT_EQ(presenter.boxes.size(), 1u);
      const Box& box = presenter.boxes[0];
      EXPECT_EQ(box.title, "Comfirm");
      // With this kind Enter means Yes, as the third row for an assigned language relies on;
      // kMessageYesNoDefaultNo takes Enter as No.
      EXPECT_EQ(box.kind, kMessageYesNo);
      EXPECT_EQ(box.text, "  " + c.command_word +
                              " Command Requested\r\n\r\nIs this the desired command?\r\n\r\n" +
                              view.values["lblcurrentcmd"] + "\r\n\r\n");
    }
    EXPECT_EQ(state.FormCommand, c.form_command);
    EXPECT_EQ(state.ViewOnly, c.view_only_after);
    EXPECT_EQ(!view.visible, c.hidden_after);
    // The focus ends on the neutral button in every row, also when the file is lacking or the
    // answer was No.
    EXPECT_EQ(view.focus, "cmdnull");
  }
}

// The option text is built from the controls while Format runs. Untouched controls give /APC6, and
// chkdoc puts its D in front of those letters, hence /DAPC6.
TEST_F(MainFormCommandsTest, FormatStoresTheRequestTextsAsTheyStoodWhenItRan) {
  view.values["txtfilename"] = "PROG.BAS";
  view.values["txtindentation"] = "3";
  controls.chkdoc = 1;
  state.LanguageIndex = 1;
  Answer("y");
  commands.Format();
  EXPECT_EQ(request.file_text, "PROG.BAS");
  EXPECT_EQ(request.indent_text, "3");
  EXPECT_EQ(request.option_text, "/DAPC6");
}

// The word in the question is chosen anew at each press, so a declined View leaves no trace in the
// Format that follows. The word for View carries a blank of its own, which makes three blanks
// before it and two before Format.
TEST_F(MainFormCommandsTest, AViewAnsweredNoLetsTheNextFormatNameFormat) {
  view.values["txtfilename"] = "X.BAS";
  state.LanguageIndex = 1;
  Answer("nn");
  commands.View();
  commands.Format();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_TRUE(presenter.boxes[0].text.starts_with("   View Command"));
  EXPECT_TRUE(presenter.boxes[1].text.starts_with("  Format Command"));
}

// Both answers are tried on the same objects. No shows no page and keeps the form, so the single
// page in help.shown belongs to the second press, and its suffix proves that the form was hidden
// before the page was asked for.
TEST_F(MainFormCommandsTest, QuitAnsweredYesSaysGoodbyeWithTheFormHidden) {
  Answer("n");
  commands.Quit();
  EXPECT_EQ(state.FormCommand, kFormShowAgain);
  EXPECT_TRUE(view.visible);
  Answer("y");
  commands.Quit();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_EQ(presenter.boxes[1].title, "Confirm");
  EXPECT_EQ(presenter.boxes[1].text, "Exit QORBASIC Program");
  EXPECT_EQ(presenter.boxes[1].kind, kMessageYesNo);
  EXPECT_EQ(state.FormCommand, kFormQuit);
  EXPECT_FALSE(view.visible);
  EXPECT_EQ(help.shown, std::vector<std::string>{"page qor00076 (form hidden)"});
}

// Neither command asks a question. Dir moves the focus before it hides the form and leaves it
// hidden, while Batch hides the form only for its help pages and brings it back.
TEST_F(MainFormCommandsTest, DirAndBatchLeaveTheirCodes) {
  commands.Dir();
  EXPECT_EQ(state.FormCommand, kFormDirectory);
  EXPECT_FALSE(view.visible);
  EXPECT_EQ(view.events, (std::vector<std::string>{"focus cmdnull", "hide"}));

  // Assigned in place, which clears the events and makes the form visible again. The help recorder
  // and the commands hold on to this very object, so it must not be replaced by another one.
  view = testing::FakeFormView();
  commands.Batch();
  EXPECT_EQ(state.FormCommand, kFormBatchHelp);
  EXPECT_TRUE(view.visible);
  // Neither key is in help.present, so each comes back empty as a missing page. The second page is
  // asked for all the same.
  EXPECT_EQ(help.shown,
            (std::vector<std::string>{"page qor00130 (form hidden)", "page qor00007 (form hidden)"}));
  EXPECT_EQ(view.events.back(), "focus cmdnull");
  EXPECT_TRUE(presenter.boxes.empty());
}

// A click and a gained focus draw on one alternation: three clicks and one focus, spread over two
// command objects, give first, second, first, second.
TEST_F(MainFormCommandsTest, NulAlternatesItsHelpOverTheWholeRun) {
  const std::string first = "The \"Nul\" Command, this is a \"safe\" place to be when seeking help.";
  const std::string second = "Use Tab or Shift-Tab or Alt-highlighted Keys";
  commands.NulClick();
  commands.NulClick();
  // A new showing of the form has new commands; the flag lives on.
  MainFormCommands next_showing{view,     controls, binding,     state,   texts,  dialogs, help,
                                actions,  tutorial, defaults,    interpreter, console, memory, request};
  next_showing.NulClick();
  next_showing.NulGotFocus();
  EXPECT_EQ(view.help_lines, (std::vector<std::string>{first, second, first, second}));
}

// The three commands run in sequence on one file: Save writes the line, Default reads the choices
// back, and Erase takes them away again.
TEST_F(MainFormCommandsTest, SaveEraseAndDefaultWorkOnTheDefaultsFile) {
  // Document and LowerCase, All Text, Tenvik, CGA, no pagination, language 1.
  controls.chkdoc = 1;
  controls.chklow = 1;
  controls.optpag = 0;
  state.LanguageIndex = 1;
  Answer("y");
  commands.Save();
  // The option letters come first, then a blank and the language index behind a backquote. The
  // file line ends in CR LF, which the label does not carry.
  EXPECT_EQ(directory.Read("QORBASIC.OPT"), "/DLAPCZ `1\r\n");
  EXPECT_EQ(view.values["lbldefaultvalues"], "/DLAPCZ `1");
  EXPECT_EQ(console.BellCount(), 1) << "the tone after saving";
  EXPECT_EQ(presenter.boxes[0].text, "Save Options as Defaults ?");
  EXPECT_EQ(presenter.boxes[0].kind, kMessageYesNo);

  // Default applies the saved line to the controls.
  controls = FormControls();
  // Controls and language are reset so that the values checked below can come only from the saved
  // line. Its D and L set two boxes, its Z takes optpag from the initial 1 to 0, and the 1 behind
  // the backquote restores the language.
  state.LanguageIndex = 0;
  Answer("y");
  commands.Default();
  EXPECT_EQ(presenter.boxes.back().title, "Confirm");
  EXPECT_EQ(presenter.boxes.back().text, "Use Default Options ?");
  EXPECT_EQ(presenter.boxes.back().kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(controls.chkdoc, 1);
  EXPECT_EQ(controls.chklow, 1);
  EXPECT_EQ(controls.optpag, 0);
  EXPECT_EQ(state.LanguageIndex, 1);
  // The language part ends up in state.LanguageIndex and is not kept in the option string.
  EXPECT_EQ(controls.FormOptionString, "/DLAPCZ");
  EXPECT_EQ(view.events.back(), "language shown");

  // Erase needs no question; Default then finds nothing.
  const std::size_t boxes_before = presenter.boxes.size();
  commands.Erase();
  EXPECT_EQ(presenter.boxes.size(), boxes_before);
  // Erase keeps the file and leaves a bare line end in it, while the label gets the words by which
  // Default knows that there is nothing to offer.
  EXPECT_EQ(directory.Read("QORBASIC.OPT"), "\r\n");
  EXPECT_EQ(view.values["lbldefaultvalues"], "None Defined");
  commands.Default();
  EXPECT_EQ(presenter.boxes.back().title, "Opps!");
  EXPECT_EQ(presenter.boxes.back().text, " No Defaults Defined");
  EXPECT_EQ(presenter.boxes.back().kind, kMessageOk);
  // The count runs from the start of the test: one tone from Save and just one more since then.
  EXPECT_EQ(console.BellCount(), 2);
}

// An empty label is not the same as None Defined. The question is asked, and Yes applies an empty
// option string, which clears chkdoc. The test writes no defaults file, so Default goes by the
// label here.
TEST_F(MainFormCommandsTest, DefaultOffersAnEmptyDefaultsLine) {
  view.values["lbldefaultvalues"] = "";
  controls.chkdoc = 1;
  Answer("y");
  commands.Default();
  ASSERT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(presenter.boxes[0].text, "Use Default Options ?");
  EXPECT_EQ(controls.chkdoc, 0) << "the empty option string was applied";
  EXPECT_EQ(view.help_lines.front(), "Use Alt-Y or Alt-N: Tabs for Control with Spacebar/Enter to Select.");
}

TEST_F(MainFormCommandsTest, DefaultAnsweredByEnterKeepsTheControls) {
  view.values["lbldefaultvalues"] = "/DL `1";
  Answer("\r");
  commands.Default();
  EXPECT_EQ(presenter.boxes[0].answer, kAnswerNo) << "No is the default";
  EXPECT_EQ(controls.chkdoc, 0);
}

// A failed save must leave the label alone, so that it still agrees with the line in the file.
// Only the question gets a key; the report that follows is ended by its answer for the end of the
// input.
TEST_F(MainFormCommandsTest, ASaveThatCannotWriteIsReportedAndChangesNothing) {
  directory.Write("QORBASIC.OPT", "/D `1\r\n");
  directory.MakeReadOnly("QORBASIC.OPT");
  view.values["lbldefaultvalues"] = "/D `1";
  Answer("y");
  commands.Save();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_EQ(presenter.boxes[1].title, "Opps!");
  EXPECT_NE(presenter.boxes[1].text.find("QORBASIC.OPT"), std::string::npos);
  EXPECT_EQ(directory.Read("QORBASIC.OPT"), "/D `1\r\n");
  EXPECT_EQ(view.values["lbldefaultvalues"], "/D `1");
}

// Inline: the messages for a missing command, and what an accepted one sets.
struct InlineCase {
  const char* name;
  std::string file_text;
  // The text of lblinlinecmd, which can also hold a message: No Inline Command Found is recognised
  // as such and not taken for a command, and an empty label is reported as none specified.
  std::string inline_command;
  const char* answer;
  std::string message;  // the Opps! text, or "" for the question
  std::string indentation_after;
  int chkdoc, chklow, optpag;
};

// In the accepted row, X.BAS 3 /DLZ `1 puts 3 into the indentation, D and L set their boxes, Z
// sets optpag to 0, and the whole text becomes the current command. A part that is absent leaves
// the default: X.BAS 4 gives no options, and X.BAS /L keeps the indentation at 1.
TEST_F(MainFormCommandsTest, InlineReportsOrAppliesTheInlineCommand) {
  const std::vector<InlineCase> cases = {
      {"no file", "", "X.BAS 2 /D", "", "No Filename Specified", "1", 0, 0, 1},
      {"none found", "X.BAS", "No Inline Command Found", "", "No Inline Command Found", "1", 0, 0, 1},
      {"none looked up", "X.BAS", "", "", "No Inline Command Specified", "1", 0, 0, 1},
      {"accepted", "X.BAS", "X.BAS 3 /DLZ `1", "y", "", "3", 1, 1, 0},
      {"declined", "X.BAS", "X.BAS 3 /DLZ `1", "n", "", "1", 0, 0, 1},
      {"no slash", "X.BAS", "X.BAS 4", "y", "", "4", 0, 0, 1},
      {"no digit", "X.BAS", "X.BAS /L", "y", "", "1", 0, 1, 1},
  };
  for (const InlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    presenter.boxes.clear();
    // Fresh controls have optpag at 1 and the boxes clear. Without this, the choices of an
    // accepted row would still stand in the declined row after it.
    controls = FormControls();
    view.values["txtfilename"] = c.file_text;
    view.values["txtindentation"] = "1";
    view.values["lblinlinecmd"] = c.inline_command;
    view.values["lblcurrentcmd"] = "before";
    Answer(c.answer);
    commands.Inline();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    const Box& box = presenter.boxes[0];
    if (!c.message.empty()) {
      EXPECT_EQ(box.title, "Opps!");
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.kind, kMessageOk);
    } else {
      EXPECT_EQ(box.title, "Confirm");
      EXPECT_EQ(box.kind, kMessageYesNoDefaultNo);
      EXPECT_EQ(box.text, "Use the Inline Command Line Below?\r\n\r\n " + c.inline_command +
                              "\r\n\r\nDefault options will be establish if not specified.");
      EXPECT_EQ(view.values["lblcurrentcmd"], *c.answer == 'y' ? c.inline_command : "before");
    }
    EXPECT_EQ(view.values["txtindentation"], c.indentation_after);
    EXPECT_EQ(controls.chkdoc, c.chkdoc);
    EXPECT_EQ(controls.chklow, c.chklow);
    EXPECT_EQ(controls.optpag, c.optpag);
    // A missing filename sends the user to the field that has to be filled. In the other rows the
    // focus goes to the neutral button, even after No.
    EXPECT_EQ(view.focus, c.file_text.empty() ? "txtfilename" : "cmdnull");
  }
}

// With no filename, the inline command left from an earlier file is dropped from the label, so a
// later press cannot offer it.
TEST_F(MainFormCommandsTest, InlineWithoutAFileEmptiesTheInlineLine) {
  view.values["lblinlinecmd"] = "OLD.BAS 2 /D";
  commands.Inline();
  EXPECT_EQ(view.values["lblinlinecmd"], "");
  EXPECT_EQ(console.BellCount(), 1);
}

TEST_F(MainFormCommandsTest, DosOpAppliesTheCommandLineOptions) {
  commands.DosOp();
  ASSERT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(presenter.boxes[0].text, " No DOS Options Provided");
  EXPECT_EQ(presenter.boxes[0].title, "Opps!");

  view.values["lblovrcmd"] = "X.BAS 2 /O /DT";
  // The line is placed both in the label and in the state before the second press. It has two
  // slash groups, and the letters of /DT must take effect although /O comes first.
  state.CurrentCommand = "X.BAS 2 /O /DT";
  Answer("y");
  commands.DosOp();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_EQ(presenter.boxes[1].text,
            "Use DOS Command Options\r\n\r\nX.BAS 2 /O /DT\r\n\r\nDefault options will be\r\n"
            "establish if not specified.");
  EXPECT_EQ(presenter.boxes[1].kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(controls.chkdoc, 1);
  EXPECT_EQ(controls.chknar, 1);
  EXPECT_EQ(view.events.back(), "command refreshed");
}

// The index runs from 0 to 11, and the twelfth press wraps it to 0. The thirteenth shows that the
// cycle starts again at 1. Eight presses therefore leave it at 8, not at 0.
TEST_F(MainFormCommandsTest, LanguageStepsThroughTwelveValues) {
  std::vector<int> seen;
  for (int press = 0; press < 13; ++press) {
    commands.Language();
    seen.push_back(state.LanguageIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
}

TEST_F(MainFormCommandsTest, AboutNamesItsMakerAndOffersLogicAndFeatures) {
  // The maker's box, Yes to the logic, Yes to the features, then No to
  // each of the three feature sets.
  Answer("\ryynnn");
  commands.About();
  ASSERT_EQ(presenter.boxes.size(), 6u);
  EXPECT_EQ(presenter.boxes[0].title, "QORBASIC is a Product of");
  EXPECT_NE(presenter.boxes[0].text.find("the QORBASIC developers"), std::string::npos);
  EXPECT_EQ(presenter.boxes[1].title, "How Does The Program Work?");
  EXPECT_EQ(presenter.boxes[1].text, "Display Program Operational Logic ?");
  EXPECT_EQ(presenter.boxes[1].kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(presenter.boxes[2].title, "Display Program Features");
  EXPECT_EQ(presenter.boxes[2].text, "Display Features ?");
  EXPECT_EQ(presenter.boxes[2].kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(presenter.boxes[3].text, "Documentation Feature ?");
  EXPECT_EQ(presenter.boxes[4].text, "Pagenation Feature ?");
  EXPECT_EQ(presenter.boxes[5].text, "Narrative Feature ?");
  // One screen for each Yes, both shown while the form is hidden. The three answers of No add
  // none, and the form is back at the end.
  EXPECT_EQ(help.shown, (std::vector<std::string>{"screen qor00131 (form hidden)",
                                                  "screen qor00135 (form hidden)"}));
  EXPECT_TRUE(view.visible);
}

TEST_F(MainFormCommandsTest, DosShellGivesTheTerminalToTheShell) {
  std::vector<std::string> started;
  // The launcher stands in for starting a real shell, so the test only notes the call. Here 0
  // reports success; the next test returns -1 for a shell that did not start.
  interpreter.SetShellLauncher([&](const std::string& shell) {
    started.push_back(shell);
    return 0;
  });
  console.interactive = true;
  Answer("y\r");
  commands.DosShell();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_EQ(presenter.boxes[0].text, " SHELL to DOS prompt ? ");
  EXPECT_EQ(presenter.boxes[0].kind, kMessageYesNoDefaultNo);
  EXPECT_EQ(presenter.boxes[1].title, " W A R N I N G ");
  EXPECT_EQ(presenter.boxes[1].text,
            "Remember you are still in QORBASIC.     \r\n"
            "You MUST type \"EXIT\" at the DOS prompt  \r\n"
            "to return to the QORBASIC Program.      ");
  ASSERT_EQ(started.size(), 1u);
  // The console is given up before the shell gets the terminal and taken back afterwards. The form
  // is hidden meanwhile and must be redrawn, since the shell may have written over the screen.
  EXPECT_EQ(console.events, (std::vector<std::string>{"suspend", "resume"}));
  EXPECT_EQ(view.events, (std::vector<std::string>{"hide", "show", "redraw"}));
}

TEST_F(MainFormCommandsTest, AShellThatCannotStartIsReportedWithTheFormBack) {
  interpreter.SetShellLauncher([](const std::string&) { return -1; });
  console.interactive = true;
  // One key for each box: Yes to the question, Enter for the warning, Enter for the report of the
  // failure.
  Answer("y\r\r");
  commands.DosShell();
  ASSERT_EQ(presenter.boxes.size(), 3u);
  EXPECT_EQ(presenter.boxes[2].title, "Opps!");
  EXPECT_EQ(presenter.boxes[2].text, "The shell could not be started.");
  EXPECT_TRUE(view.visible);
}

// The console is not interactive unless a test says so. That is found out after the question but
// before anything is hidden or suspended, hence the empty event lists.
TEST_F(MainFormCommandsTest, DosShellWithoutATerminalSaysSoAndTheFormStays) {
  Answer("y");
  commands.DosShell();
  ASSERT_EQ(presenter.boxes.size(), 2u);
  EXPECT_NE(presenter.boxes[1].text.find("No terminal"), std::string::npos);
  EXPECT_TRUE(view.events.empty());
  EXPECT_TRUE(console.events.empty());
  presenter.boxes.clear();
  Answer("\r");
  commands.DosShell();
  EXPECT_EQ(presenter.boxes.size(), 1u) << "Enter answers No";
}

}  // namespace
}  // namespace qor
