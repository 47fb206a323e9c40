#include "engine/binary_detection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/recording_presenter.h"
#include "platform/dos_files.h"
#include "platform/scratch_directory.h"

namespace qor {
namespace {

using testing::RecordingPresenter;
using testing::ScratchDirectory;
using namespace std::string_literals;

TEST(BinaryDetectionTest, CountOfOneLine) {
  struct Row {
    std::string line;
    int counted;
    int non_printable;
  };
  const std::vector<Row> rows = {
      {"PRINT X", 7, 0},
      {"A\x01", 2, 1},
      // A tab is a blank, and so printable.
      {"\tX\t", 3, 0},
      // Inside a literal nothing counts; the closing quote does.
      {"X=\"\x01\x02\"", 3, 0},
      // A literal left open hides the rest of the line.
      {"X=\"\x01\x02", 2, 0},
      // The comment mark ends the count; its own character is not counted.
      {"X ' \x01\x02", 2, 0},
      // A mark inside a literal is no comment.
      {"\"'\"\x01", 2, 1},
      // REM is not recognised here.
      {"REM \x01", 5, 1},
      // Codes above 127 and DEL's neighbour 127 itself.
      {"\x7f\x80\xff", 3, 2},
      {"\x00\x1f "s, 3, 2},
      {"", 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.line));
    BinaryCount count;
    CountBinaryCharacters(row.line, kBinaryCountLimit, count);
    EXPECT_EQ(count.counted, row.counted);
    EXPECT_EQ(count.non_printable, row.non_printable);
  }
}

TEST(BinaryDetectionTest, CountAddsToTheCountersAndStopsPastTheLimit) {
  BinaryCount count{998, 7};
  CountBinaryCharacters("ABCDEF\x01", kBinaryCountLimit, count);
  // The 1001st character is the last one counted.
  EXPECT_EQ(count.counted, 1001);
  EXPECT_EQ(count.non_printable, 7);

  BinaryCount full{1001, 0};
  CountBinaryCharacters("\x01\x01", kBinaryCountLimit, full);
  EXPECT_EQ(full.counted, 1001);
  EXPECT_EQ(full.non_printable, 0);
}

TEST(BinaryDetectionTest, ShareAndThreshold) {
  struct Row {
    BinaryCount count;
    bool suspect;
  };
  const std::vector<Row> rows = {
      {{0, 0}, false},      // nothing counted: share 0
      {{2, 1}, true},       // one letter, one control character
      {{20, 1}, false},     // exactly 5 per cent is not above it
      {{1000, 50}, false},
      {{1000, 51}, true},
      {{1001, 51}, true},
      {{19, 1}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.count.non_printable) + "/" + std::to_string(row.count.counted));
    EXPECT_EQ(IsSuspectRatio(BinaryRatio(row.count)), row.suspect);
  }
  EXPECT_EQ(BinaryRatio({2, 1}), 0.5f);
  EXPECT_EQ(BinaryRatio({0, 0}), 0.0f);
}

TEST(BinaryDetectionTest, ExecutableStartsAndBinaryNames) {
  EXPECT_TRUE(BeginsLikeExecutable("MZ\x90\x00"s));
  EXPECT_TRUE(BeginsLikeExecutable("\x80rest"));
  EXPECT_FALSE(BeginsLikeExecutable("mz"));
  EXPECT_FALSE(BeginsLikeExecutable(" MZ"));
  EXPECT_FALSE(BeginsLikeExecutable("M"));
  EXPECT_FALSE(BeginsLikeExecutable(""));
  EXPECT_FALSE(BeginsLikeExecutable("\x81"));

  EXPECT_TRUE(HasBinaryFileExtension("TOOL.EXE"));
  EXPECT_TRUE(HasBinaryFileExtension("C:\\BIN\\TOOL.COM"));
  EXPECT_TRUE(HasBinaryFileExtension("MAIN.OBJ"));
  // Anywhere in the name, not only at its end.
  EXPECT_TRUE(HasBinaryFileExtension("X.EXE.BAS"));
  EXPECT_FALSE(HasBinaryFileExtension("X.BAS"));
  EXPECT_FALSE(HasBinaryFileExtension("EXE.BAS"));
}

class BinaryScanTest : public ::testing::Test {
 protected:
  BinaryScanTest() : files_(scratch_.Path(), scratch_.Path()) {}

  BinaryScan Scan(const std::string& bytes) {
    scratch_.Write("x.bas", bytes);
    EXPECT_EQ(files_.OpenInput(1, "X.BAS"), 0);
    BinaryScan scan = ScanChannelForBinary(files_, 1, "QORBASIC");
    EXPECT_TRUE(files_.IsOpen(1));
    files_.Close(1);
    return scan;
  }

  ScratchDirectory scratch_;
  DosFiles files_;
};

TEST_F(BinaryScanTest, JudgesTheStartOfTheFile) {
  struct Row {
    const char* name;
    std::string bytes;
    bool suspect;
    bool warning;
  };
  const std::string clean_1000 = std::string(1000, 'X');
  const std::vector<Row> rows = {
      {"Empty", "", false, false},
      {"CleanListing", "PRINT 1\r\nPRINT 2\r\n", false, false},
      {"OnlyComments", "' \x01\x02\r\n'\x03\r\n", false, false},
      {"ControlsInLiteralsAndComments", "PRINT \"\x01\x02\x1b\"\r\nX = 1 ' \x07\x08\r\n", false, false},
      {"LetterAndControl", "A\x01\r\nPRINT 1\r\n", true, true},
      {"NulBytes", "PRINT 1\x00\x00\r\n"s, true, true},
      // Clean for the first thousand counted characters: what follows is
      // never looked at.
      {"BinaryBeyondTheLimit", clean_1000 + "\r\n" + std::string(500, '\x01') + "\r\n", false, false},
      // The share passes 5 per cent on the line that crosses the limit: no
      // warning, but the file is still suspect.
      {"CrossingTheLimit", std::string(940, 'X') + "\r\n" + std::string(100, '\x01') + "\r\n", true, false},
      // "MZ" on the first line counts as all binary, however clean it is.
      {"ExecutableMark", "MZ PRINT\r\n", true, true},
      {"Code128", "\x80PRINT\r\n", true, true},
      {"MarkNotOnTheFirstLine", "PRINT 1\r\nMZ\r\n", false, false},
      // The program's own header ends the scan before anything is counted.
      {"OwnHeader", "' QORBASIC X.BAS 2 /Z ---~\r\n\x01\x02\x03\r\n", false, false},
      {"NameAfterCode", "PRINT 1\r\n' QORBASIC\r\n\x01\x02\x03\r\n", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BinaryScan scan = Scan(row.bytes);
    EXPECT_EQ(scan.read_error, 0);
    EXPECT_EQ(IsSuspectRatio(scan.ratio), row.suspect);
    EXPECT_EQ(scan.share_warning, row.warning);
  }
  EXPECT_EQ(Scan("MZ\r\n").ratio, 1.0f);
}

TEST(BinaryDialogTest, FormatsOnlyWhenConfirmedTwice) {
  struct Row {
    MessageAnswer abort_answer;
    MessageAnswer format_answer;
    bool format;
  };
  const std::vector<Row> rows = {
      {kAnswerYes, kAnswerYes, false},
      {kAnswerYes, kAnswerNo, false},
      {kAnswerNo, kAnswerNo, false},
      {kAnswerNo, kAnswerYes, true},
  };
  const FixedTexts texts;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.abort_answer) + " " + std::to_string(row.format_answer));
    RecordingPresenter presenter;
    RunState state;
    Dialogs dialogs(presenter, state);
    presenter.answers = {row.abort_answer, row.format_answer, kAnswerOk};
    EXPECT_EQ(ConfirmFormattingBinary(dialogs, texts, "X.BAS"), row.format);
    // All three boxes, whatever the answers.
    ASSERT_EQ(presenter.shown.size(), 3u);
    EXPECT_EQ(presenter.shown[0],
              (testing::ShownMessage{"X.BAS file assumed to be binary.\r\nDo You Want To Abort?", kMessageYesNo,
                                     " BE VERY CAREFUL HERE !!! "}));
    EXPECT_EQ(presenter.shown[1],
              (testing::ShownMessage{"You Wish to Format What Appears\r\nTo Be A Binary File (Y/N) ?",
                                     kMessageYesNoDefaultNo, " BE VERY CAREFUL HERE !!! "}));
    EXPECT_EQ(presenter.shown[2], (testing::ShownMessage{"Move The Binary Data In This File\r\n"
                                                         "Beyond the First 1000 Characters\r\n"
                                                         "To Avoid Binary Detection Messages.",
                                                         kMessageOk, "Suggestion"}));
    EXPECT_EQ(dialogs.LastAnswer(), kAnswerOk);
  }
}

TEST(BinaryDialogTest, AnAnswerThatIsNeitherKeepsTheFileUnformatted) {
  RecordingPresenter presenter;
  RunState state;
  Dialogs dialogs(presenter, state);
  presenter.answers = {kAnswerCancel, kAnswerYes, kAnswerOk};
  EXPECT_FALSE(ConfirmFormattingBinary(dialogs, FixedTexts{}, "X.BAS"));
}

TEST(BinaryDialogTest, WarningText) {
  RecordingPresenter presenter;
  RunState state;
  Dialogs dialogs(presenter, state);
  ShowBinaryShareWarning(dialogs, FixedTexts{}, "DATA.BAS");
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0], (testing::ShownMessage{"Filename: DATA.BAS\r\n\r\n"
                                                       "Binary Checking of this file has found a\r\n"
                                                       "percentage of over 5% binary characters.",
                                                       kMessageOk, "Warning"}));
}

TEST(InlineRequestFileTest, TellsBinaryNotFoundAndFine) {
  ScratchDirectory scratch;
  DosFiles files(scratch.Path(), scratch.Path());
  scratch.Write("tool.exe", "PRINT 1\r\n");
  scratch.Write("prog.bas", "MZ\x90\x00\r\n"s);
  scratch.Write("high.bas", "\x80\r\n");
  scratch.Write("good.bas", "' QORBASIC GOOD.BAS 2 /I ---~\r\nMZ\r\n");
  scratch.Write("empty.bas", "");
  using enum InlineFileCheck;
  struct Row {
    const char* name;
    InlineFileCheck check;
  };
  const std::vector<Row> rows = {
      {"TOOL.EXE", Binary},
      // Taken by its name without being opened.
      {"MISSING.COM", Binary},
      {"PROG.BAS", Binary},
      {"HIGH.BAS", Binary},
      // Only the first line can tell an executable.
      {"GOOD.BAS", Fine},
      {"EMPTY.BAS", Fine},
      {"MISSING.BAS", NotFound},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CheckInlineRequestFile(files, row.name), row.check);
    // The channel it used is free again.
    EXPECT_EQ(files.FreeChannel(), 1);
  }
}

}  // namespace
}  // namespace qor
