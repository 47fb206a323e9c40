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

Classification ClassifyEnd(std::string_view s, bool form_mode) {
  if (form_mode) return Keyword(ClassEndBegin, -1);
  Classification c = Keyword(ClassEnd, s == "END" ? 0 : -1);
  const std::string_view rest = FromFifth(s);
  const std::string_view first_three = rest.substr(0, 3);
  if (rest == "SUB") {
    c.statement_class = ClassEndSub;
    c.lowers_level_at_once = true;
  } else if (rest == "IF") {
    c.statement_class = ClassEndIf;
  } else if (rest == "FUNCTION") {
    c.statement_class = ClassEndFunction;
    c.lowers_level_at_once = true;
  } else if (first_three == "DEF") {
    c.statement_class = ClassEndDef;
  } else if (first_three == "TYP") {
    c.statement_class = ClassEndType;
  } else if (first_three == "SEL") {
    c.statement_class = ClassEndSelect;
    c.closes_select = true;
  }
  return c;
}

Classification ClassifyByKeyword(std::string_view s, std::string_view w, bool form_mode) {
  if (w == "BEEP") return Keyword(ClassBeep);
  if (w == "BEGIN") {
    Classification c = Keyword(ClassBegin, +1);
    c.enters_form_mode = true;
    return c;
  }
  if (w == "CALL") return Keyword(ClassCall);
  if (w == "CASE") return Keyword(Contains(s, "CASE ELSE") ? ClassCaseElse : ClassCase);
  if (w == "CHAIN") return Keyword(ClassChain);
  if (w == "CLOSE") return Keyword(ClassClose);
  if (w == "CONST") return Keyword(ClassConst);
  if (w == "DECLARE") return Keyword(ClassDeclare);
  if (w == "DEF") {
    if (Contains(s, "=")) return Keyword(ClassNeutral);
    return Keyword(Contains(s, " SEG") ? ClassDefSeg : ClassUnknown);
  }
  if (w == "DIM") return Keyword(ClassDim);
  if (w == "DO") return Contains(s, "LOOP") ? Keyword(ClassUnknown) : Keyword(ClassDo, +1);
  if (w == "ELSE") return Keyword(ClassElse);
  if (w == "ELSEIF") return Keyword(ClassElseIf);
  if (w == "END") return ClassifyEnd(s, form_mode);
  if (w == "EXIT") {
    const std::string_view rest = FromFifth(s);
    if (rest == " DO") return Keyword(ClassExitDo);
    if (rest == " FUNCTION") return Keyword(ClassExitFunction);
    return Keyword(ClassUnknown);
  }
  if (w == "FOR") return s.ends_with("NEXT") ? Keyword(ClassUnknown) : Keyword(ClassFor, +1);
  if (w == "FUNCTION") return Keyword(ClassFunction);
  if (w == "GOSUB") return Keyword(ClassGosub);
  if (w == "GOTO") return Keyword(ClassGoto);
  if (w == "IF") return s.ends_with("THEN") ? Keyword(ClassBlockIf, +1) : Keyword(ClassLineIf);
  if (w == "KILL") return Keyword(ClassKill);
  if (w == "LOOP") return Keyword(ClassLoop, -1);
  if (w == "NEXT") return Keyword(ClassNext, -1);
  if (w == "OPEN") return Keyword(ClassOpen);
  if (w == "REM") return Keyword(ClassUnknown);
  if (w == "RESUME") return Keyword(ClassResume);
  if (w == "RETURN") return Keyword(ClassReturn);
  if (w == "SELECT") return Keyword(ClassSelect, +1);
  if (w == "SHELL") return Keyword(ClassShell);
  if (w == "STATIC") {
    if (Contains(s, "STATIC SUB")) return Keyword(ClassSub);
    return Keyword(Contains(s, "STATIC FUNCTION") ? ClassFunction : ClassUnknown);
  }
  if (w == "SUB" || w == "PROCEDURE") return Keyword(ClassSub);
  if (w == "SYSTEM") return Keyword(form_mode ? ClassUnknown : ClassSystem);
  if (w == "TYPE") return Keyword(ClassType, +1);
  if (w == "WEND") return Keyword(ClassWend, -1);
  if (w == "WHILE") return s.ends_with("WEND") ? Keyword(ClassLineWhile) : Keyword(ClassWhile, +1);
  return Keyword(ClassOther);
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

bool OpensNestedBlock(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassFor:
    case ClassDo:
    case ClassSelect:
    case ClassBlockIf:
    case ClassWhile:
    case ClassBegin:
      return true;
    default:
      return false;
  }
}

bool ContinuesNestedBlock(StatementClassCode statement_class) {
  return statement_class == ClassElse || statement_class == ClassElseIf || statement_class == ClassCase ||
         statement_class == ClassCaseElse;
}

bool ClosesNestedBlock(StatementClassCode statement_class) {
  switch (statement_class) {
    case ClassNext:
    case ClassLoop:
    case ClassWend:
    case ClassEndSelect:
    case ClassEndIf:
    case ClassEndBegin:
      return true;
    default:
      return false;
  }
}

ClassifiedCode ClassifyStatement(const ClassifiedStatement& statement, bool form_mode) {
  ClassifiedCode found;
  // The code part is already trimmed of blanks and tabs.
  found.code = UpperCase(statement.CodePart);
  found.classification = ClassifyCode(found.code, statement.FirstWord, form_mode);
  // A keyword statement loses its terminal colon, so the next pass reads it
  // without one: it is classified as that pass will see it ("IF A THEN:" is
  // a block IF, "END SUB:" an END SUB), and formatting stays stable.
  // "FOR I = 1 TO 3: NEXT:" loses its colon as a FOR and is then no FOR.
  // A colon inside a literal that the line leaves open is part of its text.
  found.loses_terminal_colon = statement.CommentPart.empty() && found.code.ends_with(':') &&
                               !EndsInsideLiteral(found.code) && IsKeywordClass(found.classification.statement_class);
  if (found.loses_terminal_colon) {
    found.code.pop_back();
    found.code = TrimBlanksAndTabs(found.code);
    found.classification = ClassifyCode(found.code, statement.FirstWord, form_mode);
  }
  return found;
}

}  // namespace qor
