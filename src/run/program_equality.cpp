#include "run/program_equality.h"

namespace qor {

void ProgramComparison::Side::Consume() {
  ++head;
  if (--lines.front().remaining == 0) lines.pop_front();
  // Compared characters are dropped in large steps, so that a long line
  // compared piece by piece is not moved for every piece.
  if (head > 4096 && head * 2 > chars.size()) {
    chars.erase(0, head);
    head = 0;
  }
}

void ProgramComparison::Add(Side& side, std::string_view line) {
  ++side.lines_read;
  if (Differs()) return;
  const std::size_t before = side.chars.size();
  side.code.AddLine(line, side.chars);
  if (side.chars.size() > before) {
    side.lines.push_back({side.lines_read, std::string(line), side.chars.size() - before});
  }
  Compare();
}

void ProgramComparison::End(Side& side) {
  if (side.ended) return;
  side.ended = true;
  if (Differs()) return;
  const std::size_t before = side.chars.size();
  side.code.End(side.chars);
  // A statement that ends with the text belongs to its last line.
  if (side.chars.size() > before) {
    if (side.lines.empty()) {
      side.lines.push_back({side.lines_read, std::string(), 0});
    }
    side.lines.back().remaining += side.chars.size() - before;
  }
  Compare();
}

void ProgramComparison::Compare() {
  while (source_.Held() > 0 && listing_.Held() > 0) {
    if (source_.chars[source_.head] != listing_.chars[listing_.head]) {
      difference_ = CodeDifference{source_.HeadLine(), source_.HeadText(), listing_.HeadLine(), listing_.HeadText()};
      return;
    }
    source_.Consume();
    listing_.Consume();
  }
  // One text has ended while the other still holds code.
  const bool source_short = source_.ended && source_.Held() == 0 && listing_.Held() > 0;
  const bool listing_short = listing_.ended && listing_.Held() == 0 && source_.Held() > 0;
  if (source_short) difference_ = CodeDifference{0, "", listing_.HeadLine(), listing_.HeadText()};
  if (listing_short) difference_ = CodeDifference{source_.HeadLine(), source_.HeadText(), 0, ""};
}

ListingCheck CheckListingHoldsProgram(DosFiles& files, std::string_view source, std::string_view listing,
                                      bool ignore_letter_case) {
  ListingCheck check;
  const int source_channel = files.FreeChannel();
  if (int error = files.OpenInput(source_channel, source); error != 0) {
    check.read_error = error;
    check.unreadable_file = std::string(source);
    return check;
  }
  const int listing_channel = files.FreeChannel();
  if (int error = files.OpenInput(listing_channel, listing); error != 0) {
    files.Close(source_channel);
    check.read_error = error;
    check.unreadable_file = std::string(listing);
    return check;
  }

  ProgramComparison comparison(ignore_letter_case);
  bool source_open = true;
  bool listing_open = true;
  std::string line;
  auto read = [&](int channel, std::string_view name, bool& open, bool is_source) {
    if (files.AtEnd(channel)) {
      is_source ? comparison.EndSource() : comparison.EndListing();
      open = false;
      return;
    }
    if (int error = files.ReadLine(channel, line); error != 0) {
      check.read_error = error;
      check.unreadable_file = std::string(name);
      open = false;
      return;
    }
    is_source ? comparison.AddSourceLine(line) : comparison.AddListingLine(line);
  };
  while ((source_open || listing_open) && !comparison.Differs() && check.read_error == 0) {
    const bool take_source = source_open && (comparison.SourceIsBehind() || !listing_open);
    if (take_source) {
      read(source_channel, source, source_open, true);
    } else {
      read(listing_channel, listing, listing_open, false);
    }
  }
  files.Close(source_channel);
  files.Close(listing_channel);
  if (check.read_error == 0) check.difference = comparison.Difference();
  return check;
}

namespace {

// Feeds the lines of a text as DOS reads them.
template <typename AddLine>
void ForEachDosLine(std::string_view text, AddLine add) {
  std::string line;
  bool pending = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\x1A') break;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      add(line);
      line.clear();
      pending = false;
      continue;
    }
    line += c;
    pending = true;
  }
  if (pending) add(line);
}

}  // namespace

std::optional<CodeDifference> CompareProgramTexts(std::string_view source, std::string_view listing,
                                                  bool ignore_letter_case) {
  ProgramComparison comparison(ignore_letter_case);
  ForEachDosLine(source, [&](const std::string& line) { comparison.AddSourceLine(line); });
  comparison.EndSource();
  ForEachDosLine(listing, [&](const std::string& line) { comparison.AddListingLine(line); });
  comparison.EndListing();
  return comparison.Difference();
}

}  // namespace qor
