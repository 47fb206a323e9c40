#pragma once
// A dialog presenter for tests: remembers every message box and answers it
// from a script (OK when the script is empty).
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs.h"

namespace qor::testing {

struct ShownMessage {
  std::string text;
  int kind = 0;
  std::string title;
  bool operator==(const ShownMessage&) const = default;
};

class RecordingPresenter : public DialogPresenter {
 public:
  MessageAnswer ShowMessageBox(std::string_view text, MessageKind kind, std::string_view title,
                               MessageAnswer) override {
    shown.push_back({std::string(text), kind, std::string(title)});
    if (answers.empty()) return kAnswerOk;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string ShowInputBox(std::string_view, std::string_view, std::string_view default_reply) override {
    return std::string(default_reply);
  }

  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;
};

}  // namespace qor::testing
