/*
 * Gives a test its own temporary directory, runs the program there and reads back what it left.
 * Each Run builds the file layer, dialogs and program anew, but the directory and console last as
 * long as the harness, so a later run sees the files and transcript of earlier ones.
 */
#include "support/program_harness.h"

#include <fstream>
#include <random>
#include <sstream>

#include "common/basic_text.h"
#include "platform/dos_files.h"
#include "run/program.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor::testing {

std::filesystem::path ShippedHelpDirectory() { return std::filesystem::path(QOR_SOURCE_DIR) / "data" / "QOR"; }

ProgramHarness::ProgramHarness() {
  std::random_device seed;
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    directory_ = base / ("qor-test-" + std::to_string(seed()));
    // False means the name is taken, so another number is drawn and no two harnesses share a
    // directory; other errors throw.
    if (std::filesystem::create_directory(directory_)) break;
  }
}

ProgramHarness::~ProgramHarness() {
  std::error_code ignored;
  // A test may have removed the owner's rights, without which the contents could not be deleted.
  // Errors are ignored because a destructor must not throw.
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

void ProgramHarness::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(directory_ / name, std::ios::binary);
  out << bytes;
}

std::string ProgramHarness::ReadFile(const std::string& name) const {
  std::ifstream in(directory_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ProgramHarness::Exists(const std::string& name) const {
  return std::filesystem::exists(directory_ / name);
}

std::string ProgramHarness::FormattedListing(const std::string& source) const {
  long long dot = FileNameDot(source);
  // Positions count from 1: for X.BAS the dot is at 2, and Left keeps the one character before it.
  std::string base = dot != 0 ? Left(source, dot - 1) : source;
  // A backup decides for the source's own name even if a work file is still there; with neither
  // file, the source is returned as it stands.
  if (Exists(base + ".BAK") || !Exists(base + ".@$@")) return ReadFile(source);
  return ReadFile(base + ".@$@");
}

std::vector<std::string> ProgramHarness::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int ProgramHarness::Run(const std::string& command_tail) {
  DosFiles files(directory_, ShippedHelpDirectory(), operations_);
  ToolkitDialogs dialogs(console_);
  Program program(console_, files, dialogs, command_tail);
  if (caught_) program.WatchSignals(caught_);
  program.SetRequestStartHook([style = indent_style_, include = include_listing_](RunSettings& settings) {
    settings.IndentStyle = static_cast<IndentStyleCode>(style);
    // The option is only switched on here, so without it the program's own setting stays.
    if (include) settings.IncludeListingOption = true;
  });
  return program.Run();
}

std::vector<DialogRecord> ProgramHarness::Dialogs(DialogRecord::Kind kind) const {
  std::vector<DialogRecord> found;
  for (const DialogRecord& record : console_.Transcript())
    if (record.kind == kind) found.push_back(record);
  return found;
}

std::vector<std::string> ProgramHarness::BoxTexts() const {
  std::vector<std::string> texts;
  for (const DialogRecord& record : Dialogs()) texts.push_back(record.text);
  return texts;
}

}  // namespace qor::testing
