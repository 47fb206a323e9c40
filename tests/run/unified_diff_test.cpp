/*
 * Tests UnifiedDiff in two ways: small text pairs are compared with the exact hunks expected, and
 * a long generated pair is rebuilt from its own diff. The first test pins the format byte for
 * byte, with its ranges, context and missing final newline; the second shows that no line is lost
 * or invented.
 */
#include "run/unified_diff.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// With changed left at 0 and from above 0 no line is altered; Numbered(1, 20, 10) differs from
// Numbered(1, 20) in its tenth line alone.
std::string Numbered(int from, int to, int changed = 0) {
  std::string text;
  for (int i = from; i <= to; ++i) text += (i == changed ? "changed " : "line ") + std::to_string(i) + "\n";
  return text;
}

TEST(UnifiedDiff, HunksAsDiffWritesThem) {
  struct Case {
    std::string old_text;
    std::string new_text;
    std::string hunks;
  };
  const std::vector<Case> cases = {
      {"a\nb\n", "a\nb\n", ""},
      {"a\nb\n", "a\nb\r\n", "@@ -1,2 +1,2 @@\n a\n-b\n+b\r\n"},
      {"", "new\n", "@@ -0,0 +1 @@\n+new\n"},
      {"old\n", "", "@@ -1 +0,0 @@\n-old\n"},
      {"a\nb\nc\n", "a\nB\nc\n", "@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      // Three lines of context; changes further apart make two hunks.
      {Numbered(1, 20), Numbered(1, 20, 10),
       "@@ -7,7 +7,7 @@\n line 7\n line 8\n line 9\n-line 10\n+changed 10\n line 11\n line 12\n line 13\n"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", "X\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nY\n",
       "@@ -1,4 +1,4 @@\n-1\n+X\n 2\n 3\n 4\n@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+Y\n"},
      {"a\nc\n", "a\nb\nc\n", "@@ -1,2 +1,3 @@\n a\n+b\n c\n"},
      {"a\nb", "a\nb\n", "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
  };
  for (const Case& c : cases) {
    const std::string diff = UnifiedDiff(c.old_text, c.new_text, "a/X", "b/X");
    // Equal texts must give an empty string, without even the two file name lines.
    EXPECT_EQ(diff, c.hunks.empty() ? "" : "--- a/X\n+++ b/X\n" + c.hunks) << c.old_text << "=>" << c.new_text;
  }
}

TEST(UnifiedDiff, ApplyingTheHunksGivesTheNewText) {
  // Every line re-indented, some dropped and some added: the hunks' "-"
  // and " " lines are the old text, their "+" and " " lines the new one.
  std::string old_text;
  std::string new_text;
  for (int i = 0; i < 300; ++i) {
    old_text += "S" + std::to_string(i) + "\n";
    // A dropped line also loses its note: 77 divides by both 7 and 11 and adds nothing to the new
    // text.
    if (i % 7 == 0) continue;
    new_text += (i % 3 == 0 ? "  S" : "S") + std::to_string(i) + "\n";
    if (i % 11 == 0) new_text += "' note\n";
  }
  const std::string diff = UnifiedDiff(old_text, new_text, "a", "b");
  std::string rebuilt_old;
  std::string rebuilt_new;
  // Starting at the first hunk skips the file name lines, which would otherwise be taken for a
  // removed and an added line.
  std::size_t at = diff.find("@@");
  while (at < diff.size()) {
    std::size_t end = diff.find('\n', at);
    std::string line = diff.substr(at, end - at);
    at = end + 1;
    if (line.starts_with("@@")) continue;
    if (line[0] != '+') rebuilt_old += line.substr(1) + "\n";
    if (line[0] != '-') rebuilt_new += line.substr(1) + "\n";
  }
  // With every line touched the hunks cover both texts whole.
  EXPECT_EQ(rebuilt_old, old_text);
  EXPECT_EQ(rebuilt_new, new_text);
}

}  // namespace
}  // namespace qor
