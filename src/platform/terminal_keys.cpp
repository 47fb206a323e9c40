#include "platform/terminal_keys.h"

#include <string>
#include <string_view>

namespace qor {

namespace {

// A paste is bounded, so a terminal that never ends it cannot hold the
// program forever.
constexpr std::size_t kLongestPaste = 1 << 20;

std::optional<Key> FinalKey(char final_byte) {
  switch (final_byte) {
    case 'A': return Key::Of(KeyKind::Up);
    case 'B': return Key::Of(KeyKind::Down);
    case 'C': return Key::Of(KeyKind::Right);
    case 'D': return Key::Of(KeyKind::Left);
    case 'H': return Key::Of(KeyKind::Home);
    case 'F': return Key::Of(KeyKind::End);
    case 'Z': return Key::Of(KeyKind::BackTab);
    default: return std::nullopt;
  }
}

// ESC [ n ~ (with optional modifiers after ";").
std::optional<Key> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return Key::Of(KeyKind::Home);
    case 2: return Key::Of(KeyKind::Insert);
    case 3: return Key::Of(KeyKind::Delete);
    case 4:
    case 8: return Key::Of(KeyKind::End);
    case 5: return Key::Of(KeyKind::PageUp);
    case 6: return Key::Of(KeyKind::PageDown);
    default: break;
  }
  // F1-F5 are 11-15, F6-F10 17-21, F11 and F12 23 and 24.
  constexpr int kFunction[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (int i = 0; i < 12; ++i) {
    if (kFunction[i] == number) return Key{KeyKind::Function, 0, i + 1};
  }
  return std::nullopt;
}

int FirstNumber(std::string_view parameters) {
  int number = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

void SkipPaste(const NextSequenceByte& next) {
  constexpr std::string_view kEnd = "\x1B[201~";
  std::size_t matched = 0;
  for (std::size_t read = 0; read < kLongestPaste; ++read) {
    const int byte = next(true);
    if (byte < 0) return;
    if (byte == kEnd[matched]) {
      if (++matched == kEnd.size()) return;
    } else {
      matched = byte == kEnd[0] ? 1 : 0;
    }
  }
}

}  // namespace

std::optional<Key> ReadEscapeSequence(char introducer, const NextSequenceByte& next) {
  if (introducer == 'O') {
    // SS3: one byte names the key.
    const int byte = next(false);
    if (byte < 0) return std::nullopt;
    if (byte >= 'P' && byte <= 'S') return Key{KeyKind::Function, 0, byte - 'P' + 1};
    if (byte == 'M') return Key::Of(KeyKind::Enter);
    return FinalKey(static_cast<char>(byte));
  }
  // CSI: parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, then one
  // final byte 0x40-0x7E.
  std::string parameters;
  for (;;) {
    const int byte = next(false);
    if (byte < 0) return std::nullopt;  // cut off: nothing to act on
    if (byte >= 0x20 && byte <= 0x3F) {
      parameters += static_cast<char>(byte);
      continue;
    }
    if (byte < 0x40 || byte > 0x7E) return std::nullopt;  // not a sequence after all
    const char final_byte = static_cast<char>(byte);
    if (final_byte == '~') {
      const int number = FirstNumber(parameters);
      if (number == 200) {
        SkipPaste(next);
        return std::nullopt;
      }
      return TildeKey(number);
    }
    // Focus in and out (I, O), mouse reports and the rest: ignored.
    if (parameters.empty() || parameters.starts_with("1;")) return FinalKey(final_byte);
    return std::nullopt;
  }
}

}  // namespace qor
