/*
 * Decides whether two texts hold the same code by reducing each to a stream of characters and
 * comparing the streams as they grow. Each line added goes through its side's CodeStream into a
 * buffer, with an entry telling how many characters it gave; Compare then drops what both sides
 * share. The first mismatch, or code left over once the other side has ended, is kept as the
 * difference, and later lines change nothing. Both sides must be ended before the absence of a
 * difference means equality.
 */
#include "run/program_equality.h"

#include <algorithm>

#include "common/basic_text.h"

namespace qor {

// Blanks do not count towards the limit: a line of 4 blanks and 100 other characters gives its
// first 68. A shorter line comes back whole, since substr stops at the end. The result points into
// the line, so it must be copied to outlive it.
std::string_view ReportedPart(std::string_view line) {
  const std::size_t blanks = line.size() - SkipLeadingBlanks(line).size();
  return line.substr(0, blanks + kReportedChars);
}

namespace {

// Compared characters are dropped in large steps, so that a long line
// compared piece by piece is not moved for every piece.
void DropComparedChars(std::string& chars, std::size_t& head) {
  // With head at 5000 of 9000 characters the front is erased; at 5000 of 12000 it stays, as less
  // than half has been compared.
  if (head > 4096 && head * 2 > chars.size()) {
    chars.erase(0, head);
    head = 0;
  }
}

}  // namespace

// The count must not exceed what the head line still holds, or the unsigned remainder would wrap.
// The remainders of the held lines add up to Held(), which keeps HeadLine on the line of the next
// character.
void ProgramComparison::Side::Consume(std::size_t count) {
  head += count;
  if ((Front().remaining -= count) == 0) ++first_line;
  if (first_line == used_lines) {
    first_line = used_lines = 0;
  } else if (first_line > 64 && first_line * 2 > used_lines) {
    // The entries still held move to the front, with the buffers of the
    // compared ones behind them.
    std::rotate(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first_line),
                lines.begin() + static_cast<std::ptrdiff_t>(used_lines));
    // With 65 of 100 entries compared, the 35 still held now stand at the front and the counters
    // become 35 and 0.
    used_lines -= first_line;
    first_line = 0;
  }
  DropComparedChars(chars, head);
}

void ProgramComparison::Side::PushLine(long number, std::string_view text, std::size_t count) {
  if (used_lines == lines.size()) lines.emplace_back();
  // Taken after the vector may have grown, which would invalidate an earlier reference. The entry
  // may be a used one, so all its fields are overwritten.
  Line& line = lines[used_lines++];
  line.number = number;
  line.text.assign(ReportedPart(text));
  line.remaining = count;
}

void ProgramComparison::Add(Side& side, std::string_view line) {
  ++side.lines_read;
  if (Differs()) return;
  // The growth of the buffer across AddLine and Flush is what this line gave. Compare may erase
  // from the buffer, so it runs only after the entry is stored.
  const std::size_t before = side.chars.size();
  side.code.AddLine(line);
  side.code.Flush();
  if (side.chars.size() > before) {
    side.PushLine(side.lines_read, line, side.chars.size() - before);
  }
  Compare();
}

void ProgramComparison::End(Side& side) {
  if (side.ended) return;
  side.ended = true;
  if (Differs()) return;
  const std::size_t before = side.chars.size();
  side.code.End();
  side.code.Flush();
  // A statement that ends with the text belongs to its last line.
  if (side.chars.size() > before) {
    // The text of the last line is no longer at hand here, so a new entry carries only its number.
    // It starts with 0 characters, and the next statement adds the count.
    if (!side.HoldsLines()) side.PushLine(side.lines_read, {}, 0);
    side.Back().remaining += side.chars.size() - before;
  }
  Compare();
}

void ProgramComparison::Compare() {
  // Compared a run at a time: as far as both head lines go.
  while (source_.Held() > 0 && listing_.Held() > 0) {
    const std::size_t run = std::min({source_.Held(), listing_.Held(), source_.Front().remaining,
                                      listing_.Front().remaining});
    const char* const source_at = source_.chars.data() + source_.head;
    const char* const listing_at = listing_.chars.data() + listing_.head;
    const std::size_t same = static_cast<std::size_t>(std::mismatch(source_at, source_at + run, listing_at).first - source_at);
    if (same < run) {
      // Only the equal characters are dropped. As same is below run, neither head line is used up,
      // so both heads stand on the first differing character and name its line.
      source_.Consume(same);
      listing_.Consume(same);
      difference_ = CodeDifference{source_.HeadLine(), source_.HeadText(), listing_.HeadLine(), listing_.HeadText()};
      return;
    }
    source_.Consume(run);
    listing_.Consume(run);
  }
  // One text has ended while the other still holds code.
  const bool source_short = source_.ended && source_.Held() == 0 && listing_.Held() > 0;
  // Leftover code counts only when the other side has ended; before that it just waits for more
  // lines.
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
  // Takes one step on one side: ends it, records a read error, or adds a line. Ending must reach
  // the comparison, which otherwise would not report leftover code.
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
    // On a tie the source is read first. Once one side is closed, the other is read to its end or
    // to a difference.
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
      // The LF of a CR LF pair is skipped, so the pair does not give an extra empty line.
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      add(line);
      line.clear();
      pending = false;
      continue;
    }
    line += c;
    pending = true;
  }
  // A last line without a line end still counts, also when Ctrl-Z cut it off: "A", LF, "B" gives
  // two lines, "A", LF only one.
  if (pending) add(line);
}

}  // namespace

std::optional<CodeDifference> CompareProgramTexts(std::string_view source, std::string_view listing,
                                                  bool ignore_letter_case) {
  ProgramComparison comparison(ignore_letter_case);
  // The source goes in whole first, so its code is held until the listing's lines arrive to be
  // compared.
  ForEachDosLine(source, [&](const std::string& line) { comparison.AddSourceLine(line); });
  comparison.EndSource();
  ForEachDosLine(listing, [&](const std::string& line) { comparison.AddListingLine(line); });
  comparison.EndListing();
  return comparison.Difference();
}

}  // namespace qor
