#pragma once
// The safety net before the commit: the listing must hold the source's
// program. Both texts are reduced to their code (see CodeStream) and
// compared as two streams while they are read, line by line, so neither
// text is held whole. A difference names the first line of each text where
// the code no longer agrees.
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_files.h"
#include "run/code_stream.h"

namespace qor {

// How the commit's report of a listing that fails the check begins (the
// source's name follows).
inline constexpr std::string_view kListingNotTheProgram = "The formatted listing does not hold the program of ";

// Where two texts stop holding the same code: the line (1-based) and its
// text on each side (as much as a report shows: see ReportedPart); line 0
// when that side had ended.
struct CodeDifference {
  long source_line = 0;
  std::string source_text;
  long listing_line = 0;
  std::string listing_text;
};

// The part of a line a difference keeps: the line up to kReportedChars
// characters past its leading blanks, so a line of megabytes is not copied.
inline constexpr std::size_t kReportedChars = 64;
std::string_view ReportedPart(std::string_view line);

class ProgramComparison {
 public:
  // `ignore_letter_case`: the listing was lowered outside its literals.
  explicit ProgramComparison(bool ignore_letter_case) : source_(ignore_letter_case), listing_(ignore_letter_case) {}

  void AddSourceLine(std::string_view line) { Add(source_, line); }
  void AddListingLine(std::string_view line) { Add(listing_, line); }
  void EndSource() { End(source_); }
  void EndListing() { End(listing_); }

  // TRUE when a difference has been found; more lines change nothing.
  bool Differs() const { return difference_.has_value(); }
  // The difference, once found.
  const std::optional<CodeDifference>& Difference() const { return difference_; }
  // The side to read next so that the code held for comparison stays short:
  // the one that is behind.
  bool SourceIsBehind() const { return source_.Held() <= listing_.Held(); }

 private:
  // The code of one text not yet compared, with the lines it came from.
  class Side : public CodeSink {
   public:
    explicit Side(bool ignore_letter_case) : code(ignore_letter_case, *this) {}
    std::size_t Held() const { return chars.size() - head; }
    // The line the next character held came from.
    const std::string& HeadText() const { return Front().text; }
    long HeadLine() const { return Front().number; }
    // Drops `count` compared characters, all of the head line.
    void Consume(std::size_t count);

    struct Line {
      long number = 0;
      std::string text;
      std::size_t remaining = 0;  // its characters still held
    };
    bool HoldsLines() const { return first_line < used_lines; }
    Line& Front() { return lines[first_line]; }
    const Line& Front() const { return lines[first_line]; }
    Line& Back() { return lines[used_lines - 1]; }
    // A line that put characters out; the entries of compared lines are
    // used again, so their texts keep their buffers.
    void PushLine(long number, std::string_view text, std::size_t count);

    CodeStream code;
    std::string chars;
    std::size_t head = 0;
    std::vector<Line> lines;  // lines[first_line .. used_lines) hold characters
    std::size_t first_line = 0;
    std::size_t used_lines = 0;
    long lines_read = 0;
    bool ended = false;

   private:
    void Take(std::string_view code_chars) override { chars.append(code_chars); }
  };

  void Add(Side& side, std::string_view line);
  void End(Side& side);
  void Compare();

  Side source_;
  Side listing_;
  std::optional<CodeDifference> difference_;
};

// What the check of a listing against its source found.
struct ListingCheck {
  int read_error = 0;          // a DOS error number when a file could not be read
  std::string unreadable_file;  // the file that could not be read
  std::optional<CodeDifference> difference;
  bool Holds() const { return read_error == 0 && !difference; }
};

// Reads the source and the listing (DOS names) on free channels and
// compares their code; both channels are closed again.
ListingCheck CheckListingHoldsProgram(DosFiles& files, std::string_view source, std::string_view listing,
                                      bool ignore_letter_case);

// The same comparison over two texts in memory, split into lines as DOS
// reads them (CR LF, LF or a lone CR ends a line, Ctrl-Z ends the text).
std::optional<CodeDifference> CompareProgramTexts(std::string_view source, std::string_view listing,
                                                  bool ignore_letter_case);

}  // namespace qor
