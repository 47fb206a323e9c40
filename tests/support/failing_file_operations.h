#pragma once
// A stand-in for the host's file calls that counts them and makes one of
// them fail, as a full disk, a failing device, a refused permission, a
// read-only file system or a signal would.
#include <cerrno>
#include <functional>
#include <string>

#include "platform/file_operations.h"

namespace qor::testing {

class FailingFileOperations final : public FileOperations {
 public:
  // Call number `fail_at` (from 0) fails with `error`; -1 fails none.
  FailingFileOperations(long fail_at, int error) : fail_at_(fail_at), error_(error) {}

  // Instead: the `nth` call (from 1) of this name fails.
  void FailNamed(std::string name, int nth) {
    fail_name_ = std::move(name);
    fail_nth_ = nth;
  }

  long Calls() const { return calls_; }
  // The name of the call that failed, "" while none has.
  const std::string& Failed() const { return failed_; }
  // Runs before call number `at` is made (a second run, a change to a file).
  void Before(long at, std::function<void()> action) {
    before_at_ = at;
    before_ = std::move(action);
  }
  // Runs before the first call of this name.
  void BeforeFirst(std::string name, std::function<void()> action) {
    before_name_ = std::move(name);
    before_ = std::move(action);
  }

  int Open(const char* path, int flags, mode_t mode) override {
    return Fails("open") ? -1 : real_.Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* data, std::size_t size) override {
    return Fails("read") ? -1 : real_.Read(fd, data, size);
  }
  ssize_t PRead(int fd, void* data, std::size_t size, off_t offset) override {
    return Fails("pread") ? -1 : real_.PRead(fd, data, size, offset);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Fails("write") ? -1 : real_.Write(fd, data, size);
  }
  int Close(int fd) override {
    // Linux releases the descriptor whatever close reports.
    if (!Fails("close")) return real_.Close(fd);
    const int error = errno;
    real_.Close(fd);
    errno = error;
    return -1;
  }
  int FStat(int fd, struct stat* status) override { return Fails("fstat") ? -1 : real_.FStat(fd, status); }
  int LStat(const char* path, struct stat* status) override {
    return Fails("lstat") ? -1 : real_.LStat(path, status);
  }
  int Stat(const char* path, struct stat* status) override { return Fails("stat") ? -1 : real_.Stat(path, status); }
  int Unlink(const char* path) override { return Fails("unlink") ? -1 : real_.Unlink(path); }
  int Rename(const char* from, const char* to) override { return Fails("rename") ? -1 : real_.Rename(from, to); }
  int Link(const char* from, const char* to) override { return Fails("link") ? -1 : real_.Link(from, to); }
  int FSync(int fd) override { return Fails("fsync") ? -1 : real_.FSync(fd); }
  int FChmod(int fd, mode_t mode) override { return Fails("fchmod") ? -1 : real_.FChmod(fd, mode); }
  int Flock(int fd, int operation) override { return Fails("flock") ? -1 : real_.Flock(fd, operation); }
  int FTruncate(int fd, off_t length) override { return Fails("ftruncate") ? -1 : real_.FTruncate(fd, length); }
  off_t LSeek(int fd, off_t offset, int whence) override {
    return Fails("lseek") ? -1 : real_.LSeek(fd, offset, whence);
  }

 private:
  bool Fails(const char* name) {
    const long number = calls_++;
    if (before_ && (number == before_at_ || before_name_ == name)) {
      auto action = std::move(before_);
      before_ = nullptr;
      action();
    }
    if (!fail_name_.empty() && fail_name_ == name && --fail_nth_ == 0) {
      failed_ = name;
      errno = error_;
      return true;
    }
    if (number != fail_at_) return false;
    failed_ = name;
    errno = error_;
    return true;
  }

  HostFileOperations real_;
  long fail_at_;
  int error_;
  long calls_ = 0;
  std::string fail_name_;
  int fail_nth_ = 0;
  std::string failed_;
  long before_at_ = -1;
  std::string before_name_;
  std::function<void()> before_;
};

}  // namespace qor::testing
