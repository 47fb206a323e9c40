#pragma once
// The lines of the listing header, built from plain values. Every line is a
// comment that ends with "~" in its 78th character, so the next pass drops
// the whole header and writes it anew; only the recorded request of an
// inline listing may be longer.
#include <string>
#include <string_view>
#include <vector>

namespace qor {

inline constexpr std::size_t kHeaderWidth = 78;

struct HeaderFacts {
  std::string title_text;     // ProgramName, product title, ... " Utility " + version
  std::string footer_text;    // the echo screen's footer; shown from its 9th character
  std::string file_spec;
  std::string date_text;      // mm-dd-yyyy
  std::string time_text;      // hh:mm:ss
  int indent_columns = 1;
  std::string option_string;
  std::string language_suffix;
};

// The text followed by blanks, "~" in column 78, cut to 78 characters.
std::string FrameToHeaderWidth(std::string_view text);

// The first line of an inline listing: the request, so that the next run
// finds it — "' " + request + " " + dashes to column 77 + "~" (no dashes when
// the request is that long already).
std::string RecordedRequestLine(std::string_view request_echo);

// The last line: the border with the indentation and options written into
// it. The options are cut so that the "~" stays in column 78.
std::string OptionsLine(int indent_columns, std::string_view option_string, std::string_view language_suffix);

// The ten lines that follow the first line of a full header.
std::vector<std::string> HeaderBodyLines(const HeaderFacts& facts);

std::string HeaderBorderLine();

}  // namespace qor
