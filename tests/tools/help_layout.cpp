// Prints the program's layout of one help example, as its screen shows it;
// scripts/build-help-screens.py puts the result into the screen.
//   help_layout <examples directory> <screen key> <example file name>
#include <iostream>

#include "support/help_examples.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: help_layout <examples directory> <screen key> <example file name>\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  for (const qor::testing::HelpExample& example : qor::testing::LoadHelpExamples(directory)) {
    if (example.screen != argv[2] || example.source != argv[3]) continue;
    for (const std::string& line : qor::testing::LayOutHelpExample(directory, example)) std::cout << line << '\n';
    return 0;
  }
  std::cerr << "no example " << argv[3] << " of " << argv[2] << " in " << directory << "/examples.txt\n";
  return 1;
}
