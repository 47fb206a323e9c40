#pragma once
// The code of a listing as one stream of characters, the way the program's
// safety net compares a listing with its source: what the formatter may
// change is left out, what makes the program is kept.
//
// Left out: comments ("'" and REM, with the program's own notes,
// documentation lines and block labels, which are all comments), blanks and
// tabs (indentation, number fields, comment columns; also inside literals,
// since a long statement may be cut inside one), empty statements and the
// colons around them, and the continuation mark " _" that joins a split
// statement's pieces. Kept: every other character of the code and of its
// string literals, and where one statement ends and the next begins.
// Letters outside literals are compared in one case when the listing was
// lowered.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qor {

// Takes the stream in pieces, in order; how it is cut says nothing.
class CodeSink {
 public:
  virtual void Take(std::string_view code) = 0;

 protected:
  ~CodeSink() = default;
};

class CodeStream {
 public:
  CodeStream(bool ignore_letter_case, CodeSink& sink) : ignore_letter_case_(ignore_letter_case), sink_(sink) {}
  CodeStream(const CodeStream&) = delete;
  CodeStream& operator=(const CodeStream&) = delete;

  // Puts out the code of the next physical line. What is put out reaches
  // the sink when the stream's buffer fills, and at Flush: a line of
  // megabytes is handed on in pieces, not held.
  void AddLine(std::string_view line);
  // The text has ended: a statement still open ends with it.
  void End();
  // Hands on everything put out so far.
  void Flush();
  // The stream starts again from nothing, as if no line had been added;
  // what was handed on stays handed on.
  void Restart();
  // The characters put out so far.
  std::uint64_t Count() const { return taken_ + fill_; }

  // What a line's stream depends on besides the line. Of the line itself
  // only what follows its leading blanks counts.
  struct State {
    bool in_literal = false;
    bool continued = false;
    bool statement_open = false;
    friend bool operator==(const State&, const State&) = default;
  };
  State Now() const { return {in_literal_, continued_, statement_open_}; }
  // Moves the stream past a line that holds code and no "_", without
  // putting out its code, for a caller that has that code from elsewhere
  // (another stream took the same line in the same state). Such a line is
  // never continued: it ends its statement and any literal.
  void PassOverCodeLine() {
    in_literal_ = false;
    continued_ = false;
    statement_open_ = false;
  }
  // TRUE for a line of blanks, empty statements or a comment, whose first
  // character that is not blank is at `first`. Such a line puts out nothing
  // and leaves the stream as it was: a statement still open before it is
  // one continued (a line that is not continued ends its statement).
  static bool HoldsNoCode(std::string_view line, std::size_t first) {
    if (first == line.size()) return true;
    // Most lines begin with code that is neither a colon, a comment nor R.
    const char c = line[first];
    return (c == ':' || c == '\'' || (c | 0x20) == 'r') && BeginsWithoutCode(line, first);
  }

  // Ends every statement in the stream.
  static constexpr char kStatementEnd = '\n';

 private:
  static bool BeginsWithoutCode(std::string_view line, std::size_t first);
  void EndStatement();
  // A line that is not continued ends its statement and any literal.
  void EndLine();
  // Hands on all of the buffer but its last character, which a
  // continuation mark may still take back.
  void MakeRoom();

  bool ignore_letter_case_;
  CodeSink& sink_;
  bool in_literal_ = false;      // a literal continued from the line before
  bool continued_ = false;       // the line before ended with " _"
  bool statement_open_ = false;  // code was put out since the last statement end

  // A line's code is written here sixteen bytes at a time (a copy may run
  // up to 32 bytes past the last character kept), and handed on once the
  // buffer holds more than kBufferUsed.
  static constexpr std::size_t kBufferUsed = 2048;
  char buffer_[kBufferUsed + 64];
  std::size_t fill_ = 0;
  std::uint64_t taken_ = 0;  // characters handed on
};

}  // namespace qor
