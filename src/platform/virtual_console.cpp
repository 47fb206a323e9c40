/*
 * Keys come from a queue and a timed read that gets none moves the clock on, so a program can run
 * here without a terminal. ReadKey ties this together: it presents the screen, takes a queued key,
 * and for an untimed read first lets the refill function top up an empty queue. HeadlessKeys makes
 * such a function from a file descriptor, passing bytes through DecodeTerminalBytes into
 * PushPromptKey. Asking and Record share question_shown_, which lets a question and its later
 * answer end up on one line of standard error.
 */
#include "platform/virtual_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/terminal_keys.h"

namespace qor {
namespace {

// Byte 127 is a plain character here; DecodeTerminalBytes turns it into Backspace before it gets
// this far.
Key KeyForByte(unsigned char byte) {
  switch (byte) {
    case '\r':
    case '\n': return Key::Of(KeyKind::Enter);
    case 27: return Key::Of(KeyKind::Escape);
    case '\t': return Key::Of(KeyKind::Tab);
    case 8: return Key::Of(KeyKind::Backspace);
    default: return Key::Char(byte);
  }
}

std::string HostClockText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

// CR LF, LF and CR each become " / ".
std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      // The LF of a CR LF is skipped, so "a\r\nb" gives "a / b", while LF CR counts as two breaks.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += " / ";
    } else {
      line += ch;
    }
  }
  return line;
}

}  // namespace

VirtualConsole::VirtualConsole() = default;

void VirtualConsole::PushKey(Key key) { keys_.push_back(ScriptedKey{key, false}); }

void VirtualConsole::PushPromptKey(Key key) { keys_.push_back(ScriptedKey{key, true}); }

void VirtualConsole::PushKeys(std::string_view bytes) {
  for (char byte : bytes) PushKey(KeyForByte(static_cast<unsigned char>(byte)));
}

void VirtualConsole::SetKeySource(std::function<bool(VirtualConsole&)> refill) {
  refill_ = std::move(refill);
}

std::optional<Key> VirtualConsole::ReadKey(std::optional<int> timeout_ms) {
  Present();
  CheckInterrupt();
  const bool prompt = !timeout_ms.has_value();
  // Only an untimed read may call the source, since that call can block. Its result is ignored:
  // what counts is whether keys_ holds something afterwards. The second check lets an interruption
  // during the wait be noticed before the empty queue is taken for the end of input.
  if (keys_.empty() && refill_ && prompt) {
    refill_(*this);
    CheckInterrupt();
  }
  // Only the front key is looked at, which keeps the order: a prompt key there also holds back
  // ordinary keys queued behind it from a timed read.
  if (!keys_.empty() && (prompt || !keys_.front().for_prompt)) {
    const Key key = keys_.front().key;
    keys_.pop_front();
    return key;
  }
  if (!timeout_ms) {
    // The flag is never reset; InputEnded also asks for an empty queue, so a later push makes it
    // false again.
    input_ended_ = true;
    return Key::Of(KeyKind::EndOfInput);
  }
  // Nothing sleeps: a timeout of 250 adds 0.25 seconds to the clock, and a poll with 0 leaves it
  // alone.
  if (*timeout_ms > 0) seconds_ += *timeout_ms / 1000.0;
  return std::nullopt;
}

std::string VirtualConsole::DateText() {
  return real_date_time_ ? HostClockText("%m-%d-%Y") : date_text_;
}

std::string VirtualConsole::TimeText() {
  return real_date_time_ ? HostClockText("%H:%M:%S") : time_text_;
}

void VirtualConsole::SetDateTimeTexts(std::string date, std::string time) {
  date_text_ = std::move(date);
  time_text_ = std::move(time);
}

namespace {
void WriteToStandardError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
}  // namespace

void VirtualConsole::Asking(const DialogRecord& record) {
  if (!echo_dialogs_) return;
  // A question left open by a box that never recorded its answer ends its
  // line first.
  if (question_shown_) WriteToStandardError("\n");
  WriteToStandardError(DialogQuestion(record));
  question_shown_ = true;
}

void VirtualConsole::Record(const DialogRecord& record) {
  transcript_.push_back(record);
  // A bell leaves question_shown_ as it is, so one rung between a question and its answer does not
  // break the line.
  if (!echo_dialogs_ || record.kind == DialogRecord::Kind::Bell) return;
  // A help screen opened over a waiting box is no answer to it. It closes the open line and prints
  // its own; the box's record then finds no open question and is printed in full, question
  // included.
  const bool answers_question = question_shown_ && record.kind != DialogRecord::Kind::HelpScreen;
  if (question_shown_ && !answers_question) WriteToStandardError("\n");
  question_shown_ = false;
  WriteToStandardError((answers_question ? OneLine(record.answer) : DialogLine(record)) + "\n");
}

void VirtualConsole::SetLargestRows(int rows) {
  showable_rows_.clear();
  // With 45 rows this leaves 25 and 43; below 25 it leaves none.
  for (int height : {25, 43, 50}) {
    if (height <= rows) showable_rows_.push_back(height);
  }
}

bool VirtualConsole::CanShowRows(int rows) const {
  for (int showable : showable_rows_) {
    if (showable == rows) return true;
  }
  return false;
}

void VirtualConsole::RingBell() {
  ++bells_;
  DialogRecord bell;
  bell.kind = DialogRecord::Kind::Bell;
  Record(bell);
}

std::string VirtualConsole::ScreenText() const {
  std::string text;
  for (int row = 1; row <= Rows(); ++row) {
    std::string line = RowText(row);
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

std::string DialogQuestion(const DialogRecord& record) {
  std::string line;
  switch (record.kind) {
    case DialogRecord::Kind::MessageBox:
    case DialogRecord::Kind::InputBox: line = "[" + OneLine(record.title) + "]"; break;
    case DialogRecord::Kind::HelpScreen: line = "[Help " + OneLine(record.title) + "]"; break;
    case DialogRecord::Kind::Bell: return "[Bell]";
  }
  if (!record.text.empty()) line += " " + OneLine(record.text);
  if (!record.buttons.empty()) {
    line += " {";
    for (std::size_t i = 0; i < record.buttons.size(); ++i) {
      if (i > 0) line += "|";
      line += OneLine(record.buttons[i]);
    }
    line += "}";
  }
  if (record.kind != DialogRecord::Kind::HelpScreen) line += " -> ";
  return line;
}

std::string DialogLine(const DialogRecord& record) {
  // Without this case the answer would be appended to the "[Bell]" that DialogQuestion returns.
  if (record.kind == DialogRecord::Kind::Bell) return "[Bell]";
  std::string line = DialogQuestion(record);
  if (record.kind != DialogRecord::Kind::HelpScreen) line += OneLine(record.answer);
  return line;
}

namespace {

bool IsAltLetter(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

}  // namespace

// Keys are appended to those already in the list. The caller must keep the bytes from the returned
// position and offer them again with what follows: "ab" and a lone ESC give two keys and the
// result 2.
std::size_t DecodeTerminalBytes(std::string_view bytes, bool at_end, std::vector<Key>& keys) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte != 27) {
      keys.push_back(byte == 127 ? Key::Of(KeyKind::Backspace) : KeyForByte(byte));
      ++at;
      continue;
    }
    if (at + 1 >= bytes.size()) {
      // An ESC that ends what has come so far may begin a sequence.
      if (!at_end) return at;
      keys.push_back(Key::Of(KeyKind::Escape));
      return at + 1;
    }
    const auto next = static_cast<unsigned char>(bytes[at + 1]);
    if (next == '[' || next == 'O') {
      // The sequences a terminal sends, read as the terminal console reads
      // them; one cut off by the end of what has come waits for the rest.
      std::size_t end = at + 2;
      // Tells a sequence that was cut off from one that is complete but stands for no key; both
      // may come back without a key.
      bool ran_out = false;
      const std::optional<Key> key =
          ReadEscapeSequence(static_cast<char>(next), [&](bool) -> int {
            if (end >= bytes.size()) {
              ran_out = true;
              return -1;
            }
            return static_cast<unsigned char>(bytes[end++]);
          });
      if (ran_out && !at_end) return at;
      if (ran_out) {
        // At the end of the input just the ESC is used up, and the bytes after it are decoded
        // again as ordinary keys.
        keys.push_back(Key::Of(KeyKind::Escape));
        ++at;
        continue;
      }
      if (key) keys.push_back(*key);
      at = end;
      continue;
    }
    if (IsAltLetter(next)) {
      keys.push_back(Key::AltOf(static_cast<unsigned char>(next >= 'a' && next <= 'z' ? next - 'a' + 'A' : next)));
      at += 2;
      continue;
    }
    // The byte after the ESC is left for the next round, so ESC CR gives Escape and Enter, and a
    // second ESC can still begin a sequence.
    keys.push_back(Key::Of(KeyKind::Escape));
    ++at;
  }
  return at;
}

std::function<bool(VirtualConsole&)> HeadlessKeys(int fd, std::function<bool()> interrupted) {
  // The reader's own state travels with the function: whether the input has
  // ended, whether the last byte was a CR (so that CR LF is one Enter), and
  // the start of an escape sequence whose rest is still to come.
  struct Reader {
    int fd;
    std::function<bool()> interrupted;
    bool ended = false;
    bool after_cr = false;
    std::string pending;
  };
  // A std::function may be copied; the shared pointer makes all copies work on one Reader, so no
  // pending byte is lost or seen twice.
  auto reader = std::make_shared<Reader>(Reader{fd, std::move(interrupted), false, false, {}});
  return [reader](VirtualConsole& console) {
    if (reader->ended) return false;
    for (;;) {
      // The wait for input looks for a signal now and then.
      for (;;) {
        // Asked before each wait, so a signal already noted does not have to sit through one. The
        // reader is not marked as ended here.
        if (reader->interrupted && reader->interrupted()) return false;
        pollfd input{reader->fd, POLLIN, 0};
        const int ready = ::poll(&input, 1, reader->interrupted ? 100 : -1);
        if (ready > 0) break;
        // Any other failure goes on to the read, whose result decides; a timeout or EINTR asks
        // again about the interruption.
        if (ready < 0 && errno != EINTR) break;
      }
      char bytes[4096];
      ssize_t count;
      do {
        count = ::read(reader->fd, bytes, sizeof bytes);
      } while (count < 0 && errno == EINTR && !(reader->interrupted && reader->interrupted()));
      // End of file and a read error are treated alike. There is no return yet, because an ESC
      // still in pending must be decoded with at_end set to become a key.
      if (count <= 0) {
        reader->ended = true;
      } else {
        for (ssize_t i = 0; i < count; ++i) {
          const auto byte = static_cast<unsigned char>(bytes[i]);
          // after_cr outlives this read, so a CR at the end of one block and an LF at the start of
          // the next are still one Enter.
          const bool lf_after_cr = byte == '\n' && reader->after_cr;
          reader->after_cr = byte == '\r';
          if (!lf_after_cr) reader->pending += static_cast<char>(byte);
        }
      }
      // Read on while what came is only the start of an escape sequence.
      std::vector<Key> keys;
      const std::size_t used = DecodeTerminalBytes(reader->pending, reader->ended, keys);
      reader->pending.erase(0, used);
      for (const Key& key : keys) console.PushPromptKey(key);
      // The last keys are still reported as true after the input has ended; the next call returns
      // false.
      if (!keys.empty()) return true;
      if (reader->ended) return false;
    }
  };
}

}  // namespace qor
