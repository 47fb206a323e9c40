#pragma once
// The texts of the program's own lines around notes and moved comments, and
// the tests that decide where a trailing comment begins and whether it may
// stand on a line of its own.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/run_state.h"

namespace qor {

// "'" + 70 "-" + "~": the frame above a note block.
std::string LongBorder(const FixedTexts& texts);
// The border under a note block; it says that the next run removes it.
std::string RemovalBorder(const FixedTexts& texts);
// Written above a trailing comment that now stands below its statement.
std::string MovedCommentHeading(const FixedTexts& texts);

// The first comment mark of `statement` outside its string literals (each
// double quote toggles a literal, starting outside); npos when none.
std::size_t FindTrailingCommentMark(std::string_view statement, std::string_view comment_mark);

// TRUE when `code` (the statement before its comment mark) holds a REM
// statement: the "'" found after it is part of that REM comment.
bool HoldsRemStatement(std::string_view code);

// A trailing comment that, written on a line of its own, would be read by
// the next pass as one of the program's own lines or as a control line (a
// documentation line, a page break or page request, a drop marker, a note,
// a metacommand, a heading-box line) and so be dropped or change meaning.
// Such a comment stays on its statement.
bool MustStayOnStatement(std::string_view comment, const FixedTexts& texts);

}  // namespace qor
