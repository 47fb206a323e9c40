/*
 * Turns the words of a command into targets, formats them in memory on several threads and reports
 * on them from the calling thread in target order, so the output does not depend on which thread
 * finishes first. A target that cannot be checked carries a problem text instead of ending the
 * run. The filter mode takes one source through the same helpers: a job is built, run with
 * exceptions turned into a problem, and its messages go to the error stream while the listing goes
 * to the output stream. The last function gives a Program a reporter that prints diagnostics under
 * host paths.
 */
#include "run/unix_modes.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "common/basic_text.h"
#include "run/in_memory_format.h"
#include "run/program.h"
#include "run/unified_diff.h"

namespace qor {

namespace fs = std::filesystem;

namespace {

// Sets the memory and waiting trade-off of a check: with 4 threads a batch is 32 files, whose
// results are held until the batch is printed.
constexpr std::size_t kFilesPerThreadAndBatch = 8;

// One file to check: its name as the user will read it and where it is.
struct Target {
  // Used in messages, in the patch header and as the sort key within a folder; the file itself is
  // reached through `path`.
  std::string shown;
  fs::path path;
  std::string problem;  // set when the file cannot be checked at all
};

// The extension is compared in upper case, so "a.bas" and "A.Bas" both count. This filter applies
// to files found inside a folder, not to a file the user names.
bool IsListingName(const fs::path& path) {
  const std::string extension = UpperCase(path.extension().string());
  return extension == ".BAS" || extension == ".BI" || extension == ".FRM";
}

// The name shown for a file found inside a folder the user named.
std::string ShownInside(const std::string& folder, const fs::path& relative) {
  // For "." the prefix is dropped: "sub/a.bas" is shown, not "./sub/a.bas".
  if (folder == "." || folder == "./") return relative.generic_string();
  std::string shown = folder;
  // "src" and "src/" both give "src/a.bas".
  if (!shown.empty() && shown.back() != '/') shown += '/';
  return shown + relative.generic_string();
}

// Targets follow the order of the words, and a file reached through two words is listed twice. A
// word that leads nowhere still becomes a target, so its problem is reported in its place.
std::vector<Target> CollectTargets(const std::vector<std::string>& words, const fs::path& working_directory) {
  std::vector<Target> targets;
  for (const std::string& word : words) {
    const fs::path path = fs::path(word).is_absolute() ? fs::path(word) : working_directory / word;
    std::error_code error;
    if (fs::is_directory(path, error)) {
      std::vector<Target> found;
      // Errors arrive in `error` instead of being thrown, and the first failed step ends the walk.
      // Links to folders are not followed, so a link back to a parent cannot make the walk
      // endless.
      for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, error);
           !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && IsListingName(it->path())) {
          found.push_back({ShownInside(word, it->path().lexically_relative(path)), it->path(), {}});
        }
      }
      // Files found before the walk failed stay targets; this extra entry under the folder's name
      // brings the status to 2.
      if (error) targets.push_back({word, path, "cannot be read: " + error.message()});
      // The order in which a folder is walked is unspecified; sorting makes two runs over the same
      // tree report alike.
      std::sort(found.begin(), found.end(), [](const Target& a, const Target& b) { return a.shown < b.shown; });
      targets.insert(targets.end(), found.begin(), found.end());
    } else if (fs::exists(path, error)) {
      // A file named outright is taken whatever its extension.
      targets.push_back({word, path, {}});
    } else {
      targets.push_back({word, path, "cannot be read: no such file or folder"});
    }
  }
  return targets;
}

// A request is words separated by blanks and commas: a file name that holds
// one cannot be named in it.
bool FitsInARequest(const std::string& file_name) {
  // The empty name is refused too; a path that ends in "/" has one.
  return file_name.find_first_of(" ,") == std::string::npos && !file_name.empty();
}

// The request set here is the command's own; RunStdoutMode replaces it afterwards with the words
// that follow the file name.
InMemoryJob JobFor(const fs::path& path, const CommandLine& command, const ModeEnvironment& environment) {
  InMemoryJob job;
  // Each listing is formatted in its own folder, so a file's header names
  // it as a run in that folder does, wherever the check is started.
  job.directory = path.parent_path();
  job.file_name = path.filename().string();
  job.request = command.request.value_or("");
  job.style = command.style;
  job.date_time = environment.date_time;
  job.help_directory = environment.help_directory;
  return job;
}

// An exception that leaves a thread's function ends the whole process, so it becomes the problem
// of this one file and the other files go on.
InMemoryResult FormatSafely(const InMemoryJob& job) {
  try {
    return FormatInMemory(job);
  } catch (const std::exception& error) {
    InMemoryResult failed;
    failed.problem = std::string("not formatted: internal error: ") + error.what();
    return failed;
  }
}

void PrintMessagesAndDiagnostics(const std::string& shown, const InMemoryResult& result, std::ostream& err) {
  for (const std::string& message : result.messages) err << shown << ": " << message << "\n";
  for (const Diagnostic& diagnostic : result.diagnostics) err << DiagnosticLine(shown, diagnostic) << "\n";
}

// Matches the exact text of `kind`. Diagnostics of other kinds are printed but leave the status
// alone.
bool HasNestingError(const InMemoryResult& result) {
  return std::any_of(result.diagnostics.begin(), result.diagnostics.end(),
                     [](const Diagnostic& d) { return d.kind == "nesting error"; });
}

// Reads the descriptor directly, so line ends and zero bytes arrive unchanged. A read interrupted
// by a signal is repeated, and a count of 0 is the end of the input. On failure `text` may already
// hold a part of it.
bool ReadAllInput(int fd, std::string& text) {
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

// The status only rises: 1 is set through max so that it cannot hide a 2 from an earlier file.
int RunCheckMode(const CommandLine& command, const ModeEnvironment& environment, std::ostream& out,
                 std::ostream& err) {
  std::vector<Target> targets = CollectTargets(command.words, environment.working_directory);
  for (Target& target : targets) {
    if (target.problem.empty() && !FitsInARequest(target.path.filename().string())) {
      target.problem = "cannot be checked: the name holds a blank or a comma";
    }
  }
  // hardware_concurrency may answer 0 when the number is unknown, so at least one thread is forced
  // below.
  unsigned threads = environment.threads != 0 ? environment.threads : std::thread::hardware_concurrency();
  threads = std::max(threads, 1u);
  // The files are formatted a batch at a time, so a large tree never holds
  // more than one batch of sources and listings in memory.
  const std::size_t batch = std::max<std::size_t>(kFilesPerThreadAndBatch * threads, 1);
  const bool diff = command.mode == CommandMode::Diff;
  int status = 0;
  // With 4 threads, 70 targets run as 0 to 31, 32 to 63 and 64 to 69.
  for (std::size_t first = 0; first < targets.size(); first += batch) {
    const std::size_t last = std::min(targets.size(), first + batch);
    // Sized before the threads start: each worker writes to elements of its own and the vector
    // never grows, so no lock is needed.
    std::vector<InMemoryResult> results(last - first);
    std::atomic<std::size_t> next{first};
    auto worker = [&] {
      // The atomic counter hands out each index once, and a worker stops when it draws one at or
      // past `last`. A slow file thus holds up one thread while the others take the rest.
      for (std::size_t i = next++; i < last; i = next++) {
        if (!targets[i].problem.empty()) continue;
        results[i - first] = FormatSafely(JobFor(targets[i].path, command, environment));
      }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 3 files with 8 threads start two more.
    for (unsigned t = 1; t < std::min<std::size_t>(threads, last - first); ++t) pool.emplace_back(worker);
    worker();
    // The results may be read only after the joins; the workers also hold references to locals of
    // this loop.
    for (std::thread& thread : pool) thread.join();

    for (std::size_t i = first; i < last; ++i) {
      const Target& target = targets[i];
      const InMemoryResult& result = results[i - first];
      PrintMessagesAndDiagnostics(target.shown, result, err);
      // A target with a problem of its own was skipped by the workers, so its result is still the
      // empty default.
      const std::string& problem = target.problem.empty() ? result.problem : target.problem;
      if (!problem.empty()) {
        err << "qorbasic: " << target.shown << ": " << problem << "\n";
        status = 2;
        continue;
      }
      // A nesting error gives 1 even when the listing equals its source.
      if (HasNestingError(result)) status = std::max(status, 1);
      if (SameListing(result.source, result.listing)) continue;
      status = std::max(status, 1);
      // --diff keeps standard output for the patch.
      (diff ? err : out) << "would reformat " << target.shown << "\n";
      // The "a/" and "b/" prefixes are those git writes, which `patch -p1` strips.
      if (diff) out << UnifiedDiff(result.source, result.listing, "a/" + target.shown, "b/" + target.shown);
    }
    out.flush();
  }
  return status;
}

// Needs at least one word, the file or "-". The words after it, joined by blanks, form the request
// and take precedence over the command's own.
int RunStdoutMode(const CommandLine& command, const ModeEnvironment& environment, int input_fd,
                  std::ostream& out, std::ostream& err) {
  const std::string& file = command.words.front();
  std::string request;
  for (std::size_t i = 1; i < command.words.size(); ++i) request += (request.empty() ? "" : " ") + command.words[i];
  if (request.empty()) request = command.request.value_or("");

  InMemoryJob job;
  std::string shown = file;
  if (file == "-") {
    std::string text;
    if (!ReadAllInput(input_fd, text)) {
      err << "qorbasic: standard input cannot be read\n";
      return 2;
    }
    // The text is served under the name it is to have, which may not name
    // any file on disk.
    job = JobFor(environment.working_directory / fs::path(command.stdin_name).filename(), command, environment);
    // Must follow JobFor, whose result replaces the whole job.
    job.source_text = std::move(text);
    shown = job.file_name;
    // The input has been consumed by now, so it is written back even though the name is refused.
    if (!FitsInARequest(job.file_name)) {
      err << "qorbasic: " << command.stdin_name << ": the name holds a blank or a comma\n";
      out << *job.source_text;
      return 2;
    }
  } else {
    const fs::path path = fs::path(file).is_absolute() ? fs::path(file) : environment.working_directory / file;
    job = JobFor(path, command, environment);
    if (!FitsInARequest(job.file_name)) {
      err << "qorbasic: " << file << ": cannot be formatted: the name holds a blank or a comma\n";
      return 2;
    }
  }
  job.request = request;
  const InMemoryResult result = FormatSafely(job);
  PrintMessagesAndDiagnostics(shown, result, err);
  if (!result.formatted) {
    err << "qorbasic: " << shown << ": " << result.problem << "\n";
    out << result.source;
    out.flush();
    return 2;
  }
  out << result.listing;
  out.flush();
  // Nesting errors were printed above but do not change this status, unlike in a check.
  return 0;
}

// The reporter holds `files` and `err` by reference, so both must live as long as `program` may
// call it.
void ReportDiagnosticsTo(Program& program, const DosFiles& files, std::ostream& err) {
  program.ReportDiagnostics([&files, &err](const std::string& name, const Diagnostic& diagnostic) {
    std::string shown = name;
    fs::path host;
    // A name that does not resolve is shown as the program gave it.
    if (files.Resolve(name, host) == 0) {
      shown = host.lexically_relative(files.WorkingDirectory()).generic_string();
      // With the working directory /w, /w/sub/a.bas is shown as sub/a.bas, while /x/a.bas would
      // become ../x/a.bas and is shown in full instead.
      if (shown.empty() || shown.starts_with("..")) shown = host.string();
    }
    err << DiagnosticLine(shown, diagnostic) << std::endl;
  });
}

}  // namespace qor
