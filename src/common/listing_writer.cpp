#include "common/listing_writer.h"

namespace qor {

void ListingWriter::Append(std::string_view line) {
  int error = files_.WriteLine(kWorkChannel, line);
  if (error != 0 && write_error_ == 0) write_error_ = error;
  last_line_.assign(line);
}

void ListingWriter::WriteOutputLine(std::string_view line) {
  std::string text = drop_ != nullptr ? drop_->ApplyDrop(line) : std::string(line);
  Append(text);
  ++flags_.LinesOnPage;
  if (text.ends_with('~')) console_.SetForeground(14);
  if (settings_.EchoAllText != 0) {
    if (echo_ != nullptr) {
      echo_->EchoLine(text);
    } else {
      console_.PrintLine(text);
    }
  }
}

void ListingWriter::WriteDirect(std::string_view line) { Append(line); }

}  // namespace qor
