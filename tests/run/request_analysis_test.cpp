/*
 * Runs the analysis of a request by itself, without the formatting pass, and checks what it leaves
 * in the program's fields and which boxes it shows. A bench puts the request text and the batch
 * flag into the program's state, calls the analysis once and turns a thrown exit into a value that
 * tests can compare. Two tables cover command-line requests and requests recorded at the top of a
 * listing; single tests cover batch entries, box titles and the way a recorded request replaces
 * the typed one. Files and queued keys must be in place before the analysis starts, since it reads
 * them while it runs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/control_flow.h"
#include "platform/dos_files.h"
#include "run/program.h"
#include "support/program_harness.h"
#include "support/program_internals.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor {
namespace {

using testing::Inside;

using testing::ProgramHarness;
using Outcome = RequestAnalysis::Outcome;

// A Program in a temporary directory whose request analysis is run alone.
struct AnalysisBench {
  // Members are built in the order they are declared, and each one below uses the harness or a
  // member above it. Moving the harness down would hand out its directory and console before they
  // exist.
  ProgramHarness harness;
  // Works on the harness's directory, so a file written with harness.WriteFile is the one the
  // analysis opens.
  DosFiles files{harness.Directory(), testing::ShippedHelpDirectory()};
  // Shows its boxes on the harness's console, which is how Boxes() and Records() can read them
  // back.
  ToolkitDialogs presenter{harness.Console()};
  Program program{harness.Console(), files, presenter, ""};

  // The three ways out of the analysis: a normal return, NextRequestCycle (this request is given
  // up) and EndProgram (the program stops with a status).
  enum class Ended { Analysed, NextCycle, ProgramEnded };
  // The outcome carries meaning only when ended is Analysed, and the exit status only when it is
  // ProgramEnded; otherwise they keep these defaults.
  struct Result {
    Ended ended = Ended::Analysed;
    Outcome outcome = Outcome::RunPass;
    int exit_status = 0;
  };

  // Sets the state directly instead of going through Program::Run, so nothing before or after the
  // analysis takes part. An exception other than the two caught here passes through and fails the
  // test.
  Result Analyse(const std::string& request, bool batch = false) {
    Inside(program).state.RequestLine = request;
    Inside(program).state.BatchMode = batch ? 1 : 0;
    Result result;
    try {
      // If the analysis throws, this assignment does not happen and outcome stays RunPass. A test
      // that expects a normal return should therefore look at ended before it trusts outcome.
      result.outcome = Inside(program).analysis.AnalyzeRequest();
    } catch (const NextRequestCycle&) {
      result.ended = Ended::NextCycle;
    } catch (const EndProgram& end) {
      result.ended = Ended::ProgramEnded;
      result.exit_status = end.exit_status;
    }
    return result;
  }

  // Texts of every message box, in order ("\n" between lines).
  std::vector<std::string> Boxes() const { return harness.BoxTexts(); }
  // Whole records, for tests that need the title, buttons or answer as well as the text. Help
  // screens are not among them; they have to be asked for by kind.
  std::vector<DialogRecord> Records() const { return harness.Dialogs(); }
};

using Ended = AnalysisBench::Ended;

// Spaces and commas separate words alike, in runs of any mix, and those in front of the first word
// are dropped too: "  ,X.BAS,, 2" gives "X.BAS" and leaves "2". Text with nothing but separators
// gives an empty word and an empty rest.
TEST(NextWord, TakesOneWordAndTheSeparatorsAfterIt) {
  struct Row {
    std::string text, word, rest;
  };
  for (const Row& row : {Row{"X.BAS 2 /D", "X.BAS", "2 /D"}, Row{"  ,X.BAS,, 2", "X.BAS", "2"},
                         Row{"/D", "/D", ""}, Row{"", "", ""}, Row{" , ,", "", ""},
                         Row{"A  ,  B", "A", "B"}}) {
    // NextWord shortens its argument in place, so it gets a copy; the row is const and still
    // needed for the failure message.
    std::string text = row.text;
    EXPECT_EQ(RequestAnalysis::NextWord(text), row.word) << row.text;
    EXPECT_EQ(text, row.rest) << row.text;
  }
}

// One request of the command line (upper case, as the tail arrives), the
// answer to a question it asks, and what the analysis makes of it.
struct RequestCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters and digits.
  const char* name;
  std::string request;
  // Without an answer no key is queued.
  std::optional<char> answer = std::nullopt;  // Alt+letter for a Yes/No box
  Ended ended = Ended::Analysed;
  Outcome outcome = Outcome::RunPass;
  // For a request that opens a batch file, this is the expected BatchRequestName instead of the
  // pass's file.
  std::string file_spec = "";
  std::string file_spec_copy = "";
  std::string backup_name = "";
  int indent_columns = -1;  // -1: not looked at
  std::string option_string = "";
  std::string request_echo = "";
  // Each entry is compared with the start of the shown text, so it may leave out the end of a long
  // box. The number of boxes must match exactly.
  std::vector<std::string> boxes = {};  // message box texts, in order
  // The two override fields are looked at only when the outcome is ShowForm.
  std::string override_file = "";
  std::string override_indent = "";
};

// The text quotes the option word, here DL, so it fits only requests whose options are given as
// DL.
const std::string kSlashWarning =
    "The option string found (DL) does not begin\nwith a slash (/). A slash was appended prior\n"
    "option string found.\n\nPlease correct this command to prevent this hold.\n";
// Comes in two ways: in the same box as the value when that is too large (9), and as a box of its
// own after the zero question is answered No.
const std::string kOneColumn = "Indentatiom set to minumum - 1 Column";

class CommandLineRequests : public ::testing::TestWithParam<RequestCase> {};

// The boxes are checked for every row, then the checks split by how the analysis ended. Each early
// return skips the fields that the ending does not settle, so a row needs to fill in only what its
// own ending looks at.
TEST_P(CommandLineRequests, GiveTheFieldsAndMessages) {
  const RequestCase& row = GetParam();
  AnalysisBench bench;
  // A listing without a recorded request, for the requests that ask for one.
  bench.harness.WriteFile("X.BAS", "PRINT 1\r\n");
  // Has to be queued before the analysis, which asks its question and reads the answer within the
  // one call below.
  if (row.answer) bench.harness.Console().PushPromptKey(Key::AltOf(*row.answer));
  AnalysisBench::Result result = bench.Analyse(row.request);
  testing::ProgramInternals p(bench.program);

  std::vector<std::string> boxes = bench.Boxes();
  // Must stop the test on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(boxes.size(), row.boxes.size()) << ::testing::PrintToString(boxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A ten-line box is compared on its lines of text, not its padding.
    EXPECT_EQ(boxes[i].substr(0, row.boxes[i].size()), row.boxes[i]);
  }
  ASSERT_EQ(result.ended, row.ended);
  if (row.ended == Ended::ProgramEnded) {
    EXPECT_EQ(result.exit_status, kExitStopped);
    return;
  }
  // A refused extension gives up this request but not the program, unlike a bad option character.
  // The failure is kept in the state after the request text is gone.
  if (row.ended == Ended::NextCycle) {
    EXPECT_EQ(p.state.RequestLine, "") << "the request is dropped";
    EXPECT_TRUE(p.state.RequestFailed);
    return;
  }
  ASSERT_EQ(result.outcome, row.outcome);
  // The words of the request wait as override texts for the form to show; the pass fields are not
  // checked here.
  if (row.outcome == Outcome::ShowForm) {
    EXPECT_EQ(p.request.OverrideFileSpec, row.override_file);
    EXPECT_EQ(p.request.OverrideIndent, row.override_indent);
    return;
  }
  if (row.outcome == Outcome::OpenBatchFile) {
    EXPECT_EQ(p.analysis.BatchRequestName, row.file_spec);
    return;
  }
  EXPECT_EQ(p.pass.FileSpec, row.file_spec);
  EXPECT_EQ(p.pass.FileSpecCopy, row.file_spec_copy);
  EXPECT_EQ(p.pass.BackupName, row.backup_name);
  if (row.indent_columns >= 0) {
    EXPECT_EQ(p.settings.IndentColumns, row.indent_columns);
  }
  EXPECT_EQ(p.settings.OptionString, row.option_string);
  EXPECT_EQ(p.request.RequestEcho, row.request_echo);
}

// "X 3 DL" shows the completions together: the file becomes X.BAS, the backup X.BAK and the
// options "/DL", while the echo keeps the words as typed behind QORBASIC. In "DIR.V1\X" the dot
// belongs to the directory, so X still gets .BAS. An indentation of 2.5 becomes 2, and TWO counts
// as 0 and brings the same question. With "4 /I" and no request recorded in the listing, the
// indentation falls to 1 and the echo says 1 too. Both /0 and /O send a request to the form.
INSTANTIATE_TEST_SUITE_P(
    Analysis, CommandLineRequests,
    ::testing::Values(
        RequestCase{.name = "FileIndentationOptions", .request = "X.BAS 2 /DL", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 2,
                    .option_string = "/DL", .request_echo = "QORBASIC X.BAS 2 /DL"},
        RequestCase{.name = "NoIndentation", .request = "X.BAS /DL", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 1,
                    .option_string = "/DL", .request_echo = "QORBASIC X.BAS /DL"},
        RequestCase{.name = "OptionsWithoutSlash", .request = "X 3 DL", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 3,
                    .option_string = "/DL", .request_echo = "QORBASIC X 3 DL", .boxes = {kSlashWarning}},
        RequestCase{.name = "OnlyTheFirstOptionWord", .request = "X.BAS 2 /D /L", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 2,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS 2 /D /L"},
        RequestCase{.name = "CommasSeparateWords", .request = "X.BAS,2,/D", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 2,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS,2,/D"},
        RequestCase{.name = "IndentationTooLarge", .request = "X.BAS 9 /D", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 1,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS 9 /D",
                    .boxes = {"Current Indentation Specified Is  9\n\n" + kOneColumn}},
        RequestCase{.name = "IndentationRoundsHalfToEven", .request = "X.BAS 2.5 /D", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 2,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS 2.5 /D"},
        RequestCase{.name = "ZeroIndentationYes", .request = "X.BAS 0 /D", .answer = 'Y', .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 0,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS 0 /D",
                    .boxes = {"Indentation Value is 0.\n\nDo you wish to remove all indentaion?"}},
        RequestCase{.name = "ZeroIndentationNo", .request = "X.BAS 0 /D", .answer = 'N', .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 1,
                    .option_string = "/D", .request_echo = "QORBASIC X.BAS 0 /D",
                    .boxes = {"Indentation Value is 0.\n\nDo you wish to remove all indentaion?", kOneColumn}},
        RequestCase{.name = "IndentationThatIsNoNumber", .request = "X.BAS TWO /D", .answer = 'N',
                    .file_spec = "X.BAS", .file_spec_copy = "X.BAS", .backup_name = "X.BAK",
                    .indent_columns = 1, .option_string = "/D", .request_echo = "QORBASIC X.BAS TWO /D",
                    .boxes = {"Indentation Value is 0.\n\nDo you wish to remove all indentaion?", kOneColumn}},
        RequestCase{.name = "DottedDirectory", .request = "DIR.V1\\X 2 /D", .file_spec = "DIR.V1\\X.BAS",
                    .file_spec_copy = "DIR.V1\\X.BAS", .backup_name = "DIR.V1\\X.BAK", .indent_columns = 2,
                    .option_string = "/D", .request_echo = "QORBASIC DIR.V1\\X 2 /D"},
        RequestCase{.name = "LeadingBackslashIsAPath", .request = "\\X.BAS 2 /D", .file_spec = "\\X.BAS",
                    .file_spec_copy = "\\X.BAS", .backup_name = "\\X.BAK", .indent_columns = 2,
                    .option_string = "/D", .request_echo = "QORBASIC \\X.BAS 2 /D"},
        RequestCase{.name = "InlineOnlyOnTheFirstRequest", .request = "X.BAS 4 /I", .file_spec = "X.BAS",
                    .file_spec_copy = "X.BAS", .backup_name = "X.BAK", .indent_columns = 1,
                    .option_string = "/I", .request_echo = "QORBASIC X.BAS 1 /I `0",
                    .boxes = {"No Inline Command Found in X.BAS\n\nThe request is carried out as given:\n"
                              "   QORBASIC X.BAS 4 /I"}},
        RequestCase{.name = "BackslashOptions", .request = "X.BAS 2 \\D", .ended = Ended::ProgramEnded,
                    .boxes = {"Change \"\\options\" to \"/options\" in Command Line"}},
        RequestCase{.name = "BadOptionCharacter", .request = "X.BAS 2 /DQ", .ended = Ended::ProgramEnded,
                    .boxes = {"Character Found    Q\nOption String      /DQ\n\nValid options are  "}},
        RequestCase{.name = "ForbiddenExtension", .request = "X.EXE 2 /D", .ended = Ended::NextCycle,
                    .boxes = {"No *.EXE Files Permitted"}},
        RequestCase{.name = "ForbiddenExtensionAnyCase", .request = "X.obj 2 /D", .ended = Ended::NextCycle,
                    .boxes = {"No *.OBJ Files Permitted"}},
        RequestCase{.name = "BareFileNameGoesToTheForm", .request = "X.BAS", .outcome = Outcome::ShowForm,
                    .override_file = "X.BAS"},
        RequestCase{.name = "NameAndIndentationGoToTheForm", .request = "X.BAS 2", .outcome = Outcome::ShowForm,
                    .override_file = "X.BAS", .override_indent = "2"},
        RequestCase{.name = "SlashZeroIsTheOverride", .request = "X.BAS 3 /0D", .outcome = Outcome::ShowForm,
                    .override_file = "X.BAS", .override_indent = "3"},
        RequestCase{.name = "TheFirstOfSeveralOverrides", .request = "A.BAS 2 /0 B.BAS 3 /O",
                    .outcome = Outcome::ShowForm, .override_file = "A.BAS", .override_indent = "2"},
        RequestCase{.name = "SameBatLine", .request = "X.BAS 2 /OD `1", .outcome = Outcome::ShowForm,
                    .override_file = "X.BAS", .override_indent = "2"},
        RequestCase{.name = "EmptyRequest", .request = "", .outcome = Outcome::ShowForm},
        RequestCase{.name = "BatchFile", .request = "LIST.BAT", .outcome = Outcome::OpenBatchFile,
                    .file_spec = "LIST.BAT"},
        RequestCase{.name = "BatchFileWithMoreWords", .request = "LIST.BAT 2 /D",
                    .outcome = Outcome::OpenBatchFile, .file_spec = "LIST.BAT"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// A request without options is completed with " /O", which is what sends it to the form. The
// completed text moves to CurrentCommand and RequestLine is emptied.
TEST(CommandLineRequest, TheOverrideKeepsTheWholeRequestForTheForm) {
  AnalysisBench bench;
  bench.Analyse("X.BAS 2");
  EXPECT_EQ(Inside(bench.program).state.CurrentCommand, "X.BAS 2 /O");
  EXPECT_EQ(Inside(bench.program).state.RequestLine, "");
}

TEST(CommandLineRequest, SlashWarningIsATenLineBoxWithOkAndCancel) {
  AnalysisBench bench;
  bench.Analyse("X 3 DL");
  std::vector<DialogRecord> boxes = bench.Records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "W A R N I N G");
  EXPECT_EQ(boxes[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
  // The warning text itself has five line breaks; the other five are padding behind it, which the
  // table's comparison by prefix does not see.
  EXPECT_EQ(std::count(boxes[0].text.begin(), boxes[0].text.end(), '\n'), 10);
}

// Each request gets a bench of its own, so record 0 belongs to that request and no state carries
// over from the one before. If no box was shown, at(0) throws and the test fails.
TEST(CommandLineRequest, TitlesOfTheRefusals) {
  AnalysisBench exe;
  exe.Analyse("X.EXE 2 /D");
  EXPECT_EQ(exe.Records().at(0).title, "Invalid Extensions (COM,EXE,OBJ)");
  AnalysisBench backslash;
  backslash.Analyse("X.BAS 2 \\D");
  EXPECT_EQ(backslash.Records().at(0).title, "Opps!");
  AnalysisBench nine;
  nine.Analyse("X.BAS 9 /D");
  EXPECT_EQ(nine.Records().at(0).title, " Indentation Not Specified or Invalid ");
  AnalysisBench zero;
  // No key is queued, so the box closes with its default answer.
  zero.Analyse("X.BAS 0 /D");
  EXPECT_EQ(zero.Records().at(0).title, "Undocument Indentatation Specification");
  EXPECT_EQ(zero.Records().at(0).answer, "Yes") << "Yes is the default";
}

// A batch entry already starts with QORBASIC. The analysis takes that word off before it looks for
// the file name, and the echo has it once, not twice.
TEST(BatchEntry, IsAnalysedFromItsRecordedForm) {
  AnalysisBench bench;
  AnalysisBench::Result result = bench.Analyse("QORBASIC X.BAS 2 /D", /*batch=*/true);
  ASSERT_EQ(result.ended, Ended::Analysed);
  EXPECT_EQ(result.outcome, Outcome::RunPass);
  EXPECT_EQ(Inside(bench.program).pass.FileSpec, "X.BAS");
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 2 /D");
  EXPECT_EQ(Inside(bench.program).settings.OptionString, "/D");
}

TEST(BatchEntry, CommandLineStepsDoNotApply) {
  // No " /O" completion, no override, no reading of a recorded request.
  AnalysisBench bare;
  // The same file name on the command line would go to the form; in batch mode it runs a pass with
  // no options.
  AnalysisBench::Result result = bare.Analyse("QORBASIC X.BAS", true);
  EXPECT_EQ(result.outcome, Outcome::RunPass);
  EXPECT_EQ(Inside(bare.program).settings.OptionString, "");

  AnalysisBench inline_entry;
  // No X.BAS exists in this directory, so an attempt to read it would have shown a "Not Found"
  // box. The indentation stays 2, where the command line without a recorded request falls back to
  // 1.
  result = inline_entry.Analyse("QORBASIC X.BAS 2 /I", true);
  EXPECT_EQ(result.outcome, Outcome::RunPass);
  EXPECT_TRUE(inline_entry.Boxes().empty()) << "the file is not read for a recorded request";
  EXPECT_EQ(Inside(inline_entry.program).settings.InlineOption, 1);
  EXPECT_EQ(Inside(inline_entry.program).request.RequestEcho, "QORBASIC X.BAS 2 /I `0");
  EXPECT_EQ(Inside(inline_entry.program).state.IndentText, "2");
}

// The word QORBASIC is not taken off here, unlike for an entry that names a listing. On the
// command line, "LIST.BAT 2 /D" gives just its first word.
TEST(BatchEntry, NamingAnotherBatchFileTakesTheWholeEntryAsItsName) {
  AnalysisBench bench;
  AnalysisBench::Result result = bench.Analyse("QORBASIC OTHER.BAT", true);
  EXPECT_EQ(result.outcome, Outcome::OpenBatchFile);
  EXPECT_EQ(Inside(bench.program).analysis.BatchRequestName, "QORBASIC OTHER.BAT");
}

// The state already holds "2" from before, yet the entry's own 4 decides both the columns and the
// echo.
TEST(InlineOnly, AnEarlierIndentationTextIsKept) {
  AnalysisBench bench;
  Inside(bench.program).state.IndentText = "2";
  bench.Analyse("QORBASIC X.BAS 4 /I", true);
  EXPECT_EQ(Inside(bench.program).settings.IndentColumns, 4);
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 4 /I `0");
}

// --- the request recorded in a listing ---------------------------------

struct RecordedCase {
  const char* name;
  std::string file_name;
  // An empty string is a file of no bytes, which is not the same as a missing one: the empty file
  // gives "No Inline Command Found" without a box, the missing one a box and an empty result.
  std::optional<std::string> contents;  // nothing: the file does not exist
  // The caption of what was read: the recorded request, or the notice that there is none. It is
  // empty when a box has reported the problem.
  std::string result;
  std::vector<std::string> boxes = {};
  // Runs parallel to boxes and needs one title for each, since the test indexes both with the same
  // counter and checks only the length of boxes.
  std::vector<std::string> titles = {};
};

class RecordedRequest : public ::testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedRequest, IsReadFromTheTopOfTheListing) {
  const RecordedCase& row = GetParam();
  AnalysisBench bench;
  if (row.contents) bench.harness.WriteFile(row.file_name, *row.contents);
  // Calls the reader directly, so no completion or option check touches the result.
  EXPECT_EQ(Inside(bench.program).analysis.ReadInlineCommand(row.file_name).Caption(), row.result);
  std::vector<DialogRecord> boxes = bench.Records();
  ASSERT_EQ(boxes.size(), row.boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].text, row.boxes[i]);
    EXPECT_EQ(boxes[i].title, row.titles[i]);
  }
  // Also checked for the rows that end in a box, so a failed read may not leave its channel open
  // either.
  EXPECT_EQ(bench.files.FreeChannel(), 1) << "the file is closed again";
}

// The result is the text between "QORBASIC " and the dashes, with the space before the dashes
// kept: "X.BAS 2 /I `1 ". DECLARE lines above it are skipped, whatever their case or indentation,
// but a line such as PRINT 1 ends the search. A recorded line without dashes is reported as not
// found. X.EXE is refused by its name, even though no such file exists.
INSTANTIATE_TEST_SUITE_P(
    Analysis, RecordedRequest,
    ::testing::Values(
        RecordedCase{"FirstLine", "X.BAS", "' QORBASIC X.BAS 2 /I `1 ------~\r\nPRINT 1\r\n", "X.BAS 2 /I `1 "},
        RecordedCase{"BelowTheDeclarations", "X.BAS",
                     "DECLARE SUB A ()\r\n  declare FUNCTION B ()\r\n' QORBASIC X.BAS 3 /ID `7 ---~\r\n",
                     "X.BAS 3 /ID `7 "},
        RecordedCase{"CodeBeforeIt", "X.BAS", "PRINT 1\r\n' QORBASIC X.BAS 2 /I `1 ---~\r\n",
                     "No Inline Command Found"},
        RecordedCase{"EmptyFile", "X.BAS", "", "No Inline Command Found"},
        RecordedCase{"NoDashes", "X.BAS", "' QORBASIC X.BAS 2 /I\r\n", "", {"X.BAS Not Found"}, {"Opps!"}},
        RecordedCase{"MissingFile", "X.BAS", std::nullopt, "", {"X.BAS Not Found"}, {"Opps!"}},
        RecordedCase{"MissingBatchFile", "L.BAT", std::nullopt, "", {"L.BAT Not Found"}, {"Opps!"}},
        RecordedCase{"ExecutableFirstLine", "X.BAS", "MZ\x90\x00\x03", "",
                     {"Binary File Assumed.\n\nX.BAS"}, {"Request Ignored"}},
        RecordedCase{"Code128FirstLine", "X.BAS", "\x80\x01\x02\r\n", "",
                     {"Binary File Assumed.\n\nX.BAS"}, {"Request Ignored"}},
        RecordedCase{"ExecutableByName", "X.EXE", std::nullopt, "",
                     {"Binary File Assumed.\n\nX.EXE"}, {"Request Ignored"}}),
    [](const ::testing::TestParamInfo<RecordedCase>& info) { return std::string(info.param.name); });

TEST(RecordedRequest, AMissingBatchFileShowsTheRequestHelpFirst) {
  AnalysisBench bench;
  Inside(bench.program).analysis.ReadInlineCommand("L.BAT");
  // Help screens are a kind of their own, so the table's row for L.BAT counts only the "Not Found"
  // box.
  std::vector<DialogRecord> help = bench.harness.Dialogs(DialogRecord::Kind::HelpScreen);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].title, "qor00002");
}

// The typed indentation of 1 gives way to the recorded 3. The request as typed and the whole
// recorded line, with its quote and dashes, are both kept beside the result.
TEST(InlineRequest, TakesTheRequestRecordedInTheListing) {
  AnalysisBench bench;
  bench.harness.WriteFile("X.BAS", "' QORBASIC X.BAS 3 /I `1 ------~\r\nPRINT 1\r\n");
  AnalysisBench::Result result = bench.Analyse("X.BAS 1 /I");
  testing::ProgramInternals p(bench.program);
  ASSERT_EQ(result.ended, Ended::Analysed);
  EXPECT_EQ(result.outcome, Outcome::RunPass);
  EXPECT_TRUE(bench.Boxes().empty());
  EXPECT_EQ(p.request.InlineCommandText, "X.BAS 1 /I");
  EXPECT_EQ(p.request.InlineCommandLine, "' QORBASIC X.BAS 3 /I `1 ------~");
  EXPECT_EQ(p.settings.InlineOption, 1);
  EXPECT_EQ(p.settings.IndentColumns, 3) << "the recorded indentation";
  EXPECT_EQ(p.settings.OptionString, "/I");
  // With /I as the only option the echo ends in `0, although the listing has `1. The /ID request
  // in the next test keeps its recorded ending.
  EXPECT_EQ(p.request.RequestEcho, "QORBASIC X.BAS 3 /I `0");
}

// The name is completed to X.BAS before the listing is read. The recorded 2 and /ID then replace
// the typed 1 and /I, and the echo keeps the space that stood before the dashes.
TEST(InlineRequest, AFileNameWithoutDotReadsTheBasFile) {
  AnalysisBench bench;
  bench.harness.WriteFile("X.BAS", "' QORBASIC X.BAS 2 /ID `1 ---~\r\n");
  bench.Analyse("X 1 /I");
  EXPECT_EQ(Inside(bench.program).settings.OptionString, "/ID");
  EXPECT_EQ(Inside(bench.program).request.RequestEcho, "QORBASIC X.BAS 2 /ID `1 ");
}

// When the recorded request cannot be read, the analysis returns normally with ShowForm, but the
// failure is still marked in the state.
TEST(InlineRequest, AnUnreadableFileBringsUpTheForm) {
  AnalysisBench missing;
  AnalysisBench::Result result = missing.Analyse("NOSUCH.BAS 2 /I");
  EXPECT_EQ(result.outcome, Outcome::ShowForm);
  EXPECT_EQ(missing.Boxes(), std::vector<std::string>{"NOSUCH.BAS Not Found"});
  EXPECT_TRUE(Inside(missing.program).state.RequestFailed);

  AnalysisBench executable;
  // "X.EXE 2 /D" is given up after its first box. With /I the analysis goes on to read the file,
  // so three boxes follow one another, in this order, before the form.
  result = executable.Analyse("X.EXE 2 /I");
  EXPECT_EQ(result.outcome, Outcome::ShowForm);
  EXPECT_EQ(executable.Boxes(), (std::vector<std::string>{"No *.EXE Files Permitted", "Bad file name - X.EXE",
                                                          "Binary File Assumed.\n\nX.EXE"}));
}

}  // namespace
}  // namespace qor
