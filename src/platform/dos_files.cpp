// Numbered channels and whole-file operations on DOS names.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/dos_errors.h"
#include "platform/line_stops.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// DOS keeps a read-only attribute that stops writing and deleting even for
// the administrator; the user's write permission bit plays that part here.
bool ReadOnly(const struct stat& status) {
  // Anything but a regular file counts as not read-only, so callers test for directories on their
  // own. Mode 0444 is read-only here, and so is 0466, because the owner's bit alone decides.
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

// Reads errno as it stands, so it has to run before any further call that may change errno, such
// as closing a descriptor on the way out.
int LastError() { return DosErrorFromErrno(errno); }

// A call that a signal interrupted is made again.
template <class Call>
auto Retried(Call call) {
  // The result type follows the call, so the same loop serves descriptors, byte counts and plain 0
  // or -1 results. It relies on failure being negative and on errno belonging to that very call.
  decltype(call()) result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

FileIdentity IdentityOf(const struct stat& status) {
  FileIdentity identity;
  // Tells a filled identity from the default one that Identify and IdentifyName hand back when
  // they fail.
  identity.known = true;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.size = status.st_size;
  // The seconds are widened to 64 bits before they are multiplied. A time of 2 s and 5 ns becomes
  // 2000000005.
  identity.modified_ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  identity.mode = status.st_mode;
  return identity;
}

// The hard-link failures that mean "this file system keeps none" rather
// than "you may not".
bool LinksUnsupported(int error_number) {
  // EACCES is left out on purpose of the test: it falls through to LastError in Link, while EPERM
  // is read as a file system without hard links.
  return error_number == EPERM || error_number == ENOTSUP || error_number == EOPNOTSUPP ||
         error_number == EXDEV || error_number == EMLINK || error_number == ENOSYS;
}

}  // namespace

namespace {
using Mode = DosFiles::OpenMode;
}  // namespace

// --- the channels' less common paths (the common ones are in dos_channel.h) --

bool DosFiles::Channel::Refill() {
  // Makes room by moving the unread bytes to the front, then appends the result of one read. With
  // position 60 and filled 100, 40 bytes move to the start and the read lands at index 40. The
  // window must not be full of unread bytes, since a read of zero bytes would look like the end of
  // the file.
  if (stopped) return false;
  const std::size_t kept = filled - position;
  if (kept > 0 && position > 0) std::memmove(buffer.get(), buffer.get() + position, kept);
  position = 0;
  filled = kept;
  const ssize_t count = Retried([&] { return operations->Read(fd, buffer.get() + kept, kInputBufferSize - kept); });
  if (count < 0) read_error = LastError();
  if (count <= 0) {
    // End of file and failure both stop the channel for good, so later calls return at once.
    // read_error is what tells the two apart.
    stopped = true;
    return false;
  }
  filled += static_cast<std::size_t>(count);
  // Kept equal to the place where the next Read starts, which is where LengthToLineEnd begins to
  // look.
  file_offset += count;
  return true;
}

// Adds to whatever line already holds and does not clear it. Each round looks for a stop in the
// window. Without one it reads more, or first empties a full window into line, until a stop or the
// end of the input is reached.
int DosFiles::Channel::ReadLineInPieces(std::string& line) {
  std::size_t scanned = 0;  // bytes from `position` known to hold no stop
  bool sized = false;
  for (;;) {
    const char* begin = buffer.get() + position;
    const char* end = buffer.get() + filled;
    // Looking starts after the bytes already searched, so a line that arrives in many small reads
    // is not scanned from its start each time. The count is relative to position and therefore
    // stays right when Refill moves the bytes.
    const char* stop = FindLineStop(begin + scanned, end);
    if (stop != end) {
      line.append(begin, static_cast<std::size_t>(stop - begin));
      position = static_cast<std::size_t>(stop - buffer.get());
      return EndLine(*stop);
    }
    scanned = filled - position;
    if (stopped) {
      // The last line had no line end, or the file could not be read further.
      line.append(begin, static_cast<std::size_t>(end - begin));
      // Marks the rest as taken, so the next call does not return the same last line again.
      position = filled;
      return read_error;
    }
    if (position == 0 && filled == kInputBufferSize) {
      // The line fills the window: it is taken in pieces, in a string
      // made as long as the line once.
      line.append(begin, static_cast<std::size_t>(end - begin));
      // Without this the window would stay full and Refill would have no room to read into.
      position = filled;
      scanned = 0;
      // LengthToLineEnd uses the window as its own scratch space, so this may run only after the
      // bytes have been appended and position set to filled. The sized flag keeps the look ahead
      // to one per line.
      if (!sized) line.reserve(line.size() + LengthToLineEnd());
      sized = true;
    }
    Refill();
  }
}

// Expects position to be on the stop byte. For "AB\r\nCD" it is called with position 2, steps over
// the carriage return to 3 and over the line feed to 4, where the next line starts.
int DosFiles::Channel::EndLine(char stop) {
  if (stop == kTextEnd) {
    // The end mark itself is not stepped over, so position stays on it and no line end is
    // recorded.
    HasText();  // ends the text
    return read_error;
  }
  ++position;
  LineEnd seen = LineEnd::Lf;
  if (stop == '\r') {
    seen = LineEnd::CrLf;
    // The carriage return may have been the last byte in the window, so HasText is asked before
    // the next byte is looked at. A carriage return without a line feed ends the line too and
    // still counts as CrLf.
    if (HasText() && buffer[position] == '\n') ++position;
  }
  // The first line end decides the file's style; later ones that differ leave it alone.
  if (!first_line_end) first_line_end = seen;
  return read_error;
}

// How many bytes of the file from `file_offset` come before the next
// stop. Only sizes a long line: its bytes come from the reads, which
// report their own failures, so a failed look here just gives what was
// seen so far.
std::size_t DosFiles::Channel::LengthToLineEnd() {
  // Reads by explicit offset, so the descriptor's own position does not move and the ordinary
  // reads go on where they were. If the stop lies 10 bytes into the second block, the result is
  // kInputBufferSize + 10.
  std::size_t length = 0;
  for (off_t at = file_offset;;) {
    const ssize_t count = Retried([&] { return operations->PRead(fd, buffer.get(), kInputBufferSize, at); });
    if (count <= 0) return length;
    const char* stop = FindLineStop(buffer.get(), buffer.get() + count);
    length += static_cast<std::size_t>(stop - buffer.get());
    if (stop != buffer.get() + count) return length;
    at += count;
  }
}

// The path for text that does not simply fit into the queue. Once a write has failed, nothing more
// is queued and the stored error is returned on each call. Handing an error out here also marks it
// as reported, so that Close does not raise it a second time.
int DosFiles::Channel::FlushAndPut(std::string_view text, bool end_line) {
  if (write_error != 0) {
    write_error_reported = true;
    return write_error;
  }
  int error = Flush();
  // The 2 leaves room for a carriage return and line feed. Text too long for an empty buffer goes
  // straight to the file, after the flush so that the order of the bytes holds, and Queue then
  // gets an empty text and adds just the line end if one is wanted.
  if (error == 0 && text.size() + 2 > kOutputBufferSize) {
    written.Add(text);
    error = WriteAll(text);
    text = {};
  }
  if (error != 0) {
    write_error_reported = true;
    return error;
  }
  Queue(text, end_line);
  return dos_error::kNone;
}

// The queue is marked empty before the write, while block still points at its bytes. A block whose
// write fails is therefore not tried again by a later Flush, and the digest has counted it all the
// same.
int DosFiles::Channel::Flush() {
  const std::string_view block(out.get(), out_used);
  out_used = 0;
  written.Add(block);
  return WriteAll(block);
}

// A write may take less than it was offered. If 60 of 100 bytes are taken, the next round offers
// the 40 that start at offset 60.
int DosFiles::Channel::WriteAll(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = operations->Write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = LastError();
      // The first failure is the one kept, as later ones are often just its consequences.
      if (write_error == 0) write_error = error;
      return error;
    }
    done += static_cast<std::size_t>(count);
  }
  return dos_error::kNone;
}

// A null operations pointer selects the object's own host operations. If the working directory
// cannot be made absolute, it is used as it was given.
DosFiles::DosFiles(fs::path working_directory, fs::path help_directory, FileOperations* operations)
    : operations_(operations != nullptr ? *operations : host_operations_), help_directory_(std::move(help_directory)) {
  std::error_code error;
  fs::path absolute = fs::absolute(working_directory, error);
  if (error) absolute = working_directory;
  absolute = absolute.lexically_normal();
  // Drops a trailing separator, which leaves an empty file name: "/home/work/" becomes
  // "/home/work". The root has no relative part and stays "/".
  if (absolute.has_relative_path() && !absolute.has_filename()) absolute = absolute.parent_path();
  working_directory_ = std::move(absolute);
}

DosFiles::~DosFiles() {
  // Channels go first, so that their queued bytes are written while the claims still hold their
  // locks.
  CloseAll();
  ReleaseClaims();
}

// Linux releases the descriptor even when close reports EINTR, so it is
// never closed twice; what a close could still report for written files is
// found earlier by the fsync of a claimed file.
void DosFiles::CloseDescriptor(int fd) const {
  if (fd >= 0) operations_.Close(fd);
}

// On success the caller owns fd. Input accepts nothing but regular files. Output empties an
// existing file and Append keeps it, and both create a missing one.
int DosFiles::OpenHostFile(const fs::path& path, Mode mode, int& fd) const {
  if (mode == Mode::Input) {
    // Opened without waiting, so a pipe or a device is refused rather than
    // waited on; only then is it looked at.
    fd = Retried([&] { return operations_.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0); });
    if (fd < 0) return errno == ENOENT ? dos_error::kFileNotFound : LastError();
    struct stat status {};
    int error = dos_error::kNone;
    // The descriptor is examined and not the name, so the answer is about the file that was really
    // opened, even if the name has changed hands since.
    if (Retried([&] { return operations_.FStat(fd, &status); }) != 0) {
      error = LastError();
    } else if (S_ISDIR(status.st_mode)) {
      error = dos_error::kPathFileAccess;
    } else if (!S_ISREG(status.st_mode)) {
      error = dos_error::kDeviceUnavailable;
    }
    if (error != dos_error::kNone) {
      CloseDescriptor(fd);
      fd = -1;
    }
    return error;
  }
  struct stat status {};
  const bool exists = Retried([&] { return operations_.Stat(path.c_str(), &status); }) == 0;
  // A failed Stat is no error here, since the file may simply not exist yet; any real obstacle
  // shows up in the Open below. The test comes before that Open because O_TRUNC would already have
  // emptied the file.
  if (exists && (S_ISDIR(status.st_mode) || ReadOnly(status))) return dos_error::kPathFileAccess;
  int flags = O_CLOEXEC | O_WRONLY | O_CREAT;
  flags |= mode == Mode::Output ? O_TRUNC : O_APPEND;
  fd = Retried([&] { return operations_.Open(path.c_str(), flags, 0666); });
  return fd < 0 ? LastError() : dos_error::kNone;
}

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends yields false for different lengths. The casts matter
  // because toupper is undefined for negative char values other than EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

// An unnamed file in memory holding `bytes`, read from its start.
int OpenMemoryFile(const std::string& bytes, int& fd) {
  // The descriptor passes to the caller, and fd is -1 after a failure. Writing leaves the file
  // offset at the end, so it is set back to the start before the file is handed over for reading.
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
  // One served input is held at a time; a second call replaces the first.
  served_input_.emplace(std::move(dos_name), std::move(bytes));
}

// The channel is put in its slot as the last step, so a failed open leaves the number free for
// another try.
int DosFiles::OpenChannel(int channel, std::string_view dos_name, OpenMode mode, LineEnd line_end) {
  if (channel < 1 || channel > kMaxChannel) return dos_error::kBadFileNameOrNumber;
  if (IsOpen(channel)) return dos_error::kFileAlreadyOpen;
  int fd = -1;
  // The name is compared as given, before Resolve, so the served bytes need no file on the disk.
  // Another spelling of the same path does not match, apart from upper and lower case.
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
  opened->operations = &operations_;
  opened->mode = mode;
  opened->dos_name = std::string(dos_name);
  opened->fd = fd;
  opened->line_end = line_end;
  struct stat status {};
  if (Retried([&] { return operations_.FStat(fd, &status); }) == 0) {
    // Device and inode are what OpenOnAChannel compares later, so a file is recognised under
    // another name as well.
    opened->device = status.st_dev;
    opened->inode = status.st_ino;
  }
  if (mode == Mode::Input) {
    // Each channel gets the one buffer its mode needs, and the contents are left unset because
    // reads or queued text fill them before use.
    opened->buffer = std::make_unique_for_overwrite<char[]>(Channel::kInputBufferSize);
  } else {
    opened->out = std::make_unique_for_overwrite<char[]>(Channel::kOutputBufferSize);
  }
  channels_[static_cast<std::size_t>(channel)] = std::move(opened);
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

// Before the first line has been read the file itself is looked at, so a
// listing can be opened in its source's style before the source is read.
LineEnd DosFiles::InputLineEnd(int channel) const {
  // Looks with PRead, so the channel's reading position is untouched. "10 CLS" followed by a line
  // feed gives Lf. A carriage return, an end mark or a file without any stop gives CrLf, as does a
  // channel that is not open for input.
  Channel* input = Find(channel);
  if (input == nullptr || input->mode != Mode::Input) return LineEnd::CrLf;
  if (!input->first_line_end) {
    char chunk[4096];
    off_t offset = 0;
    LineEnd found = LineEnd::CrLf;
    while (true) {
      const ssize_t count = Retried([&] { return operations_.PRead(input->fd, chunk, sizeof chunk, offset); });
      if (count < 0) {
        // Guessing would change the listing's line ends without a word.
        if (input->read_error == 0) input->read_error = LastError();
        // Stops further reads, so ReadLineInPieces returns the stored error instead of going on as
        // if the look had worked.
        input->stopped = true;
        break;
      }
      if (count == 0) break;
      const char* end = chunk + count;
      const char* stop = FindLineStop(chunk, end);
      if (stop != end) {
        if (*stop == '\n') found = LineEnd::Lf;
        break;
      }
      offset += count;
    }
    // Remembered for later calls. EndLine sets this field only while it is empty, so reading the
    // first line does not change the answer.
    input->first_line_end = found;
  }
  return *input->first_line_end;
}

// Closing a channel that is not open counts as success. Otherwise the channel is released whatever
// goes wrong, and the first error found is returned. A claim outlives its channel: its lock sits
// on a second descriptor in claims_.
int DosFiles::Close(int channel) {
  Channel* const found = Find(channel);
  if (found == nullptr) return dos_error::kNone;
  Channel& closing = *found;
  int error = dos_error::kNone;
  if (closing.mode != Mode::Input) {
    error = closing.Flush();
    // An earlier write error comes up here if no caller has been told of it yet; one already
    // returned by FlushAndPut is not repeated.
    if (error == dos_error::kNone && !closing.write_error_reported) error = closing.write_error;
    // The fsync is made only for claimed files and only after all bytes went out, so a result of
    // kNone means the disk has accepted the content.
    if (error == dos_error::kNone && closing.claimed &&
        Retried([&] { return operations_.FSync(closing.fd); }) != 0) {
      error = LastError();
    }
  }
  CloseDescriptor(closing.fd);
  closing.fd = -1;
  channels_[static_cast<std::size_t>(channel)].reset();
  return error;
}

void DosFiles::CloseAll() {
  for (int channel = 1; channel <= kMaxChannel; ++channel) Close(channel);
}

bool DosFiles::IsOpen(int channel) const { return Find(channel) != nullptr; }

int DosFiles::FreeChannel() const {
  for (int channel = 1; channel <= kMaxChannel; ++channel) {
    if (!IsOpen(channel)) return channel;
  }
  // Channel numbers start at 1, so 0 can stand for none free.
  return 0;
}

long long DosFiles::Length(int channel) const {
  const Channel* open = Find(channel);
  if (open == nullptr) return 0;
  struct stat status {};
  if (Retried([&] { return operations_.FStat(open->fd, &status); }) != 0) return 0;
  // Queued bytes count as part of the file: 1000 bytes on the disk and 24 waiting in the buffer
  // give 1024.
  return static_cast<long long>(status.st_size) + static_cast<long long>(open->out_used);
}

std::string DosFiles::ChannelName(int channel) const {
  const Channel* open = Find(channel);
  return open == nullptr ? std::string() : open->dos_name;
}

// Compares device and inode, not names, so hard links and other spellings are caught. Stat follows
// symbolic links, so a link to an open file counts as open too. A name that cannot be examined
// counts as not open.
bool DosFiles::OpenOnAChannel(const fs::path& host_path) const {
  struct stat status {};
  if (Retried([&] { return operations_.Stat(host_path.c_str(), &status); }) != 0) return false;
  for (const auto& open : channels_) {
    if (open && open->device == status.st_dev && open->inode == status.st_ino) return true;
  }
  return false;
}

// --- claimed files -----------------------------------------------------------

bool DosFiles::IsClaimed(dev_t device, ino_t inode) const {
  // Also finds claimed files whose channel has been closed, which OpenOnAChannel no longer sees.
  return std::any_of(claims_.begin(), claims_.end(),
                     [&](const Claim& claim) { return claim.device == device && claim.inode == inode; });
}

// Creates the file exclusively, locks it, checks that the name still leads to it, and then sets up
// the channel. If the name exists, a leftover is removed under its own lock and the creation is
// tried once more. A true second value in the result means that another run holds the file.
OutputClaim DosFiles::ClaimOutput(int channel, std::string_view dos_name, LineEnd line_end) {
  OutputClaim claim;
  if (channel < 1 || channel > kMaxChannel) return {dos_error::kBadFileNameOrNumber};
  if (IsOpen(channel)) return {dos_error::kFileAlreadyOpen};
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return {error};
  const char* path = host_path.c_str();
  // Twice at most: a file left over is replaced once; a second one means
  // another run made it meanwhile.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = Retried([&] {
      // O_EXCL makes the create fail if the name exists in any form, a symbolic link included, so
      // success means that this run made the file.
      return operations_.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
    if (fd >= 0) {
      struct stat opened {};
      struct stat named {};
      if (Retried([&] { return operations_.Flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        // Taken for a leftover by another run in the moment between the
        // create and the lock: that run has it now.
        const int error = errno;
        CloseDescriptor(fd);
        if (error == EWOULDBLOCK) return {dos_error::kFileAlreadyOpen, true};
        // Other failures remove the file just made, so no empty leftover stays behind. When the
        // lock is held elsewhere the file is the other run's and must stay.
        Retried([&] { return operations_.Unlink(path); });
        // The close and the unlink may have changed errno, and LastError reads it.
        errno = error;
        return {LastError()};
      }
      if (Retried([&] { return operations_.FStat(fd, &opened); }) != 0) {
        const int error = LastError();
        CloseDescriptor(fd);
        Retried([&] { return operations_.Unlink(path); });
        return {error};
      }
      // Compares the name with the open descriptor. A lock alone proves little, because it could
      // be on a file that has already been unlinked by another run.
      const bool named_known = Retried([&] { return operations_.LStat(path, &named); }) == 0;
      if (!named_known && errno != ENOENT) {
        const int error = LastError();
        CloseDescriptor(fd);
        Retried([&] { return operations_.Unlink(path); });
        return {error};
      }
      if (!named_known || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        // The name no longer leads to the file just made: another run
        // replaced it.
        CloseDescriptor(fd);
        return {dos_error::kFileAlreadyOpen, true};
      }
      // A duplicate shares the open file description, and flock belongs to that description. The
      // lock therefore lasts after Close has closed the channel's descriptor, until ReleaseClaims
      // closes this one.
      const int lock_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (lock_fd < 0) {
        const int error = LastError();
        CloseDescriptor(fd);
        Retried([&] { return operations_.Unlink(path); });
        return {error};
      }
      claims_.push_back(Claim{lock_fd, opened.st_dev, opened.st_ino});
      auto output = std::make_unique<Channel>();
      output->operations = &operations_;
      output->mode = Mode::Output;
      output->dos_name = std::string(dos_name);
      output->fd = fd;
      output->device = opened.st_dev;
      output->inode = opened.st_ino;
      output->line_end = line_end;
      // Makes Close wait for the content to reach the disk.
      output->claimed = true;
      output->out = std::make_unique_for_overwrite<char[]>(Channel::kOutputBufferSize);
      channels_[static_cast<std::size_t>(channel)] = std::move(output);
      return claim;
    }
    // Only an existing name leads on to the leftover check. ENOENT from a create means that a
    // directory on the way is missing, hence path and not file.
    if (errno != EEXIST) return {errno == ENOENT ? dos_error::kPathNotFound : LastError()};

    struct stat existing {};
    if (Retried([&] { return operations_.LStat(path, &existing); }) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      return {LastError()};
    }
    // A link, a directory or a device of that name is never written through.
    if (!S_ISREG(existing.st_mode)) return {dos_error::kPathFileAccess};
    // This run's own files are sorted out before the lock is tried. Otherwise the lock would fail
    // against our own claim and the result would blame another run.
    if (IsClaimed(existing.st_dev, existing.st_ino) || OpenOnAChannel(host_path)) {
      return {dos_error::kFileAlreadyOpen};
    }
    const int old_fd =
        Retried([&] { return operations_.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0); });
    if (old_fd < 0) return {LastError()};
    struct stat locked {};
    int error = dos_error::kNone;
    bool in_use = false;
    // The kernel drops the lock when its holder ends. Getting it at once therefore means no
    // running claimant has the file, and failing with EWOULDBLOCK means one does.
    if (Retried([&] { return operations_.Flock(old_fd, LOCK_EX | LOCK_NB); }) != 0) {
      in_use = errno == EWOULDBLOCK;
      error = in_use ? dos_error::kFileAlreadyOpen : LastError();
    } else if (Retried([&] { return operations_.FStat(old_fd, &locked); }) != 0) {
      error = LastError();
    } else if (locked.st_dev != existing.st_dev || locked.st_ino != existing.st_ino) {
      in_use = true;  // replaced meanwhile by another run
      error = dos_error::kFileAlreadyOpen;
    } else if (Retried([&] { return operations_.Unlink(path); }) != 0 && errno != ENOENT) {
      // Removed while its lock is held, so no other run can take it over.
      error = LastError();
    }
    CloseDescriptor(old_fd);
    if (error != dos_error::kNone) return {error, in_use};
    // Kept across the next round, so the successful claim also tells the caller that a leftover
    // was removed.
    claim.replaced_stale = true;
  }
  // Reached when both rounds ended without a created file, whether the name was removed as a
  // leftover or vanished by itself in between.
  return {dos_error::kFileAlreadyOpen, true};
}

// Starts the output over in the same file, so the inode, the claim and its lock stay valid. Queue,
// digest and error state are reset together, which keeps the digest in step with what will be
// written.
int DosFiles::Rewrite(int channel) {
  Channel* output = Find(channel);
  if (output == nullptr) return dos_error::kBadFileNameOrNumber;
  if (output->mode == Mode::Input) return dos_error::kBadFileMode;
  output->out_used = 0;
  output->written = ByteDigest{};
  output->write_error = 0;
  output->write_error_reported = false;
  if (Retried([&] { return operations_.FTruncate(output->fd, 0); }) != 0) return LastError();
  // Truncating does not move the write position. With 500 bytes written before, the next write
  // would otherwise begin at 500 and leave 500 zero bytes in front.
  if (operations_.LSeek(output->fd, 0, SEEK_SET) < 0) return LastError();
  return dos_error::kNone;
}

void DosFiles::ReleaseClaims() {
  // The lock goes when the last descriptor of its description is closed, so a claimed channel that
  // is still open keeps the file locked beyond this point.
  for (const Claim& claim : claims_) CloseDescriptor(claim.fd);
  claims_.clear();
}

// --- identity and the steps of a commit ----------------------------------------

int DosFiles::Identify(int channel, FileIdentity& identity) const {
  identity = {};
  const Channel* open = Find(channel);
  if (open == nullptr) return dos_error::kBadFileNameOrNumber;
  struct stat status {};
  // The size and time are those of the file itself; bytes still queued in the channel are not part
  // of them.
  if (Retried([&] { return operations_.FStat(open->fd, &status); }) != 0) return LastError();
  identity = IdentityOf(status);
  return dos_error::kNone;
}

int DosFiles::IdentifyName(std::string_view dos_name, FileIdentity& identity) const {
  identity = {};
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  struct stat status {};
  // LStat describes a symbolic link itself and not the file it leads to.
  if (Retried([&] { return operations_.LStat(host_path.c_str(), &status); }) != 0) {
    return errno == ENOENT ? dos_error::kFileNotFound : LastError();
  }
  identity = IdentityOf(status);
  return dos_error::kNone;
}

// Turns the file behind a symbolic link into a DOS name that Resolve accepts. Names that are not
// links, broken links and targets without a usable DOS name give false, and target is then not to
// be used.
bool DosFiles::LinkTarget(std::string_view dos_name, std::string& target) const {
  fs::path host_path;
  if (Resolve(dos_name, host_path) != dos_error::kNone) return false;
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(host_path, error))) return false;
  const fs::path real = fs::canonical(host_path, error);
  if (error) return false;
  // Beside the link the name keeps the directory as it was written;
  // anywhere else it is named from the root.
  const std::string name(dos_name);
  const std::size_t directory_end = name.find_last_of("\\/:");
  // For "C:\SRC\A.BAS" the last separator is at 6, so the directory is "C:\SRC\" with its
  // separator kept. A bare file name gives an empty directory.
  const std::string directory = directory_end == std::string::npos ? "" : name.substr(0, directory_end + 1);
  const fs::path link_directory = fs::canonical(host_path.parent_path(), error);
  if (!error && link_directory == real.parent_path()) {
    target = directory + real.filename().string();
  } else {
    target.clear();
    // Built from the parts of the real path: /srv/prog/a.bas becomes \srv\prog\a.bas.
    for (const fs::path& part : real.relative_path()) target += "\\" + part.string();
  }
  // The name must lead back to that very file.
  fs::path resolved;
  if (Resolve(target, resolved) != dos_error::kNone) return false;
  // Compares the files and not their spelling.
  return fs::equivalent(resolved, real, error) && !error;
}

// Gives a finished file its permission bits and then syncs it through the same descriptor, so the
// sync comes after the change of mode.
int DosFiles::Settle(std::string_view dos_name, mode_t permission_bits) {
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  const int fd =
      Retried([&] { return operations_.Open(host_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0); });
  if (fd < 0) return errno == ENOENT ? dos_error::kFileNotFound : LastError();
  int error = dos_error::kNone;
  struct stat status {};
  // A chain in which each condition is also a step: a mode change that succeeds, or is not needed,
  // makes its condition false and control goes on to the sync. The mask 07777 cuts off the file
  // type, so 0100644 is compared as 0644.
  if (Retried([&] { return operations_.FStat(fd, &status); }) != 0) {
    error = LastError();
  } else if (!S_ISREG(status.st_mode)) {
    error = dos_error::kPathFileAccess;
  } else if ((status.st_mode & 07777) != (permission_bits & 07777) &&
             Retried([&] { return operations_.FChmod(fd, permission_bits & 07777); }) != 0) {
    error = LastError();
  } else if (Retried([&] { return operations_.FSync(fd); }) != 0) {
    error = LastError();
  }
  CloseDescriptor(fd);
  return error;
}

int DosFiles::Link(std::string_view from, std::string_view to) {
  fs::path from_path;
  if (const int error = Resolve(from, from_path)) return error;
  fs::path to_path;
  if (const int error = Resolve(to, to_path)) return error;
  struct stat status {};
  // An existing target is reported first, whatever else might be wrong with the link, and a broken
  // symbolic link counts as existing. The EEXIST test below covers a name that appears between
  // this look and the call.
  if (Retried([&] { return operations_.LStat(to_path.c_str(), &status); }) == 0) {
    return dos_error::kFileAlreadyExists;
  }
  if (Retried([&] { return operations_.Link(from_path.c_str(), to_path.c_str()); }) == 0) return dos_error::kNone;
  if (errno == EEXIST) return dos_error::kFileAlreadyExists;
  if (errno == ENOENT) return dos_error::kFileNotFound;
  // A separate code for file systems without hard links lets the caller tell that case from a
  // refusal.
  return LinksUnsupported(errno) ? dos_error::kAdvancedFeatureUnavailable : LastError();
}

int DosFiles::Replace(std::string_view from, std::string_view to) {
  fs::path from_path;
  if (const int error = Resolve(from, from_path)) return error;
  fs::path to_path;
  if (const int error = Resolve(to, to_path)) return error;
  // Unlike Rename, this takes the place of an existing target in one step, and it does not look at
  // open channels. At each moment the name leads to either the old file or the new one.
  if (Retried([&] { return operations_.Rename(from_path.c_str(), to_path.c_str()); }) == 0) return dos_error::kNone;
  return errno == ENOENT ? dos_error::kFileNotFound : LastError();
}

// A new, renamed or linked name is stored in the directory, and syncing the file alone does not
// cover it. This belongs after the change of name.
int DosFiles::SyncDirectoryOf(std::string_view dos_name) {
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  const fs::path directory = host_path.parent_path();
  const int fd =
      Retried([&] { return operations_.Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
  if (fd < 0) return LastError();
  int error = dos_error::kNone;
  // Some file systems cannot sync a directory at all; they have nothing
  // more to put on the disk.
  if (Retried([&] { return operations_.FSync(fd); }) != 0 && errno != EINVAL && errno != ENOTSUP) {
    error = LastError();
  }
  CloseDescriptor(fd);
  return error;
}

// --- whole files ---------------------------------------------------------------

int DosFiles::Delete(std::string_view dos_name) {
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  struct stat status {};
  if (Retried([&] { return operations_.LStat(host_path.c_str(), &status); }) != 0) {
    return errno == ENOENT ? dos_error::kFileNotFound : LastError();
  }
  // LStat was used, so a symbolic link is removed itself and not its target. The open test that
  // follows does go through links, and a link to an open file is refused.
  if (S_ISDIR(status.st_mode) || ReadOnly(status)) return dos_error::kPathFileAccess;
  if (OpenOnAChannel(host_path)) return dos_error::kFileAlreadyOpen;
  return Retried([&] { return operations_.Unlink(host_path.c_str()); }) == 0 ? dos_error::kNone : LastError();
}

int DosFiles::Rename(std::string_view from, std::string_view to) {
  fs::path from_path;
  if (const int error = Resolve(from, from_path)) return error;
  struct stat status {};
  if (Retried([&] { return operations_.LStat(from_path.c_str(), &status); }) != 0) {
    return errno == ENOENT ? dos_error::kFileNotFound : LastError();
  }
  if (OpenOnAChannel(from_path)) return dos_error::kFileAlreadyOpen;
  fs::path to_path;
  if (const int error = Resolve(to, to_path)) return error;
  struct stat target {};
  // The host's rename would silently replace an existing target, where DOS reports an error, so
  // the name is looked up first.
  if (Retried([&] { return operations_.LStat(to_path.c_str(), &target); }) == 0) {
    return dos_error::kFileAlreadyExists;
  }
  return Retried([&] { return operations_.Rename(from_path.c_str(), to_path.c_str()); }) == 0 ? dos_error::kNone
                                                                                               : LastError();
}

int DosFiles::ReadAll(std::string_view dos_name, std::string& bytes) const {
  // After a read error bytes holds the blocks read up to then, so the returned code has to be
  // checked before they are used.
  bytes.clear();
  return ReadBlocks(dos_name, 64 * 1024, [&](std::string_view block) { bytes.append(block); });
}

int DosFiles::DigestFile(std::string_view dos_name, ByteDigest& digest) const {
  digest = ByteDigest{};
  // Blocks of a quarter megabyte: few reads, and little memory beside the
  // listing a commit still holds.
  return ReadBlocks(dos_name, 256 * 1024, [&](std::string_view block) { digest.Add(block); });
}

// Passes the file to take block by block. The view points into a buffer that the next read
// overwrites, so take must copy what it wants to keep. With full reads, 150000 bytes in blocks of
// 65536 arrive as 65536, 65536 and 18928; an empty file gives no call at all.
int DosFiles::ReadBlocks(std::string_view dos_name, std::size_t block_size,
                         const std::function<void(std::string_view)>& take) const {
  fs::path host_path;
  if (const int error = Resolve(dos_name, host_path)) return error;
  int fd = -1;
  if (const int error = OpenHostFile(host_path, Mode::Input, fd)) return error;
  const auto block = std::make_unique_for_overwrite<char[]>(block_size);
  int error = dos_error::kNone;
  while (true) {
    const ssize_t count = Retried([&] { return operations_.Read(fd, block.get(), block_size); });
    if (count < 0) error = LastError();
    if (count <= 0) break;
    take(std::string_view(block.get(), static_cast<std::size_t>(count)));
  }
  CloseDescriptor(fd);
  return error;
}

// Adds the queued bytes to a copy, so nothing is flushed and the channel's own digest is not
// counted twice. It has to be asked before Close, after which the channel is gone and the result
// is an empty digest.
ByteDigest DosFiles::WrittenDigest(int channel) const {
  const Channel* output = Find(channel);
  if (output == nullptr || output->mode == Mode::Input) return {};
  ByteDigest digest = output->written;
  digest.Add(std::string_view(output->out.get(), output->out_used));
  return digest;
}

// Claims a new file beside the target, writes and closes it, and then moves it over the target.
// Until that last step the old text stays in place, so a failure on the way does not harm it.
int DosFiles::WriteWholeFile(std::string_view dos_name, std::string_view bytes) {
  fs::path target;
  if (const int error = Resolve(dos_name, target)) return error;
  struct stat status {};
  if (Retried([&] { return operations_.LStat(target.c_str(), &status); }) == 0) {
    // A link or a directory is left as it is; a read-only file too.
    if (!S_ISREG(status.st_mode) || ReadOnly(status)) return dos_error::kPathFileAccess;
  } else if (errno != ENOENT) {
    return LastError();
  }
  // The new text is written beside the old under a hidden name of its own.
  const std::string name(dos_name);
  const std::size_t directory_end = name.find_last_of("\\/:");
  const std::size_t file_start = directory_end == std::string::npos ? 0 : directory_end + 1;
  // "SRC\A.BAS" gives "SRC\.A.BAS.new". Staying in the same directory matters, because a rename
  // cannot cross file systems.
  const std::string new_name = name.substr(0, file_start) + "." + name.substr(file_start) + ".new";
  const int channel = FreeChannel();
  if (channel == 0) return dos_error::kTooManyFiles;
  const std::size_t claims_before = claims_.size();
  const OutputClaim claim = ClaimOutput(channel, new_name);
  // Returns without deleting anything, since the file under the new name may belong to another
  // run.
  if (claim.error != 0) return claim.error;
  int error = Write(channel, bytes);
  const int close_error = Close(channel);
  // The write error comes first if there is one; the close error counts only after a clean write.
  if (error == 0) error = close_error;
  // Close has synced the claimed file by now, so the name moves only to content the disk has
  // accepted.
  if (error == 0) error = Replace(new_name, dos_name);
  // Works because the channel is closed; Delete refuses a file that is still open on one.
  if (error != 0) Delete(new_name);
  // Only this file's own claim ends here.
  while (claims_.size() > claims_before) {
    // The lock is held until the rename or the removal is done, so another run cannot take the new
    // file for a leftover in between.
    CloseDescriptor(claims_.back().fd);
    claims_.pop_back();
  }
  return error;
}

}  // namespace qor
