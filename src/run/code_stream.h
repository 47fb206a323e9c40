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
  // The characters put out so far.
  std::uint64_t Count() const { return taken_ + fill_; }

  // Ends every statement in the stream.
  static constexpr char kStatementEnd = '\n';

 private:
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
