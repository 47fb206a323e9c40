#include "run/listing_follow.h"

#include <string_view>

namespace qor {

namespace {

// A line that holds a line end or a Ctrl-Z reads back as other lines than
// the one written.
bool ReadsBackAsOneLine(std::string_view line) { return line.find_first_of("\r\n\x1A") == std::string_view::npos; }

}  // namespace

void ListingFollow::Start(bool ignore_letter_case) {
  // A difference is named by the commit, which then reads both files again.
  comparison_.emplace(ignore_letter_case, false);
  source_ended_ = false;
  listing_ended_ = false;
  written_ = ByteDigest{};
}

void ListingFollow::Stop() { comparison_.reset(); }

void ListingFollow::SourceLine(std::string_view line) {
  if (comparison_) comparison_->AddSourceLine(line);
}

void ListingFollow::SourceEnded() {
  if (!comparison_) return;
  comparison_->EndSource();
  source_ended_ = true;
}

void ListingFollow::LineWritten(std::string_view line) {
  if (!comparison_) return;
  if (!ReadsBackAsOneLine(line)) return Stop();
  comparison_->AddListingLine(line);
}

void ListingFollow::Restarted() {
  if (!comparison_) return;
  if (comparison_->ListingHadCode()) return Stop();
  comparison_->RestartListing();
}

void ListingFollow::ListingEnded(const ByteDigest& written) {
  if (!comparison_) return;
  comparison_->EndListing();
  listing_ended_ = true;
  written_ = written;
}

bool ListingFollow::FoundSameProgram(bool ignore_letter_case) const {
  return comparison_ && source_ended_ && listing_ended_ && comparison_->IgnoresLetterCase() == ignore_letter_case &&
         !comparison_->Differs();
}

}  // namespace qor
