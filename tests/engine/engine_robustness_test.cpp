// Listings made of random BASIC fragments, in every style and with every
// layout option: the engine must never fail and never lose a character of
// code or comment. Blanks, tabs and colons may move (indentation, the
// comment grid, the colon rules); every other character must come out, in
// its order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/engine_harness.h"

namespace qor::testing {
namespace {

const std::vector<std::string> kFragments = {
    "IF ", "THEN", "ELSE", "ELSEIF ", "END ", "IF", "SUB ", "FUNCTION ", "SELECT CASE ", "CASE ", "CASE ELSE",
    "DO", "LOOP", "FOR I = 1 TO 3", "NEXT", "WHILE ", "WEND", "TYPE ", "BEGIN ", "EXIT DO", "STATIC ",
    "DEF FN", "REM ", "rem ", "'", "\"", ":", " ", "  ", "\t", "_", "0", "10 ", "99999 ", "X = 1", "PRINT ",
    "'*- ", "'-- ", "'= ", "'$INCLUDE: ", "~", "\x82\xE9", "(", ")", "'{1}", "'(2)", "Label:", "~"};

std::string RandomLine(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> count(0, 7);
  std::uniform_int_distribution<std::size_t> pick(0, kFragments.size() - 1);
  std::string line;
  for (std::size_t n = count(random); n > 0; --n) line += kFragments[pick(random)];
  return line;
}

std::string Essential(const std::vector<std::string>& lines) {
  std::string characters;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != ':') characters += c;
    }
  }
  return characters;
}

bool IsSubsequence(const std::string& part, const std::string& whole) {
  std::size_t at = 0;
  for (char c : whole) {
    if (at < part.size() && part[at] == c) ++at;
  }
  return at == part.size();
}

TEST(EngineRobustnessTest, RandomListingsLoseNothing) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 250; ++round) {
    std::vector<std::string> source;
    for (int i = 0; i < 40; ++i) {
      std::string line = RandomLine(random);
      // The program's own remarks are dropped on purpose when read back.
      if (line.find_last_not_of(" \t") != std::string::npos && line[line.find_last_not_of(" \t")] == '~') {
        line += "x";
      }
      source.push_back(line);
    }
    LayoutOptions options;
    options.columns = round % 5;
    options.style = round % 5;
    options.document = round % 2 == 0;
    options.minimize = round % 3 == 0;
    const std::vector<std::string> out = FormatListing(source, options);
    ASSERT_TRUE(IsSubsequence(Essential(source), Essential(out))) << "round " << round << "\n"
                                                                  << Joined(source) << "----\n"
                                                                  << Joined(out);
  }
}

}  // namespace
}  // namespace qor::testing
