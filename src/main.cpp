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
#include "platform/virtual_console.h"
#include "run/blank_file_name.h"
#include "run/program.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace {

constexpr const char* kUsage =
    "Usage: qorbasic [filespec [indentation] [/options]]\n"
    "\n"
    "Re-indents the block statements of a BASIC listing, checks their nesting\n"
    "and, on request, documents the listing. The source becomes a .BAK backup\n"
    "and the formatted listing takes its name.\n"
    "\n"
    "  filespec     the listing (.BAS is added when the name has no dot), or a\n"
    "               .BAT file of requests, one per line\n"
    "  indentation  0 to 4 columns per nesting level (default 1)\n"
    "  /options     letters of /ABCDEFHILMNOPRSTUVXZ126789:*${}, e.g. /D\n"
    "\n"
    "Example: qorbasic X.BAS 2 /D\n"
    "Without a terminal the program runs headless: keys are read from standard\n"
    "input and every message box is written to standard error.\n"
    "Exit status: 0 all requests carried out, 1 a request failed, 2 ended by an\n"
    "error or a bad option, 3 the terminal or the arguments cannot be used.\n";

// Looks like an option word ("/D", "/O") rather than a path ("/tmp/x.bas").
bool IsOptionWord(const std::string& word) {
  return word.starts_with("/") && word.find('/', 1) == std::string::npos &&
         word.find('.') == std::string::npos;
}

// The command tail as DOS would have given it: the arguments joined by
// blanks, with "/" in the file name turned into "\" so that "/" keeps its
// meaning as the option mark. The file name is the first argument up to its
// first blank or comma (an argument may hold the whole request).
std::string CommandTail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (!tail.empty()) tail += ' ';
    tail += argv[i];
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

int RunOn(qor::Console& console, int argc, char** argv) {
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  qor::DosFiles files(here, qor::LocateHelpDirectory(ExecutablePath(argv[0])));
  qor::ToolkitDialogs dialogs(console);
  qor::Program program(console, files, dialogs, CommandTail(argc, argv));
  return program.Run();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    std::string only = argv[1];
    if (only == "--help" || only == "-h") {
      std::cout << kUsage;
      return qor::kExitOk;
    }
    if (only == "--version") {
      std::cout << "QORBASIC Version 1.78\n";
      return qor::kExitOk;
    }
  }
  std::error_code no_directory;
  if (const auto refusal = qor::RefuseFileNameWithBlank(std::vector<std::string>(argv + 1, argv + argc),
                                                        std::filesystem::current_path(no_directory))) {
    std::cerr << "qorbasic: " << *refusal << "\n";
    return qor::kExitUsage;
  }
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    std::string problem;
    std::unique_ptr<qor::CursesConsole> console = qor::CursesConsole::Open(problem);
    if (!console) {
      std::cerr << "qorbasic: " << problem << "\n";
      return qor::kExitUsage;
    }
    return RunOn(*console, argc, argv);
  }
  qor::VirtualConsole console;
  console.SetKeySource(qor::HeadlessKeys(STDIN_FILENO));
  console.UseRealDateTime(true);
  console.SetEchoDialogsToStderr(true);
  return RunOn(console, argc, argv);
}
