#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// Reads a sequence from `bytes` (after ESC and its introducer); returns the
// key and how many bytes were left unread.
std::pair<std::optional<Key>, std::size_t> Read(char introducer, const std::string& bytes) {
  std::size_t at = 0;
  const auto next = [&](bool) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1; };
  std::optional<Key> key = ReadEscapeSequence(introducer, next);
  return {key, bytes.size() - at};
}

TEST(TerminalKeys, SequencesAreReadWholeKnownKeysDecodedTheRestIgnored) {
  struct Case {
    char introducer;
    std::string rest;
    std::optional<KeyKind> key;
    std::size_t left = 0;
  };
  const std::vector<Case> cases = {
      {'[', "1~", KeyKind::Home},
      {'[', "4~", KeyKind::End},
      {'[', "3~", KeyKind::Delete},
      {'[', "1;5A", KeyKind::Up},
      {'[', "H", KeyKind::Home},
      {'O', "F", KeyKind::End},
      {'[', "I", std::nullopt},  // focus in
      {'[', "O", std::nullopt},  // focus out
      {'[', "99~", std::nullopt},
      {'[', "?1;2c", std::nullopt},  // a terminal's answer
      // A paste is read to its end, whatever it holds (Esc, "y", Enter).
      {'[', "200~y\x1B\rEXIT\x1B[201~", std::nullopt},
      {'[', "200~ab\x1B[201~+", std::nullopt, 1},
      // Only the sequence is read: what follows is the next key.
      {'[', "4~-", KeyKind::End, 1},
      // Cut off: nothing to act on, and nothing is taken for Esc.
      {'[', "12", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto [key, left] = Read(c.introducer, c.rest);
    ASSERT_EQ(key.has_value(), c.key.has_value()) << c.rest;
    if (key) {
      EXPECT_EQ(key->kind, *c.key) << c.rest;
    }
    EXPECT_EQ(left, c.left) << c.rest;
  }
  const auto [f1, left] = Read('O', "P");
  ASSERT_TRUE(f1);
  EXPECT_EQ(f1->kind, KeyKind::Function);
  EXPECT_EQ(f1->number, 1);
  const auto [f12, unused] = Read('[', "24~");
  ASSERT_TRUE(f12);
  EXPECT_EQ(f12->number, 12);
}

}  // namespace
}  // namespace qor
