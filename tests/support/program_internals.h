/*
 * Binds a reference to each listed subsystem and record of one Program, so that a test can set a
 * field or call a subsystem directly and the running program sees the effect. Inside makes the
 * bundle from a Program. Nothing is copied, so a value read through the bundle is the program's
 * live value. The bundle owns nothing and may be used only while its Program exists.
 */
#pragma once
// The records and subsystems inside a Program, for the tests that set up or
// look at one subsystem of a real program (the program itself keeps them
// private).
#include "run/program.h"

namespace qor::testing {

// The constructor reads private members, so Program has to grant this type access. With reference
// members the struct can be copied but not assigned: a copy is a second set of names for the same
// program.
struct ProgramInternals {
  explicit ProgramInternals(Program& program)
      : on_request_start(program.on_request_start),
        console(program.console),
        files(program.files),
        presenter(program.presenter),
        texts(program.texts),
        settings(program.settings),
        flags(program.flags),
        state(program.state),
        request(program.request),
        pass(program.pass),
        echo(program.echo),
        summary(program.summary),
        dialogs(program.dialogs),
        waits(program.waits),
        help(program.help),
        writer(program.writer),
        drop_region(program.drop_region),
        echo_screen(program.echo_screen),
        seams(program.seams),
        engine(program.engine),
        nesting(program.nesting),
        notes(program.notes),
        pages(program.pages),
        header(program.header),
        procedures(program.procedures),
        form_text(program.form_text),
        includes(program.includes),
        handlers(program.handlers),
        command_files(program.command_files),
        analysis(program.analysis),
        batch(program.batch),
        commit(program.commit),
        pass_driver(program.pass_driver),
        request_loop(program.request_loop),
        lifecycle(program.lifecycle),
        form_controls(program.form_controls),
        form_binding(program.form_binding),
        form_state(program.form_state),
        form_memory(program.form_memory),
        form_request(program.form_request),
        saved_defaults(program.saved_defaults),
        interpreter(program.interpreter),
        dir_command(program.dir_command),
        form_file_checks(program.form_file_checks) {}

  // Each reference is bound once, in the constructor. A new entry needs both a field here and an
  // initialiser above, because a reference field left out of that list does not compile.
  RequestStartHook& on_request_start;
  Console& console;
  DosFiles& files;
  DialogPresenter& presenter;
  FixedTexts& texts;
  RunSettings& settings;
  RequestFlags& flags;
  RunState& state;
  RequestState& request;
  PassState& pass;
  EchoState& echo;
  RunSummary& summary;
  Dialogs& dialogs;
  Waits& waits;
  HelpRunner& help;
  ListingWriter& writer;
  DropRegion& drop_region;
  EchoScreen& echo_screen;
  DocumentationSeams& seams;
  StatementEngine& engine;
  NestingAnalysis& nesting;
  CommentNotes& notes;
  Pagination& pages;
  ListingHeader& header;
  ProcedureStatements& procedures;
  FormText& form_text;
  IncludeListing& includes;
  ErrorHandlers& handlers;
  CommandFiles& command_files;
  RequestAnalysis& analysis;
  BatchRequests& batch;
  OutputCommit& commit;
  PassDriver& pass_driver;
  RequestLoop& request_loop;
  Lifecycle& lifecycle;
  FormControls& form_controls;
  FormOptionBinding& form_binding;
  MainFormState& form_state;
  FormCommandMemory& form_memory;
  FormRequestTexts& form_request;
  SavedDefaults& saved_defaults;
  CommandInterpreter& interpreter;
  DirCommand& dir_command;
  FormFileChecks& form_file_checks;
};

// The bundle is a temporary, but a reference taken from one of its fields stays valid after it:
// Inside(program).state names the program's own record.
inline ProgramInternals Inside(Program& program) { return ProgramInternals(program); }

}  // namespace qor::testing
