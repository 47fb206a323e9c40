#include "docs/include_listing.h"
#include "common/screen_colours.h"

#include <filesystem>

#include "common/basic_text.h"
#include "common/listing_writer.h"
#include "engine/binary_detection.h"
#include "engine/statement_class.h"
#include "platform/dos_errors.h"

namespace qor {

using namespace colour;

namespace {

constexpr int kLineWidth = 80;
// A module that is no listing is refused like a file that cannot be opened.
constexpr int kNotAListing = -1;

const std::string kFormFeed = "\x0C";

}  // namespace

std::string IncludedFileName(std::string_view metacommand) {
  const long long first = InStr(metacommand, "'", 2);
  if (first == 0) return std::string(metacommand);
  const long long next = InStr(metacommand, "'", first + 1);
  return next == 0 ? Mid(metacommand, first + 1) : Mid(metacommand, first + 1, next - first - 1);
}

IncludeListing::IncludeListing(const FixedTexts& texts, RequestFlags& flags, PassState& pass, EchoState& echo,
                               StatementEngine& engine, ListingWriter& writer, Console& console, Waits& waits,
                               EchoScreen& echo_screen, DosFiles& files, Pagination& pages)
    : texts_(texts),
      flags_(flags),
      pass_(pass),
      echo_(echo),
      engine_(engine),
      writer_(writer),
      console_(console),
      waits_(waits),
      echo_screen_(echo_screen),
      files_(files),
      pages_(pages) {}

bool IncludeListing::ListIncludedModule(const std::string& metacommand) {
  Console& console = console_;
  const std::string line = FitToWidth(Trim(metacommand), kLineWidth);
  console.SetColor(kBrightWhite, kGreen);
  writer_.WriteOutputLine(line);
  // The metacommand stands in the listing as its statement's line.
  pass_.PreviousOutputLine = line;
  engine_.TakeWrittenLine(line);

  flags_.InIncludeFile = true;
  ListModule(metacommand);
  flags_.InIncludeFile = false;

  // A break right after the module's last line is still the last break;
  // otherwise the next statement follows the metacommand.
  if (!Contains(pass_.PreviousOutputLine, kFormFeed)) pass_.PreviousOutputLine = line;
  if (abort_pending_) echo_.AbortRequested = true;
  abort_pending_ = false;

  console.SetColor(kGrey, kBlack);
  writer_.WriteOutputLine("");
  return true;
}

void IncludeListing::ListModule(const std::string& metacommand) {
  DosFiles& files = files_;
  const std::string name = IncludedFileName(Trim(metacommand));
  const std::string& mark = texts_.CommentMark;
  writer_.WriteOutputLine(FitToWidth(mark + "| Included Module Code for " + name, kLineWidth));

  int error = OpenModule(name);
  std::string line;
  while (error == 0 && !files.AtEnd(kModuleChannel)) {
    PollForStop();
    if ((error = files.ReadLine(kModuleChannel, line)) != 0) break;
    // The page-break line of a paginated module, and the page header after
    // it, are not listed.
    if (Contains(line, kFormFeed)) {
      if (files.AtEnd(kModuleChannel)) break;
      if ((error = files.ReadLine(kModuleChannel, line)) != 0) break;
      if (Contains(line, ") PAGE")) {
        if (files.AtEnd(kModuleChannel)) break;
        if ((error = files.ReadLine(kModuleChannel, line)) != 0) break;
      }
    }
    WriteModuleLine(mark + "|" + line);
  }
  files.Close(kModuleChannel);
  if (error != 0) {
    writer_.WriteOutputLine(
        FitToWidth(mark + "| Included Module Code for " + name + " Not Available ", kLineWidth));
  }
}

int IncludeListing::OpenModule(const std::string& name) {
  DosFiles& files = files_;
  // DOS file names carry no blanks at their ends.
  const std::string file_name = Trim(name);
  if (HasBinaryFileExtension(UpperCase(file_name))) return kNotAListing;
  // Reading the listing being written would never come to its end.
  if (IsTheListingBeingWritten(file_name)) return dos_error::kFileAlreadyOpen;
  if (int error = files.OpenInput(kModuleChannel, file_name); error != 0) return error;

  // An executable, an object file or a program saved in a binary form would
  // fill the listing with bytes no printer shows.
  const BinaryScan scan = ScanChannelForBinary(files, kModuleChannel, texts_.ProgramName);
  files.Close(kModuleChannel);
  if (scan.read_error != 0) return scan.read_error;
  if (IsSuspectRatio(scan.ratio)) return kNotAListing;
  return files.OpenInput(kModuleChannel, file_name);
}

bool IncludeListing::IsTheListingBeingWritten(const std::string& name) const {
  DosFiles& files = files_;
  const int work = ListingWriter::kWorkChannel;
  if (!files.IsOpen(work)) return false;
  std::filesystem::path module;
  std::filesystem::path listing;
  if (files.Resolve(name, module) != 0 || files.Resolve(files.ChannelName(work), listing) != 0) return false;
  std::error_code ignored;
  return std::filesystem::equivalent(module, listing, ignored);
}

void IncludeListing::WriteModuleLine(const std::string& line) {
  writer_.WriteOutputLine(line);
  // The module's lines are the listing's lines: a break may come between
  // them, never right after another break, never inside a continued line.
  pass_.PreviousOutputLine = line;
  pages_.CheckPageFill(ClassNeutral, false);
  console_.SetColor(kBrightWhite, kGreen);
  echo_screen_.EchoPause();
  if (echo_.AbortRequested) abort_pending_ = true;
}

void IncludeListing::PollForStop() {
  EchoState& echo = echo_;
  bool stop = echo.PauseRequested;
  echo.PauseRequested = false;
  if (!stop) {
    if (std::optional<Key> key = console_.ReadKey(0)) {
      if (key->IsChar(' ')) {
        stop = true;
      } else if (key->IsChar('+')) {
        echo_screen_.Faster();
      } else if (key->IsChar('-')) {
        echo_screen_.Slower();
      } else if (key->kind == KeyKind::Escape) {
        abort_pending_ = true;
      }
    }
  }
  if (!stop) return;
  Console& console = console_;
  console.Bell();
  console.SetColor(kLightRed, kGreen);
  console.Print(Spaces(45) + "Stopped, Press Spacebar to Continue");
  console.NewLine();
  waits_.WaitForKey();
  console.SetColor(kBrightWhite, kGreen);
}

}  // namespace qor
