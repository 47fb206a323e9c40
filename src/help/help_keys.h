#pragma once
// Every help screen the program can show, as data: the steps behind each
// caption of the main form, the named sequences they share, the manual-help
// menus, the feature screens and the screens the commands show. The help
// runner (help_actions.h) carries the steps out; nothing else decides which
// key is shown, so `AllHelpKeys` can list every screen the program needs.
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs.h"

namespace qor::help {

enum class StepKind {
  Screen,             // one screen by itself (it hides the form while it is up)
  Pages,              // pages of a sequence, in order; a missing one is replaced by the fallback
  PagesUntilMissing,  // the same, stopping at the first missing page
  Ask,                // a Yes/No box; Yes runs `then`, either answer goes on
  Run,                // the named sequence `name`
  HelpLine,           // the main form's help line shows `text`
  FocusNeutral,       // the focus goes to the form's neutral button
  Message,            // a plain information box: `title`, `text`
  InfoLines,          // a multi-line information box of `lines`, titled `title`
  FeatureScreens,     // the feature set numbered `number` (2, 3 or 4)
};

struct HelpStep {
  StepKind kind = StepKind::Screen;
  std::vector<std::string> keys;   // Screen: one key; Pages: in order
  std::string name;                // Run
  std::string title;               // Ask, Message, InfoLines
  std::string text;                // Ask: the question; HelpLine, Message: the text
  std::vector<std::string> lines;  // InfoLines
  MessageKind box_kind = kMessageYesNo;  // Ask: Yes and No, Yes or No the default
  int number = 0;                  // FeatureScreens
  std::vector<HelpStep> then;      // Ask: what Yes runs
};

using HelpSteps = std::vector<HelpStep>;

// A sequence that hides the form for its whole length: one that begins with
// a page or a question.
bool HidesFormThroughout(const HelpSteps& steps);

// The keys "qor00041" to "qor00044": a stem of letters and digits counted up
// in decimal, keeping the width.
std::vector<std::string> KeyRange(std::string_view first, std::string_view last);

struct NamedSequence {
  std::string name;  // "check-box help", "Tenvik examples", ...
  HelpSteps steps;
};
// The example and topic sequences shared by captions and menus, the
// indent-style examples among them.
const std::vector<NamedSequence>& NamedSequences();
// Nothing when no sequence has that name.
const HelpSteps* FindSequence(std::string_view name);

struct CaptionHelp {
  std::string control;  // "lblcga", "lbllang3", ...
  HelpSteps steps;
};
// The help behind each caption of the main form that gives help when it is
// clicked (lbltitle1, lblassigned and the background are not in it).
const std::vector<CaptionHelp>& CaptionHelpTable();
const HelpSteps* FindCaptionHelp(std::string_view control);

struct FeatureSet {
  int number;            // 2 Documentation, 3 Pagenation, 4 Narrative
  std::string question;  // asked in a Yes/No box titled "Display", No as default
  std::vector<std::string> pages;
};
const std::vector<FeatureSet>& FeatureSets();

struct ManualHelpEntry {
  std::string text;  // empty: the entry beeps
  HelpSteps steps;
};
struct ManualHelpMenu {
  std::string title;                     // " 1: General Information", ...
  std::vector<ManualHelpEntry> entries;  // seven
};
// Manual-help menus 1 to 5, in order.
const std::vector<ManualHelpMenu>& ManualHelpMenus();

// Screens shown by the commands and by the tutorial.
namespace command_keys {
inline constexpr std::string_view kNoFileName = "qor00051";      // Format without a file
inline constexpr std::string_view kNoLanguage = "qor00139";      // Format without a language
inline constexpr std::string_view kGoodbye = "qor00076";         // Quit answered Yes
inline constexpr std::string_view kBatchFirst = "qor00130";      // Batch
inline constexpr std::string_view kBatchSecond = "qor00007";
inline constexpr std::string_view kLogicFirst = "qor00131";      // About: operational logic
inline constexpr std::string_view kLogicSecond = "qor00135";
inline constexpr std::string_view kMouseHelp = "qor00133";       // tutorial, a mouse
inline constexpr std::string_view kNoMouseFirst = "qor00008";    // tutorial, no mouse
inline constexpr std::string_view kNoMouseSecond = "qor00052";
}  // namespace command_keys

// Every key reachable from the tables above and the command screens, each
// once, in the order first met.
std::vector<std::string> AllHelpKeys();
// The keys a list of steps can show (nested questions and named sequences
// included).
std::vector<std::string> KeysOf(const HelpSteps& steps);

}  // namespace qor::help
