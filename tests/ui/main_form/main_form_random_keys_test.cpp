// Random keys on the main form, through the whole program: every run ends
// by itself when its keys run out, with one of the program's statuses, and
// the listing is always either the source as it was or its formatted form.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace qor {
namespace {

using testing::ProgramHarness;

TEST(MainFormRandomKeys, EveryRunEndsAndKeepsTheListing) {
  const std::vector<Key> alphabet = {
      Key::Of(KeyKind::Tab),   Key::Of(KeyKind::BackTab), Key::Of(KeyKind::Enter), Key::Of(KeyKind::Escape),
      Key::Of(KeyKind::Up),    Key::Of(KeyKind::Down),    Key::Char(' '),          Key::Char('x'),
      Key::Char('y'),          Key::Char('n'),            Key::Char('q'),          Key::Char('2'),
      Key::Char('7'),          Key::Char('$'),            Key{KeyKind::Function, 0, 1}, Key::Click(15, 15),
      Key::Click(5, 1),        Key::Click(13, 25),
  };
  const std::string letters = "ABDEFHILNOPQSUVY";
  const std::string source = "FOR I = 1 TO 2\r\nPRINT I\r\nNEXT I\r\n";
  std::mt19937 random(1993);
  for (int run_number = 0; run_number < 200; ++run_number) {
    ProgramHarness run;
    run.WriteFile("X.BAS", source);
    const int count = std::uniform_int_distribution<int>(1, 40)(random);
    std::string script;
    for (int i = 0; i < count; ++i) {
      if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
        const char letter = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        run.Console().PushPromptKey(Key::AltOf(static_cast<unsigned char>(letter)));
        script += std::string("Alt-") + letter + " ";
      } else {
        const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random);
        run.Console().PushPromptKey(alphabet[pick]);
        script += std::to_string(pick) + " ";
      }
    }
    const int status = run.Run("");
    EXPECT_TRUE(status == 0 || status == 1 || status == 2) << script << "status " << status;
    const std::string listing = run.ReadFile("X.BAS");
    const bool untouched = listing == source;
    const bool formatted = listing.find("PRINT I") != std::string::npos && listing.find("NEXT I") != std::string::npos;
    EXPECT_TRUE(untouched || formatted) << script << "\n" << listing;
  }
}

}  // namespace
}  // namespace qor
