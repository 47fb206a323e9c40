#include <cstdlib>
#include <system_error>

#include "platform/dos_files.h"

#ifndef QOR_INSTALLED_HELP_DIR
#define QOR_INSTALLED_HELP_DIR "/usr/local/share/qorbasic/QOR"
#endif

namespace qor {

std::filesystem::path LocateHelpDirectory(const std::filesystem::path& executable) {
  namespace fs = std::filesystem;
  if (const char* chosen = std::getenv("QORBASIC_HELP"); chosen != nullptr && *chosen != '\0') {
    return fs::path(chosen);
  }
  // A bare program name (found through PATH) says nothing of where it lies;
  // the kernel knows.
  std::error_code error;
  fs::path program = executable;
  if (!program.has_parent_path()) {
    program = fs::read_symlink("/proc/self/exe", error);
    if (error) program.clear();
  }
  if (!program.empty()) {
    const fs::path beside = program.parent_path() / "QOR";
    if (fs::is_directory(beside, error)) return beside;
    // A link to the program in a bin folder: look beside the program itself.
    const fs::path real = fs::canonical(program, error);
    if (!error && fs::is_directory(real.parent_path() / "QOR", error)) return real.parent_path() / "QOR";
  }
  return fs::path(QOR_INSTALLED_HELP_DIR);
}

}  // namespace qor
