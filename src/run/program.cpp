/*
 * Builds the subsystems of a run around shared records and turns the exceptions that steer the run
 * into return values. Run goes through lifecycle.StartUp and yields an exit status, while
 * RunOneRequest puts a request text into the shared state itself and yields success or failure. In
 * both, an EndProgram is first handed to lifecycle.Close, inside an outer try that takes an
 * EndProgram leaving Close.
 */
#include "run/program.h"

#include <cstdio>

#include "common/basic_text.h"
#include "common/control_flow.h"

namespace qor {

// Members are built in the order the class declares them, not in the order of this list. Several
// receive references to members built later: seams gets pass_driver, and request_loop gets
// form_controls. A constructor may keep such a reference but must not use the object behind it
// yet.
Program::Program(Console& console_in, DosFiles& files_in, DialogPresenter& presenter_in,
                 std::string command_tail)
    : console(console_in),
      files(files_in),
      presenter(presenter_in),
      texts(BuildFixedTexts()),
      dialogs(presenter_in, state),
      waits(console),
      help(files, console, dialogs, waits),
      writer(files, console, settings, flags),
      drop_region(flags),
      echo_screen(console, texts, state, request, echo, flags, dialogs, waits),
      seams({notes, nesting, pages, procedures, form_text, includes, echo_screen, pass_driver}, texts, echo, console),
      engine(settings, flags, state, pass, texts, writer, seams),
      nesting(texts, settings, flags, pass, writer, console, waits),
      notes(texts, settings, flags, state, pass, writer, console, waits, echo_screen),
      pages(texts, settings, flags, state, pass, engine.State(), writer, console, notes),
      header(texts, settings, flags, state, request, pass, writer, console),
      procedures(texts, settings, flags, state, pass, engine.State(), writer),
      form_text(engine.State(), settings, flags, pass, writer, {dialogs, help, seams, [this] { echo_screen.ShowEchoScreen(); }}),
      includes(texts, flags, pass, echo, engine, writer, console, waits, echo_screen, files, pages),
      handlers(texts, state, pass, dialogs, summary),
      command_files(files, texts, dialogs),
      analysis(texts, settings, state, request, pass, files, console, dialogs, help),
      batch(texts, settings, state, files, dialogs, help, handlers),
      commit(texts, settings, flags, state, pass, writer, files, console, dialogs, waits, echo_screen, handlers,
             summary),
      pass_driver(texts, settings, flags, state, request, pass, echo, summary, files, console, dialogs, waits, help,
                  writer, drop_region, echo_screen, engine, notes, pages, header, handlers, commit),
      request_loop(texts, settings, flags, state, request, console, files, presenter, dialogs, help, analysis, batch,
                   handlers, pass_driver,
                   {form_controls, form_binding, form_state, form_memory, form_request, saved_defaults, interpreter,
                    dir_command, form_file_checks},
                   on_request_start),
      lifecycle(texts, flags, state, pass, console, files, waits, help, engine, notes, procedures, command_files,
                request_loop),
      form_binding(form_controls, settings, state, echo, dialogs, console),
      saved_defaults(files, dialogs, state, texts),
      interpreter(console, files),
      dir_command(dialogs, texts, interpreter, console, waits),
      form_file_checks(analysis) {
  state.CommandTail = UpperCase(command_tail);
  writer.SetEchoSink(&echo_screen);
  // Every header records its request in same.bat.
  header.SetRequestRecorder([this](const std::string& request) { command_files.WriteSameBat(request); });
  writer.SetDropFilter(&drop_region);
}

void Program::WatchSignals(std::function<int()> caught) {
  // The callback holds this, so the program must still exist whenever the console runs the check.
  console.SetInterruptCheck([this, caught = std::move(caught)] {
    if (const int signal = caught(); signal != 0) lifecycle.EndBySignal(signal);
  });
}

bool Program::RunOneRequest(const std::string& request) {
  try {
    try {
      lifecycle.RebuildRecords();
      // Set after the rebuild, so that nothing the rebuild does to the state can overwrite the
      // request.
      state.RequestLine = UpperCase(request);
      request_loop.RunFormRequest();
    } catch (const EndProgram& end) {
      // Handlers of one try do not catch what a sibling handler throws, so an EndProgram leaving
      // Close reaches the outer try.
      lifecycle.Close(end);
    }
  } catch (const NextRequestCycle&) {
  } catch (const RestartFromStartUp&) {
  } catch (const EndProgram&) {
  }
  // The exceptions swallowed above carry no result to the caller; success is read from what the
  // pass and the request left behind.
  return pass_driver.ListingComplete() && !state.RequestFailed;
}

int Program::Run() {
  try {
    try {
      lifecycle.StartUp();
    } catch (const EndProgram& end) {
      lifecycle.Close(end);
    }
  } catch (const EndProgram& end) {
    console.Present();
    if (!end.farewell.empty()) {
      // The console is suspended before the farewell goes to stderr; without a farewell it is not
      // suspended here.
      console.Suspend();
      std::fprintf(stderr, "%s\n", end.farewell.c_str());
    }
    return end.exit_status;
  }
  return kExitOk;
}

}  // namespace qor
