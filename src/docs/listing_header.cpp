#include "docs/listing_header.h"

#include "common/basic_text.h"
#include "docs/listing_header_lines.h"
#include "options/language_suffix.h"

namespace qor {

namespace {
bool IsDocumentationLine(const std::string& line) {
  const std::string text = TrimBlanksAndTabs(line);
  return text.starts_with('\'') && text.ends_with('~');
}
}  // namespace

void ListingHeader::WriteListingHeader() {
  std::string& echo = request_.RequestEcho;
  const std::string suffix = LanguageSuffix(state_.LanguageIndex);
  if (!Contains(echo, std::string(1, kLanguageMark))) echo += suffix;
  state_.HeaderDone = true;
  flags_.LinesOnPage = 0;
  if (record_request_) record_request_(echo);

  const RunSettings& settings = settings_;
  ListingWriter& writer = writer_;
  writer.WriteOutputLine(settings.InlineOption ? FirstLine() : HeaderBorderLine());
  if (settings.OpenBraceOption) return;

  HeaderFacts facts;
  facts.title_text = texts_.TitleText;
  facts.footer_text = texts_.ScreenFooterText;
  facts.file_spec = pass_.FileSpec;
  facts.date_text = console_.DateText();
  facts.time_text = console_.TimeText();
  facts.indent_columns = settings.IndentColumns;
  facts.option_string = settings.OptionString;
  facts.language_suffix = suffix;
  for (const std::string& line : HeaderBodyLines(facts)) writer.WriteOutputLine(line);
}

std::string ListingHeader::FirstLine() const {
  const std::string& echo = request_.RequestEcho;
  const std::string& found = request_.InlineCommandLine;
  // A request taken from a recorded line keeps that line as it stands, when
  // the line records just this request and the next pass drops it (a line
  // it kept would stand twice). Any other inline listing records the
  // request anew.
  const bool found_line_records_this_request =
      !found.empty() && !Trim(echo).empty() && Contains(found, TrimRight(echo) + " -") && IsDocumentationLine(found);
  if (!Contains(echo, "/I") && found_line_records_this_request) return found;
  return RecordedRequestLine(echo);
}

}  // namespace qor
