/*
 * Collects the listing case folders and turns each control file into a ListingCase.
 * LoadListingCases picks the folders and ReadCase fills in the fields, leaving the defaults where
 * a key is absent; SourceName works separately, on the text of a request.
 */
#include "support/listing_case.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "common/basic_text.h"

namespace qor::testing {

namespace fs = std::filesystem;

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the line
// ends as they are.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

namespace {

ListingCase ReadCase(const fs::path& folder) {
  ListingCase c;
  c.name = folder.filename().string();
  c.folder = folder;
  std::istringstream lines(ReadBytes(folder / kCaseFile));
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first '=' splits the line, so a value may contain more of them; a line without one is
    // skipped.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "request") c.request = value;
    if (key == "style") c.style = std::stoi(value);
    if (key == "keys") c.keys = value;
    if (key == "rerun_keys") c.rerun_keys = value;
    if (key == "stable") c.stable_from_third_pass = value == "pass3";
    if (key == "include_listing") c.include_listing = value == "yes";
    if (key == "listing") c.listing = value;
  }
  return c;
}

}  // namespace

std::vector<ListingCase> LoadListingCases() {
  std::vector<ListingCase> cases;
  const fs::path root(QOR_LISTINGS_DIR);
  if (!fs::exists(root)) return cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory() || !fs::exists(entry.path() / kCaseFile)) continue;
    cases.push_back(ReadCase(entry.path()));
  }
  // Directory iteration has no fixed order, so sorting keeps the case order stable.
  std::sort(cases.begin(), cases.end(), [](const ListingCase& a, const ListingCase& b) { return a.name < b.name; });
  return cases;
}

std::string SourceName(const std::string& request) {
  std::string word = Trim(request.substr(0, request.find_first_of(" ,")));
  // A dot position of 0 means no extension: "PROG 3" gives PROG.BAS.
  if (FileNameDot(word) == 0) word += ".BAS";
  return word;
}

}  // namespace qor::testing
