#include "docs/nesting_analysis.h"

#include "common/basic_text.h"
#include "docs/listing_echo.h"
#include "docs/nesting_report.h"

namespace qor {

namespace {
constexpr std::size_t kEntryLength = 3;
// After a report the user gets this long to read it on the echo screen.
constexpr double kMismatchPauseSeconds = 3;
constexpr int kConstraintCountdownSeconds = 4;
// The "Wait...." notice clears its screen line up to this column.
constexpr int kNoticeEndColumn = 78;
}  // namespace

void NestingAnalysis::OpenBlock(StatementClassCode statement_class) {
  if (nesting_terminated_) return;
  AppendBlockEntry(block_stack_, statement_class);
}

void NestingAnalysis::CheckBlock(StatementClassCode statement_class, std::string_view statement) {
  Check(statement_class, statement);
}

void NestingAnalysis::CloseBlock(StatementClassCode statement_class, std::string_view statement) {
  if (nesting_terminated_) return;
  Check(statement_class, statement);
  // The closer takes its block off even when it was the wrong one, so the
  // stack stays in step with the closers that are still to come.
  if (!block_stack_.empty()) block_stack_.resize(block_stack_.size() - kEntryLength);
}

void NestingAnalysis::Check(StatementClassCode statement_class, std::string_view statement) {
  if (nesting_terminated_) return;
  const std::string_view stack(block_stack_);
  const std::string_view top = stack.size() >= kEntryLength ? stack.substr(stack.size() - kEntryLength) : "";
  if (top == RequiredEntry(statement_class)) return;
  WriteReport(ExpectedStatementText(top), UpperCase(statement));
  nesting_terminated_ = true;
}

void NestingAnalysis::WriteReport(const std::string& expected, const std::string& statement) {
  const auto lines = NestingReportLines(pass_.PageNumberText, expected, statement, block_stack_);
  for (const std::string& line : lines) writer_.WriteOutputLine(line);
  std::string found = Trim(statement);
  Tell("nesting error", expected.empty() ? "Unexpected " + found : "Expected " + expected + ", found " + found);
  SignalMismatch(lines[1]);
}

void NestingAnalysis::Tell(const char* kind, std::string message) const {
  if (!diagnostics_) return;
  diagnostics_(Diagnostic{static_cast<long long>(flags_.LinesRead), kind, std::move(message)});
}

void NestingAnalysis::SignalMismatch(const std::string& report_line) {
  Console& console = console_;
  if (!ListingEchoed(writer_)) {
    console.PrintLine(report_line);
    return;
  }
  const int row = console.CursorRow();
  console.Locate(row, 1);
  const std::string notice = "Wait....";
  console.Print(notice + Spaces(kNoticeEndColumn - static_cast<long long>(notice.size())));
  console.Bell();
  waits_.WaitKeyOrSeconds(kMismatchPauseSeconds);
  // The statement echoed next takes the notice's place.
  console.Locate(row, 1);
}

void NestingAnalysis::RestartNesting() { nesting_terminated_ = false; }

void NestingAnalysis::CheckProcedureLevel(int indent_level) {
  if (indent_level == 0) return;
  Console& console = console_;
  console.PrintLine("Level not zero when expected [" + PrintNumber(indent_level) + "]");
  // The key is waited for in display mode A even on a screen nobody
  // watches: a key piped to a headless run is meant for this stop.
  if (settings_.EchoAllText) {
    waits_.WaitForKey();
  } else {
    console.Bell();
  }
}

void NestingAnalysis::ConstraintWarning(Constraint constraint) {
  const std::string text(ConstraintText(constraint));
  const std::string& mark = texts_.CommentMark;
  const std::string warning = mark + "<>:Warning: Possible " + text + " constraint error.~";
  const std::size_t slash = text.find('/');
  const std::string separate = slash == std::string::npos ? text : text.substr(slash);
  writer_.WriteOutputLine(warning);
  writer_.WriteOutputLine(mark + "<>:Place " + separate + " on separate line to remove warning.~");
  const std::string keyword = separate.starts_with('/') ? separate.substr(1) : separate;
  Tell("warning", "Possible " + text + " constraint error; place " + keyword + " on a separate line");
  Console& console = console_;
  console.Bell();
  if (ListingEchoed(writer_)) {
    waits_.CountdownPrompt(0, 0, kConstraintCountdownSeconds);
    console.NewLine();
  } else {
    // Written once into the listing; without the echo the screen shows the
    // warning, as it shows the other reports of the analysis.
    console.PrintLine(warning);
  }
}

}  // namespace qor
