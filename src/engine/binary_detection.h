#pragma once
// Guards against taking an executable, an object file or any other binary
// file for a BASIC listing: the formatter rewrites what it reads. Three tests
// at three moments — the file of an inline request before anything is read
// from it, a count of non-printable characters over the start of every
// source before it is formatted, and the first characters of the first
// statement while the pass reads it.
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/run_state.h"
#include "platform/dos_files.h"

namespace qor {

// What the count has seen of one file: characters outside string literals
// and comments, and how many of them are not printable.
struct BinaryCount {
  int counted = 0;
  int non_printable = 0;
};

// The scan judges a file on its first thousand counted characters.
inline constexpr int kBinaryCountLimit = 1000;

// Adds one line to the count. A tab counts as a blank; the characters of a
// string literal are not counted (its closing quote is); the comment mark
// ends the line's count; so does passing `limit`.
void CountBinaryCharacters(std::string_view line, int limit, BinaryCount& count);

// Non-printable / counted, 0 when nothing is counted. Single precision, as
// the share is compared with a single-precision 5 per cent.
float BinaryRatio(const BinaryCount& count);

// A share strictly above 5 per cent makes a file suspect.
bool IsSuspectRatio(float ratio);

// The start of an executable: "MZ", or a first character of code 128.
bool BeginsLikeExecutable(std::string_view line);

// A name holding ".EXE", ".COM" or ".OBJ" anywhere.
bool HasBinaryFileExtension(std::string_view file_name);

struct BinaryScan {
  float ratio = 0;
  // The share went above 5 per cent before the limit was reached: the
  // warning box is due.
  bool share_warning = false;
  // A DOS error number from reading the file, 0 when none.
  int read_error = 0;
};

// Reads the file open on `channel` from where it stands, line by line, until
// its end or until it is judged. A file that begins with this program's own
// listing header (a line holding `program_name` before anything was
// counted) is not scanned further. The channel is left open.
BinaryScan ScanChannelForBinary(DosFiles& files, int channel, std::string_view program_name);

// The boxes of the scan. The warning tells how much was found; the dialog
// asks twice and suggests where binary data may stand. TRUE from the dialog
// only when the user answered No to "abort?" and then Yes to "format?".
void ShowBinaryShareWarning(Dialogs& dialogs, const FixedTexts& texts, std::string_view open_name);
bool ConfirmFormattingBinary(Dialogs& dialogs, const FixedTexts& texts, std::string_view open_name);

// The first statement of a pass begins like an executable: the box that
// ends the pass.
void ShowBinaryFileDetected(Dialogs& dialogs);

// What a file named for an inline request is, before anything is taken
// from it: binary by its name (it is not opened then) or by its first line,
// not there or unreadable, or fine to read the recorded request from.
enum class InlineFileCheck { Fine, Binary, NotFound };
InlineFileCheck CheckInlineRequestFile(DosFiles& files, std::string_view file_name);

}  // namespace qor
