#pragma once
// A line looked at sixteen bytes at a time: which bytes of a block are
// blanks, quotes, colons or comment marks is found for all sixteen at once,
// as bit masks (bit i for byte i), so the check of a listing against its
// source handles a line in a few steps instead of one step a character.
// With SSE2 (every x86-64) the masks take a few vector instructions; other
// machines use the plain loops, which give the same masks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qor {

inline constexpr std::size_t kBlockBytes = 16;

// What the code stream needs to know of the bytes of one block.
struct BlockMasks {
  std::uint32_t blank = 0;     // ' ', '\t', '\x0C'
  std::uint32_t quote = 0;     // '"'
  std::uint32_t mark = 0;      // ':' or '\''
  std::uint32_t letter_r = 0;  // 'R' or 'r', where a REM may begin
};

// The same masks one byte at a time (machines without SSE2; and the
// measure the vector form is tested against).
inline BlockMasks ClassifyBlockBytewise(const char* bytes) {
  BlockMasks masks;
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    const char c = bytes[i];
    const std::uint32_t bit = 1u << i;
    if (c == ' ' || c == '\t' || c == '\x0C') masks.blank |= bit;
    if (c == '"') masks.quote |= bit;
    if (c == ':' || c == '\'') masks.mark |= bit;
    if (c == 'R' || c == 'r') masks.letter_r |= bit;
  }
  return masks;
}

// The bytes that end a line when a file is read again: CR, LF, Ctrl-Z.
inline std::uint32_t LineEndMaskBytewise(const char* bytes) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\x1A') mask |= 1u << i;
  }
  return mask;
}

// The bytes that end a line when a file is read again, or a "_" that may
// mark a continued statement.
inline std::uint32_t LineEndOrMarkMaskBytewise(const char* bytes) {
  std::uint32_t mask = LineEndMaskBytewise(bytes);
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    if (bytes[i] == '_') mask |= 1u << i;
  }
  return mask;
}

// What the check of a listing needs to know of a line's bytes before it
// scans its code.
struct TextMasks {
  std::uint32_t blank = 0;  // ' ', '\t', '\x0C'
  std::uint32_t quote = 0;  // '"'
  std::uint32_t stop = 0;   // CR, LF, Ctrl-Z or "_"
};

inline TextMasks ClassifyTextBytewise(const char* bytes) {
  const BlockMasks masks = ClassifyBlockBytewise(bytes);
  return {masks.blank, masks.quote, LineEndOrMarkMaskBytewise(bytes)};
}

// Copies 16 bytes.
inline void CopyBlock(char* to, const char* from) { std::memcpy(to, from, kBlockBytes); }

// Copies `count` bytes, fewer than 32, in two moves of a fixed size that
// may overlap (a call to memcpy would cost more than the copy).
inline void CopyFewerThan32(char* to, const char* from, std::size_t count) {
  if (count >= 16) {
    CopyBlock(to, from);
    CopyBlock(to + count - 16, from + count - 16);
  } else if (count >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + count - 4, from + count - 4, 4);
  } else {
    for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
  }
}

#if defined(__SSE2__)

inline __m128i LoadBlock(const char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }
inline std::uint32_t BytesEqual(__m128i block, char c) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}

inline BlockMasks ClassifyBlock(const char* bytes) {
  const __m128i block = LoadBlock(bytes);
  BlockMasks masks;
  masks.blank = BytesEqual(block, ' ') | BytesEqual(block, '\t') | BytesEqual(block, '\x0C');
  masks.quote = BytesEqual(block, '"');
  masks.mark = BytesEqual(block, ':') | BytesEqual(block, '\'');
  // 'R' and 'r' differ in the bit 0x20 only, which no other byte shares with them.
  masks.letter_r = BytesEqual(_mm_or_si128(block, _mm_set1_epi8(0x20)), 'r');
  return masks;
}

inline std::uint32_t LineEndMask(const char* bytes) {
  const __m128i block = LoadBlock(bytes);
  return BytesEqual(block, '\r') | BytesEqual(block, '\n') | BytesEqual(block, '\x1A');
}

// Blanks, quotes and stops. Tabs, form feeds and line ends are all below
// ' ', and most lines hold no such byte: they are looked for only in a block
// that holds one.
inline TextMasks ClassifyText(const char* bytes) {
  const __m128i block = LoadBlock(bytes);
  TextMasks masks{BytesEqual(block, ' '), BytesEqual(block, '"'), BytesEqual(block, '_')};
  const __m128i below_blank = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block);
  if (_mm_movemask_epi8(below_blank) != 0) {
    masks.blank |= BytesEqual(block, '\t') | BytesEqual(block, '\x0C');
    masks.stop |= LineEndMask(bytes);
  }
  return masks;
}

// The stops alone.
inline std::uint32_t StopMask(const char* bytes) {
  const __m128i block = LoadBlock(bytes);
  std::uint32_t stop = BytesEqual(block, '_');
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block)) != 0) {
    stop |= LineEndMask(bytes);
  }
  return stop;
}

// The bytes where two blocks differ.
inline std::uint32_t DifferentBytes(const char* a, const char* b) {
  return BytesEqual(_mm_xor_si128(LoadBlock(a), LoadBlock(b)), 0) ^ 0xFFFFu;
}

inline std::uint32_t BlankMask(const char* bytes) { return ClassifyText(bytes).blank; }


// 16 bytes with the letters A to Z made lower case.
inline __m128i LoweredBlock(const char* from) {
  const __m128i block = LoadBlock(from);
  // A byte is a capital when its distance from 'A', taken unsigned, is at most 25.
  const __m128i from_a = _mm_sub_epi8(block, _mm_set1_epi8('A'));
  const __m128i capital = _mm_cmpeq_epi8(_mm_min_epu8(from_a, _mm_set1_epi8(25)), from_a);
  return _mm_or_si128(block, _mm_and_si128(capital, _mm_set1_epi8(0x20)));
}

inline void CopyBlockLowered(char* to, const char* from) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), LoweredBlock(from));
}

// The bytes where two blocks differ when their letters A to Z are taken as lower case.
inline std::uint32_t DifferentLoweredBytes(const char* a, const char* b) {
  return BytesEqual(_mm_xor_si128(LoweredBlock(a), LoweredBlock(b)), 0) ^ 0xFFFFu;
}

#else

inline BlockMasks ClassifyBlock(const char* bytes) { return ClassifyBlockBytewise(bytes); }
inline std::uint32_t LineEndMask(const char* bytes) { return LineEndMaskBytewise(bytes); }
inline std::uint32_t BlankMask(const char* bytes) { return ClassifyBlockBytewise(bytes).blank; }
inline TextMasks ClassifyText(const char* bytes) { return ClassifyTextBytewise(bytes); }
inline std::uint32_t StopMask(const char* bytes) { return LineEndOrMarkMaskBytewise(bytes); }
inline std::uint32_t DifferentBytes(const char* a, const char* b) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    if (a[i] != b[i]) mask |= 1u << i;
  }
  return mask;
}
inline void CopyBlockLowered(char* to, const char* from) {
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    const char c = from[i];
    to[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
}
inline std::uint32_t DifferentLoweredBytes(const char* a, const char* b) {
  char lowered_a[kBlockBytes];
  char lowered_b[kBlockBytes];
  CopyBlockLowered(lowered_a, a);
  CopyBlockLowered(lowered_b, b);
  return DifferentBytes(lowered_a, lowered_b);
}

#endif

// The bits of the bytes of the block at `at` that lie inside a text of
// `size` bytes.
inline std::uint32_t BitsInside(std::size_t size, std::size_t at) {
  const std::size_t inside = size - at;
  return inside >= kBlockBytes ? 0xFFFFu : (1u << inside) - 1;
}

// A line handed out in blocks at 0, 16, 32, ..., each readable for 32 bytes
// (a 16-byte copy may start at any byte of a block). The blocks within 32
// bytes of the line's end come from a copy padded with zeros, so nothing
// past the line is read.
class LineBlocks {
 public:
  explicit LineBlocks(std::string_view line) : line_(line) {}
  LineBlocks(const LineBlocks&) = delete;
  LineBlocks& operator=(const LineBlocks&) = delete;

  // `at` is a multiple of 16 below the line's size, and grows from call
  // to call.
  const char* At(std::size_t at) {
    if (copied_at_ == kNotCopied) {
      if (line_.size() - at >= 2 * kBlockBytes) return line_.data() + at;
      copied_at_ = at;
      CopyFewerThan32(tail_, line_.data() + at, line_.size() - at);
    }
    return tail_ + (at - copied_at_);
  }

 private:
  static constexpr std::size_t kNotCopied = ~std::size_t{0};
  std::string_view line_;
  std::size_t copied_at_ = kNotCopied;
  // Fewer than 32 bytes of the line, then zeros: the second of two blocks
  // read from here is readable for 32 bytes too.
  alignas(16) char tail_[4 * kBlockBytes] = {};
};

}  // namespace qor
