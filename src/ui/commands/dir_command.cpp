#include "ui/commands/dir_command.h"

#include "common/screen_colours.h"
#include "help/help_menus.h"

namespace qor {

std::optional<std::string> DirCommand::ChooseCommand(std::string_view reply) {
  if (reply.size() == 1) {
    // "1" to "4" choose a menu entry ("2) DIR .\*.BAS /P" without its
    // number); any other single character, Q among them, chooses nothing.
    if (reply[0] >= '1' && reply[0] <= '4')
      return texts_.DirCommands[static_cast<std::size_t>(reply[0] - '1')].substr(3);
    return std::nullopt;
  }
  const std::string command = "DIR " + std::string(reply);
  const int answer = dialogs_.Message("Is this correct?" + texts_.CrLf + texts_.CrLf + command,
                                      kMessageYesNoDefaultNo, texts_.ConfirmTitle);
  if (answer != kAnswerYes) return std::nullopt;
  return command;
}

void DirCommand::Run(int screen_lines_limit) {
  // The form is gone: the menu and the listing stand on a plain screen.
  console_.SetColor(colour::kGrey, colour::kBlack);
  console_.ResetTextWindow();
  console_.ClearScreen();
  const HelpMenuText menu = BuildHelpMenu(kDirMenu);
  const std::string reply = dialogs_.Input(menu.prompt, menu.title, "");
  const std::optional<std::string> command = ChooseCommand(reply);
  if (!command) return;
  console_.SetScreenRows(screen_lines_limit);
  console_.ResetTextWindow();
  console_.ClearScreen();
  interpreter_.ListDirectory(*command);
  waits_.WaitForKey();
  console_.SetScreenRows(25);
}

}  // namespace qor
