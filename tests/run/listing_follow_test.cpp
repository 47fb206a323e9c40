// The check that the listing holds its source's program, made while the
// pass reads and writes, and the commit's confirmation that the work file
// on the disk holds what was written.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/control_flow.h"
#include "run/listing_follow.h"
#include "run/program_equality.h"
#include "support/failing_file_operations.h"
#include "support/program_harness.h"

namespace qor {
namespace {

using testing::FailingFileOperations;
using testing::ProgramHarness;

struct FollowCase {
  const char* what;
  std::vector<std::string> source;
  // "<restart>" starts the listing again.
  std::vector<std::string> listing;
  bool lowered_during_pass;  // the letter-case rule asked at the commit
  bool same;
};

TEST(ListingFollow, FindsTheSameProgramOnlyWhenTheWholeOfBothWasCompared) {
  // Lines longer than the comparison holds: from there on it keeps digests.
  const std::string long_line = "PRINT \"" + std::string(20000, 'x') + "\"";
  std::string changed_long_line = long_line;
  changed_long_line[15000] = 'y';
  const std::vector<FollowCase> cases = {
      {"a long line", {long_line, "END"}, {"  " + long_line, "  END"}, false, true},
      {"a long line changed", {long_line, "END"}, {"  " + changed_long_line, "  END"}, false, false},
      {"a long line lost", {long_line, "END"}, {"  END"}, false, false},
      {"indented with a comment moved", {"A = 1", "IF A THEN B = 2 ' b"}, {"'head~", "  A = 1", "  IF A THEN B = 2", "' b"}, false, true},
      {"a statement lost", {"A = 1", "B = 2"}, {"  A = 1"}, false, false},
      {"a header before the restart", {"A = 1"}, {"'head~", "<restart>", "'head~", "  A = 1"}, false, true},
      {"code before the restart", {"A = 1"}, {"  A = 1", "<restart>", "  A = 1"}, false, false},
      {"a line that reads back as two", {"A = 1: B = 2"}, {"  A = 1\r\n  B = 2"}, false, false},
      {"a Ctrl-Z in a written line", {"A = 1"}, {"  A = 1", "' \x1A"}, false, false},
      {"another letter-case rule at the commit", {"A = 1"}, {"  A = 1"}, true, false},
      // Found only in the code streams: as many lines, as long, each with code.
      {"a changed character", {"A = 1", "B = 2"}, {"  A = 1", "  B = 3"}, false, false},
      {"a label after an open literal", {"PRINT \"a"}, {"PRINT \"a '(1)"}, false, false},
      {"two statements joined", {"A = 1: B = 2"}, {"A = 1 B = 2"}, false, false},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.what);
    ListingFollow follow;
    follow.Start(false);
    for (const std::string& line : c.source) follow.SourceLine(line);
    follow.SourceEnded();
    for (const std::string& line : c.listing) {
      line == "<restart>" ? follow.Restarted() : follow.LineWritten(line);
    }
    ByteDigest written;
    written.Add("bytes");
    follow.ListingEnded(written);
    EXPECT_EQ(follow.FoundSameProgram(c.lowered_during_pass), c.same);
    if (c.same) {
      EXPECT_TRUE(follow.Written() == written);
    }
  }
  ListingFollow unfinished;
  unfinished.Start(false);
  unfinished.SourceLine("A = 1");
  unfinished.LineWritten("A = 1");
  unfinished.ListingEnded({});
  EXPECT_FALSE(unfinished.FoundSameProgram(false)) << "a source not read to its end";
}

// Sources and listings made from them the way the formatter changes a
// listing (other indentation, trailing blanks, labels, notes, comments
// moved to a line of their own), and some changed in their code, fed in the
// pass's order: the pass must find the same program exactly where the
// commit's comparison of the two texts does.
TEST(ListingFollow, FindsTheSameProgramWhereTheComparisonOfTheTextsDoes) {
  const std::vector<std::string> statements = {
      "A = 1", "PRINT \"it's\"; X", "IF A THEN B = 2", "X = A + _", "B", "CALL S(\"a,  _", "  b\", 1)",
      "REM why", "' note", "", ":", "DO", "LOOP UNTIL A", "PRINT \"a\" ' \"q", "Y = 3 ' odd \"", "rem x",
      "C$ = \"\"", "PRINT \"x\"; _", "Q = 1: R = 2", "GOSUB REMARK", "PRINT \"open", "Z = \"a\" + \"b\""};
  std::mt19937 random(42);
  auto chance = [&](unsigned in) { return random() % in == 0; };
  int same = 0;
  for (int round = 0; round < 3000; ++round) {
    const bool lowered = chance(4);
    std::vector<std::string> source;
    for (int i = 0, count = 1 + static_cast<int>(random() % 10); i < count; ++i) {
      std::string line = std::string(random() % 4, chance(3) ? '\t' : ' ') + statements[random() % statements.size()];
      if (chance(4)) line += std::string(1 + random() % 3, ' ');
      source.push_back(line);
    }
    // The listing lines made from each source line.
    std::vector<std::vector<std::string>> made(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      std::string line = source[i];
      line.erase(0, line.find_first_not_of(" \t") == std::string::npos ? line.size() : line.find_first_not_of(" \t"));
      while (!line.empty() && line.back() == ' ' && chance(2)) line.pop_back();
      if (chance(5)) made[i].push_back(chance(2) ? "" : "'*NOTE: note~");
      if (chance(4)) line += " '(1)";
      if (const std::size_t mark = line.find(" '"); mark != std::string::npos && chance(4)) {
        made[i].push_back(line.substr(0, mark));
        line = line.substr(mark + 1);
      }
      if (lowered && chance(2)) {
        for (char& c : line) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      }
      if (chance(30)) line = "A = 2";
      if (chance(30) && !line.empty()) line.insert(line.size() / 2, "1");
      if (!chance(30)) made[i].push_back(std::string(2 * (random() % 4), ' ') + line);
    }

    ListingFollow follow;
    follow.Start(lowered);
    std::string source_text;
    std::string listing_text;
    for (std::size_t i = 0; i < source.size(); ++i) {
      follow.SourceLine(source[i]);
      source_text += source[i] + "\r\n";
      // Now and then the pass reads the next line before it writes.
      if (i + 1 < source.size() && chance(6)) {
        follow.SourceLine(source[++i]);
        source_text += source[i] + "\r\n";
        for (const std::string& line : made[i - 1]) {
          follow.LineWritten(line);
          listing_text += line + "\r\n";
        }
      }
      for (const std::string& line : made[i]) {
        follow.LineWritten(line);
        listing_text += line + "\r\n";
      }
    }
    follow.SourceEnded();
    follow.ListingEnded({});
    const bool found_same = !CompareProgramTexts(source_text, listing_text, lowered);
    ASSERT_EQ(follow.FoundSameProgram(lowered), found_same) << "source:\n" << source_text << "listing:\n" << listing_text;
    same += found_same ? 1 : 0;
  }
  // Both answers come up often enough to mean something.
  EXPECT_GT(same, 600);
  EXPECT_LT(same, 2400);
}

TEST(ByteDigest, TheSameHoweverTheBytesAreCut) {
  const std::string text = "  PRINT \"text\" ' formatted\r\nEND\r\n";
  ByteDigest whole;
  whole.Add(text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    ByteDigest pieces;
    pieces.Add(std::string_view(text).substr(0, cut));
    pieces.Add(std::string_view(text).substr(cut));
    EXPECT_TRUE(pieces == whole) << cut;
  }
  ByteDigest changed;
  changed.Add("  PRINT \"texT\" ' formatted\r\nEND\r\n");
  EXPECT_FALSE(changed == whole);
  ByteDigest longer;
  longer.Add(text + std::string(1, '\0'));
  EXPECT_FALSE(longer == whole);
}

std::string Source() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "IF A THEN\r\nPRINT " + std::to_string(i) + "\r\nEND IF\r\n";
  return text;
}

// The work file is changed on the disk after the pass wrote it, before it is
// put on the disk: the commit does not take what the pass compared for what
// the file holds.
TEST(ListingFollow, AWorkFileChangedAfterItWasWrittenIsComparedAgain) {
  struct Change {
    const char* what;
    std::string from;
    std::string to;
    bool committed;
  };
  for (const Change& change : {Change{"another program", "PRINT 150", "PRINT 151", false},
                               Change{"a comment only", "PRINT 150", "PRINT 150 ' note", true}}) {
    SCOPED_TRACE(change.what);
    ProgramHarness run;
    run.WriteFile("X.BAS", Source());
    FailingFileOperations watching(-1, 0);
    // The work file is put on the disk when it is closed, its listing
    // complete.
    std::function<void()> change_listing = [&] {
      std::string listing = run.ReadFile("X.@$@");
      const std::size_t at = listing.find(change.from);
      if (at == std::string::npos) return watching.BeforeFirst("fsync", change_listing);
      listing.replace(at, change.from.size(), change.to);
      run.WriteFile("X.@$@", listing);
    };
    watching.BeforeFirst("fsync", change_listing);
    run.SetFileOperations(&watching);
    run.Console().PushPromptKey(Key::AltOf('Y'));
    const int status = run.Run("X.BAS 2 /D");
    if (change.committed) {
      EXPECT_EQ(status, kExitOk);
      EXPECT_EQ(run.ReadFile("X.BAK"), Source());
      EXPECT_NE(run.ReadFile("X.BAS").find("PRINT 150 ' note"), std::string::npos);
    } else {
      EXPECT_EQ(status, kExitRequestFailed);
      EXPECT_EQ(run.ReadFile("X.BAS"), Source());
      EXPECT_NE(run.ReadFile("X.@$@").find("PRINT 151"), std::string::npos);
      std::string refusal;
      for (const DialogRecord& box : run.Dialogs()) {
        if (box.text.starts_with(kListingNotTheProgram)) refusal = box.text;
      }
      EXPECT_NE(refusal.find("line 452 of the source: PRINT 150"), std::string::npos) << refusal;
    }
  }
}

}  // namespace
}  // namespace qor
