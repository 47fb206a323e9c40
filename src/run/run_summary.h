#pragma once
// What the run did to each listing, for the one line the program leaves on
// the normal screen after its full screen has closed.
#include <string>
#include <vector>

namespace qor {

class RunSummary {
 public:
  void Formatted(const std::string& name, std::size_t lines, const std::string& backup) {
    outcomes_.push_back({name + " formatted (" + std::to_string(lines) + " lines), previous version in " + backup,
                         true});
  }
  // The source stays as it was; `why` says why.
  void LeftUnchanged(const std::string& name, const std::string& why) {
    std::string text = name + " left unchanged: " + why;
    text.erase(text.find_last_not_of(' ') + 1);
    outcomes_.push_back({text, false});
  }

  // One line: the outcome of the only request, or a count and the last
  // outcome; `stopped` when an error handler ended the program.
  std::string ClosingLine(bool stopped) const {
    std::string line;
    if (outcomes_.empty()) {
      line = "Nothing was formatted.";
    } else if (outcomes_.size() == 1) {
      line = outcomes_.front().text;
    } else {
      std::size_t formatted = 0;
      for (const Outcome& outcome : outcomes_) formatted += outcome.formatted ? 1 : 0;
      line = std::to_string(formatted) + " of " + std::to_string(outcomes_.size()) +
             " listings formatted; last: " + outcomes_.back().text;
    }
    if (stopped) line = "Stopped by an error (its message said what was kept). " + line;
    return line;
  }

 private:
  struct Outcome {
    std::string text;
    bool formatted;
  };
  std::vector<Outcome> outcomes_;
};

}  // namespace qor
