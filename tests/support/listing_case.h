#pragma once
// The listing cases under tests/listings: one folder each, with a control
// file case.txt of "key=value" lines, the input files and the expected
// results (see tests/listings/listing_cases_test.cpp for the format).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qor::testing {

struct ListingCase {
  std::string name;  // the folder's name
  std::filesystem::path folder;
  std::string request;  // the command tail
  int style = 0;        // the indentation style of the main form
  std::string keys;     // answers for message boxes
  std::optional<std::string> rerun_keys;  // when they differ from `keys`
  // stable=pass3: formatting again comes to rest from the third pass on.
  bool stable_from_third_pass = false;
  // The include-listing option, as the main form's Other Options set it.
  bool include_listing = false;
  // The file that is formatted again to prove it stable: the source's
  // listing when empty, else a side file such as the include listing.
  std::string listing;
};

// Names a case in test output.
void PrintTo(const ListingCase& c, std::ostream* out);

std::string ReadBytes(const std::filesystem::path& path);

// The control file of every listing case.
inline constexpr const char* kCaseFile = "case.txt";

// Every folder under QOR_LISTINGS_DIR holding a case.txt, by name.
std::vector<ListingCase> LoadListingCases();

// The source a request names: its first word, ".BAS" added when it has no
// extension.
std::string SourceName(const std::string& request);

}  // namespace qor::testing
