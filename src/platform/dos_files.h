#pragma once
// DOS file names and numbered channels on a POSIX file system.
//
// Names are DOS names: "\" and "/" separate directories, "C:" names the one
// drive, letters are matched without regard to case (an exact match first,
// then a case-insensitive one). "\QOR\" is the directory of help screens
// shipped with the program. Every operation returns a DOS error number, 0 for
// success; nothing throws.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum class LineEnd { CrLf, Lf };

class DosFiles {
 public:
  // `working_directory` is the current directory of DOS names without a
  // path; `help_directory` is where "\QOR\" points.
  DosFiles(std::filesystem::path working_directory, std::filesystem::path help_directory);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  // --- names -------------------------------------------------------------
  // The host path a DOS name stands for. An existing entry is found without
  // regard to case. A new file takes the letter case of an existing file
  // with the same stem in its directory (x.bas gives x.bak), or the name as
  // written. Error 64 for a name the host cannot take (empty, a NUL byte, a
  // wildcard, an empty component inside the name, a component longer than
  // 255 bytes), 76 for a missing directory. "." and ".." work as on DOS.
  // The stem is the part before the first "."; the first file (in listing
  // order) with the same stem decides: an all-lower-case name makes the new
  // name lower case, any other leaves it as written.
  int Resolve(std::string_view dos_name, std::filesystem::path& host_path) const;
  // Wildcards ("*" any run, "?" any one character) may stand in the last
  // component only; "*.*" matches every name, "NAME.*" also a bare "NAME",
  // and host names that begin with "." are hidden unless the pattern begins
  // with one. A name with a wildcard is a bad name (64) everywhere else.
  //
  // Host entry name of the first file (not directory) that matches, as it
  // is spelled on disk; nothing when none matches (DIR$).
  std::optional<std::string> FindFirst(std::string_view dos_pattern) const;
  // All matching entries, files and directories, as spelled on disk and
  // sorted without regard to case, for directory listings.
  std::vector<std::string> FindAll(std::string_view dos_pattern) const;
  bool IsDirectory(std::string_view dos_name) const;
  const std::filesystem::path& WorkingDirectory() const { return working_directory_; }
  const std::filesystem::path& HelpDirectory() const { return help_directory_; }

  // --- channels ------------------------------------------------------------
  // Channels are 1..kMaxChannel (52 otherwise); opening a channel in use
  // gives 55. A missing input file gives 53, a directory 75, and so does
  // writing to a read-only file (one without the owner's write permission,
  // which stands for the DOS read-only attribute). Reading a channel opened
  // for output, or writing one opened for input, gives 54; a channel not
  // open gives 52.
  static constexpr int kMaxChannel = 15;
  int OpenInput(int channel, std::string_view dos_name);
  // Every later input open of `dos_name` (in any letter case) reads
  // `bytes` instead of a file: a text that came from a pipe can be read
  // more than once, as a file can.
  void ServeInput(std::string dos_name, std::string bytes);
  // Replaces an existing file. Lines are ended with `line_end`.
  int OpenOutput(int channel, std::string_view dos_name, LineEnd line_end = LineEnd::CrLf);
  int OpenAppend(int channel, std::string_view dos_name, LineEnd line_end = LineEnd::CrLf);
  // Reads one line: it ends at CR LF, LF or a lone CR; a Ctrl-Z ends the
  // file (what follows it is not read); a last line without a line end is
  // a line. Error 62 past the end. Every other byte is kept. The file is
  // read through a buffer, so its size does not matter.
  int ReadLine(int channel, std::string& line);
  // TRUE when no further line can be read (EOF of BASIC): an empty file is
  // at its end at once. TRUE for a channel not open for input.
  bool AtEnd(int channel);
  // The line end of the input: LF when its first line ends with a bare LF,
  // CR LF otherwise (also for a lone CR or no line end at all); known right
  // after the open. Lets a listing keep its source's style.
  LineEnd InputLineEnd(int channel) const;
  // Output is buffered. A failed write (61 disk full, 75 access, ...) is
  // returned by the write that finds it and by every later one.
  int WriteLine(int channel, std::string_view line);
  // Writes text without a line end (PRINT #n, text;).
  int Write(int channel, std::string_view text);
  // Flushes and closes; a write that failed on the way (a full disk) is
  // reported here when it was not reported before. Closing a channel that
  // is not open does nothing.
  int Close(int channel);
  void CloseAll();
  bool IsOpen(int channel) const;
  // The lowest channel not in use (FREEFILE); 0 when all are taken.
  int FreeChannel() const;
  // The length in bytes of the file open on the channel (LOF).
  long long Length(int channel) const;
  // The DOS name the channel was opened with.
  std::string ChannelName(int channel) const;

  // --- whole files ---------------------------------------------------------
  // KILL: 53 when missing, 75 for a directory or a read-only file, 55 for a
  // file open on a channel.
  int Delete(std::string_view dos_name);
  // NAME ... AS: 53 when the source is missing, 55 when it is open, 58 when
  // the target exists (also when it is the source in another letter case),
  // 74 across file systems. The target's letter case follows its stem-mate
  // as in Resolve, so renaming "X.@$@" to "X.BAS" beside "x.@$@" gives
  // "x.bas"; to keep a mixed-case host name, name the target as Resolve
  // spelled the source.
  int Rename(std::string_view from, std::string_view to);
  // The file's bytes as they are (no line or Ctrl-Z handling).
  int ReadAll(std::string_view dos_name, std::string& bytes) const;

 public:
  // How a channel was opened (INPUT, OUTPUT, APPEND).
  enum class OpenMode { Input, Output, Append };

 private:
  struct Channel;
  int OpenChannel(int channel, std::string_view dos_name, OpenMode mode, LineEnd line_end);
  Channel* Find(int channel) const;
  // Write and WriteLine: the text, with the channel's line end when asked.
  int Put(int channel, std::string_view text, bool end_line);
  // TRUE when the file is open on some channel (DOS refuses to delete or
  // rename an open file).
  bool OpenOnAChannel(const std::filesystem::path& host_path) const;

  std::filesystem::path working_directory_;
  std::filesystem::path help_directory_;
  std::map<int, std::unique_ptr<Channel>> channels_;
  std::optional<std::pair<std::string, std::string>> served_input_;
};

// Finds the help directory without set-up: QORBASIC_HELP when set, the "QOR"
// folder beside the executable, then the installed data directory.
std::filesystem::path LocateHelpDirectory(const std::filesystem::path& executable);

// Maps a C errno value to the DOS error number BASIC would report.
int DosErrorFromErrno(int error_number);

}  // namespace qor
