#pragma once
// DOS file names and numbered channels on a POSIX file system.
//
// Names are DOS names: "\" and "/" separate directories, "C:" names the one
// drive, letters are matched without regard to case (an exact match first,
// then a case-insensitive one). "\QOR\" is the directory of help screens
// shipped with the program. Every operation returns a DOS error number, 0 for
// success; nothing throws.
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_digest.h"
#include "platform/file_operations.h"

namespace qor {

enum class LineEnd { CrLf, Lf };

// Which file a name stood for, and its state, at one moment: enough to tell
// whether it is still the same file with the same content.
struct FileIdentity {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  mode_t mode = 0;
  bool SameFileUnchanged(const FileIdentity& other) const {
    return known && other.known && device == other.device && inode == other.inode && size == other.size &&
           modified_ns == other.modified_ns;
  }
};

// What came of claiming a file that this run alone writes.
struct OutputClaim {
  int error = 0;                // a DOS error number, 0 when the file is ours
  bool in_use = false;          // another run holds the file (error is 55 then)
  bool replaced_stale = false;  // a file left by a run that did not finish was replaced
};

class DosFiles {
 public:
  // `working_directory` is the current directory of DOS names without a
  // path; `help_directory` is where "\QOR\" points.
  // All host calls go through `operations` (a test's failing stand-in), or
  // through the real ones when none is given.
  DosFiles(std::filesystem::path working_directory, std::filesystem::path help_directory,
           FileOperations* operations = nullptr);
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
  // gives 55. A missing input file gives 53, a directory 75, a pipe, device
  // or socket 68 (it is never waited on), and so does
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
  // read through a buffer, so its size does not matter. A failed read is
  // never taken for the end of the file: it is returned by this and every
  // later ReadLine.
  int ReadLine(int channel, std::string& line);
  // The same; `more` is set when another line is sure to follow (AtEnd
  // would be FALSE), so the reader need not ask. Clear, it tells nothing.
  int ReadLine(int channel, std::string& line, bool& more);
  // TRUE when no further line can be read (EOF of BASIC): an empty file is
  // at its end at once. TRUE for a channel not open for input; FALSE while
  // a failed read waits to be reported by ReadLine.
  bool AtEnd(int channel);
  // The line end of the input: LF when its first line ends with a bare LF,
  // CR LF otherwise (also for a lone CR or no line end at all); known right
  // after the open. Lets a listing keep its source's style. When the file
  // cannot be read to find out, the failure is kept for the next ReadLine.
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

  // --- files this run alone writes ----------------------------------------
  // Creates the file for output on the channel, exclusively and never
  // through a symbolic link, and locks it until ReleaseClaims (or the end of
  // this object), also after the channel is closed. An existing file of
  // that name that no run holds is left over from a run that did not
  // finish: it is replaced (`replaced_stale`). One that another run holds
  // is left alone (`in_use`, error 55). A link, a directory or a device of
  // that name is never written through (75). Closing a claimed channel
  // puts its text on the disk (fsync) before it reports success.
  OutputClaim ClaimOutput(int channel, std::string_view dos_name, LineEnd line_end = LineEnd::CrLf);
  // Throws away what the claimed channel has written and starts it again.
  int Rewrite(int channel);
  // The digest of every byte given to an output channel since it was opened
  // or rewritten, line ends included (empty for a channel not open for
  // output). What reaches the file when no write fails.
  ByteDigest WrittenDigest(int channel) const;
  void ReleaseClaims();

  // --- identity and the steps of a commit -----------------------------------
  // The file open on an input channel, as it was opened.
  int Identify(int channel, FileIdentity& identity) const;
  // The entry a name stands for now (a link itself, not its target).
  int IdentifyName(std::string_view dos_name, FileIdentity& identity) const;
  // The DOS name of the file a symbolic link leads to, when `dos_name` is
  // one; false otherwise.
  bool LinkTarget(std::string_view dos_name, std::string& target) const;
  // Gives a regular file (never through a link) these permission bits and
  // puts it and them on the disk.
  int Settle(std::string_view dos_name, mode_t permission_bits);
  // A second name for a file (a hard link): 58 when `to` exists, 73 when
  // the file system keeps no hard links (FAT, SMB shares, ...).
  int Link(std::string_view from, std::string_view to);
  // Renames `from` over the existing file `to` in one step: `to` always
  // names either file.
  int Replace(std::string_view from, std::string_view to);
  // Puts the directory holding the named file on the disk, so renames made
  // in it survive a power loss.
  int SyncDirectoryOf(std::string_view dos_name);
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
  // The digest of the file's bytes as they are, read in large blocks.
  int DigestFile(std::string_view dos_name, ByteDigest& digest) const;
  // Writes a whole small file so that the name holds the old text or the
  // new one, never a part: a new file beside it, on the disk, then renamed
  // over the old one.
  int WriteWholeFile(std::string_view dos_name, std::string_view bytes);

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

  struct Claim {
    int fd = -1;  // holds the lock
    dev_t device = 0;
    ino_t inode = 0;
  };
  // The file `operations_` calls open for a channel.
  int OpenHostFile(const std::filesystem::path& path, OpenMode mode, int& fd) const;
  void CloseDescriptor(int fd) const;
  // ReadAll and DigestFile: the file's bytes handed to `take` block by block.
  int ReadBlocks(std::string_view dos_name, std::size_t block_size,
                 const std::function<void(std::string_view)>& take) const;
  bool IsClaimed(dev_t device, ino_t inode) const;

  HostFileOperations host_operations_;
  FileOperations& operations_;
  std::filesystem::path working_directory_;
  std::filesystem::path help_directory_;
  // Indexed by channel number (0 unused): a channel is found at once on
  // every line read or written.
  std::array<std::unique_ptr<Channel>, kMaxChannel + 1> channels_;
  std::vector<Claim> claims_;
  std::optional<std::pair<std::string, std::string>> served_input_;
};

// Finds the help directory without set-up: QORBASIC_HELP when set, the "QOR"
// folder beside the executable, then the installed data directory.
std::filesystem::path LocateHelpDirectory(const std::filesystem::path& executable);

// Maps a C errno value to the DOS error number BASIC would report.
int DosErrorFromErrno(int error_number);

}  // namespace qor

// The channel itself, with the paths of every line inline.
#include "platform/dos_channel.h"
