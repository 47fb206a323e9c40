#pragma once
// The kinds of message boxes and the answers they give, by the numbers the
// boxes have always used (the toolkit decodes its buttons from them).
namespace qor {

// Kinds of message boxes: the buttons and which one is the default.
enum MessageKind : int {
  kMessageOk = 0,                 // OK
  kMessageOkCancel = 1,           // OK, Cancel (default OK)
  kMessageYesNo = 4,              // Yes, No (default Yes)
  kMessageYesNoCancelDefaultNo = 259,
  kMessageYesNoDefaultNo = 260,
};

// Answers: the button pressed.
enum MessageAnswer : int {
  // Not a button: a box that no one is left to answer (a headless run at the
  // end of its input) takes its default button.
  kAnswerDefaultButton = 0,
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

}  // namespace qor
