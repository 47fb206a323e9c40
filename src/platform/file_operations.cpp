/*
 * Passes each call straight to the POSIX function behind it, with no retry, buffering or
 * translation, so the result and errno reach the caller untouched.
 */
#include "platform/file_operations.h"

#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace qor {

int HostFileOperations::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
// May return fewer bytes than asked for, and 0 at the end of the file, so a caller that needs a
// full block has to loop.
ssize_t HostFileOperations::Read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
// Reads at the given offset and leaves the descriptor's own position where it was.
ssize_t HostFileOperations::PRead(int fd, void* data, std::size_t size, off_t offset) {
  return ::pread(fd, data, size, offset);
}
ssize_t HostFileOperations::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int HostFileOperations::Close(int fd) { return ::close(fd); }
int HostFileOperations::FStat(int fd, struct stat* status) { return ::fstat(fd, status); }
int HostFileOperations::LStat(const char* path, struct stat* status) { return ::lstat(path, status); }
int HostFileOperations::Stat(const char* path, struct stat* status) { return ::stat(path, status); }
int HostFileOperations::Unlink(const char* path) { return ::unlink(path); }
int HostFileOperations::Rename(const char* from, const char* to) { return ::rename(from, to); }
int HostFileOperations::Link(const char* from, const char* to) { return ::link(from, to); }
int HostFileOperations::FSync(int fd) { return ::fsync(fd); }
int HostFileOperations::FChmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int HostFileOperations::Flock(int fd, int operation) { return ::flock(fd, operation); }
// Leaves the file position alone: writing on after a cut to 0 needs an LSeek first, or the file
// starts with a gap of zeros.
int HostFileOperations::FTruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
off_t HostFileOperations::LSeek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }

}  // namespace qor
