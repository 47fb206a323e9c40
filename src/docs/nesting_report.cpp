#include "docs/nesting_report.h"

#include <algorithm>

#include "common/basic_text.h"
#include "engine/statement_class.h"

namespace qor {

namespace {

constexpr std::string_view kWarningMark = "'<>:";
constexpr std::size_t kRunLength = 68;
// The statement is quoted with at most this many characters, the stack with
// at most its last 40 (13 entries and a digit of the one below).
constexpr long long kQuotedStatement = 58;
constexpr long long kShownStack = 40;

// A run of "~" with `text` laid over it from its 5th character; the run keeps
// its length, so a longer text is cut.
std::string TildeRunWith(std::string_view text) {
  std::string run(kRunLength, '~');
  run.replace(4, std::min(text.size(), kRunLength - 4), text.substr(0, kRunLength - 4));
  return std::string(kWarningMark) + run;
}

std::string FramedText(std::string_view text) {
  return std::string(kWarningMark) + FitToWidth(text, 67) + "~";
}

}  // namespace

std::string BlockEntry(StatementClassCode statement_class) {
  std::string entry;
  AppendBlockEntry(entry, statement_class);
  return entry;
}

void AppendBlockEntry(std::string& block_stack, StatementClassCode statement_class) {
  const int number = ClassNumber(statement_class);
  if (number >= 0 && number <= 999) {
    const char digits[3] = {static_cast<char>('0' + number / 100), static_cast<char>('0' + number / 10 % 10),
                            static_cast<char>('0' + number % 10)};
    block_stack.append(digits, 3);
    return;
  }
  // A class without an entry of its own (none opens a block) keeps the
  // form of its number padded to three characters.
  const std::string digits = std::to_string(number);
  block_stack.append(3 - std::min<std::size_t>(3, digits.size()), '0');
  block_stack += digits;
}

std::string_view RequiredEntry(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassElse:
    case ClassElseIf:
    case ClassEndIf:
      return "010";
    case ClassCase:
    case ClassCaseElse:
    case ClassEndSelect:
      return "009";
    case ClassLoop:
      return "008";
    case ClassNext:
      return "007";
    case ClassWend:
      return "018";
    case ClassEndBegin:
      return "040";
    default:
      return "";
  }
}

std::string ExpectedStatementText(std::string_view top_entry) {
  if (top_entry == "010") return "END IF, ELSEIF or ELSE";
  if (top_entry == "009") return "END SELECT, CASE or CASE ELSE";
  if (top_entry == "008") return "LOOP";
  if (top_entry == "007") return "NEXT";
  if (top_entry == "040") return "(BEGIN)END";
  if (top_entry == "018") return "WEND";
  return "";
}

std::array<std::string, 8> NestingReportLines(std::string_view page, std::string_view expected,
                                              std::string_view statement, std::string_view block_stack) {
  const std::string mark(1, kReportIndentChar);
  const std::string found_on_page = mark + "Nesting Error Found on PAGE " + std::string(page);
  return {
      TildeRunWith(found_on_page + " "),
      FramedText(found_on_page),
      FramedText(mark + "Expected " + std::string(expected) + " statement."),
      FramedText(mark + "Found the following statement:"),
      std::string(kWarningMark) + mark + FitToWidth(Left(statement, kQuotedStatement), 66) + "~",
      FramedText(mark + "Stack:" + Right(block_stack, kShownStack)),
      std::string(kWarningMark) + mark + Spaces(66) + "~",
      TildeRunWith(mark + "Further Nesting Analysis Terminated "),
  };
}

}  // namespace qor
