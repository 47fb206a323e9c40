#pragma once
// Turns the request line of one cycle of the request loop into the file
// names, the indentation, the option string and the recorded form of the
// request (`RequestEcho`).
//
// A request is "filespec indentation /options", its words separated by
// blanks and commas. On the command line "/O" hands the first two words to
// the main form, and "/I" takes the request recorded in the named listing.
#include <string>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

class RequestAnalysis {
 public:
  RequestAnalysis(const FixedTexts& texts, RunSettings& settings, RunState& state, RequestState& request, PassState& pass, DosFiles& files, Console& console, Dialogs& dialogs, HelpService& help)
      : texts_(texts),
        settings_(settings),
        state_(state),
        request_(request),
        pass_(pass),
        files_(files),
        console_(console),
        dialogs_(dialogs),
        help_(help) {}

  enum class Outcome {
    RunPass,         // the request names a file to format; its options were checked
    ShowForm,        // the request is empty or asks for the form ("/O")
    OpenBatchFile,   // the request names a batch file (in `BatchRequestName`)
  };
  // Analyses `RequestLine`. A rejected file name starts the next cycle of
  // the request loop; a request with " \" or a bad option character ends
  // the program.
  Outcome AnalyzeRequest();
  // The request the main form built ("file indentation options"): the same
  // analysis from the recorded form on, without the command line's steps.
  Outcome AnalyzeFormRequest();

  // Takes the next word (separated by blanks and commas) off the front of
  // `text`.
  static std::string NextWord(std::string& text);

  // Sets the file names of the pass from `name` (a name without a dot gets
  // ".BAS"); FALSE, with a message, for a forbidden extension.
  bool AnalyzeFileName(std::string& name);
  // The indentation argument to IndentColumns; rewrites the text as STR$ of
  // the result.
  int CheckIndentation(std::string& text);
  // The request recorded in the first lines of a listing.
  struct InlineCommandRead {
    enum class Outcome {
      Found,
      NoneRecorded,
      // The file is taken for binary or cannot be read; it has been reported.
      Unreadable,
    };
    Outcome outcome = Outcome::NoneRecorded;
    std::string request;  // when found
    // As the main form shows it: the request, `kNoInlineCommand`, or "".
    std::string Caption() const;
  };
  InlineCommandRead ReadInlineCommand(const std::string& file_name);
  // The warning for an option string written without its "/".
  void WarnOptionSlash(const std::string& option_string);

  static constexpr const char* kNoInlineCommand = "No Inline Command Found";

  std::string BatchRequestName;

 private:
  Outcome AnalyzeFromRecordedForm();
  // The inline request of the command line: the request recorded in the
  // file takes the place of the request line.
  void TakeInlineRequest();
  // An inline request on an executable or an object file is ignored.
  void ReportBinaryInlineFile(const std::string& file_name);
  void ReportInlineFileNotFound(const std::string& file_name);
  // "/o" and "/0" are the DOS override "/O"; the first one the user typed
  // splits the request.
  void SplitAtOverride();
  // A request that asks only for the inline record ("/I").
  void RecordInlineOnly();

  const FixedTexts& texts_;
  RunSettings& settings_;
  RunState& state_;
  RequestState& request_;
  PassState& pass_;
  DosFiles& files_;
  Console& console_;
  Dialogs& dialogs_;
  HelpService& help_;
};

}  // namespace qor
