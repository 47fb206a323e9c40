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
#include <string>
#include <string_view>

namespace qor {

class CodeStream {
 public:
  explicit CodeStream(bool ignore_letter_case) : ignore_letter_case_(ignore_letter_case) {}

  // Appends the code of the next physical line to `out`.
  void AddLine(std::string_view line, std::string& out);
  // The text has ended: a statement still open ends with it.
  void End(std::string& out);

  // Ends every statement in the stream.
  static constexpr char kStatementEnd = '\n';

 private:
  void EndStatement(std::string& out);
  // A line that is not continued ends its statement and any literal.
  void EndLine(std::string& out);

  bool ignore_letter_case_;
  bool in_literal_ = false;      // a literal continued from the line before
  bool continued_ = false;       // the line before ended with " _"
  bool statement_open_ = false;  // code was put out since the last statement end
};

}  // namespace qor
