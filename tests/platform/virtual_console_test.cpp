/*
 * Drives a console that has no screen or keyboard behind it: keys come from a script, waiting
 * moves a virtual clock, and dialogs go into a transcript. ReadKey takes a limit in milliseconds,
 * where 0 is a poll and nullopt waits without limit. Only a wait without limit turns to the key
 * source when the script is empty, and it gives EndOfInput when there is nothing more. The later
 * tests feed bytes through a pipe and follow what is echoed to standard error.
 */
#include "platform/virtual_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qor {
namespace {

// "9" stands for any digit, every other character for itself.
bool HasShape(const std::string& text, const std::string& shape) {
  // Equal sizes must come first, since the loop uses one index for both strings.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '9' in the shape accepts any digit; elsewhere the characters must be equal, so
    // "12-22-2026" fits "99-99-9999".
    if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

TEST(VirtualConsoleKeys, WaitsCostVirtualTimeAndTheEndIsSafe) {
  VirtualConsole console;
  // The clock starts at noon, 43200 seconds. The 10000 ms wait below finds no key and moves it to
  // 43210; the poll after it adds nothing.
  EXPECT_EQ(console.Seconds(), 12 * 3600.0);
  EXPECT_EQ(console.ReadKey(10000), std::nullopt);
  EXPECT_EQ(console.Seconds(), 12 * 3600.0 + 10);
  EXPECT_EQ(console.ReadKey(0), std::nullopt);
  EXPECT_EQ(console.Seconds(), 12 * 3600.0 + 10);
  // With no script and no source, a wait without limit returns at once with EndOfInput instead of
  // hanging the test.
  EXPECT_EQ(console.ReadKey(std::nullopt)->kind, KeyKind::EndOfInput);

  console.PushKey(Key::Of(KeyKind::Up));
  const auto key = console.ReadKey(5000);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->kind, KeyKind::Up);
  EXPECT_EQ(console.Seconds(), 12 * 3600.0 + 10);  // a waiting key takes no time
}

TEST(VirtualConsoleKeys, PushKeysMapsTheControlBytes) {
  VirtualConsole console;
  console.PushKeys(std::string("y\r\n\x1b\t\b\x01", 7));
  // Here CR and LF each give an Enter, unlike the pipe reader further down, which joins CR LF into
  // one. A control byte without a key of its own stays a character, as 1 does.
  const Key expected[] = {Key::Char('y'),         Key::Of(KeyKind::Enter), Key::Of(KeyKind::Enter),
                          Key::Of(KeyKind::Escape), Key::Of(KeyKind::Tab),   Key::Of(KeyKind::Backspace),
                          Key::Char(1)};
  for (const Key& want : expected) {
    const auto key = console.ReadKey(std::nullopt);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, want.kind);
    EXPECT_EQ(key->ch, want.ch);
  }
  EXPECT_FALSE(console.KeysPending());
}

TEST(VirtualConsoleKeys, AnEmptyScriptAsksTheKeySourceWhenAReadWaits) {
  VirtualConsole console;
  int calls = 0;
  console.SetKeySource([&calls](VirtualConsole& self) {
    // True means that keys were pushed and the read can try again; false means that no more will
    // come. The first call supplies 'n', the second ends the input, which makes the two calls
    // counted below.
    if (++calls > 1) return false;
    self.PushKeys("n");
    return true;
  });
  EXPECT_EQ(console.ReadKey(0), std::nullopt);
  EXPECT_EQ(console.ReadKey(500), std::nullopt);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(console.ReadKey(std::nullopt)->IsChar('n'));
  EXPECT_EQ(console.ReadKey(std::nullopt)->kind, KeyKind::EndOfInput);
  EXPECT_EQ(calls, 2);
}

TEST(VirtualConsoleKeys, PromptKeysWaitForAPrompt) {
  VirtualConsole console;
  // The order of pushing holds: while 'y' waits for a prompt at the head, it also holds back the
  // plain 'a' behind it.
  console.PushPromptKey(Key::Char('y'));
  console.PushKey(Key::Char('a'));
  EXPECT_EQ(console.ReadKey(0), std::nullopt);      // a poll passes it over
  EXPECT_EQ(console.ReadKey(10000), std::nullopt);  // so does a countdown
  EXPECT_TRUE(console.ReadKey(std::nullopt)->IsChar('y'));
  EXPECT_TRUE(console.ReadKey(0)->IsChar('a'));
}

TEST(VirtualConsoleKeys, HeadlessKeysReadAPipeUntilItsEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Seven bytes after the first give five more keys: CR LF counts once, but LF CR counts twice, so
  // the total is six.
  const std::string typed = "y\r\nn\n\rq";
  ASSERT_EQ(::write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  ::close(ends[1]);

  VirtualConsole console;
  console.SetKeySource(HeadlessKeys(ends[0]));
  std::vector<Key> keys;
  while (true) {
    // A read without limit always brings a key here, EndOfInput included, so the optional can be
    // dereferenced directly.
    const Key key = *console.ReadKey(std::nullopt);
    if (key.kind == KeyKind::EndOfInput) break;
    keys.push_back(key);
  }
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_TRUE(keys[0].IsChar('y'));
  EXPECT_EQ(keys[1].kind, KeyKind::Enter);  // CR LF is one Enter
  EXPECT_TRUE(keys[2].IsChar('n'));
  EXPECT_EQ(keys[3].kind, KeyKind::Enter);  // LF, then a CR of its own
  EXPECT_EQ(keys[4].kind, KeyKind::Enter);
  EXPECT_TRUE(keys[5].IsChar('q'));
  EXPECT_EQ(console.ReadKey(100), std::nullopt);  // the end stays the end
  ::close(ends[0]);
}

// What a terminal sends, as keys: a script can drive every key of the form.
TEST(VirtualConsoleKeys, TerminalBytesBecomeTheirKeys) {
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  };
  const Key esc = Key::Of(KeyKind::Escape);
  // The literals are split after \x1b where a hex digit follows, since "\x1bf" would be read as
  // one longer escape. Esc before a letter or digit means Alt, with letters raised to upper case;
  // before a space it stays a key of its own.
  const std::vector<Case> cases = {
      {"\t\r\x7f\x08", {Key::Of(KeyKind::Tab), Key::Of(KeyKind::Enter), Key::Of(KeyKind::Backspace),
                          Key::Of(KeyKind::Backspace)}},
      {"\x1b" "f\x1b" "L\x1b" "7", {Key::AltOf('F'), Key::AltOf('L'), Key::AltOf('7')}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {Key::Of(KeyKind::Up), Key::Of(KeyKind::Down), Key::Of(KeyKind::Right),
                                      Key::Of(KeyKind::Left)}},
      {"\x1bOA\x1b[Z\x1bOP\x1b[11~", {Key::Of(KeyKind::Up), Key::Of(KeyKind::BackTab),
                                        Key{KeyKind::Function, 0, 1}, Key{KeyKind::Function, 0, 1}}},
      {"\x1b", {esc}},
      {"\x1b\x1b[A", {esc, Key::Of(KeyKind::Up)}},
      {"\x1b" " x", {esc, Key::Char(' '), Key::Char('x')}},
  };
  for (const Case& c : cases) {
    std::vector<Key> keys;
    // True says that no more bytes will come, so a lone Esc is decoded as the Escape key instead
    // of being held back. The result is the number of bytes used up.
    EXPECT_EQ(DecodeTerminalBytes(c.bytes, true, keys), c.bytes.size());
    ASSERT_EQ(keys.size(), c.keys.size()) << c.bytes;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].kind, c.keys[i].kind) << c.bytes << " key " << i;
      EXPECT_EQ(keys[i].ch, c.keys[i].ch) << c.bytes << " key " << i;
      EXPECT_EQ(keys[i].number, c.keys[i].number) << c.bytes << " key " << i;
    }
  }
  // A sequence cut off by the end of a read waits for its rest.
  std::vector<Key> keys;
  // Only 'a' is used up; the caller keeps the two bytes of the unfinished sequence and offers them
  // again with what follows.
  EXPECT_EQ(DecodeTerminalBytes("a\x1b[", false, keys), 1u);
  EXPECT_EQ(keys.size(), 1u);
}

TEST(VirtualConsoleKeys, APipeThatEndsIsTheEndOfInput) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[1]);
  VirtualConsole console;
  console.SetKeySource(HeadlessKeys(ends[0]));
  // The write end is closed already, but the console learns of the end only when a read asks the
  // source.
  EXPECT_FALSE(console.InputEnded());
  EXPECT_EQ(console.ReadKey(std::nullopt)->kind, KeyKind::EndOfInput);
  EXPECT_TRUE(console.InputEnded());
  console.PushKey(Key::Char('y'));
  EXPECT_FALSE(console.InputEnded()) << "a key pushed since is still to come";
  ::close(ends[0]);
}

TEST(VirtualConsoleClock, DateAndTimeTexts) {
  VirtualConsole console;
  EXPECT_EQ(console.DateText(), "12-22-2026");
  EXPECT_EQ(console.TimeText(), "12:00:00");
  console.SetDateTimeTexts("01-02-1995", "23:59:58");
  EXPECT_EQ(console.DateText(), "01-02-1995");
  EXPECT_EQ(console.TimeText(), "23:59:58");
  console.UseRealDateTime(true);
  // The real date and time change from run to run, so only their shape can be checked.
  EXPECT_TRUE(HasShape(console.DateText(), "99-99-9999")) << console.DateText();
  EXPECT_TRUE(HasShape(console.TimeText(), "99:99:99")) << console.TimeText();
  const double before = console.Seconds();
  console.ReadKey(2500);
  // Even while the real date and time are shown, Seconds() moves by the wait alone: 2500 ms add
  // exactly 2.5.
  EXPECT_EQ(console.Seconds(), before + 2.5);
}

TEST(VirtualConsoleTranscript, KeepsDialogsAndBells) {
  VirtualConsole console;
  console.Record({DialogRecord::Kind::MessageBox, "Confirm", "Exit QORBASIC Program", {"Yes", "No"}, "No"});
  console.Bell();
  console.Bell();
  EXPECT_EQ(console.BellCount(), 2);
  // Bells stand in the transcript beside dialogs, in order: one box and two bells make three
  // records.
  ASSERT_EQ(console.Transcript().size(), 3u);
  EXPECT_EQ(console.Transcript()[0].answer, "No");
  EXPECT_EQ(console.Transcript()[2].kind, DialogRecord::Kind::Bell);
  console.ClearTranscript();
  EXPECT_TRUE(console.Transcript().empty());
}

TEST(VirtualConsoleTranscript, HeadlessRunsPrintOneLineADialog) {
  VirtualConsole console;
  console.SetEchoDialogsToStderr(true);
  ::testing::internal::CaptureStderr();
  console.Record({DialogRecord::Kind::MessageBox, "Confirm", "Exit QORBASIC Program", {"Yes", "No"}, "No"});
  console.Record({DialogRecord::Kind::MessageBox, "", "Error 53\r\n\r\nX.BAS", {"OK"}, "OK"});
  console.Record({DialogRecord::Kind::InputBox, "Enter Valid File Specification", "1) DIR\nQ) Quit", {}, "q"});
  console.Bell();
  // Each LF becomes " / " and a CR is dropped, so the blank line in "Error 53\r\n\r\nX.BAS" leaves
  // two slashes in a row. The bell prints nothing.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[Confirm] Exit QORBASIC Program {Yes|No} -> No\n"
            "[] Error 53 /  / X.BAS {OK} -> OK\n"
            "[Enter Valid File Specification] 1) DIR / Q) Quit -> q\n");
  EXPECT_EQ(DialogLine({DialogRecord::Kind::HelpScreen, "QOR00018", "", {}, ""}), "[Help QOR00018]");
}

TEST(VirtualConsoleTranscript, AHeadlessQuestionIsShownBeforeItsAnswerIsRead) {
  VirtualConsole console;
  console.SetEchoDialogsToStderr(true);
  std::string shown_when_read;
  // Runs inside ReadKey, after Asking has printed the question. Taking the captured text ends that
  // capture, so a new one must start here to collect what is printed after the answer.
  console.SetKeySource([&shown_when_read](VirtualConsole& c) {
    // What standard error holds when the key is asked for.
    shown_when_read = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    c.PushPromptKey(Key::Char('y'));
    return true;
  });
  DialogRecord question{DialogRecord::Kind::MessageBox, "Confirm", "Exit QORBASIC Program", {"Yes", "No"}, ""};
  ::testing::internal::CaptureStderr();
  console.Asking(question);
  console.ReadKey(std::nullopt);
  question.answer = "Yes";
  // Since Asking has already shown this question, Record adds only the answer and the line end.
  console.Record(question);
  EXPECT_EQ(shown_when_read, "[Confirm] Exit QORBASIC Program {Yes|No} -> ");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Yes\n") << "the answer ends the same line";
}

TEST(VirtualConsoleScreen, ScreenTextShowsEveryRow) {
  VirtualConsole console;
  console.PrintAt(2, 3, "hello");
  const std::string text = console.ScreenText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  // Rows and columns count from 1: row 2, column 3 leaves one empty row above and two spaces
  // before the text. Blanks at the end of a row are left out.
  EXPECT_EQ(text.substr(0, 10), "\n  hello\n\n");
}

}  // namespace
}  // namespace qor
