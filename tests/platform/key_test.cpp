/*
 * Checks the text that each kind of key gives, in one table of keys and expected strings. Ordinary
 * keys give one byte, extended keys give a zero byte and a scan code, and a mouse click or the end
 * of input gives an empty string.
 */
#include "platform/key.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Built from a list of characters, because a string made from a C literal would stop at the
// leading zero.
std::string Extended(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

TEST(KeyText, GivesTheDosKeyboardTexts) {
  struct Row {
    Key key;
    std::string text;
  };
  // F1 to F10 run from 59 to 68, but F11 and F12 jump to 133 and 134, so they need rows of their
  // own. Alt with a letter follows the keyboard rows, not the alphabet: Q is 16, A is 30 and Z is
  // 44. A lower-case letter works as well.
  const Row rows[] = {
      {Key::Char('a'), "a"},
      {Key::Char(0xCD), "\xCD"},
      {Key::Of(KeyKind::Enter), "\r"},
      {Key::Of(KeyKind::Escape), "\x1b"},
      {Key::Of(KeyKind::Tab), "\t"},
      {Key::Of(KeyKind::Backspace), "\b"},
      {Key::Of(KeyKind::BackTab), Extended(15)},
      {Key::Of(KeyKind::Up), Extended(72)},
      {Key::Of(KeyKind::Down), Extended(80)},
      {Key::Of(KeyKind::Left), Extended(75)},
      {Key::Of(KeyKind::Right), Extended(77)},
      {Key::Of(KeyKind::Home), Extended(71)},
      {Key::Of(KeyKind::End), Extended(79)},
      {Key::Of(KeyKind::PageUp), Extended(73)},
      {Key::Of(KeyKind::PageDown), Extended(81)},
      {Key::Of(KeyKind::Insert), Extended(82)},
      {Key::Of(KeyKind::Delete), Extended(83)},
      {Key{KeyKind::Function, 0, 1}, Extended(59)},
      {Key{KeyKind::Function, 0, 10}, Extended(68)},
      {Key{KeyKind::Function, 0, 11}, Extended(133)},
      {Key{KeyKind::Function, 0, 12}, Extended(134)},
      {Key::AltOf('Q'), Extended(16)},
      {Key::AltOf('P'), Extended(25)},
      {Key::AltOf('A'), Extended(30)},
      {Key::AltOf('L'), Extended(38)},
      {Key::AltOf('Z'), Extended(44)},
      {Key::AltOf('M'), Extended(50)},
      {Key::AltOf('x'), Extended(45)},
      {Key::AltOf('1'), Extended(120)},
      {Key::AltOf('0'), Extended(129)},
      {Key::Click(3, 4), ""},
      {Key::Of(KeyKind::EndOfInput), ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.key.Text(), row.text) << "kind " << static_cast<int>(row.key.kind) << " ch " << int{row.key.ch};
  }
}

}  // namespace
}  // namespace qor
