#pragma once
// The check that a listing holds its source's program, made while the pass
// works: the source's lines go to the comparison as the pass reads them, the
// listing's as they are written to the work file, so neither file is read
// again for its code. What reached the disk is confirmed at the commit by a
// digest of the work file's bytes against the digest of the bytes written.
//
// Where the pass leaves the comparison in doubt — no pass followed, a source
// not read to its end, a listing that started again after putting out code,
// a line that would read back as more than one, a letter-case rule changed
// during the pass — the commit reads both files again instead.
#include <optional>
#include <string_view>

#include "common/line_sink.h"
#include "platform/byte_digest.h"
#include "run/program_equality.h"

namespace qor {

class ListingFollow : public LineWatcher {
 public:
  // A pass begins; `ignore_letter_case` as for ProgramComparison.
  void Start(bool ignore_letter_case);
  // Nothing is followed (a listing kept in memory, the end of a commit).
  void Stop();

  void SourceLine(std::string_view line);
  void SourceEnded();
  void LineWritten(std::string_view line) override;
  void Restarted() override;
  // The pass has written its listing: `written` is the digest of the bytes
  // given to the work file.
  void ListingEnded(const ByteDigest& written);

  // TRUE when the pass compared the whole of both texts under
  // `ignore_letter_case` and found the same program; the work file must
  // then still hold `Written()`.
  bool FoundSameProgram(bool ignore_letter_case) const;
  const ByteDigest& Written() const { return written_; }

 private:
  std::optional<ProgramComparison> comparison_;
  bool source_ended_ = false;
  bool listing_ended_ = false;
  ByteDigest written_;
};

}  // namespace qor
