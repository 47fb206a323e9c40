#include "run/listing_follow.h"

#include <string_view>

#include "run/byte_blocks.h"

namespace qor {

namespace {

// A line that holds a line end or a Ctrl-Z reads back as other lines than
// the one written.
bool ReadsBackAsOneLine(std::string_view line) {
  const std::size_t size = line.size();
  if (size < kBlockBytes) {
    char block[kBlockBytes] = {};
    CopyFewerThan32(block, line.data(), size);
    return (LineEndMask(block) & BitsInside(size, 0)) == 0;
  }
  // Whole blocks, the last one ending with the line (it may overlap the
  // one before: only whether a byte is there counts).
  std::uint32_t found = 0;
  for (std::size_t at = 0; at + kBlockBytes < size; at += kBlockBytes) found |= LineEndMask(line.data() + at);
  return (found | LineEndMask(line.data() + size - kBlockBytes)) == 0;
}

}  // namespace

void ListingFollow::Start(bool ignore_letter_case) {
  ignore_letter_case_ = ignore_letter_case;
  source_.emplace(ignore_letter_case);
  listing_.emplace(ignore_letter_case);
  source_ended_ = false;
  listing_ended_ = false;
  written_ = ByteDigest{};
}

void ListingFollow::Stop() {
  source_.reset();
  listing_.reset();
}

void ListingFollow::SourceEnded() {
  if (!source_ || source_ended_) return;
  source_->End();
  source_ended_ = true;
}

void ListingFollow::LineWritten(std::string_view line) {
  if (!listing_) return;
  if (!ReadsBackAsOneLine(line)) return Stop();
  listing_->AddLine(line);
}

void ListingFollow::Restarted() {
  if (!listing_) return;
  // What was put out cannot be taken back from a digest.
  if (listing_->HadCode()) return Stop();
  listing_.emplace(ignore_letter_case_);
}

void ListingFollow::ListingEnded(const ByteDigest& written) {
  if (!listing_) return;
  if (!listing_ended_) listing_->End();
  listing_ended_ = true;
  written_ = written;
}

bool ListingFollow::FoundSameProgram(bool ignore_letter_case) const {
  return source_ && listing_ && source_ended_ && listing_ended_ && ignore_letter_case_ == ignore_letter_case &&
         source_->Digest() == listing_->Digest();
}

}  // namespace qor
