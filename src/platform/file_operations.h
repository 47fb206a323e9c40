#pragma once
// The host file-system calls that DosFiles makes, behind one interface, so a
// test can make any one of them fail with any error and watch what the
// program does about it. Each call behaves as its POSIX namesake: -1 (or a
// negative count) with errno set on failure.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace qor {

class FileOperations {
 public:
  virtual ~FileOperations() = default;
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* data, std::size_t size) = 0;
  virtual ssize_t PRead(int fd, void* data, std::size_t size, off_t offset) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  // Linux releases the descriptor even when close reports EINTR.
  virtual int Close(int fd) = 0;
  virtual int FStat(int fd, struct stat* status) = 0;
  virtual int LStat(const char* path, struct stat* status) = 0;
  virtual int Stat(const char* path, struct stat* status) = 0;
  virtual int Unlink(const char* path) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Link(const char* from, const char* to) = 0;
  virtual int FSync(int fd) = 0;
  virtual int FChmod(int fd, mode_t mode) = 0;
  virtual int Flock(int fd, int operation) = 0;
  virtual int FTruncate(int fd, off_t length) = 0;
  virtual off_t LSeek(int fd, off_t offset, int whence) = 0;
};

// The calls themselves.
class HostFileOperations final : public FileOperations {
 public:
  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* data, std::size_t size) override;
  ssize_t PRead(int fd, void* data, std::size_t size, off_t offset) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Close(int fd) override;
  int FStat(int fd, struct stat* status) override;
  int LStat(const char* path, struct stat* status) override;
  int Stat(const char* path, struct stat* status) override;
  int Unlink(const char* path) override;
  int Rename(const char* from, const char* to) override;
  int Link(const char* from, const char* to) override;
  int FSync(int fd) override;
  int FChmod(int fd, mode_t mode) override;
  int Flock(int fd, int operation) override;
  int FTruncate(int fd, off_t length) override;
  off_t LSeek(int fd, off_t offset, int whence) override;
};

}  // namespace qor
