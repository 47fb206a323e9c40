/*
 * Checks pieces of the lagging stream off against the held characters of the leading one. A
 * remainder makes the lagging stream the leader, and an overflow of the buffer moves both to
 * digests for good.
 */
#include "run/stream_match.h"

#include <algorithm>
#include <cstring>

namespace qor {

void StreamMatch::Add(Stream stream, std::string_view piece) {
  if (differs_ || piece.empty()) return;
  if (digesting_) return digests_[stream].Add(piece);
  if (ahead_ != stream && head_ < size_) {
    // The other stream is ahead: what it holds must come first here.
    const std::size_t compared = std::min(piece.size(), size_ - head_);
    if (std::memcmp(held_ + head_, piece.data(), compared) != 0) {
      differs_ = true;
      return;
    }
    head_ += compared;
    piece.remove_prefix(compared);
    if (head_ == size_) {
      head_ = size_ = 0;
      level_ = true;
    }
    if (piece.empty()) return;
  }
  // This stream is ahead now.
  ahead_ = stream;
  level_ = false;
  // Room freed by characters already matched is reclaimed before giving up the buffer.
  if (size_ + piece.size() > kHeld && head_ > 0) {
    std::memmove(held_, held_ + head_, size_ - head_);
    size_ -= head_;
    head_ = 0;
  }
  if (size_ + piece.size() > kHeld) {
    // The other stream's digest starts empty: its next piece begins exactly where these unmatched
    // characters begin.
    digests_[stream].Add(std::string_view(held_ + head_, size_ - head_));
    digests_[stream].Add(piece);
    head_ = size_ = 0;
    digesting_ = true;
    return;
  }
  std::memcpy(held_ + size_, piece.data(), piece.size());
  size_ += piece.size();
}

bool StreamMatch::Same() const {
  if (differs_) return false;
  return digesting_ ? digests_[kFirst] == digests_[kSecond] : head_ == size_;
}

}  // namespace qor
