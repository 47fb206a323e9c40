#pragma once
// The include listing: a listing for the printer in which every "'$INCLUDE:"
// metacommand is followed by the text of the module it names, each line
// turned into a comment ("'|" + the line). The next pass drops those lines
// and lists the modules again, so they never pile up.
//
// A module that cannot be listed — missing, unreadable, binary, or the
// listing being written — gets the "Not Available" line in place of its
// text, and the pass goes on. Keys pressed meanwhile are kept for the echo:
// the speed keys act at once, a pause stops the listing until a key comes,
// and an abort is asked at the next statement of the source.
#include <string>
#include <string_view>

#include "common/listing_writer.h"
#include "common/run_state.h"
#include "echo/echo_screen.h"
#include "echo/waiting.h"
#include "engine/statement_engine.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "docs/pagination.h"

namespace qor {

// The name a metacommand gives: the text between its first comment mark
// after the first character and the next one (or the end); the whole
// metacommand when it holds no such mark.
std::string IncludedFileName(std::string_view metacommand);

class IncludeListing {
 public:
  static constexpr int kModuleChannel = 4;

  IncludeListing(const FixedTexts& texts, RequestFlags& flags, PassState& pass, EchoState& echo, StatementEngine& engine,
                 ListingWriter& writer, Console& console, Waits& waits, EchoScreen& echo_screen, DosFiles& files,
                 Pagination& pages);

  // For a "'$INCLUDE:" metacommand under the include-listing option: writes
  // the metacommand, the module and the empty end line. Always TRUE: the
  // statement itself is then not written again.
  bool ListIncludedModule(const std::string& metacommand);

 private:
  // The module heading and the module's lines (or the not-available line).
  void ListModule(const std::string& metacommand);
  // Opens the module on its channel for listing from its first line; a DOS
  // error number, or -1 for a file that is no listing.
  int OpenModule(const std::string& name);
  bool IsTheListingBeingWritten(const std::string& name) const;
  void WriteModuleLine(const std::string& line);
  // The Spacebar between two module lines stops the listing until a key
  // comes; the other keys of the echo are kept for it.
  void PollForStop();

  const FixedTexts& texts_;
  RequestFlags& flags_;
  PassState& pass_;
  EchoState& echo_;
  // Told of the metacommand line written for the statement.
  StatementEngine& engine_;
  ListingWriter& writer_;
  Console& console_;
  Waits& waits_;
  EchoScreen& echo_screen_;
  DosFiles& files_;
  Pagination& pages_;
  // Esc was pressed while the module was listed.
  bool abort_pending_ = false;
};

}  // namespace qor
