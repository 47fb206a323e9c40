#pragma once
// Formats one listing in memory and writes nothing: one Program of its own
// on a console of its own with no keyboard (every box takes its default
// button), so several listings can be formatted at once, one a thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docs/diagnostic.h"

namespace qor {

struct InMemoryJob {
  // The run's working directory and the DOS name of the source in it.
  std::filesystem::path directory;
  std::string file_name;
  // The source's text when it does not come from a file (standard input).
  std::optional<std::string> source_text;
  // Indentation and options ("2 /D"); empty: those recorded in the
  // listing's own header, else indentation 1 and no options.
  std::string request;
  std::optional<int> style;
  // Fixed date and time texts ("MM-DD-YYYY", "HH:MM:SS"); else the clock's.
  std::optional<std::pair<std::string, std::string>> date_time;
  std::filesystem::path help_directory;
};

struct InMemoryResult {
  // The source could be read and the pass came to its end: `listing` holds
  // the formatted text, with the source's line ends.
  bool formatted = false;
  std::string source;
  std::string listing;
  std::size_t listing_lines = 0;
  // Why there is no listing (empty when there is one).
  std::string problem;
  std::vector<Diagnostic> diagnostics;
  // The message boxes shown, one readable line each.
  std::vector<std::string> messages;
};

InMemoryResult FormatInMemory(const InMemoryJob& job);

// The indentation and options recorded in a listing's header ("3 /D"), and
// the dialect number after its backquote; nothing when the listing has no
// recorded request.
struct RecordedRequest {
  std::string request;
  int language_index = 0;
};
std::optional<RecordedRequest> ReadRecordedRequest(std::string_view listing);

// TRUE when two listings are the same text, the header's date and time line
// aside.
bool SameListing(std::string_view source, std::string_view listing);

}  // namespace qor
