// The program's entry: builds the command tail from the arguments, picks the
// console (the terminal, or a headless one when standard input or output is
// not a terminal), runs the program and returns its exit status.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/control_flow.h"
#include "platform/curses_console.h"
#include "platform/dos_files.h"
#include "platform/termination_signals.h"
#include "platform/virtual_console.h"
#include "run/blank_file_name.h"
#include "run/command_line.h"
#include "run/program.h"
#include "run/unix_modes.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace {

// Looks like an option word ("/D", "/O") rather than a path ("/tmp/x.bas").
bool IsOptionWord(const std::string& word) {
  return word.starts_with("/") && word.find('/', 1) == std::string::npos &&
         word.find('.') == std::string::npos;
}

// The command tail as DOS would have given it: the arguments joined by
// blanks, with "/" in the file name turned into "\" so that "/" keeps its
// meaning as the option mark. The file name is the first argument up to its
// first blank or comma (an argument may hold the whole request).
std::string CommandTail(const std::vector<std::string>& words) {
  std::string tail;
  for (const std::string& word : words) {
    if (!tail.empty()) tail += ' ';
    tail += word;
  }
  std::string first_word = tail.substr(0, tail.find_first_of(" ,"));
  if (!IsOptionWord(first_word)) {
    for (std::size_t at = 0; at < first_word.size(); ++at)
      if (tail[at] == '/') tail[at] = '\\';
  }
  return tail;
}

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(argv0, error);
}

// Runs the program; `closing_line` says what it did, for the normal screen.
int RunOn(qor::Console& console, const qor::CommandLine& command, const char* argv0, std::string& closing_line) {
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  qor::DosFiles files(here, qor::LocateHelpDirectory(ExecutablePath(argv0)));
  qor::ToolkitDialogs dialogs(console);
  std::vector<std::string> words = command.words;
  if (command.request) words.push_back(*command.request);
  qor::Program program(console, files, dialogs, CommandTail(words));
  if (command.style) {
    const int style = *command.style;
    program.SetRequestStartHook(
        [style](qor::RunSettings& settings) { settings.IndentStyle = static_cast<qor::IndentStyleCode>(style); });
  }
  if (!console.Interactive()) qor::ReportDiagnosticsTo(program, files, std::cerr);
  program.WatchSignals(&qor::TerminationSignals::Caught);
  const int status = program.Run();
  closing_line = program.ClosingLine(status == qor::kExitStopped);
  return status;
}

int RunUnixMode(const qor::CommandLine& command, const char* argv0) {
  qor::ModeEnvironment environment;
  std::error_code error;
  environment.working_directory = std::filesystem::current_path(error);
  environment.help_directory = qor::LocateHelpDirectory(ExecutablePath(argv0));
  if (command.mode == qor::CommandMode::Stdout) {
    return qor::RunStdoutMode(command, environment, STDIN_FILENO, std::cout, std::cerr);
  }
  return qor::RunCheckMode(command, environment, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const qor::CommandLine command = qor::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!command.error.empty()) {
    std::cerr << "qorbasic: " << command.error << "\nTry 'qorbasic --help' for more information.\n";
    return qor::kExitUsage;
  }
  if (command.help) {
    std::cout << qor::UsageText();
    return qor::kExitOk;
  }
  if (command.version) {
    std::cout << "QORBASIC Version 1.78\n";
    return qor::kExitOk;
  }
  if (command.mode != qor::CommandMode::InPlace) return RunUnixMode(command, argv[0]);
  std::error_code no_directory;
  if (const auto refusal = qor::RefuseFileNameWithBlank(command.words, std::filesystem::current_path(no_directory))) {
    std::cerr << "qorbasic: " << *refusal << "\n";
    return qor::kExitUsage;
  }
  // Before the terminal is taken over, so the screen library keeps its hands
  // off these signals.
  const qor::TerminationSignals signals;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    std::string problem;
    std::unique_ptr<qor::CursesConsole> console = qor::CursesConsole::Open(problem);
    if (!console) {
      std::cerr << "qorbasic: " << problem << "\n";
      return qor::kExitUsage;
    }
    std::string closing_line;
    const int status = RunOn(*console, command, argv[0], closing_line);
    console.reset();  // the full screen closes
    std::cout << "qorbasic: " << closing_line << std::endl;
    return status;
  }
  qor::VirtualConsole console;
  console.SetKeySource(qor::HeadlessKeys(STDIN_FILENO, [] { return qor::TerminationSignals::Caught() != 0; }));
  console.UseRealDateTime(true);
  console.SetEchoDialogsToStderr(true);
  console.SetScreenWatched(false);
  std::string closing_line;
  return RunOn(console, command, argv[0], closing_line);
}
