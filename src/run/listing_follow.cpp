#include "run/listing_follow.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace qor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\x0C'; }

// Where the first character that is not blank stands (the size when none).
std::size_t FirstNotBlank(std::string_view line) {
  if (line.size() >= kBlockBytes) {
    if (const std::uint32_t others = ~BlankMask(line.data()) & 0xFFFFu; others != 0) {
      return static_cast<std::size_t>(std::countr_zero(others));
    }
  }
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  return first;
}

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

// TRUE when the `size` bytes at `line` are the first of `text`, which is
// readable for 16 bytes past them.
bool SameBytes(const char* line, const char* text, std::size_t size) {
  if (size < kBlockBytes) {
    char block[kBlockBytes] = {};
    CopyFewerThan32(block, line, size);
    return (DifferentBytes(block, text) & BitsInside(size, 0)) == 0;
  }
  if (size < 2 * kBlockBytes) {
    return (DifferentBytes(line, text) | DifferentBytes(line + size - kBlockBytes, text + size - kBlockBytes)) == 0;
  }
  return std::memcmp(line, text, size) == 0;
}

// TRUE when `line` is blanks followed by the `size` bytes at `text`, which
// is readable for 16 bytes before and after them; `kLowered`: with the
// letters A to Z of both taken as lower case.
template <bool kLowered>
bool IsTextAfterBlanks(std::string_view line, const char* text, std::size_t size) {
  if (line.size() < size) return false;
  const auto differ = [](const char* a, const char* b) {
    return kLowered ? DifferentLoweredBytes(a, b) : DifferentBytes(a, b);
  };
  const std::size_t indent = line.size() - size;
  if (line.size() < kBlockBytes) {
    alignas(16) char block[2 * kBlockBytes] = {};
    CopyFewerThan32(block, line.data(), line.size());
    return (differ(block + indent, text) & BitsInside(size, 0)) == 0 &&
           (~BlankMask(block) & BitsInside(indent, 0)) == 0;
  }
  // The 16 bytes that end the line against those that end the text, the
  // bytes before the text left out; the 16 that begin the text; the rest;
  // then the blanks before it.
  const char* const end = line.data() + line.size();
  const std::uint32_t in_text = size >= kBlockBytes ? 0xFFFFu : ~BitsInside(kBlockBytes - size, 0) & 0xFFFFu;
  if ((differ(end - kBlockBytes, text + size - kBlockBytes) & in_text) != 0) return false;
  if (size > kBlockBytes && differ(line.data() + indent, text) != 0) return false;
  if (size > 2 * kBlockBytes) {
    for (std::size_t at = kBlockBytes; at < size - kBlockBytes; at += kBlockBytes) {
      if (differ(line.data() + indent + at, text + at) != 0) return false;
    }
  }
  if (indent <= kBlockBytes) return (~BlankMask(line.data()) & BitsInside(indent, 0)) == 0;
  return FirstNotBlank(line) == indent;
}

}  // namespace

void ListingFollow::Start(bool ignore_letter_case) {
  texts_.emplace(ignore_letter_case);
  written_ = ByteDigest{};
}

void ListingFollow::TakeHeldLine(Texts& texts) {
  if (!texts.holds_line) return;
  texts.holds_line = false;
  texts.source.AddLine(texts.held_text);
}

void ListingFollow::SourceLine(std::string_view line) {
  if (!texts_) return;
  Texts& texts = *texts_;
  const std::size_t size = line.size();
  if (size > Texts::kHeldLine) {
    if (CodeStream::HoldsNoCode(line, FirstNotBlank(line))) return;
    TakeHeldLine(texts);
    return texts.source.AddLine(line);
  }
  // The line is copied where its blocks can be read whole, into the buffer
  // the held line does not use.
  const int copy = texts.holds_line ? 1 - texts.held : texts.held;
  char* const bytes = texts.lines[copy] + kBlockBytes;
  if (size < 2 * kBlockBytes) {
    CopyFewerThan32(bytes, line.data(), size);
  } else {
    std::memcpy(bytes, line.data(), size);
  }
  std::size_t first = 0;
  if (size > 0 && IsBlank(bytes[0])) {
    first = size;
    for (std::size_t at = 0; at < size; at += kBlockBytes) {
      if (const std::uint32_t others = ~BlankMask(bytes + at) & BitsInside(size, at); others != 0) {
        first = at + static_cast<std::size_t>(std::countr_zero(others));
        break;
      }
    }
  }
  if (CodeStream::HoldsNoCode(line, first)) return;
  TakeHeldLine(texts);
  // A line with a line end or a "_" cannot pass over.
  std::uint32_t stops = 0;
  for (std::size_t at = 0; at < size; at += kBlockBytes) stops |= StopMask(bytes + at) & BitsInside(size, at);
  if (!texts.match.Level() || stops != 0) return texts.source.AddLine(line);
  if (texts.ignore_letter_case) {
    std::uint32_t quotes = 0;
    for (std::size_t at = 0; at < size; at += kBlockBytes) quotes |= ClassifyText(bytes + at).quote & BitsInside(size, at);
    texts.held_has_quote = quotes != 0;
  }
  texts.held = copy;
  texts.held_text = std::string_view(bytes + first, size - first);
  texts.holds_line = true;
}

bool ListingFollow::PassedWithHeldLine(Texts& texts, std::string_view line) {
  // A line is held only while the streams are level, and any line that
  // changes them takes it first.
  const CodeStream::State state = texts.source.code.Now();
  if (state != texts.listing.code.Now()) return false;
  // Most often the listing's line is the source's with other leading blanks.
  const std::string_view held = texts.held_text;
  if (!IsTextAfterBlanks<false>(line, held.data(), held.size()) && !SameTextOtherwise(texts, line, state)) return false;
  // The same code from the same state: the same code on both sides, which
  // leaves the streams level, so neither is scanned. The source's line
  // reads back as one line, and so does this one.
  texts.source.code.PassOverCodeLine();
  texts.listing.code.PassOverCodeLine();
  texts.listing_had_code = true;
  texts.holds_line = false;
  return true;
}

bool ListingFollow::SameTextOtherwise(const Texts& texts, std::string_view line, CodeStream::State state) {
  const std::string_view held = texts.held_text;
  // In a lowered listing a text without literals puts out the same code in
  // any letter case, unless it goes on with a literal of the line before.
  if (texts.ignore_letter_case && !texts.held_has_quote && !state.in_literal &&
      IsTextAfterBlanks<true>(line, held.data(), held.size())) {
    return true;
  }
  std::size_t end = held.size();
  while (IsBlank(held[end - 1])) --end;
  const std::size_t first = FirstNotBlank(line);
  if (line.size() - first < end || !SameBytes(line.data() + first, held.data(), end)) return false;
  // After the source's text only blanks, or a comment where the text ends
  // outside a literal: with an even number of quotes in it, it closes every
  // literal it opens, or its own comment holds the rest.
  const std::string_view rest = line.substr(first + end);
  const std::size_t mark = FirstNotBlank(rest);
  if (mark == rest.size()) return true;
  if (rest[mark] != '\'' || state.in_literal || !ReadsBackAsOneLine(rest)) return false;
  std::uint32_t quotes = 0;  // its parity is that of the number of quotes
  for (std::size_t at = 0; at < end; at += kBlockBytes) quotes ^= ClassifyText(held.data() + at).quote & BitsInside(end, at);
  return std::popcount(quotes) % 2 == 0;
}

void ListingFollow::SourceEnded() {
  if (!texts_ || texts_->source_ended) return;
  TakeHeldLine(*texts_);
  texts_->source.End();
  texts_->source_ended = true;
}

void ListingFollow::LineWritten(std::string_view line) {
  // A blank line reads back as itself and puts out no code: nothing changes
  // (a source line held waits on).
  if (!texts_ || line.empty()) return;
  Texts& texts = *texts_;
  if (texts.holds_line && PassedWithHeldLine(texts, line)) return;
  OtherListingLine(texts, line);
}

void ListingFollow::OtherListingLine(Texts& texts, std::string_view line) {
  if (!ReadsBackAsOneLine(line)) return Stop();
  // Comments, blank lines and the listing's own notes change nothing: a
  // source line held waits on for the line it may match.
  if (CodeStream::HoldsNoCode(line, FirstNotBlank(line))) return;
  TakeHeldLine(texts);
  texts.listing.AddLine(line);
  if (texts.listing.code.Count() > 0) texts.listing_had_code = true;
}

void ListingFollow::Restarted() {
  if (!texts_) return;
  Texts& texts = *texts_;
  // What was compared cannot be taken back.
  if (texts.listing_had_code) return Stop();
  texts.listing.code.Restart();
}

void ListingFollow::ListingEnded(const ByteDigest& written) {
  if (!texts_) return;
  Texts& texts = *texts_;
  if (!texts.listing_ended) {
    TakeHeldLine(texts);
    texts.listing.End();
  }
  texts.listing_ended = true;
  written_ = written;
}

bool ListingFollow::FoundSameProgram(bool ignore_letter_case) const {
  return texts_ && texts_->source_ended && texts_->listing_ended && texts_->ignore_letter_case == ignore_letter_case &&
         texts_->match.Same();
}

}  // namespace qor
