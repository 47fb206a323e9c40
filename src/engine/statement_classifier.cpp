#include "engine/statement_classifier.h"

#include "common/basic_text.h"
#include "engine/statement_class.h"
#include "engine/statement_scanner.h"

namespace qor {

namespace {

// The text from the fifth character on ("END SUB" gives "SUB").
std::string_view FromFifth(std::string_view text) { return text.size() > 4 ? text.substr(4) : std::string_view(); }

Classification Keyword(StatementClassCode statement_class, int effect = 0) {
  Classification c;
  c.statement_class = statement_class;
  c.effect = effect;
  return c;
}

// The code is read without letter case throughout: `s` is the code as
// written, `w` its first word in upper case, and every test on `s` compares
// it with an upper-case text as if `s` had been upper-cased.
Classification ClassifyEnd(std::string_view s, bool form_mode) {
  if (form_mode) return Keyword(ClassEndBegin, -1);
  Classification c = Keyword(ClassEnd, EqualsUpper(s, "END") ? 0 : -1);
  const std::string_view rest = FromFifth(s);
  const std::string_view first_three = rest.substr(0, 3);
  if (EqualsUpper(rest, "SUB")) {
    c.statement_class = ClassEndSub;
    c.lowers_level_at_once = true;
  } else if (EqualsUpper(rest, "IF")) {
    c.statement_class = ClassEndIf;
  } else if (EqualsUpper(rest, "FUNCTION")) {
    c.statement_class = ClassEndFunction;
    c.lowers_level_at_once = true;
  } else if (EqualsUpper(first_three, "DEF")) {
    c.statement_class = ClassEndDef;
  } else if (EqualsUpper(first_three, "TYP")) {
    c.statement_class = ClassEndType;
  } else if (EqualsUpper(first_three, "SEL")) {
    c.statement_class = ClassEndSelect;
    c.closes_select = true;
  }
  return c;
}

// The keywords by their first letter, so that a word is compared with the
// few keywords that can match it rather than with all of them in turn.
Classification ClassifyByKeyword(std::string_view s, std::string_view w, bool form_mode) {
  const Classification other = Keyword(ClassOther);
  if (w.empty()) return other;
  switch (w.front()) {
    case 'B':
      if (w == "BEEP") return Keyword(ClassBeep);
      if (w == "BEGIN") {
        Classification c = Keyword(ClassBegin, +1);
        c.enters_form_mode = true;
        return c;
      }
      return other;
    case 'C':
      if (w == "CALL") return Keyword(ClassCall);
      if (w == "CASE") return Keyword(ContainsUpper(s, "CASE ELSE") ? ClassCaseElse : ClassCase);
      if (w == "CHAIN") return Keyword(ClassChain);
      if (w == "CLOSE") return Keyword(ClassClose);
      if (w == "CONST") return Keyword(ClassConst);
      return other;
    case 'D':
      if (w == "DECLARE") return Keyword(ClassDeclare);
      if (w == "DEF") {
        if (Contains(s, "=")) return Keyword(ClassNeutral);
        return Keyword(ContainsUpper(s, " SEG") ? ClassDefSeg : ClassUnknown);
      }
      if (w == "DIM") return Keyword(ClassDim);
      if (w == "DO") return ContainsUpper(s, "LOOP") ? Keyword(ClassUnknown) : Keyword(ClassDo, +1);
      return other;
    case 'E':
      if (w == "ELSE") return Keyword(ClassElse);
      if (w == "ELSEIF") return Keyword(ClassElseIf);
      if (w == "END") return ClassifyEnd(s, form_mode);
      if (w == "EXIT") {
        const std::string_view rest = FromFifth(s);
        if (EqualsUpper(rest, " DO")) return Keyword(ClassExitDo);
        if (EqualsUpper(rest, " FUNCTION")) return Keyword(ClassExitFunction);
        return Keyword(ClassUnknown);
      }
      return other;
    case 'F':
      if (w == "FOR") return EndsWithUpper(s, "NEXT") ? Keyword(ClassUnknown) : Keyword(ClassFor, +1);
      if (w == "FUNCTION") return Keyword(ClassFunction);
      return other;
    case 'G':
      if (w == "GOSUB") return Keyword(ClassGosub);
      if (w == "GOTO") return Keyword(ClassGoto);
      return other;
    case 'I':
      if (w == "IF") return EndsWithUpper(s, "THEN") ? Keyword(ClassBlockIf, +1) : Keyword(ClassLineIf);
      return other;
    case 'K':
      if (w == "KILL") return Keyword(ClassKill);
      return other;
    case 'L':
      if (w == "LOOP") return Keyword(ClassLoop, -1);
      return other;
    case 'N':
      if (w == "NEXT") return Keyword(ClassNext, -1);
      return other;
    case 'O':
      if (w == "OPEN") return Keyword(ClassOpen);
      return other;
    case 'P':
      if (w == "PROCEDURE") return Keyword(ClassSub);
      return other;
    case 'R':
      if (w == "REM") return Keyword(ClassUnknown);
      if (w == "RESUME") return Keyword(ClassResume);
      if (w == "RETURN") return Keyword(ClassReturn);
      return other;
    case 'S':
      if (w == "SELECT") return Keyword(ClassSelect, +1);
      if (w == "SHELL") return Keyword(ClassShell);
      if (w == "STATIC") {
        if (ContainsUpper(s, "STATIC SUB")) return Keyword(ClassSub);
        return Keyword(ContainsUpper(s, "STATIC FUNCTION") ? ClassFunction : ClassUnknown);
      }
      if (w == "SUB") return Keyword(ClassSub);
      if (w == "SYSTEM") return Keyword(form_mode ? ClassUnknown : ClassSystem);
      return other;
    case 'T':
      if (w == "TYPE") return Keyword(ClassType, +1);
      return other;
    case 'W':
      if (w == "WEND") return Keyword(ClassWend, -1);
      if (w == "WHILE") return EndsWithUpper(s, "WEND") ? Keyword(ClassLineWhile) : Keyword(ClassWhile, +1);
      return other;
    default:
      return other;
  }
}

bool AlignsWithOpener(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassElse:
    case ClassElseIf:
    case ClassNext:
    case ClassLoop:
    case ClassWend:
    case ClassEndSelect:
    case ClassEndIf:
    case ClassEndType:
      return true;
    default:
      return false;
  }
}

}  // namespace

Classification ClassifyCode(std::string_view upper_code, std::string_view first_word, bool form_mode) {
  Classification c = ClassifyByKeyword(upper_code, first_word, form_mode);
  c.align_with_opener = AlignsWithOpener(c.statement_class);
  return c;
}

ClassifiedCode ClassifyStatement(std::string_view code, std::string_view comment, std::string_view first_word,
                                 bool form_mode) {
  ClassifiedCode found;
  // The code part is already trimmed of blanks and tabs.
  found.code = code;
  found.classification = ClassifyCode(code, first_word, form_mode);
  // A keyword statement loses its terminal colon, so the next pass reads it
  // without one: it is classified as that pass will see it ("IF A THEN:" is
  // a block IF, "END SUB:" an END SUB), and formatting stays stable.
  // "FOR I = 1 TO 3: NEXT:" loses its colon as a FOR and is then no FOR.
  // A colon inside a literal that the line leaves open is part of its text.
  found.loses_terminal_colon = comment.empty() && code.ends_with(':') &&
                               IsKeywordClass(found.classification.statement_class) && !EndsInsideLiteral(code);
  if (found.loses_terminal_colon) {
    code.remove_suffix(1);
    found.code = AfterIndentation(WithoutTrailingBlanksAndTabs(code));
    found.classification = ClassifyCode(found.code, first_word, form_mode);
  }
  return found;
}

}  // namespace qor
