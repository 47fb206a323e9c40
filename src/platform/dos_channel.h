#pragma once
// An open channel of DosFiles: its window on a file being read, or the
// buffer of what is being written. Reading a line that lies whole in the
// window, asking for the end of the file and writing a line that fits the
// buffer are inline here, so the common line costs no call; every other case
// is in dos_files.cpp. Included by dos_files.h only.
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_errors.h"
#include "platform/line_stops.h"

namespace qor {

struct DosFiles::Channel {
  static constexpr std::size_t kInputBufferSize = 64 * 1024;
  // Output waits in a buffer this large; a text that would not fit in it
  // with a line end goes to the file as it is, not through a copy of it. A
  // larger buffer saves few system calls but delays what a failing disk or
  // an interrupted run can be told, and what another program sees of the
  // work file.
  static constexpr std::size_t kOutputBufferSize = 64 * 1024;

  FileOperations* operations = nullptr;
  OpenMode mode = OpenMode::Input;
  std::string dos_name;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  bool claimed = false;

  // Input: a window on the file; reading stops for good at its end, at a
  // Ctrl-Z or at a read error. `file_offset` is where the next read starts.
  std::unique_ptr<char[]> buffer;
  std::size_t position = 0;
  std::size_t filled = 0;
  off_t file_offset = 0;
  bool stopped = false;
  int read_error = 0;
  std::optional<LineEnd> first_line_end;

  // Output: bytes wait in `out` until it is full or the file closes.
  LineEnd line_end = LineEnd::CrLf;
  std::unique_ptr<char[]> out;
  std::size_t out_used = 0;
  ByteDigest written;  // of every byte that left `out` since the open or a rewrite
  int write_error = 0;
  bool write_error_reported = false;

  // TRUE when a next byte of text is in the window (a Ctrl-Z ends the text).
  bool HasText() {
    if (position == filled && !Refill()) return false;
    if (buffer[position] != kTextEnd) return true;
    stopped = true;
    position = filled = 0;
    return false;
  }

  // Reads the next line. The usual line lies whole in the window, with the
  // byte after its line end; the rest is read in pieces. `more` is set when
  // the window shows that text follows the line (AtEnd would be FALSE);
  // when it is clear, only AtEnd can tell.
  int ReadLine(std::string& line, bool& more) {
    more = false;
    const char* begin = buffer.get() + position;
    const char* end = buffer.get() + filled;
    if (begin != end && *begin != kTextEnd) {
      const char* stop = FindLineStop(begin, end);
      if (end - stop >= 2 && *stop != kTextEnd) {
        line.clear();
        line.append(begin, static_cast<std::size_t>(stop - begin));
        position = static_cast<std::size_t>(stop - buffer.get()) + 1;
        LineEnd seen = LineEnd::Lf;
        if (*stop == '\r') {
          seen = LineEnd::CrLf;
          if (buffer[position] == '\n') ++position;
        }
        if (!first_line_end) first_line_end = seen;
        more = position < filled && buffer[position] != kTextEnd;
        return read_error;
      }
    }
    line.clear();
    if (!HasText()) return read_error != 0 ? read_error : dos_error::kInputPastEnd;
    return ReadLineInPieces(line);
  }

  // Output: queues the text, and the line end when asked; a failed write is
  // reported by every later one. Room is kept for the two bytes of a line end.
  int Put(std::string_view text, bool end_line) {
    if (write_error != 0 || out_used + text.size() + 2 > kOutputBufferSize) return FlushAndPut(text, end_line);
    Queue(text, end_line);
    return dos_error::kNone;
  }

  void Queue(std::string_view text, bool end_line) {
    char* to = out.get() + out_used;
    if (!text.empty()) std::memcpy(to, text.data(), text.size());
    to += text.size();
    if (end_line) {
      if (line_end == LineEnd::CrLf) *to++ = '\r';
      *to++ = '\n';
    }
    out_used = static_cast<std::size_t>(to - out.get());
  }

  // --- in dos_files.cpp ---
  // Keeps the bytes not yet taken, moved to the front of the window, and
  // reads more after them; false when nothing more came (the end of the
  // file or a failed read).
  bool Refill();
  // Reads the rest of a line whose first byte is in the window.
  int ReadLineInPieces(std::string& line);
  // Takes the stop that ends a line.
  int EndLine(char stop);
  // How many bytes of the file from `file_offset` come before the next stop.
  std::size_t LengthToLineEnd();
  // Put when the buffer is full, the text long or a write failed before.
  int FlushAndPut(std::string_view text, bool end_line);
  // What waits in `out`, given to the file.
  int Flush();
  int WriteAll(std::string_view bytes);
};

inline DosFiles::Channel* DosFiles::Find(int channel) const {
  if (channel < 1 || channel > kMaxChannel) return nullptr;
  return channels_[static_cast<std::size_t>(channel)].get();
}

inline int DosFiles::ReadLine(int channel, std::string& line, bool& more) {
  Channel* input = Find(channel);
  if (input == nullptr || input->mode != OpenMode::Input) {
    line.clear();
    more = false;
    return input == nullptr ? dos_error::kBadFileNameOrNumber : dos_error::kBadFileMode;
  }
  return input->ReadLine(line, more);
}

inline int DosFiles::ReadLine(int channel, std::string& line) {
  bool more = false;
  return ReadLine(channel, line, more);
}

inline bool DosFiles::AtEnd(int channel) {
  Channel* input = Find(channel);
  if (input == nullptr || input->mode != OpenMode::Input) return true;
  return !input->HasText() && input->read_error == 0;
}

inline int DosFiles::Put(int channel, std::string_view text, bool end_line) {
  Channel* output = Find(channel);
  if (output == nullptr) return dos_error::kBadFileNameOrNumber;
  if (output->mode == OpenMode::Input) return dos_error::kBadFileMode;
  return output->Put(text, end_line);
}

inline int DosFiles::Write(int channel, std::string_view text) { return Put(channel, text, false); }

inline int DosFiles::WriteLine(int channel, std::string_view line) { return Put(channel, line, true); }

}  // namespace qor
