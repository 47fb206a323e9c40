#pragma once
// The check that a listing holds its source's program, made while the pass
// works: the source's lines go to the check as the pass reads them, the
// listing's as they are written to the work file, so neither file is read
// again for its code. What reached the disk is confirmed at the commit by a
// digest of the work file's bytes against the digest of the bytes written.
//
// The pass only has to find whether the two programs are the same: the
// commit names a difference by reading both files again. The two code
// streams are compared as they are put out (see StreamMatch), so neither
// text's code is held for long.
//
// Most listing lines are their source line with other leading and trailing
// blanks, some with a comment added (a block label). A line's stream
// depends only on what follows its leading blanks and on the stream's state
// before it, and blanks and comments put out nothing, so while both streams
// are level and in the same state, such a pair puts out the same code on
// both sides and leaves them level: the source's line is kept until the
// listing's next line shows whether it is the same, and a pair that is
// passes without either being scanned.
//
// Where the pass leaves the comparison in doubt — no pass followed, a source
// not read to its end, a listing that started again after putting out code,
// a line that would read back as more than one, a letter-case rule changed
// during the pass — the commit reads both files again instead.
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/line_sink.h"
#include "platform/byte_digest.h"
#include "run/byte_blocks.h"
#include "run/code_stream.h"
#include "run/stream_match.h"

namespace qor {

class ListingFollow : public LineWatcher {
 public:
  // A pass begins; `ignore_letter_case`: the listing is lowered outside its
  // literals.
  void Start(bool ignore_letter_case);
  // Nothing is followed (a listing kept in memory, the end of a commit).
  void Stop() { texts_.reset(); }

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
  // One text's code stream, put out to the comparison a line at a time.
  class Side : public CodeSink {
   public:
    Side(bool ignore_letter_case, StreamMatch& match, StreamMatch::Stream stream)
        : code(ignore_letter_case, *this), match_(match), stream_(stream) {}
    void AddLine(std::string_view line) {
      code.AddLine(line);
      code.Flush();
    }
    void End() {
      code.End();
      code.Flush();
    }
    CodeStream code;

   private:
    void Take(std::string_view piece) override { match_.Add(stream_, piece); }
    StreamMatch& match_;
    StreamMatch::Stream stream_;
  };

  // What is compared during one pass.
  struct Texts {
    explicit Texts(bool ignore_letter_case)
        : ignore_letter_case(ignore_letter_case), source(ignore_letter_case, match, StreamMatch::kFirst),
          listing(ignore_letter_case, match, StreamMatch::kSecond) {}
    bool ignore_letter_case;
    StreamMatch match;
    Side source;
    Side listing;
    bool listing_had_code = false;  // lines passed over count with the stream
    bool source_ended = false;
    bool listing_ended = false;
    // The source's last line that holds code, while it waits for the
    // listing's next line, and the copy of the line read after it: two
    // buffers in turn, each line 16 bytes from the start, with room to read
    // the 16 bytes that begin or end at any of its bytes.
    static constexpr std::size_t kHeldLine = 256;
    alignas(16) char lines[2][kBlockBytes + kHeldLine + kBlockBytes] = {};
    int held = 0;  // the buffer of the line held
    std::string_view held_text;  // in lines[held], from its first character that is not blank
    bool holds_line = false;
    bool held_has_quote = false;
  };

  // Scans the source's line that waited, if one does.
  void TakeHeldLine(Texts& texts);
  // TRUE when `line` and the source's waiting line passed over together.
  bool PassedWithHeldLine(Texts& texts, std::string_view line);
  // A listing line that did not pass with a source line. Kept out of line,
  // so that the common path saves few registers.
  [[gnu::noinline]] void OtherListingLine(Texts& texts, std::string_view line);
  // TRUE when `line` is the waiting line in other letters where case does
  // not count, or with other blanks after it, or with a comment added, for
  // streams in `state`. Kept out of line, as OtherListingLine.
  [[gnu::noinline]] static bool SameTextOtherwise(const Texts& texts, std::string_view line, CodeStream::State state);

  std::optional<Texts> texts_;  // while a pass is followed
  ByteDigest written_;
};

}  // namespace qor
