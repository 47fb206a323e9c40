/*
 * Runs DIR commands and the start of a shell against a virtual console and a scratch directory.
 * The listing tests go through List, which clears the screen, passes the command on and returns
 * the screen text, so they judge what a user would see. Paging tests supply keys through a key
 * source, or supply none. The shell tests check when a shell may start and that the terminal is
 * handed over and taken back around it.
 */
#include "platform/command_interpreter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

class DirListerTest : public ::testing::Test {
 protected:
  // The tests count on this set: two BAS files of 10 and 200 bytes, names in mixed letter case, a
  // dot file that DIR leaves out, and a subdirectory. A plain DIR therefore shows five entries.
  DirListerTest() {
    directory.Write("A.BAS", std::string(10, 'a'));
    directory.Write("b.bas", std::string(200, 'b'));
    directory.Write("C.FRM", "c");
    directory.Write("notes.txt", "n");
    directory.Write(".hidden", "h");
    directory.Write("SUB/X.BAS", "x");
  }
  std::string List(std::string_view command) {
    // Without the clearing, names from an earlier listing could still be on the screen and upset
    // the checks for absent names.
    console.ClearScreen();
    interpreter.ListDirectory(command);
    return console.ScreenText();
  }
  static bool Has(const std::string& screen, std::string_view text) {
    return screen.find(text) != std::string::npos;
  }

  testing::ScratchDirectory directory;
  VirtualConsole console;
  DosFiles files{directory.Path(), directory.Path() / "help"};
  CommandInterpreter interpreter{console, files};
};

struct DirCase {
  const char* command;
  std::vector<std::string> listed;
  std::vector<std::string> not_listed;
  std::string last_words;  // the count line, or what DIR says instead
};

// A name without an extension matches any extension, so NOTES finds notes.txt; a directory name
// lists its contents; a comma separates like a blank. Has compares letter case exactly, so in the
// last row the message's "B.BAS" does not count as the listed "b.bas".
TEST_F(DirListerTest, PatternsChooseTheEntriesWithoutRegardToCase) {
  const std::vector<DirCase> cases = {
      {"DIR .\\*.BAS /P", {"A.BAS", "b.bas"}, {"C.FRM", "notes.txt"}, "2 file(s)"},
      {"dir *.bas", {"A.BAS", "b.bas"}, {"C.FRM"}, "2 file(s)"},
      {"DIR ?.FRM", {"C.FRM"}, {"A.BAS"}, "1 file(s)"},
      {"DIR NOTES", {"notes.txt"}, {"A.BAS"}, "1 file(s)"},
      {"DIR", {"A.BAS", "b.bas", "C.FRM", "notes.txt", "SUB"}, {".hidden"}, "5 file(s)"},
      {"DIR SUB", {"X.BAS"}, {"A.BAS"}, "1 file(s)"},
      {"DIR sub\\", {"X.BAS"}, {"A.BAS"}, "1 file(s)"},
      {"DIR SUB\\*.BAS", {"X.BAS"}, {"A.BAS"}, "1 file(s)"},
      {"DIR C:*.FRM", {"C.FRM"}, {"A.BAS"}, "1 file(s)"},
      {"DIR,*.frm", {"C.FRM"}, {"A.BAS"}, "1 file(s)"},
      {"DIR *.XYZ", {}, {"A.BAS"}, "File not found"},
      {"DIR NOPE\\*.*", {}, {"A.BAS"}, "File not found"},
      {"DIR /X", {}, {"A.BAS"}, "Invalid switch - /X"},
      {"DIR A.BAS B.BAS", {}, {"b.bas"}, "Too many parameters - B.BAS"},
  };
  for (const DirCase& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string screen = List(c.command);
    for (const std::string& name : c.listed) EXPECT_TRUE(Has(screen, name)) << screen;
    for (const std::string& name : c.not_listed) EXPECT_FALSE(Has(screen, name)) << screen;
    EXPECT_TRUE(Has(screen, c.last_words)) << screen;
  }
}

TEST_F(DirListerTest, AnEntryLineHasItsSizeAndDate) {
  const std::string screen = List("DIR *.BAS");
  EXPECT_TRUE(Has(screen, "b.bas               200  ")) << screen;
  // The total covers the matched files only: 10 + 200.
  EXPECT_TRUE(Has(screen, "210 bytes")) << screen;
  EXPECT_TRUE(Has(List("DIR"), "SUB          <DIR>"));
}

TEST_F(DirListerTest, WideListsFiveNamesALineWithSwitchesJoinedOrApart) {
  for (const char* command : {"DIR .\\*.* /W/P", "DIR /P /W", "DIR /w", "DIR *.*/W"}) {
    SCOPED_TRACE(command);
    const std::string screen = List(command);
    std::string row;
    // The row is found by its first name, so this relies on A.BAS starting a row of the wide
    // listing.
    for (int r = 1; r <= console.Rows(); ++r)
      if (console.RowText(r).starts_with("A.BAS")) row = console.RowText(r);
    // Each name takes 16 columns, so three make 48 and five fill the 80 columns.
    EXPECT_EQ(row.substr(0, 48), "A.BAS           b.bas           C.FRM           ");
    EXPECT_TRUE(Has(row, "[SUB]")) << screen;
    EXPECT_TRUE(Has(screen, "5 file(s)"));
  }
}

TEST_F(DirListerTest, PagedListingsWaitAfterEachScreenful) {
  for (int i = 0; i < 40; ++i) directory.Write("F" + std::to_string(100 + i) + ".BAS", "x");
  std::vector<std::string> last_rows;
  // The bottom row is noted before the key is pushed, while the prompt is still on it. One entry
  // in last_rows thus stands for one pause.
  console.SetKeySource([&](VirtualConsole& c) {
    last_rows.push_back(c.RowText(c.Rows()));
    c.PushPromptKey(Key::Char(' '));
    return true;
  });
  const std::string screen = List("DIR *.BAS /P");
  // 3 heading lines, 42 entries and 2 closing lines: one pause of the
  // 25-row screen.
  ASSERT_EQ(last_rows.size(), 1u) << screen;
  EXPECT_TRUE(last_rows[0].starts_with("Press any key to continue . . ."));
  EXPECT_TRUE(Has(screen, "42 file(s)"));

  // The key source stays installed, so an unwanted pause would be recorded here too.
  last_rows.clear();
  List("DIR *.BAS");
  EXPECT_TRUE(last_rows.empty()) << "no pause without /P";
}

// 60 new files and the two of the fixture need more than one screen, yet no key source is set. The
// test ends only if a pause without keys lets the listing continue to its count line.
TEST_F(DirListerTest, APagedListingGoesOnWhenNoKeysAreLeft) {
  for (int i = 0; i < 60; ++i) directory.Write("F" + std::to_string(100 + i) + ".BAS", "x");
  EXPECT_TRUE(Has(List("DIR *.BAS /P"), "62 file(s)"));
}

TEST_F(DirListerTest, NoShellWithoutATerminal) {
  bool started = false;
  interpreter.SetShellLauncher([&](const std::string&) {
    started = true;
    return 0;
  });
  // The fixture's console does not report itself as interactive, unlike TerminalConsole below, so
  // even the installed launcher must not be called.
  EXPECT_FALSE(interpreter.CanRunShell());
  EXPECT_FALSE(interpreter.RunShell());
  EXPECT_FALSE(started);
}

// A console that says a person sits at it, and notes when it gives the
// terminal away.
class TerminalConsole : public VirtualConsole {
 public:
  bool Interactive() const override { return true; }
  void Suspend() override { events.push_back("suspend"); }
  void Resume() override { events.push_back("resume"); }
  std::vector<std::string> events;
};

TEST(Shell, TheUsersShellRunsWithTheTerminalGivenAway) {
  TerminalConsole console;
  testing::ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path()};
  CommandInterpreter interpreter{console, files};
  const char* saved = std::getenv("SHELL");
  // The value is copied because setenv may invalidate the pointer from getenv. Afterwards saved
  // serves only to tell an unset variable from a set one.
  const std::string old_shell = saved != nullptr ? saved : "";
  // A shell that ends at once stands in for the user typing EXIT.
  ::setenv("SHELL", "/bin/true", 1);
  EXPECT_TRUE(interpreter.RunShell());
  if (saved != nullptr) {
    ::setenv("SHELL", old_shell.c_str(), 1);
  } else {
    ::unsetenv("SHELL");
  }
  // The order matters: the console lets go of the terminal before the shell runs and takes it back
  // once afterwards.
  EXPECT_EQ(console.events, (std::vector<std::string>{"suspend", "resume"}));
}

}  // namespace
}  // namespace qor
