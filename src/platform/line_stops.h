#pragma once
// Where a line or the text of a DOS file stops: at a CR, an LF or the
// Ctrl-Z that ends the text. Lines are found by looking at many bytes in one
// step, since reading a listing is mostly passing over bytes that are none
// of the three.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qor {

inline constexpr char kTextEnd = 26;  // Ctrl-Z

// Text characters lie above all three stops, so one comparison passes them.
inline bool StopsLineOrText(char c) {
  constexpr std::uint32_t kStops = 1u << '\r' | 1u << '\n' | 1u << kTextEnd;
  const auto code = static_cast<unsigned char>(c);
  return code <= static_cast<unsigned char>(kTextEnd) && (kStops >> code & 1u) != 0;
}

// The first stop in [at, end), or `end`: eight bytes a step. Subtracting 27
// from each byte of a word borrows out of exactly the bytes below 27 (any
// control character up to Ctrl-Z) whose top bit was clear; the lowest byte
// so marked is always a true one (a borrow only marks bytes above the one it
// came from). A tab or another control character is looked at and passed.
inline const char* FindLineStopByWords(const char* at, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kTops = 0x8080808080808080ULL;
  constexpr std::uint64_t kBelowStops = kOnes * (static_cast<std::uint64_t>(kTextEnd) + 1);
  while (end - at >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t marks = (word - kBelowStops) & ~word & kTops;
    if (marks == 0) {
      at += 8;
      continue;
    }
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
    at += bit / 8;
    if (StopsLineOrText(*at)) return at;
    ++at;
  }
  while (at < end && !StopsLineOrText(*at)) ++at;
  return at;
}

// The same, sixteen bytes a step where the processor compares them at once.
inline const char* FindLineStop(const char* at, const char* end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i text_end = _mm_set1_epi8(kTextEnd);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                                       _mm_cmpeq_epi8(bytes, text_end));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (mask != 0) return at + std::countr_zero(mask);
  }
#endif
  return FindLineStopByWords(at, end);
}

}  // namespace qor
