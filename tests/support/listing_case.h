#pragma once
// The listing cases under tests/listings: one folder each, with a control
// file of "key=value" lines (request, style, keys, rerun_keys, stable), the
// input files and the expected results.
#include <filesystem>
#include <string>
#include <vector>

namespace qor::testing {

struct ListingCase {
  std::string name;  // the folder's name
  std::filesystem::path folder;
  std::string request;  // the command tail
  int style = 0;        // the indentation style of the main form
  std::string keys;     // answers for message boxes
  std::string rerun_keys;
  bool has_rerun_keys = false;
  std::string stable = "yes";
};

// Names a case in test output.
void PrintTo(const ListingCase& c, std::ostream* out);

std::string ReadBytes(const std::filesystem::path& path);

// Every folder under QOR_LISTINGS_DIR holding `control_file`, by name.
std::vector<ListingCase> LoadListingCases(const std::string& control_file);

// The source a request names: its first word, ".BAS" added when it has no
// extension.
std::string SourceName(const std::string& request);

}  // namespace qor::testing
