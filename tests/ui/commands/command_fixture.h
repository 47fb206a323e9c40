#pragma once
// The form's commands on a virtual console, against a stand-in for the main
// form that remembers what was done to it, and a help service that records
// the screens asked for. Boxes are drawn by the real toolkit and answered by
// scripted keys; every box is remembered with its kind (buttons and default).
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "help/help_actions.h"
#include "help/help_tutorial.h"
#include "options/form_option_binding.h"
#include "options/saved_defaults.h"
#include "platform/command_interpreter.h"
#include "platform/dos_files.h"
#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"
#include "ui/commands/main_form_commands.h"
#include "ui/commands/main_form_help_host.h"
#include "ui/main_form/main_form_view.h"
#include "ui/toolkit/toolkit_dialogs.h"

namespace qor::testing {

struct Box {
  std::string title;
  std::string text;
  int kind = 0;  // -1 for an input box
  int answer = 0;
  std::string reply;
};

// Draws every box with the toolkit and remembers it.
class BoxRecorder : public DialogPresenter {
 public:
  explicit BoxRecorder(Console& console) : toolkit_(console) {}
  MessageAnswer ShowMessageBox(std::string_view text, MessageKind kind, std::string_view title,
                               MessageAnswer answer_at_end_of_input) override {
    const MessageAnswer answer = toolkit_.ShowMessageBox(text, kind, title, answer_at_end_of_input);
    boxes.push_back({std::string(title), std::string(text), kind, answer, {}});
    return answer;
  }
  std::string ShowInputBox(std::string_view prompt, std::string_view title,
                           std::string_view default_reply) override {
    std::string reply = toolkit_.ShowInputBox(prompt, title, default_reply);
    boxes.push_back({std::string(title), std::string(prompt), -1, 0, reply});
    return reply;
  }
  void SetHelpLine(std::string_view text) override { help_lines.emplace_back(text); }

  std::vector<Box> boxes;
  std::vector<std::string> help_lines;

 private:
  ToolkitDialogs toolkit_;
};

// The main form as its commands see it.
class FakeFormView : public MainFormView {
 public:
  void Hide() override {
    visible = false;
    events.push_back("hide");
  }
  void Show() override {
    visible = true;
    events.push_back("show");
  }
  bool Visible() const override { return visible; }
  void Redraw() override { events.push_back("redraw"); }
  void SetFocus(std::string_view control) override {
    focus = control;
    events.push_back("focus " + focus);
  }
  std::string Text(std::string_view control) const override { return Read(control); }
  void SetText(std::string_view control, std::string_view text) override {
    values[std::string(control)] = text;
  }
  std::string Caption(std::string_view control) const override { return Read(control); }
  void SetCaption(std::string_view control, std::string_view text) override {
    values[std::string(control)] = text;
  }
  void SetHelpLine(std::string_view text) override { help_lines.emplace_back(text); }
  void ShowAssignedLanguage() override { events.push_back("language shown"); }
  void RefreshCurrentCommand() override { events.push_back("command refreshed"); }
  void ControlsChanged() override { events.push_back("controls changed"); }
  void SetLanguageControlsVisible(bool) override {}
  int ScreenLinesLimit() const override { return 25; }

  std::string Read(std::string_view control) const {
    auto it = values.find(std::string(control));
    return it == values.end() ? std::string() : it->second;
  }

  bool visible = true;
  std::string focus;
  std::map<std::string, std::string> values;
  std::vector<std::string> help_lines;
  std::vector<std::string> events;
};

// Records the screens and pages asked for; the keys in `present` exist.
class RecordingHelp : public HelpService {
 public:
  explicit RecordingHelp(FakeFormView& view) : view_(view) {}
  void ShowHelpScreen(std::string_view key) override {
    shown.push_back("screen " + std::string(key) + (view_.visible ? "" : " (form hidden)"));
  }
  void ShowHelpPage(std::string& key) override {
    shown.push_back("page " + key + (view_.visible ? "" : " (form hidden)"));
    if (!present.contains(key)) key.clear();
  }
  std::vector<std::string> shown;
  std::set<std::string> present;

 private:
  FakeFormView& view_;
};

// A virtual console that can pretend to be a terminal a shell can be given.
class ShellConsole : public VirtualConsole {
 public:
  bool Interactive() const override { return interactive; }
  void Suspend() override { events.push_back("suspend"); }
  void Resume() override { events.push_back("resume"); }
  bool interactive = false;
  std::vector<std::string> events;
};

class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture() { view.values["lbldefaultvalues"] = ""; }

  // Answers for the next boxes: 'y', 'n', 'c' (Cancel), '\r' (the default),
  // or a reply typed into an input box.
  void Answer(std::string_view keys) {
    for (char key : keys) {
      console.PushPromptKey(key == '\r' ? Key::Of(KeyKind::Enter) : Key::Char(static_cast<unsigned char>(key)));
    }
  }
  void Reply(std::string_view text) {
    for (char key : text) console.PushPromptKey(Key::Char(static_cast<unsigned char>(key)));
    console.PushPromptKey(Key::Of(KeyKind::Enter));
  }

  ShellConsole console;
  ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path() / "help"};
  FixedTexts texts = BuildFixedTexts();
  RunState state;
  RunSettings settings;
  EchoState echo;
  FormControls controls;
  BoxRecorder presenter{console};
  Dialogs dialogs{presenter, state};
  FormOptionBinding binding{controls, settings, state, echo, dialogs, console};
  FakeFormView view;
  RecordingHelp help{view};
  MainFormHelpHost host{view};
  HelpActions actions{help, dialogs, state, host};
  HelpTutorial tutorial{actions, dialogs, state, host, console};
  SavedDefaults defaults{files, dialogs, state, texts};
  CommandInterpreter interpreter{console, files};
  FormCommandMemory memory;
  FormRequestTexts request;
  MainFormCommands commands{view,     controls, binding,     state,       texts,  dialogs, help,
                            actions,  tutorial, defaults,    interpreter, console, memory, request};
};

}  // namespace qor::testing
