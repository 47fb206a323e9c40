#pragma once
// The program: one object that owns every record of the run and the
// subsystems that work on them. A test builds a Program on a virtual console
// and a temporary directory and drives it as a user would.
#include <functional>
#include <string>

#include "common/dialogs.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "docs/comment_notes.h"
#include "docs/include_listing.h"
#include "docs/listing_header.h"
#include "docs/nesting_analysis.h"
#include "docs/pagination.h"
#include "echo/echo_screen.h"
#include "engine/form_text.h"
#include "engine/procedure_statements.h"
#include "engine/statement_engine.h"
#include "echo/waiting.h"
#include "engine/drop_region.h"
#include "help/help_runner.h"
#include "options/form_controls.h"
#include "options/form_option_binding.h"
#include "options/saved_defaults.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "run/batch_requests.h"
#include "run/command_files.h"
#include "run/documentation_seams.h"
#include "run/error_handlers.h"
#include "run/form_file_checks.h"
#include "run/lifecycle.h"
#include "run/output_commit.h"
#include "run/pass_driver.h"
#include "run/request_analysis.h"
#include "run/request_loop.h"
#include "run/run_summary.h"
#include "ui/commands/dir_command.h"
#include "ui/commands/main_form_commands.h"
#include "ui/main_form/main_form_view.h"

namespace qor {

namespace testing {
struct ProgramInternals;
}

class Program {
 public:
  // `command_tail` is the text typed after the program's name.
  Program(Console& console, DosFiles& files, DialogPresenter& presenter, std::string command_tail);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the program to its end and returns the exit status.
  int Run();
  // At every keyboard read `caught` is asked for a signal that asks the
  // program to end (0 for none); when one came, the program ends there.
  void WatchSignals(std::function<int()> caught);

  // Formats into `sink` and writes no file at all: no work file, no
  // backup, no command files. For runs whose listing is only looked at.
  void KeepListingInMemory(MemoryLineSink& sink) {
    writer.SetLineSink(&sink);
    command_files.WriteNoFiles();
  }
  // Carries out one request as the main form hands it over ("file
  // indentation options"), without start-up's title screen and command
  // file and without the exit question; TRUE when the pass came to the end
  // of its source.
  bool RunOneRequest(const std::string& request);

  // Called at the top of every request, after its settings were reset: the
  // place where what the main form owns (the indentation style, the
  // monitor) is set for a request that does not come from the form — tests
  // use it to choose a style.
  void SetRequestStartHook(RequestStartHook hook) { on_request_start = std::move(hook); }
  // Also tells `sink` of every nesting report and warning written into a
  // listing, with the file the pass formats.
  using DiagnosticReport = std::function<void(const std::string& file_spec, const Diagnostic& diagnostic)>;
  void ReportDiagnostics(DiagnosticReport sink) {
    nesting.SetDiagnosticSink([this, sink = std::move(sink)](const Diagnostic& d) { sink(pass.FileSpec, d); });
  }
  // The language of the requests that do not name one.
  void SetLanguage(int language_index) { state.LanguageIndex = language_index; }
  // The line end the last pass wrote its listing with.
  LineEnd ListingLineEnd() const { return pass_driver.ListingLineEnd(); }
  // The one line the run leaves on the normal screen; `stopped` when an
  // error handler ended it.
  std::string ClosingLine(bool stopped) const { return summary.ClosingLine(stopped); }

 private:
  // Tests that set up one subsystem inside a real program go through
  // `testing::ProgramInternals`.
  friend struct testing::ProgramInternals;

  RequestStartHook on_request_start;

  // Platform.
  Console& console;
  DosFiles& files;
  DialogPresenter& presenter;

  // Records.
  FixedTexts texts;
  RunSettings settings;
  RequestFlags flags;
  RunState state;
  RequestState request;
  PassState pass;
  EchoState echo;
  RunSummary summary;

  // Services.
  Dialogs dialogs;
  Waits waits;
  HelpRunner help;
  ListingWriter writer;
  // The writer's drop filter.
  DropRegion drop_region;
  EchoScreen echo_screen;

  // The statement engine and the subsystems that document and check what it
  // writes.
  DocumentationSeams seams;
  StatementEngine engine;
  NestingAnalysis nesting;
  CommentNotes notes;
  Pagination pages;
  ListingHeader header;
  ProcedureStatements procedures;
  FormText form_text;
  IncludeListing includes;

  // The program itself.
  ErrorHandlers handlers;
  CommandFiles command_files;
  RequestAnalysis analysis;
  BatchRequests batch;
  OutputCommit commit;
  PassDriver pass_driver;
  RequestLoop request_loop;
  Lifecycle lifecycle;

  // What the main form works with and what outlives each of its showings.
  FormControls form_controls;
  FormOptionBinding form_binding;
  MainFormState form_state;
  FormCommandMemory form_memory;
  FormRequestTexts form_request;
  SavedDefaults saved_defaults;
  CommandInterpreter interpreter;
  DirCommand dir_command;
  FormFileChecks form_file_checks;
};

}  // namespace qor
