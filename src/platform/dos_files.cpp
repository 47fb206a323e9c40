// Numbered channels and whole-file operations on DOS names.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "platform/dos_errors.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kInputBufferSize = 64 * 1024;
constexpr std::size_t kOutputBufferSize = 64 * 1024;
constexpr char kCtrlZ = 26;

// DOS keeps a read-only attribute that stops writing and deleting even for
// the administrator; the user's write permission bit plays that part here.
bool ReadOnly(const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

int LastError() { return DosErrorFromErrno(errno); }

// Where a line or the text stops: CR, LF or the Ctrl-Z that ends a DOS file.
bool EndsLineOrText(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

// read(2), resumed when a signal interrupts it.
ssize_t ReadSome(int fd, char* data, std::size_t size) {
  ssize_t count;
  do {
    count = ::read(fd, data, size);
  } while (count < 0 && errno == EINTR);
  return count;
}

// lstat(2) of an entry that must exist: 53 when it does not.
int StatExisting(const fs::path& path, struct stat& status) {
  if (::lstat(path.c_str(), &status) == 0) return dos_error::kNone;
  return errno == ENOENT ? dos_error::kFileNotFound : LastError();
}

}  // namespace

namespace {
using Mode = DosFiles::OpenMode;
}  // namespace

struct DosFiles::Channel {
  Mode mode = Mode::Input;
  std::string dos_name;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;

  // Input: a window on the file; reading stops for good at its end, at a
  // Ctrl-Z or at a read error.
  std::vector<char> buffer;
  std::size_t position = 0;
  std::size_t filled = 0;
  bool stopped = false;
  int read_error = 0;
  std::optional<LineEnd> first_line_end;

  // Output: lines wait in `pending` until it is large or the file closes.
  LineEnd line_end = LineEnd::CrLf;
  std::string pending;
  int write_error = 0;
  bool write_error_reported = false;

  ~Channel() {
    if (fd >= 0) ::close(fd);
  }

  // Makes the next byte available; false when the text has ended.
  bool Fill() {
    if (position < filled) return true;
    if (stopped) return false;
    const ssize_t count = ReadSome(fd, buffer.data(), buffer.size());
    position = 0;
    filled = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (count < 0) read_error = LastError();
    if (count <= 0) {
      stopped = true;
      return false;
    }
    return true;
  }

  // The next byte, unless the text has ended (a Ctrl-Z ends it).
  bool Peek(char& byte) {
    if (!Fill()) return false;
    if (buffer[position] == kCtrlZ) {
      stopped = true;
      position = filled = 0;
      return false;
    }
    byte = buffer[position];
    return true;
  }

  // Output: queues the bytes; a failed write is reported by every later one.
  int Put(std::string_view text, std::string_view line_end) {
    if (write_error != 0) {
      write_error_reported = true;
      return write_error;
    }
    pending += text;
    pending += line_end;
    if (pending.size() < kOutputBufferSize) return dos_error::kNone;
    const int error = Flush();
    if (error != 0) write_error_reported = true;
    return error;
  }

  int Flush() {
    std::size_t done = 0;
    while (done < pending.size()) {
      const ssize_t count = ::write(fd, pending.data() + done, pending.size() - done);
      if (count < 0) {
        if (errno == EINTR) continue;
        const int error = LastError();
        pending.clear();
        if (write_error == 0) write_error = error;
        return error;
      }
      done += static_cast<std::size_t>(count);
    }
    pending.clear();
    return dos_error::kNone;
  }
};

DosFiles::DosFiles(fs::path working_directory, fs::path help_directory)
    : help_directory_(std::move(help_directory)) {
  std::error_code error;
  fs::path absolute = fs::absolute(working_directory, error);
  if (error) absolute = working_directory;
  absolute = absolute.lexically_normal();
  if (absolute.has_relative_path() && !absolute.has_filename()) absolute = absolute.parent_path();
  working_directory_ = std::move(absolute);
}

DosFiles::~DosFiles() { CloseAll(); }

namespace {

int OpenHostFile(const fs::path& path, Mode mode, int& fd) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (mode == Mode::Input) {
    if (!exists) return errno == ENOENT ? dos_error::kFileNotFound : LastError();
    if (S_ISDIR(status.st_mode)) return dos_error::kPathFileAccess;
  } else if (exists && (S_ISDIR(status.st_mode) || ReadOnly(status))) {
    return dos_error::kPathFileAccess;
  }
  int flags = O_CLOEXEC;
  if (mode == Mode::Input) flags |= O_RDONLY;
  if (mode == Mode::Output) flags |= O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == Mode::Append) flags |= O_WRONLY | O_CREAT | O_APPEND;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd < 0 ? LastError() : dos_error::kNone;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

// An unnamed file in memory holding `bytes`, read from its start.
int OpenMemoryFile(const std::string& bytes, int& fd) {
  fd = ::memfd_create("qorbasic-input", MFD_CLOEXEC);
  if (fd < 0) return LastError();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = LastError();
      ::close(fd);
      fd = -1;
      return error;
    }
    done += static_cast<std::size_t>(count);
  }
  ::lseek(fd, 0, SEEK_SET);
  return dos_error::kNone;
}

}  // namespace

void DosFiles::ServeInput(std::string dos_name, std::string bytes) {
  served_input_.emplace(std::move(dos_name), std::move(bytes));
}

int DosFiles::OpenChannel(int channel, std::string_view dos_name, OpenMode mode, LineEnd line_end) {
  if (channel < 1 || channel > kMaxChannel) return dos_error::kBadFileNameOrNumber;
  if (IsOpen(channel)) return dos_error::kFileAlreadyOpen;
  int fd = -1;
  if (mode == Mode::Input && served_input_ && SameLetters(served_input_->first, dos_name)) {
    if (const int error = OpenMemoryFile(served_input_->second, fd)) return error;
  } else {
    fs::path host_path;
    if (const int error = Resolve(dos_name, host_path)) return error;
    // DOS refuses to write a file that is open on another channel;
    // truncating it would destroy what that channel is reading.
    if (mode != Mode::Input && OpenOnAChannel(host_path)) return dos_error::kFileAlreadyOpen;
    if (const int error = OpenHostFile(host_path, mode, fd)) return error;
  }

  auto opened = std::make_unique<Channel>();
  opened->mode = mode;
  opened->dos_name = std::string(dos_name);
  opened->fd = fd;
  opened->line_end = line_end;
  struct stat status {};
  if (::fstat(fd, &status) == 0) {
    opened->device = status.st_dev;
    opened->inode = status.st_ino;
  }
  if (mode == Mode::Input) opened->buffer.resize(kInputBufferSize);
  channels_[channel] = std::move(opened);
  return dos_error::kNone;
}

int DosFiles::OpenInput(int channel, std::string_view dos_name) {
  return OpenChannel(channel, dos_name, Mode::Input, LineEnd::CrLf);
}

int DosFiles::OpenOutput(int channel, std::string_view dos_name, LineEnd line_end) {
  return OpenChannel(channel, dos_name, Mode::Output, line_end);
}

int DosFiles::OpenAppend(int channel, std::string_view dos_name, LineEnd line_end) {
  return OpenChannel(channel, dos_name, Mode::Append, line_end);
}

DosFiles::Channel* DosFiles::Find(int channel) const {
  const auto it = channels_.find(channel);
  return it == channels_.end() ? nullptr : it->second.get();
}

int DosFiles::ReadLine(int channel, std::string& line) {
  line.clear();
  Channel* input = Find(channel);
  if (input == nullptr) return dos_error::kBadFileNameOrNumber;
  if (input->mode != Mode::Input) return dos_error::kBadFileMode;
  char byte = 0;
  if (!input->Peek(byte)) return input->read_error != 0 ? input->read_error : dos_error::kInputPastEnd;

  while (input->Fill()) {
    const char* begin = input->buffer.data() + input->position;
    const char* end = input->buffer.data() + input->filled;
    const char* stop = std::find_if(begin, end, EndsLineOrText);
    line.append(begin, stop);
    input->position += static_cast<std::size_t>(stop - begin);
    if (stop == end) continue;
    if (*stop == kCtrlZ) {
      input->Peek(byte);  // ends the text
      break;
    }
    ++input->position;
    LineEnd seen = LineEnd::Lf;
    if (*stop == '\r') {
      seen = LineEnd::CrLf;
      if (input->Peek(byte) && byte == '\n') ++input->position;
    }
    if (!input->first_line_end) input->first_line_end = seen;
    return dos_error::kNone;
  }
  return dos_error::kNone;  // the last line had no line end
}

bool DosFiles::AtEnd(int channel) {
  Channel* input = Find(channel);
  if (input == nullptr || input->mode != Mode::Input) return true;
  char byte = 0;
  return !input->Peek(byte);
}

// Before the first line has been read the file itself is looked at, so a
// listing can be opened in its source's style before the source is read.
LineEnd DosFiles::InputLineEnd(int channel) const {
  Channel* input = Find(channel);
  if (input == nullptr || input->mode != Mode::Input) return LineEnd::CrLf;
  if (!input->first_line_end) {
    char chunk[4096];
    off_t offset = 0;
    LineEnd found = LineEnd::CrLf;
    while (true) {
      const ssize_t count = ::pread(input->fd, chunk, sizeof chunk, offset);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      const char* end = chunk + count;
      const char* stop = std::find_if(static_cast<const char*>(chunk), end, EndsLineOrText);
      if (stop != end) {
        if (*stop == '\n') found = LineEnd::Lf;
        break;
      }
      offset += count;
    }
    input->first_line_end = found;
  }
  return *input->first_line_end;
}

int DosFiles::Put(int channel, std::string_view text, bool end_line) {
  Channel* output = Find(channel);
  if (output == nullptr) return dos_error::kBadFileNameOrNumber;
  if (output->mode == Mode::Input) return dos_error::kBadFileMode;
  if (!end_line) return output->Put(text, {});
  return output->Put(text, output->line_end == LineEnd::Lf ? "\n" : "\r\n");
}

int DosFiles::Write(int channel, std::string_view text) { return Put(channel, text, false); }

int DosFiles::WriteLine(int channel, std::string_view line) { return Put(channel, line, true); }

int DosFiles::Close(int channel) {
  const auto it = channels_.find(channel);
  if (it == channels_.end()) return dos_error::kNone;
  Channel& closing = *it->second;
  int error = dos_error::kNone;
  if (closing.mode != Mode::Input) {
    error = closing.Flush();
    if (error == dos_error::kNone && !closing.write_error_reported) error = closing.write_error;
  }
  const int fd = closing.fd;
  closing.fd = -1;
  if (::close(fd) != 0 && error == dos_error::kNone && closing.mode != Mode::Input) error = LastError();
  channels_.erase(it);
  return error;
}

void DosFiles::CloseAll() {
  while (!channels_.empty()) Close(channels_.begin()->first);
}

bool DosFiles::IsOpen(int channel) const { return channels_.count(channel) != 0; }

int DosFiles::FreeChannel() const {
  for (int channel = 1; channel <= kMaxChannel; ++channel) {
    if (!IsOpen(channel)) return channel;
  }
  return 0;
}

long long DosFiles::Length(int channel) const {
  const Channel* open = Find(channel);
  if (open == nullptr) return 0;
  struct stat status {};
  if (::fstat(open->fd, &status) != 0) return 0;
  return static_cast<long long>(status.st_size) + static_cast<long long>(open->pending.size());
}

std::string DosFiles::ChannelName(int channel) const {
  const Channel* open = Find(channel);
  return open == nullptr ? std::string() : open->dos_name;
}

bool DosFiles::OpenOnAChannel(const fs::path& host_path) const {
  struct stat status {};
  if (::stat(host_path.c_str(), &status) != 0) return false;
  for (const auto& [number, open] : channels_) {
    if (open->device == status.st_dev && open->inode == status.st_ino) return true;
  }
  return false;
}

int DosFiles::Delete(std::string_view dos_name) {
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  struct stat status {};
  if (const int error = StatExisting(host_path, status)) return error;
  if (S_ISDIR(status.st_mode) || ReadOnly(status)) return dos_error::kPathFileAccess;
  if (OpenOnAChannel(host_path)) return dos_error::kFileAlreadyOpen;
  return ::unlink(host_path.c_str()) == 0 ? dos_error::kNone : LastError();
}

int DosFiles::Rename(std::string_view from, std::string_view to) {
  fs::path from_path;
  if (const int error = Resolve(from, from_path)) return error;
  struct stat status {};
  if (const int error = StatExisting(from_path, status)) return error;
  if (OpenOnAChannel(from_path)) return dos_error::kFileAlreadyOpen;
  fs::path to_path;
  if (const int error = Resolve(to, to_path)) return error;
  struct stat target {};
  if (::lstat(to_path.c_str(), &target) == 0) return dos_error::kFileAlreadyExists;
  return ::rename(from_path.c_str(), to_path.c_str()) == 0 ? dos_error::kNone : LastError();
}

int DosFiles::ReadAll(std::string_view dos_name, std::string& bytes) const {
  bytes.clear();
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  int fd = -1;
  if (const int error = OpenHostFile(host_path, Mode::Input, fd)) return error;
  std::string chunk(64 * 1024, '\0');
  int error = dos_error::kNone;
  while (true) {
    const ssize_t count = ReadSome(fd, chunk.data(), chunk.size());
    if (count < 0) error = LastError();
    if (count <= 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  ::close(fd);
  return error;
}

}  // namespace qor
