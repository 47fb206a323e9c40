/*
 * Gives a test its own uniquely named directory and helpers to write, read and protect files under
 * it, by paths relative to its root. The object owns the directory: its constructor makes it and
 * its destructor deletes it.
 */
#pragma once
// A temporary directory for one test, removed with everything in it.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace qor::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qor-platform-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
    // buffer.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDirectory() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  // A copy would delete the directory while the other object still used it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  std::filesystem::path MakeDirectory(const std::filesystem::path& relative) const {
    std::filesystem::create_directories(path_ / relative);
    return path_ / relative;
  }
  std::string Read(const std::filesystem::path& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Takes away every write permission, as DOS's read-only attribute would.
  void MakeReadOnly(const std::filesystem::path& relative) const {
    ::chmod((path_ / relative).c_str(), 0444);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace qor::testing
