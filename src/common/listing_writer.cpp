#include "common/listing_writer.h"

#include <algorithm>

namespace qor {

namespace {
// A line without colours of its own, which passes the drop filter.
const LineEcho kPlainLine{};
}  // namespace

void ListingWriter::WriteOutputLine(std::string_view line) { WriteOutputLine(line, kPlainLine); }

void ListingWriter::WriteOutputLine(std::string_view line, const LineEcho& echo) {
  const std::string_view text =
      drop_ != nullptr && !echo.bypass_drop && drop_->Active() ? drop_->ApplyDrop(line) : line;
  if (EchoesListing()) {
    WriteAndEcho(line, text, echo);
    return;
  }
  // Only what the line must still do once it is written is kept across the
  // write: a plain line costs a few instructions besides the sink.
  const bool documentation = text.ends_with('~');
  Append(text);
  ++flags_.LinesOnPage;
  if (documentation) console_.SetForeground(14);
}

void ListingWriter::WriteAndEcho(std::string_view line, std::string_view text, const LineEcho& echo) {
  Append(text);
  ++flags_.LinesOnPage;
  if (text.ends_with('~')) console_.SetForeground(14);
  Echo(line, text, echo);
}

void ListingWriter::Echo(std::string_view line, std::string_view text, const LineEcho& echo) {
  if (echo.spans.empty()) {
    if (echo_ != nullptr) {
      echo_->EchoLine(text);
    } else {
      console_.PrintLine(text);
    }
    return;
  }
  // The drop filter takes blanks off the front only: the colours move with
  // the characters that are left.
  std::vector<EchoSpan> spans = echo.spans;
  std::size_t dropped = line.size() > text.size() ? line.size() - text.size() : 0;
  while (dropped > 0 && !spans.empty()) {
    std::size_t cut = std::min(dropped, spans.front().length);
    spans.front().length -= cut;
    dropped -= cut;
    if (spans.front().length != 0) break;
    if (spans.size() == 1) break;  // its colour still holds for the rest
    spans.erase(spans.begin());
  }
  if (echo_ != nullptr) {
    echo_->EchoColouredLine(text, spans);
    return;
  }
  std::size_t at = 0;
  for (const EchoSpan& span : spans) {
    if (at >= text.size()) break;
    console_.SetForeground(span.foreground);
    std::size_t length = std::min(span.length, text.size() - at);
    console_.Print(text.substr(at, length));
    at += length;
  }
  if (at < text.size()) console_.Print(text.substr(at));
  console_.NewLine();
}

void ListingWriter::WriteDirect(std::string_view line) { Append(line); }

}  // namespace qor
