#pragma once
// Two streams of characters compared while both are put out, in pieces cut
// anywhere and in any order between the two: what one stream has put out
// beyond the other is held until the other catches up. A stream that gets
// more than kHeld characters ahead (a line of megabytes) is not held:
// from there on both streams are kept as running 64-bit digests with their
// lengths and compared at the end. A digest that matches another stream's
// would have to do so by accident (what is compared is this program's
// work, not a stream forged to match), with odds of about one in 2^64; a
// stream of another length never matches.
#include <cstddef>
#include <string_view>

#include "platform/byte_digest.h"

namespace qor {

class StreamMatch {
 public:
  enum Stream { kFirst = 0, kSecond = 1 };

  void Add(Stream stream, std::string_view piece);
  // TRUE while both streams are known to hold the same characters so far.
  bool Level() const { return level_; }
  // TRUE when the streams, both at their ends, are the same.
  bool Same() const;

  static constexpr std::size_t kHeld = 4096;

 private:
  bool level_ = true;  // no difference, no digests, nothing held
  bool differs_ = false;
  bool digesting_ = false;
  Stream ahead_ = kFirst;  // the stream held_[head_ .. size_) belongs to
  char held_[kHeld];
  std::size_t head_ = 0;
  std::size_t size_ = 0;
  ByteDigest digests_[2];  // from where the streams last agreed, once digesting
};

}  // namespace qor
