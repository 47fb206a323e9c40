#pragma once
// Eight characters at a time: the text searches that run over every
// statement test a word of eight bytes for the characters they look for and
// pass over the words that hold none, instead of testing every byte.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qor {

inline constexpr std::uint64_t kByteOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kByteHighBits = 0x8080808080808080ULL;

// The high bit set in every byte of `word` that equals `c`: the classic "has
// a zero byte" test on the word xor `c` in every byte. It flags every byte
// that matches; above a match it may also flag one that does not, so a
// caller tests the flagged word's characters exactly.
constexpr std::uint64_t BytesEqualTo(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kByteOnes * static_cast<unsigned char>(c));
  return (x - kByteOnes) & ~x & kByteHighBits;
}

// The characters text[0], text[1], ... text[count - 1] (count at most 8) in
// the bytes of a word from the lowest up; the bytes beyond `count` are zero.
inline std::uint64_t LoadWord(const char* text, std::size_t count) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (count == 8) {
      std::memcpy(&word, text, 8);
      return word;
    }
  }
  for (std::size_t k = 0; k < count; ++k) word |= std::uint64_t{static_cast<unsigned char>(text[k])} << (8 * k);
  return word;
}

}  // namespace qor
