#pragma once
// The dialog conventions of the program: message boxes of a few kinds, input
// boxes, and the multi-line information boxes built line by line. The boxes
// themselves are drawn by the form toolkit, which implements `DialogPresenter`;
// everything above the toolkit talks to `Dialogs`, which also keeps the
// answer of the last box (`LastAnswer`).
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/message_kinds.h"
#include "common/run_state.h"
#include "common/screen_color_settings.h"

namespace qor {

class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  // Shows a modal message box and returns the answer. `text` may hold CR LF
  // line breaks; an empty title leaves the title bar empty. When no one is
  // left to answer, the box answers `answer_at_end_of_input`, or its default
  // button for `kAnswerDefaultButton`.
  // (Every override keeps the same default.)
  virtual MessageAnswer ShowMessageBox(std::string_view text, MessageKind kind, std::string_view title,
                                       MessageAnswer answer_at_end_of_input = kAnswerDefaultButton) = 0;
  // Shows a modal input box; returns the reply, "" for Cancel.
  virtual std::string ShowInputBox(std::string_view prompt, std::string_view title,
                                   std::string_view default_reply) = 0;
  // The help line of the main form, when one is up.
  virtual void SetHelpLine(std::string_view) {}
  // Where help-line texts go while a form with a help line is up; an empty
  // handler when it goes.
  virtual void SetHelpLineHandler(std::function<void(std::string_view)>) {}
  // The screen-wide colours every later box is drawn with.
  virtual void SetScreenColors(const ScreenColorSettings&) {}
};

class Dialogs {
 public:
  Dialogs(DialogPresenter& presenter, RunState& state) : presenter_(presenter), state_(state) {}

  MessageAnswer Message(std::string_view text, MessageKind kind = kMessageOk, std::string_view title = {},
                        MessageAnswer answer_at_end_of_input = kAnswerDefaultButton);
  std::string Input(std::string_view prompt, std::string_view title, std::string_view default_reply);
  void SetHelpLine(std::string_view text) { presenter_.SetHelpLine(text); }
  // The title the next box of a caller that names none is given.
  void SetMessageTitle(std::string title) { state_.MessageTitle = std::move(title); }
  const std::string& MessageTitle() const { return state_.MessageTitle; }
  // The answer of the last message box (0 before the first).
  MessageAnswer LastAnswer() const { return last_answer_; }

 private:
  DialogPresenter& presenter_;
  RunState& state_;
  MessageAnswer last_answer_ = kAnswerDefaultButton;
};

// A multi-line box whose body is built a line at a time and which is never
// less than ten lines high. The information box of the front end (kind 0,
// with help-line texts while it is up) and the batch-warning box (kind 1,
// emptied after it was shown) are two instances.
class InfoBox {
 public:
  enum class Style { Information, Warning };
  explicit InfoBox(Style style = Style::Information) : style_(style) {}

  void Start(std::string_view line);
  void Add(std::string_view line);
  void AddThenBlank(std::string_view line);
  void BlankThenAdd(std::string_view line);
  // Appends the last line, pads to ten lines and shows the box with the
  // title held in `MessageTitle`; returns the answer.
  int Finish(std::string_view last_line, Dialogs& dialogs);

  const std::string& Body() const { return body_; }
  int LineCount() const { return line_count_; }

  static constexpr int kMinimumLines = 10;

 private:
  Style style_;
  std::string body_;
  int line_count_ = 0;
};

}  // namespace qor
