#pragma once
// The request's link to the option letters: checks the option string and
// applies its letters to the settings of the request.
namespace qor {

class Program;

class OptionsLink {
 public:
  explicit OptionsLink(Program& program) : program_(program) {}

  // Ends the program with a message when a character is not an option.
  void ValidateOptions();
  void ApplyOptionLetters();

 private:
  Program& program_;
};

}  // namespace qor
