#include "help/help_tutorial.h"

#include <cctype>

#include "common/basic_text.h"
#include "help/help_keys.h"
#include "help/help_menus.h"

namespace qor {

namespace {

// The mouse question, built with the line rules of the information box but
// not padded to its ten lines.
std::string MouseQuestion() {
  const std::string crlf = "\r\n";
  std::string text = " Do You Have A Mouse on Your System?  - Then Select Yes (Alt-Y)." + crlf;
  text += crlf + " If you DO NOT have a mouse, pressing the ENTER key (or Alt-N)" + crlf;
  text += "will direct you to the MANUAL HELP SCREENS." + crlf + crlf;
  text += " If DO NOT have a mouse, then press the TAB, UP or DOWN keys to" + crlf;
  text += "select the command you wish, and then press the ENTER key." + crlf + crlf;
  text += " The use the Manual Help Screens may provide some more help than" + crlf;
  text += "may be available by use of a mouse on the main menu.";
  return text;
}

}  // namespace

void HelpTutorial::Run() {
  form_.FocusNeutral();
  state_.MessageTitle = " General Help, and the Manual Help Screens";
  const std::string question = MouseQuestion();
  for (;;) {
    form_.SetHelpLine("Use Alt-Y for \"Yes\".  Use Alt-N for \"No\".  Use Esc Key for \"Cancel\".");
    int answer;
    do {
      answer = dialogs_.Message(question, kMessageYesNoCancelDefaultNo, state_.MessageTitle);
    } while (answer != kAnswerYes && answer != kAnswerNo && answer != kAnswerCancel);
    if (answer == kAnswerCancel) {
      form_.SetHelpLine(kRestingHelpLine);
      return;
    }
    if (answer == kAnswerNo) break;
    // With a mouse the captions give the help: show how, and ask again.
    actions_.ShowScreen(help::command_keys::kMouseHelp);
  }
  if (dialogs_.Message("Do you need Command Line Help", kMessageYesNoDefaultNo, "Need Instructions?") ==
      kAnswerYes)
    actions_.RunSequence("command-line help");
  actions_.ShowScreen(help::command_keys::kNoMouseFirst);
  actions_.ShowScreen(help::command_keys::kNoMouseSecond);
  ManualHelp();
}

void HelpTutorial::ManualHelp() {
  form_.SetHelpLine("Enter Choice(Q to Quit) and ENTER; or ENTER, Ok or Cancel to Continue");
  const auto& menus = help::ManualHelpMenus();
  int n = 1;
  for (;;) {
    const HelpMenuText menu = BuildHelpMenu(n);
    const std::string reply =
        TrimLeft(dialogs_.Input(menu.prompt, menu.title, "Use Q(to Quit) or ENTER to Continue)"));
    const char choice =
        reply.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(reply[0])));
    if (choice >= '1' && choice <= '7') {
      const help::ManualHelpEntry& entry =
          menus[static_cast<std::size_t>(n - 1)].entries[static_cast<std::size_t>(choice - '1')];
      if (entry.text.empty()) {
        console_.Bell();
      } else {
        actions_.Run(entry.steps);
      }
      continue;
    }
    // At a closed input every reply is the default one, which only moves on
    // to the next menu: no one is left to choose, so the help ends.
    if (choice == '8' || choice == 'Q' || console_.InputEnded()) {
      form_.SetHelpLine(kRestingHelpLine);
      return;
    }
    n = n % static_cast<int>(menus.size()) + 1;
  }
}

}  // namespace qor
