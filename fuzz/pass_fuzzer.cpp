// The whole formatting pass and its commit under libFuzzer: every input is a
// source file, formatted by the real program on a virtual console in a
// scratch directory with one of several requests (chosen by the input's
// length, so that plain listings serve as seeds). After each run:
//   - no crash, no sanitizer report, no hang (libFuzzer's -timeout);
//   - a committed listing holds the source's program, and the backup is the
//     source byte for byte;
//   - a run that did not commit left the source byte for byte as it was
//     (a refusal by the check before the commit loses nothing).
// Any breach aborts, so libFuzzer keeps the input that caused it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos_files.h"
#include "platform/virtual_console.h"
#include "run/program.h"
#include "run/program_equality.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace {

namespace fs = std::filesystem;

struct Request {
  const char* tail;
  bool lowered;
};

constexpr Request kRequests[] = {
    {"X.BAS 2 /Z", false},   {"X.BAS 2 /D", false},   {"X.BAS 3 /D6", false}, {"X.BAS 1 /DM}", false},
    {"X.BAS 4 /U7{", false}, {"X.BAS 2 /DL*", true}, {"X.BAS 0 /D", false},  {"X.BAS 2 /D:", false},
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One scratch directory for the process, emptied before every run.
const fs::path& ScratchDirectory() {
  static const fs::path directory = [] {
    std::string pattern = (fs::temp_directory_path() / "qor-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return directory;
}

struct Tally {
  long runs = 0;
  long committed = 0;
  long refused_by_check = 0;
  ~Tally() {
    std::fprintf(stderr, "qor_fuzz_pass: %ld runs, %ld committed, %ld refused by the check before the commit\n",
                 runs, committed, refused_by_check);
    std::error_code ignored;
    fs::remove_all(ScratchDirectory(), ignored);
  }
};

// A box's text on one line.
std::string FlatText(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = '|';
  }
  return text;
}

[[noreturn]] void Breach(const char* what, const std::string& request) {
  std::fprintf(stderr, "qor_fuzz_pass: %s (request %s)\n", what, request.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Tally tally;
  const fs::path& directory = ScratchDirectory();
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) fs::remove_all(entry.path(), ignored);

  const std::string source(reinterpret_cast<const char*>(data), size);
  const Request& request = kRequests[size % std::size(kRequests)];
  { std::ofstream(directory / "X.BAS", std::ios::binary) << source; }

  qor::VirtualConsole console;
  qor::DosFiles files(directory, fs::path(QOR_SOURCE_DIR) / "data" / "QOR");
  qor::ToolkitDialogs dialogs(console);
  qor::Program program(console, files, dialogs, request.tail);
  const int status = program.Run();
  ++tally.runs;
  if (status < 0 || status > 2) Breach("unexpected exit status", request.tail);

  for (const qor::DialogRecord& record : console.Transcript()) {
    if (!record.text.starts_with(qor::kListingNotTheProgram)) continue;
    // The check held, but the program made a listing that is not the
    // source's program: worth a look, so the first few are shown.
    if (++tally.refused_by_check <= 10) {
      std::fprintf(stderr, "qor_fuzz_pass: refused (request %s): %s\n", request.tail, FlatText(record.text).c_str());
    }
    // QOR_FUZZ_KEEP_REFUSED names a folder that keeps such inputs.
    if (const char* keep = std::getenv("QOR_FUZZ_KEEP_REFUSED")) {
      std::ofstream(fs::path(keep) / ("refused-" + std::to_string(tally.refused_by_check)), std::ios::binary)
          << source;
    }
  }
  if (fs::exists(directory / "X.BAK")) {
    ++tally.committed;
    if (ReadBytes(directory / "X.BAK") != source) Breach("the backup is not the source", request.tail);
    if (qor::CompareProgramTexts(source, ReadBytes(directory / "X.BAS"), request.lowered)) {
      Breach("a committed listing does not hold the source's program", request.tail);
    }
  } else if (ReadBytes(directory / "X.BAS") != source) {
    Breach("the source changed without a backup", request.tail);
  }
  return 0;
}
