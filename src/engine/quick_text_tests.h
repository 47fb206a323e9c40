#pragma once
// Quick first looks at a statement's text for the output steps, which ask
// the same few questions of every statement: most texts are answered by a
// memchr over them instead of a walk through every character.
#include <cstring>
#include <string_view>

namespace qor {

// FALSE when the text cannot hold a comment: a comment begins with the
// comment mark or with "REM ". TRUE tells only that the comment search must
// look.
inline bool MayHoldComment(std::string_view text) {
  return text.find('\'') != std::string_view::npos || text.find("REM ") != std::string_view::npos;
}

// An odd count of double quotes: the text ends inside a literal.
inline bool HoldsOddQuotes(std::string_view text) {
  bool odd = false;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const void* quote = std::memchr(at, '"', static_cast<std::size_t>(end - at));
    if (quote == nullptr) break;
    odd = !odd;
    at = static_cast<const char*>(quote) + 1;
  }
  return odd;
}

// Whether `what` occurs in `text`, found by looking with memchr for its
// character at `rare`, which should seldom occur in texts ("X" of "EXIT DO").
inline bool HoldsWord(std::string_view text, std::string_view what, std::size_t rare) {
  if (what.size() > text.size()) return false;
  if (what.empty()) return true;
  const char* const begin = text.data() + rare;
  const char* at = begin;
  // The last place the rare character can stand.
  const char* const last = text.data() + (text.size() - what.size()) + rare;
  while (at <= last) {
    const void* found = std::memchr(at, what[rare], static_cast<std::size_t>(last - at) + 1);
    if (found == nullptr) return false;
    at = static_cast<const char*>(found);
    if (std::memcmp(at - rare, what.data(), what.size()) == 0) return true;
    ++at;
  }
  return false;
}

}  // namespace qor
