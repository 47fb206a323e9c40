// The main form under the keyboard and the mouse: the focus order and the
// help line of each stop, the two entry fields, the check-box rules, the
// Other Options menu, the monitor probe and the end of the input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/main_form/main_form_fixture.h"
#include "ui/toolkit/key_codes.h"

namespace qor {
namespace {

using testing::MainFormFixture;

const Key kEnter = Key::Of(KeyKind::Enter);
const Key kTab = Key::Of(KeyKind::Tab);
const Key kBackTab = Key::Of(KeyKind::BackTab);
const Key kUp = Key::Of(KeyKind::Up);
const Key kDown = Key::Of(KeyKind::Down);

const std::string kFileHelp = "Enter File Specification, then TAB to Continue. Or, Alt-H for Help.";
const std::string kIndentHelp = "Enter column indentation value (limit 0,...,4), or TAB to Continue";
const std::string kBoxHelp = "Use SPACEBAR to select and deselect option. TAB to Continue";
const std::string kFormatHelp = "Only use Enter key to execute formatting function, or TAB key to Ignore.";
// The commas also end the escapes: a hexadecimal escape takes in every hex digit that follows, so
// a letter from A to F directly after one would change the character.
const std::string kArrowHelp = "Use Arrow Keys(\x18,\x19,\x1B,\x1A,) to Select, then Tab/Shift-TAB to Continue";

// Gives the control's name, with the index in brackets for a member of a group, such as optpag(1).
// A negative index marks a control outside any group, and an empty result means that nothing has
// the focus.
std::string FocusName(MainForm& form) {
  const toolkit::Control* focused = form.Form().Focused();
  if (focused == nullptr) return "";
  return focused->Index() < 0 ? focused->Name() : focused->Name() + "(" + std::to_string(focused->Index()) + ")";
}

void Type(VirtualConsole& console, std::string_view text) {
  // The cast keeps characters above 127 from turning negative where char is signed.
  for (char ch : text) console.PushKey(Key::Char(static_cast<unsigned char>(ch)));
}

// Presses `key` over and over, noting the focus and the help line at each
// stop, until `stops` were seen.
std::vector<std::pair<std::string, std::string>> Walk(MainFormFixture& fixture, Key key, int stops,
                                                      const std::vector<Key>& first = {}) {
  for (const Key& k : first) fixture.Console().PushKey(k);
  std::vector<std::pair<std::string, std::string>> seen;
  // The callback runs when the queued keys are used up. It notes the present stop before it sends
  // another key, so the first entry is the starting focus and a walk of five stops presses the key
  // four times. True lets the form go on; false ends the input.
  fixture.Run([&](MainForm& form) {
    seen.emplace_back(FocusName(form), form.Caption("lblhelpline"));
    if (static_cast<int>(seen.size()) == stops) return false;
    fixture.Console().PushKey(key);
    return true;
  });
  return seen;
}

// The list has 17 entries for 16 stops, since the last one shows the return to the start. A group
// of option buttons is one stop, entered at its selected member, which is why pagination appears
// as optpag(1). The language button is absent because it is hidden until a file is accepted.
TEST(MainFormFocus, TabVisitsTheStopsInOrderWithTheirHelpLines) {
  MainFormFixture fixture;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"txtfilename", kFileHelp},    {"txtindentation", kIndentHelp}, {"chkdoc", kBoxHelp},
      {"cmdformat", kFormatHelp},    {"chkins", kBoxHelp},            {"chklow", kBoxHelp},
      {"chkmin", kBoxHelp},          {"chknar", kBoxHelp},            {"chkund", kBoxHelp},
      {"chkmax", kBoxHelp},          {"chkotheroptions", kBoxHelp},   {"optdis(0)", kArrowHelp},
      {"optstyle(0)", kArrowHelp},   {"optscr(0)", kArrowHelp},       {"optpag(1)", kArrowHelp},
      {"cmdview", kArrowHelp},       {"txtfilename", kFileHelp},
  };
  EXPECT_EQ(Walk(fixture, kTab, static_cast<int>(expected.size())), expected)
      << "the other options box and the style group leave the help line as it was";

  // A second fixture, because the first form has run to its end. Going backwards from the first
  // field wraps round to the last stop.
  MainFormFixture back;
  std::vector<std::string> names;
  for (const auto& [name, help] : Walk(back, kBackTab, 5)) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"txtfilename", "cmdview", "optpag(1)", "optscr(0)", "optstyle(0)"}));
}

TEST(MainFormFocus, TheLanguageButtonIsAStopOnceAFileWasAccepted) {
  MainFormFixture fixture;
  // The file has to exist; otherwise the failed lookup would show a box of its own and use up one
  // of the keys queued below.
  fixture.Directory().Write("X.BAS", "PRINT 1\r\n");
  fixture.Console().PushKey(Key::Char('x'));
  fixture.Console().PushKey(kEnter);
  fixture.Console().PushKey(kEnter);  // the Inline command's "Opps!" box
  std::vector<std::string> names;
  for (const auto& [name, help] : Walk(fixture, kBackTab, 4)) names.push_back(name);
  // Accepting the name moves the focus to the indentation, so the walk starts there. Going back,
  // the language button lies between the filename and the View button.
  EXPECT_EQ(names, (std::vector<std::string>{"txtindentation", "txtfilename", "cmdlanguage", "cmdview"}));
}

// The neutral button is not among the stops that Tab visits; it is reached with Alt-N, and Tab
// then leads from it into the normal order.
TEST(MainFormFocus, TheNeutralButtonLeadsOnToTheIndentation) {
  MainFormFixture fixture;
  fixture.Console().PushKey(Key::AltOf('N'));
  fixture.Console().PushKey(kTab);
  std::string focus;
  fixture.Run([&](MainForm& form) {
    focus = FocusName(form);
    return false;
  });
  EXPECT_EQ(focus, "txtindentation");
}

TEST(MainFormFileField, ANameInSmallLettersIsAcceptedInCapitalsWithBasAppended) {
  MainFormFixture fixture;
  fixture.Directory().Write("SHAPES.BAS", "PRINT 1\r\n");
  Type(fixture.Console(), "shapes");
  std::string typed;
  bool language_hidden = false;
  fixture.Run([&](MainForm& form) {
    // The empty string marks the first call, which reads the field before Enter and queues the
    // rest. The second call finds it filled and does the checks.
    if (typed.empty()) {
      typed = form.Text("txtfilename");
      language_hidden = !form.Form().Find("cmdlanguage")->Visible();
      fixture.Console().PushKey(kEnter);
      fixture.Console().PushKey(kEnter);  // answers the "Opps!" box
      return true;
    }
    EXPECT_EQ(form.Text("txtfilename"), "SHAPES.BAS");
    EXPECT_EQ(form.Caption("lblinlinecmd"), "No Inline Command Found");
    EXPECT_TRUE(form.Form().Find("cmdlanguage")->Visible());
    EXPECT_TRUE(form.Form().Find("lblassigned")->Visible());
    EXPECT_EQ(form.Caption("lblassigned"), "[Undefined   ]");
    EXPECT_EQ(FocusName(form), "txtindentation");
    // The parts are the filename, the indentation 1, the option string of untouched controls, and
    // the language index 0 behind a backquote.
    EXPECT_EQ(form.Caption("lblcurrentcmd"), "SHAPES.BAS 1 /APC6 `0");
    return false;
  });
  // The capitals are there before Enter is pressed, so they are made while typing, whereas .BAS is
  // added on acceptance.
  EXPECT_EQ(typed, "SHAPES");
  EXPECT_TRUE(language_hidden);
  const std::vector<DialogRecord> boxes = fixture.Boxes();
  ASSERT_EQ(boxes.size(), 1u) << "leaving the field for the indentation does not look the file up again";
  EXPECT_EQ(boxes[0].title, "Opps!");
  EXPECT_EQ(boxes[0].text, "No Inline Command Found");
}

// A name without an extension, or with a bare dot at its end, gets BAS; an extension that was
// typed is kept, and so is a directory in front. None of these files is created, so completing the
// name does not depend on finding it.
TEST(MainFormFileField, TheNameIsCompletedAsItsEndingAsks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"prog.", "PROG.BAS"}, {"prog.txt", "PROG.TXT"}, {"sub\\prog", "SUB\\PROG.BAS"}};
  for (const auto& [typed, accepted] : cases) {
    MainFormFixture fixture;
    Type(fixture.Console(), typed);
    fixture.Console().PushKey(kEnter);
    std::string shown;
    fixture.Run([&](MainForm& form) {
      shown = form.Text("txtfilename");
      return false;
    });
    EXPECT_EQ(shown, accepted) << typed;
  }
}

TEST(MainFormFileField, BlanksCommasAndWildCardsAreRefused) {
  for (char refused : {' ', ',', '*', '?'}) {
    MainFormFixture fixture;
    Type(fixture.Console(), std::string("a") + refused);
    // This Enter closes the box and does not accept the field. The b typed after it therefore
    // still joins the same name, and AB shows that just the refused character was lost.
    fixture.Console().PushKey(kEnter);  // the "Opps!" box
    Type(fixture.Console(), "b");
    std::string shown;
    fixture.Run([&](MainForm& form) {
      shown = form.Text("txtfilename");
      return false;
    });
    EXPECT_EQ(shown, "AB") << refused;
    const std::vector<DialogRecord> boxes = fixture.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << refused;
    EXPECT_EQ(boxes[0].title, "Opps!");
    EXPECT_EQ(boxes[0].text, "Invalid Character Entry");
    EXPECT_EQ(fixture.Console().BellCount(), 1);
  }
}

// The field starts at 1. A digit in range replaces it without a tone, while 7 and a put it back to
// 1 with two tones. Either way the focus jumps to the Format button, past the Document box that
// Tab would reach next.
TEST(MainFormIndentation, OneDigitFromZeroToFourAndOnToFormat) {
  struct Case {
    char typed;
    std::string kept;
    int bells;
  };
  for (const Case& c : {Case{'3', "3", 0}, Case{'0', "0", 0}, Case{'7', "1", 2}, Case{'a', "1", 2}}) {
    MainFormFixture fixture;
    fixture.Console().PushKey(kTab);
    fixture.Console().PushKey(Key::Char(static_cast<unsigned char>(c.typed)));
    fixture.Run([&](MainForm& form) {
      EXPECT_EQ(form.Text("txtindentation"), c.kept) << c.typed;
      EXPECT_EQ(FocusName(form), "cmdformat") << c.typed;
      if (c.bells != 0) {
        EXPECT_EQ(form.Caption("lblhelpline"), kFormatHelp);
      }
      return false;
    });
    EXPECT_EQ(fixture.Console().BellCount(), c.bells) << c.typed;
  }
}

// Down goes to the same stop as Tab, but with one tone. Each direction has its own fixture so that
// the bell count belongs to Down alone.
TEST(MainFormIndentation, DownGoesToTheOptionsWithAToneAndUpBackToTheFile) {
  MainFormFixture down;
  down.Console().PushKey(kTab);
  down.Console().PushKey(kDown);
  down.Run([&](MainForm& form) {
    EXPECT_EQ(FocusName(form), "chkdoc");
    return false;
  });
  EXPECT_EQ(down.Console().BellCount(), 1);

  MainFormFixture up;
  up.Console().PushKey(kTab);
  up.Console().PushKey(kUp);
  up.Run([&](MainForm& form) {
    EXPECT_EQ(FocusName(form), "txtfilename");
    return false;
  });
}

TEST(MainFormIndentation, DeleteCannotEmptyTheField) {
  MainFormFixture fixture;
  fixture.Console().PushKey(kTab);
  fixture.Console().PushKey(Key::Of(KeyKind::Delete));
  fixture.Console().PushKey(Key::Of(KeyKind::Backspace));
  fixture.Run([&](MainForm& form) {
    EXPECT_EQ(form.Text("txtindentation"), "1") << "Backspace is a refused key: it becomes 1";
    return false;
  });
}

// The clicks are in an order that matters: each opposite is switched on after the box that it has
// to clear. Underneath, the boxes on the screen and the records in FormControls must agree, so
// chkmin is checked in both.
TEST(MainFormOptions, CheckBoxesExcludeTheirOppositesAndBuildTheOptionString) {
  MainFormFixture fixture;
  fixture.Console().PushKey(Key::Click(6, 15));   // chkdoc
  fixture.Console().PushKey(Key::Click(11, 15));  // chkund: Document goes
  fixture.Console().PushKey(Key::Click(9, 15));   // chkmin
  fixture.Console().PushKey(Key::Click(12, 15));  // chkmax: Minimize goes, with a warning
  // Closes the warning. The next click is meant for the form, which cannot take it while the box
  // is open.
  fixture.Console().PushKey(kEnter);
  fixture.Console().PushKey(Key::Click(8, 15));   // chklow
  fixture.Run([&](MainForm& form) {
    const FormControls& controls = fixture.ProgramRecords().form_controls;
    EXPECT_EQ(controls.chkdoc, 0);
    EXPECT_EQ(controls.chkund, 1);
    EXPECT_EQ(controls.chkmin, 0);
    EXPECT_EQ(controls.chkmax, 1);
    EXPECT_EQ(form.Form().Find("chkmin")->Value(), 0);
    // The letters follow a fixed order and not the order of the clicks: LowerCase was clicked
    // last, yet its L comes first.
    EXPECT_EQ(controls.FormOptionString, "/LUXAPC6");
    // The leading blank is what separates the filename from the indentation; the filename itself
    // is empty here.
    EXPECT_EQ(form.Caption("lblcurrentcmd"), " 1 /LUXAPC6 `0");
    return false;
  });
  const std::vector<DialogRecord> boxes = fixture.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, " Currently Not Functional ");
  EXPECT_EQ(boxes[0].title, "");
}

TEST(MainFormOptions, ArrowsMoveInsideAGroupPastTheDisabledStyles) {
  MainFormFixture fixture;
  // Twelve presses, because the style group is the thirteenth stop counted from the filename.
  for (int i = 0; i < 12; ++i) fixture.Console().PushKey(kTab);  // to the style group
  fixture.Console().PushKey(kDown);                               // Classic
  fixture.Console().PushKey(kDown);                               // past Varnholt and Brief: As Found
  fixture.Run([&](MainForm& form) {
    // The second press goes from index 1 to 4, since the disabled members between them are passed
    // over. Moving also selects: the style is in the settings at once, and the option string has F
    // in place of P.
    EXPECT_EQ(FocusName(form), "optstyle(4)");
    EXPECT_EQ(fixture.ProgramRecords().settings.IndentStyle, StyleAsFound);
    EXPECT_EQ(fixture.ProgramRecords().form_controls.FormOptionString, "/AFC6");
    return false;
  });
}

TEST(MainFormOtherOptions, TheMenuChangesItsFlagsAtOnceAndIsLeftWithQ) {
  MainFormFixture fixture;
  VirtualConsole& console = fixture.Console();
  console.PushKey(Key::Click(15, 15));  // chkotheroptions
  for (const char* reply : {"$", "{", "5", "q"}) {
    Type(console, reply);
    console.PushKey(kEnter);
    // The two flags ask for confirmation before they change. The other two replies do not, so a
    // key queued for them would end up in the next menu box.
    if (reply[0] == '$' || reply[0] == '{') console.PushKey(Key::AltOf('Y'));
  }
  fixture.Run([&](MainForm& form) {
    EXPECT_EQ(form.Form().Find("chkotheroptions")->Value(), 0);
    return false;
  });
  const RunSettings& settings = fixture.ProgramRecords().settings;
  EXPECT_TRUE(settings.IncludeListingOption);
  EXPECT_TRUE(settings.OpenBraceOption) << "a flag without an entry of its own";
  // The brace comes before the dollar sign although the dollar sign was entered first: this string
  // too has a fixed order.
  EXPECT_EQ(fixture.ProgramRecords().form_controls.FormOptionString, "/APC6{$");
  EXPECT_EQ(console.BellCount(), 1) << "the -- entries beep";

  const std::vector<DialogRecord> boxes = fixture.Boxes();
  // Four showings of the menu, one for each reply, and a confirmation after each of the first two.
  // The confirmation for the brace is therefore box 3, and box 2 is the menu that already shows
  // the changed mark.
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0].title, "Manually Enter Other Options");
  // The menu is one run of text without line breaks, so its columns depend on the padding. The
  // first entry has 27 characters and three blanks to fill 30.
  EXPECT_EQ(boxes[0].text,
            "[ ]*) Remove *NOTE Comments   [ ]$) Output Include Listing  --                            "
            "--                            --                            --                            "
            "--                            Q) Quit                          Enter choice and/or ENTER");
  EXPECT_EQ(boxes[1].title, " Output Include Listing Option");
  EXPECT_EQ(boxes[1].text, "Do you wish to change the setting to ON.");
  EXPECT_NE(boxes[2].text.find("[X]$) Output Include Listing"), std::string::npos);
  EXPECT_EQ(boxes[3].title, " Reduce Heading Option");
}

// At 43 rows the second screen choice becomes available, and at 60 the third as well, but the
// limit stops at 50. Trying out the sizes must not show: the console has 25 rows again when the
// form appears.
TEST(MainFormLoad, TheMonitorProbeEnablesTheModesTheTerminalCanShow) {
  struct Case {
    int largest;
    bool ega;
    bool vga;
    int limit;
  };
  for (const Case& c : {Case{25, false, false, 25}, Case{43, true, false, 43}, Case{60, true, true, 50}}) {
    MainFormFixture fixture;
    fixture.Console().SetLargestRows(c.largest);
    fixture.Run([&](MainForm& form) {
      EXPECT_EQ(form.Form().Find("optscr", 1)->Enabled(), c.ega) << c.largest;
      EXPECT_EQ(form.Form().Find("optscr", 2)->Enabled(), c.vga) << c.largest;
      EXPECT_EQ(form.ScreenLinesLimit(), c.limit) << c.largest;
      EXPECT_EQ(fixture.Console().Rows(), 25) << "the form is shown at 25 rows";
      return false;
    });
  }
}

TEST(MainFormLoad, TheScreenWideColoursReachTheBoxesToo) {
  MainFormFixture fixture;
  // Taken as a copy before the form runs, because loading the form changes the presenter's scheme
  // in place.
  const toolkit::ColorScheme before = fixture.Presenter().Scheme();
  fixture.Run([&](MainForm& form) {
    const toolkit::ColorScheme& scheme = form.Form().Scheme();
    EXPECT_EQ(scheme.title_bar, (toolkit::ColorPair{15, 0}));
    EXPECT_EQ(scheme.scroll_bar, (toolkit::ColorPair{15, 12}));
    EXPECT_EQ(scheme.desktop, (toolkit::ColorPair{0, 15}));
    EXPECT_EQ(scheme.desktop_pattern, 219);
    EXPECT_EQ(scheme.disabled_foreground, 8);
    return false;
  });
  const toolkit::ColorScheme& boxes = fixture.Presenter().Scheme();
  EXPECT_EQ(boxes.title_bar, (toolkit::ColorPair{15, 0}));
  EXPECT_EQ(boxes.box, before.box) << "what the settings do not name stays";
}

TEST(MainFormLoad, ARequestWithTheOverrideFillsTheFileAndIndentation) {
  MainFormFixture fixture("X.BAS 2 /O");
  fixture.Directory().Write("X.BAS", "PRINT 1\r\n");
  // The fields refer to the program's own records, so writing through this local object changes
  // the program that the fixture runs afterwards.
  testing::ProgramInternals p = fixture.ProgramRecords();
  p.state.RequestLine = p.state.CommandTail;
  // The analysis has to come before Run: it takes in the request line, and the form then fills its
  // fields from the result. An outcome other than ShowForm would make the rest of the test
  // meaningless, so it stops here.
  ASSERT_EQ(p.analysis.AnalyzeRequest(), RequestAnalysis::Outcome::ShowForm);
  fixture.Run([&](MainForm& form) {
    EXPECT_EQ(form.Text("txtfilename"), "X.BAS");
    EXPECT_EQ(form.Text("txtindentation"), "2");
    EXPECT_EQ(form.Caption("lblinlinecmd"), "No Inline Command Found");
    EXPECT_EQ(form.Caption("lblovrcmd"), "X.BAS 2 /O");
    return false;
  });
}

TEST(MainFormKeys, F1AsksTheTutorialQuestionAsAltHDoes) {
  MainFormFixture fixture;
  fixture.Console().PushKey(Key{KeyKind::Function, 0, 1});
  fixture.Console().PushKey(Key::Of(KeyKind::Escape));  // Cancel: the Help command ends
  fixture.Run([&](MainForm&) { return false; });
  const std::vector<DialogRecord> boxes = fixture.Boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].title, " General Help, and the Manual Help Screens");
}

// The page may appear under its key as the title, or as a text that names its file; either one
// shows that the click asked for the right help. The console's transcript is searched, as it also
// holds output that is not a box.
TEST(MainFormKeys, AClickOnACaptionShowsItsHelp) {
  MainFormFixture fixture;
  fixture.Console().PushKey(Key::Click(7, 49));  // lblcga
  fixture.Console().PushKey(kEnter);
  fixture.Run([&](MainForm&) { return false; });
  bool shown = false;
  for (const DialogRecord& record : fixture.Console().Transcript()) {
    if (record.title == "qor00084" || record.text.find("QOR00084.COM") != std::string::npos) shown = true;
  }
  EXPECT_TRUE(shown);
}

TEST(MainFormView, AHiddenFormLeavesTheDesktopAndShowsAgain) {
  MainFormFixture fixture;
  fixture.Run([&](MainForm& form) {
    form.Hide();
    // What a handler shows while the form is away stands on the desktop.
    const std::vector<Cell> screen = fixture.Console().SaveScreen();
    for (int row : {0, 12, 24}) {
      for (int column : {0, 40, 79}) {
        const Cell& cell = testing::CellOf(screen, row, column);
        EXPECT_EQ(cell.ch, 219) << row << "," << column;
        EXPECT_EQ(cell.attribute, MakeAttribute(0, 15));
      }
    }
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_TRUE(form.Visible());
    // Rows are counted from 1 in RowText but from 0 in the loop above, so 25 is the bottom row,
    // where the help line stands.
    EXPECT_EQ(fixture.Console().RowText(25).substr(0, 24), "Enter File Specification");
    return false;
  });
}

// The click gives the scroll bar the focus, and gaining it brings up the box. Enter closes that
// box, and the count of one shows that it does not come back when the focus returns.
TEST(MainFormKeys, TheScrollBarExplainsItselfWhenItGetsTheFocus) {
  MainFormFixture fixture;
  fixture.Console().PushKey(Key::Click(13, 25));
  fixture.Console().PushKey(kEnter);
  fixture.Run([&](MainForm&) { return false; });
  const std::vector<DialogRecord> boxes = fixture.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Display Speed");
  EXPECT_EQ(boxes[0].text,
            "This horizontal scroll bar is used to alter the\nscroll speed of the display of the text on the "
            "screen.\n\n--- incomplete\n\n\n\n\n\n");
}

TEST(MainFormLanguage, SevenPressesReachTheLastNameAndTheEighthUndefined) {
  MainFormFixture fixture;
  // No such file is created, so a failed lookup puts up a box before the one from the Inline
  // command. That is why one more Enter is queued than for a file that exists.
  Type(fixture.Console(), "x");
  fixture.Console().PushKey(kEnter);
  fixture.Console().PushKey(kEnter);  // the "Opps!" of the lookup
  fixture.Console().PushKey(kEnter);  // the Inline command's "Opps!"
  std::vector<std::string> shown;
  fixture.Run([&](MainForm& form) {
    // The first entry is noted before Alt-L is ever pressed, so nine entries stand for eight
    // presses.
    shown.push_back(form.Caption("lblassigned"));
    if (shown.size() == 9) return false;
    fixture.Console().PushKey(Key::AltOf('L'));
    return true;
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"[Undefined   ]", "[VB/DOS V1   ]", "[QuickBasic  ]", "[DOS QBasic  ]",
                                             "[VB/WIN V1   ]", "[PDS V7      ]", "[BASICA      ]", "[VB/WIN V2   ]",
                                             "[Undefined   ]"}));
}

// False at the first call means that no key ever comes. The form must then end with the quit code
// and not wait for more; the other tests rely on this when they return false to finish.
TEST(MainFormKeys, TheEndOfTheInputQuits) {
  MainFormFixture fixture;
  fixture.Run([&](MainForm&) { return false; });
  EXPECT_EQ(fixture.ProgramRecords().state.FormCommand, kFormQuit);
}

}  // namespace
}  // namespace qor
