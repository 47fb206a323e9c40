#include "docs/listing_header_lines.h"

#include <algorithm>

#include "common/basic_text.h"

namespace qor {

namespace {

constexpr std::string_view kUtilityWord = "Utility";
constexpr std::string_view kOptionsCaption = "{ Last Indentation and Options Specified -";
// Characters 13 to 54 of the options line hold the caption, the values start
// at 55 and end at 77 at the latest.
constexpr std::size_t kCaptionStart = 13;
constexpr std::size_t kValuesStart = 55;
// The version line quotes the footer from its 9th character on.
constexpr std::size_t kFooterQuoteStart = 9;

std::string FramedBlankLine() { return FrameToHeaderWidth("'"); }

}  // namespace

std::string FrameToHeaderWidth(std::string_view text) {
  std::string line(text);
  line.resize(kHeaderWidth, ' ');
  line[kHeaderWidth - 1] = '~';
  return line;
}

std::string HeaderBorderLine() { return "'" + std::string(kHeaderWidth - 2, '-') + "~"; }

std::string RecordedRequestLine(std::string_view request_echo) {
  // Trailing blanks would stand before the dashes and be read back as part
  // of the request, one more on every run.
  std::string line = "' " + UpperCase(TrimRight(request_echo)) + " ";
  if (line.size() < kHeaderWidth - 1) line.resize(kHeaderWidth - 1, '-');
  return line + "~";
}

std::string OptionsLine(int indent_columns, std::string_view option_string, std::string_view language_suffix) {
  std::string line = HeaderBorderLine();
  line.replace(kCaptionStart - 1, kOptionsCaption.size(), kOptionsCaption);
  std::string values = Str(indent_columns) + " " + std::string(option_string) + std::string(language_suffix) + " }";
  values.resize(std::min(values.size(), kHeaderWidth - kValuesStart));
  line.replace(kValuesStart - 1, values.size(), values);
  return line;
}

std::vector<std::string> HeaderBodyLines(const HeaderFacts& facts) {
  const std::string& title = facts.title_text;
  const std::size_t utility = title.find(kUtilityWord);
  const std::size_t title_end = utility == std::string::npos ? title.size() : utility + kUtilityWord.size();
  const std::string footer_quote =
      facts.footer_text.size() >= kFooterQuoteStart ? facts.footer_text.substr(kFooterQuoteStart - 1) : "";
  const std::string version_line =
      "'" + Spaces(11) + title.substr(title_end) + "  (" + footer_quote + ")";
  return {
      FramedBlankLine(),
      FrameToHeaderWidth("' " + title.substr(0, title_end)),
      FrameToHeaderWidth(FitToWidth(version_line, static_cast<int>(kHeaderWidth))),
      FramedBlankLine(),
      FrameToHeaderWidth("'   Filename      : " + facts.file_spec),
      FramedBlankLine(),
      FrameToHeaderWidth("'   Fomatting Date: " + facts.date_text + "    Time: " + facts.time_text),
      FrameToHeaderWidth("'   (This Date is NOT the Date of the Listing, But the Formating)"),
      FramedBlankLine(),
      OptionsLine(facts.indent_columns, facts.option_string, facts.language_suffix),
  };
}

}  // namespace qor
