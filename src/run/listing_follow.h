#pragma once
// The check that a listing holds its source's program, made while the pass
// works: the source's lines go to the check as the pass reads them, the
// listing's as they are written to the work file, so neither file is read
// again for its code. What reached the disk is confirmed at the commit by a
// digest of the work file's bytes against the digest of the bytes written.
//
// The pass only has to find whether the two programs are the same: the
// commit names a difference by reading both files again. So neither side's
// code is held: each text's code stream is kept as a running 64-bit digest
// with its length, and the two are compared when both texts have ended. A
// digest that is the same for different streams would have to happen by
// accident (what is compared is the work of this program, not of someone
// forging a stream to match), with odds of about one in 2^64 for streams
// of the same length; a stream of another length never matches.
//
// Where the pass leaves the comparison in doubt — no pass followed, a source
// not read to its end, a listing that started again after putting out code,
// a line that would read back as more than one, a letter-case rule changed
// during the pass — the commit reads both files again instead.
#include <optional>
#include <string_view>

#include "common/line_sink.h"
#include "platform/byte_digest.h"
#include "run/code_stream.h"

namespace qor {

class ListingFollow : public LineWatcher {
 public:
  // A pass begins; `ignore_letter_case`: the listing is lowered outside its
  // literals.
  void Start(bool ignore_letter_case);
  // Nothing is followed (a listing kept in memory, the end of a commit).
  void Stop();

  void SourceLine(std::string_view line) {
    if (source_) source_->AddLine(line);
  }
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
  // One text's code stream, kept as its digest.
  class DigestedCode : public CodeSink {
   public:
    explicit DigestedCode(bool ignore_letter_case) : code_(ignore_letter_case, *this) {}
    void AddLine(std::string_view line) { code_.AddLine(line); }
    void End() {
      code_.End();
      code_.Flush();
    }
    // TRUE once a line has put out code.
    bool HadCode() const { return code_.Count() > 0; }
    const ByteDigest& Digest() const { return digest_; }

   private:
    void Take(std::string_view code) override { digest_.Add(code); }
    CodeStream code_;
    ByteDigest digest_;
  };

  bool ignore_letter_case_ = false;
  std::optional<DigestedCode> source_;  // both sides, or none while nothing is followed
  std::optional<DigestedCode> listing_;
  bool source_ended_ = false;
  bool listing_ended_ = false;
  ByteDigest written_;
};

}  // namespace qor
