#pragma once
// A running 64-bit digest of a stream of bytes, the same however the stream
// is cut into pieces: what was written to a file can be compared with what
// is read back from it without holding either. Not for security: it finds a
// file that does not hold the bytes written, not a forged one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qor {

class ByteDigest {
 public:
  void Add(std::string_view bytes) {
    if (bytes.empty()) return;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    length_ += left;
    // A block begun by the piece before is completed first.
    if (carried_ != 0) {
      const std::size_t taken = std::min(left, sizeof carry_ - carried_);
      std::memcpy(carry_ + carried_, at, taken);
      carried_ += taken;
      at += taken;
      left -= taken;
      if (carried_ < sizeof carry_) return;
      Mix(Word(carry_), Word(carry_ + 8));
      carried_ = 0;
    }
    for (; left >= sizeof carry_; at += sizeof carry_, left -= sizeof carry_) Mix(Word(at), Word(at + 8));
    if (left > 0) std::memcpy(carry_, at, left);
    carried_ = left;
  }

  // The digest of the bytes so far, with their number.
  std::uint64_t Value() const {
    std::uint64_t state = state_;
    char last[sizeof carry_] = {};
    std::memcpy(last, carry_, carried_);
    state = Mixed(state, Word(last));
    state = Mixed(state, Word(last + 8) ^ (static_cast<std::uint64_t>(carried_) << 56));
    return Mixed(state, length_);
  }
  std::uint64_t Length() const { return length_; }

  friend bool operator==(const ByteDigest& a, const ByteDigest& b) {
    return a.length_ == b.length_ && a.Value() == b.Value();
  }

 private:
  static std::uint64_t Word(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  static std::uint64_t Mixed(std::uint64_t state, std::uint64_t word) {
    state ^= word;
    state *= 0x9E3779B97F4A7C15ULL;
    return state ^ (state >> 29);
  }
  // Sixteen bytes in one multiplication: the two halves of the 128-bit
  // product of the words, each first mixed with the state, are folded into
  // the new state. Either factor is zero only for words that depend on the
  // state, so no fixed text can wipe out what came before it.
  void Mix(std::uint64_t first, std::uint64_t second) {
#ifdef __SIZEOF_INT128__
    __extension__ using Product = unsigned __int128;
    const Product product =
        static_cast<Product>(first ^ state_) * (second ^ ((state_ << 32 | state_ >> 32) + 0x9E3779B97F4A7C15ULL));
    state_ = static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
    state_ = Mixed(Mixed(state_, first), second);
#endif
  }

  std::uint64_t state_ = 0x243F6A8885A308D3ULL;
  std::uint64_t length_ = 0;
  char carry_[16] = {};
  std::size_t carried_ = 0;
};

}  // namespace qor
