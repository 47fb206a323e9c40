#include "engine/echo_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

struct Span {
  std::size_t length;
  int foreground;
  bool highlight;
  bool operator==(const Span&) const = default;
};

std::vector<Span> Colours(const std::string& line, bool continues = false, std::size_t label = 0) {
  std::vector<Span> spans;
  for (const EchoSpan& s : StatementLineColours(line, continues, label)) {
    spans.push_back({s.length, s.foreground, s.highlight_words});
  }
  return spans;
}

TEST(EchoColoursTest, StatementLines) {
  // Code grey with its capitalised words bright, the trailing comment
  // green, the block label light cyan.
  EXPECT_EQ(Colours("  IF A THEN  ' why '(3)", false, 5),
            (std::vector<Span>{{2, 7, false}, {2, 15, false}, {1, 7, false}, {1, 15, false}, {1, 7, false},
                               {4, 15, false}, {2, 7, false}, {5, 2, false}, {5, 11, false}}));
  EXPECT_EQ(Colours("  DO '{1}", false, 5),
            (std::vector<Span>{{2, 7, false}, {2, 15, false}, {5, 11, false}}));
  // A literal keeps the colour in force before it.
  EXPECT_EQ(Colours("  PRINT \"it's\""), (std::vector<Span>{{2, 7, false}, {5, 15, false}, {7, 7, false}}));
  // Comment lines green, the ruling and heading kinds brown.
  EXPECT_EQ(Colours("    ' plain"), (std::vector<Span>{{11, 2, false}}));
  EXPECT_EQ(Colours("  REM plain"), (std::vector<Span>{{11, 2, false}}));
  for (std::string kind : {"'-- x", "'- x", "'= x", "'*- x"}) {
    EXPECT_EQ(Colours(kind), (std::vector<Span>{{kind.size(), 6, false}})) << kind;
  }
  // The program's own notes yellow; continued lines and lines too wide for
  // the screen magenta.
  EXPECT_EQ(Colours("'----~"), (std::vector<Span>{{6, 14, false}}));
  EXPECT_EQ(Colours("  CALL X(1, _"), (std::vector<Span>{{13, 13, false}}));
  EXPECT_EQ(Colours("    2)", true), (std::vector<Span>{{6, 13, false}}));
  EXPECT_EQ(Colours(std::string(81, 'x')), (std::vector<Span>{{81, 13, false}}));
}

}  // namespace
}  // namespace qor
