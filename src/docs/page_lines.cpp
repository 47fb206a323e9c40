/*
 * Builds the text of page breaks as plain strings from the page kind, the page facts and the fixed
 * texts, and writes nothing itself. The break line carries the form feed, and its screen variant
 * is cut from the same long form so that the two agree. The numbering is taken as given, so the
 * caller must have moved it on before it asks for a header line.
 */
#include "docs/page_lines.h"

namespace qor {

namespace {
constexpr char kFormFeed = '\x0C';
}

std::string BreakLine(PageKind kind, bool short_form, const FixedTexts& texts) {
  const std::string& mark = texts.CommentMark;
  if (short_form) {
    switch (kind) {
      case PageKind::Perm: return mark + "#" + kFormFeed;
      case PageKind::Cont: return mark + "+" + kFormFeed + "~";
      default: return mark + "*" + kFormFeed + "~";
    }
  }
  switch (kind) {
    case PageKind::New: return texts.PageBreakLine;
    case PageKind::Perm: return mark + "#" + texts.BannerText + kFormFeed;
    case PageKind::Cont: {
      std::string line = texts.PageBreakMarker;
      // The marker must hold at least two characters, since its second one is overwritten in the
      // copy.
      line[1] = '+';
      return line;
    }
    default: return texts.PageBreakMarker;
  }
}

std::string BreakLineOnScreen(PageKind kind, const FixedTexts& texts) {
  const std::string line = BreakLine(kind, false, texts);
  if (kind == PageKind::Perm || kind == PageKind::Cont) return line.substr(0, 2) + texts.BannerText;
  return texts.BannerText;
}

std::string PageHeaderLine(const PageHeader& header, const FixedTexts& texts) {
  std::string_view label;
  switch (header.kind) {
    case PageKind::New: label = header.form_mode ? "(Control)" : "(Requested)"; break;
    case PageKind::Perm: label = "(Permanent)"; break;
    case PageKind::Cont: label = "(Continued)"; break;
    default: label = "(Automatic)"; break;
  }
  std::string line;
  // The 24 covers the fixed characters and the section number: " PAGE " 6, the point 1, an int up
  // to 11, the braces with their blanks 4 and "~" 1 make 23.
  line.reserve(texts.CommentMark.size() + label.size() + header.page_number_text.size() +
               header.routine_kind.size() + header.procedure_name.size() + 24);
  line += texts.CommentMark;
  line += label;
  line += " PAGE ";
  line += header.page_number_text;
  if (header.kind == PageKind::Cont) {
    line += '.';
    line += std::to_string(header.section_count);
  }
  if (!header.procedure_name.empty()) {
    line += " {";
    line += header.routine_kind;
    line += ' ';
    line += header.procedure_name;
    line += '}';
  }
  line += '~';
  return line;
}

std::string LastPageLine(const FixedTexts& texts) { return texts.CommentMark + "(Last Page)~"; }

// No form feed is added here, so the trailer stays on the last page.
std::string LastBannerLine(const FixedTexts& texts) { return texts.CommentMark + "*" + texts.BannerText + "~"; }

}  // namespace qor
