// The main form as the request loop's source: requests put together on the
// form with keys, as a user would, through the whole program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

const Key kEnter = Key::Of(KeyKind::Enter);
const Key kTab = Key::Of(KeyKind::Tab);
const Key kDown = Key::Of(KeyKind::Down);

std::string Shapes() {
  std::ifstream in(std::string(QOR_LISTINGS_DIR) + "/engine_classic_3/SHAPES.BAS", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys for prompts only: the keyboard checks of a pass do not take them.
void Press(ProgramHarness& run, std::initializer_list<Key> keys) {
  for (const Key& key : keys) run.Console().PushPromptKey(key);
}
void Type(ProgramHarness& run, std::string_view text) {
  for (char ch : text) run.Console().PushPromptKey(Key::Char(static_cast<unsigned char>(ch)));
}

std::string Transcript(ProgramHarness& run) {
  std::string text;
  for (const DialogRecord& record : run.Console().Transcript()) text += DialogLine(record) + "\n";
  return text;
}

bool Contains(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

TEST(FormRequests, AFileNamedOnTheFormIsFormattedAfterItsQuestions) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");  // no box about a new defaults file
  run.WriteFile("X.BAS", "FOR I = 1 TO 2\r\nPRINT I\r\nNEXT I\r\n");
  Type(run, "x");
  Press(run, {kEnter, kEnter});  // the name, and the "Opps!" box of the Inline command
  Type(run, "3");                 // the indentation: on to Format
  Press(run, {kEnter});           // Format without a language: a help screen, then a view
  Press(run, {kEnter});           // the help screen (or its "not found" box)
  Press(run, {Key::AltOf('N')});  // not a view
  Press(run, {Key::AltOf('L'), Key::AltOf('F'), Key::AltOf('Y')});
  Press(run, {Key::AltOf('Y')});  // the exit question
  EXPECT_EQ(run.Run(""), 0) << Transcript(run);

  const std::string transcript = Transcript(run);
  EXPECT_TRUE(Contains(transcript, "[Opps!] No Inline Command Found")) << transcript;
  EXPECT_TRUE(Contains(transcript, "QOR00139") || Contains(transcript, "qor00139")) << transcript;
  EXPECT_TRUE(Contains(transcript, "[Comfirm]    View Command Requested")) << transcript;
  EXPECT_TRUE(Contains(transcript, "[Comfirm]   Format Command Requested /  / Is this the desired command? /  / "
                                   "X.BAS 3 /APC6 `1"))
      << transcript;
  EXPECT_TRUE(run.Exists("X.BAK"));
  EXPECT_TRUE(Contains(run.ReadFile("X.BAS"), "\r\n   FOR I = 1 TO 2\r\n      PRINT I\r\n")) << run.ReadFile("X.BAS");
}

TEST(FormRequests, TheOverrideOpensTheFormWithTheFileAndClassicIsChosenByKeys) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");  // no box about a new defaults file
  run.WriteFile("SHAPES.BAS", Shapes());
  for (int i = 0; i < 12; ++i) Press(run, {kTab});  // to the style group
  Press(run, {kDown});                               // Classic
  Press(run, {Key::AltOf('L'), Key::AltOf('F'), Key::AltOf('Y'), Key::AltOf('Y')});
  EXPECT_EQ(run.Run("SHAPES.BAS 3 /O"), 0) << Transcript(run);
  const std::string listing = run.ReadFile("SHAPES.BAS");
  // Classic closes a block at the level of its opening line.
  EXPECT_TRUE(Contains(listing, "\n   TYPE Shape\n      kind AS INTEGER\n      side AS SINGLE\n   END TYPE\n")) << listing;
  EXPECT_TRUE(Contains(Transcript(run), "SHAPES.BAS 3 /ASC6 `1")) << Transcript(run);
}

TEST(FormRequests, AViewLeavesTheSourceUntouched) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");  // no box about a new defaults file
  const std::string source = Shapes();
  run.WriteFile("SHAPES.BAS", source);
  Press(run, {Key::AltOf('V'), Key::AltOf('Y'), Key::AltOf('Y')});
  EXPECT_EQ(run.Run("SHAPES.BAS 2 /O"), 0) << Transcript(run);
  EXPECT_TRUE(Contains(Transcript(run), "[Comfirm]    View Command Requested")) << Transcript(run);
  EXPECT_EQ(run.ReadFile("SHAPES.BAS"), source);
  EXPECT_FALSE(run.Exists("SHAPES.BAK"));
}

TEST(FormRequests, ABatchFileNamedOnTheFormIsRun) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");  // no box about a new defaults file
  run.WriteFile("A.BAS", "PRINT 1\r\n");
  run.WriteFile("LIST.BAT", "QORBASIC A.BAS 2 /Z\r\n");
  Press(run, {Key::AltOf('U')});  // the focus leaves the field: Default, which says there are none
  run.Console().PushPromptKey(kEnter);
  Press(run, {Key::Click(3, 23)});  // back into the file field
  Type(run, "list.bat");
  // The name; the lookup finds no recorded request in a batch file: a help
  // screen and "Opps!" about the file, then the Inline command's "Opps!".
  for (int i = 0; i < 4; ++i) Press(run, {kEnter});
  Press(run, {Key::AltOf('L'), Key::AltOf('F'), Key::AltOf('Y')});
  run.Run("");
  EXPECT_TRUE(run.Exists("A.BAK")) << Transcript(run);
  EXPECT_TRUE(Contains(Transcript(run), "LIST.BAT")) << Transcript(run);
}

TEST(FormRequests, DirListsTheChosenFilesAndTheFormComesBack) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");  // no box about a new defaults file
  run.WriteFile("ONE.BAS", "PRINT 1\r\n");
  run.WriteFile("TWO.TXT", "x\r\n");
  Press(run, {Key::AltOf('D')});
  Type(run, "2");
  Press(run, {kEnter});
  std::string listing;
  int form_showings = 0;
  run.Console().SetKeySource([&](VirtualConsole& console) {
    // The wait for a key after the listing: the screen shows it.
    if (listing.empty()) {
      listing = console.ScreenText();
      console.PushPromptKey(kEnter);
      return true;
    }
    ++form_showings;
    return false;
  });
  EXPECT_EQ(run.Run(""), 0) << Transcript(run);
  EXPECT_TRUE(Contains(listing, "ONE")) << listing;
  EXPECT_FALSE(Contains(listing, "TWO")) << listing;
  EXPECT_EQ(form_showings, 1) << "the form came back after the listing";
}

TEST(FormRequests, TheLanguageChosenOnTheFormTurnsOnTheContinuationCheck) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");
  const std::string source = "A = 1 + _\r\n  2\r\nPRINT A\r\n";
  run.WriteFile("W.BAS", source);
  Press(run, {kTab});  // leaving the file field accepts the name: the language button shows
  for (int i = 0; i < 4; ++i) Press(run, {Key::AltOf('L')});  // VB/WIN V1
  Press(run, {Key::AltOf('F'), Key::AltOf('Y')});
  for (int i = 0; i < 4; ++i) Press(run, {kEnter});  // the message, its help screen, the end of the view
  Press(run, {Key::AltOf('Y')});
  run.Run("W.BAS 2 /O");
  const std::string transcript = Transcript(run);
  EXPECT_TRUE(Contains(transcript, "W.BAS 2 /APC6 `4")) << transcript;
  EXPECT_TRUE(Contains(transcript, "Illegal continuation characters found for VBWIN")) << transcript;
  EXPECT_EQ(run.ReadFile("W.BAS"), source) << "the check turns the run into a view";
}

TEST(FormRequests, TheIncludeListingOfTheOtherOptionsReachesTheRun) {
  ProgramHarness run;
  run.WriteFile("QORBASIC.OPT", "\r\n");
  const std::string source = "PRINT 1\r\n";
  run.WriteFile("M.BAS", source);
  Press(run, {Key::Click(15, 15)});  // Other Options
  Type(run, "$");
  Press(run, {kEnter, Key::AltOf('Y')});
  Type(run, "q");
  Press(run, {kEnter});
  Press(run, {Key::AltOf('L'), Key::AltOf('F'), Key::AltOf('Y')});
  for (int i = 0; i < 3; ++i) Press(run, {kEnter});
  Press(run, {Key::AltOf('Y')});
  run.Run("M.BAS 2 /O");
  EXPECT_TRUE(Contains(Transcript(run), "M.BAS 2 /APC6$ `1")) << Transcript(run);
  EXPECT_TRUE(run.Exists("M.CLD")) << Transcript(run);
  EXPECT_EQ(run.ReadFile("M.BAS"), source) << "an include listing leaves the source as it was";
}

}  // namespace
}  // namespace qor
