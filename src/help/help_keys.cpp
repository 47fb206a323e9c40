/*
 * Holds the help content as data: which screens, pages, questions and boxes belong to each named
 * sequence, clicked caption, feature set and manual menu entry. Small builder functions make the
 * steps, the Build functions assemble them into tables, and each table is built once, at the first
 * call of its accessor, and is constant from then on. Tables refer to one another by name or
 * number, not by pointer, and the reference is resolved when the steps are run or searched. A
 * second group of functions walks the same steps without showing anything, to list the help keys
 * they can reach.
 */
#include "help/help_keys.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "help/help_runner.h"

namespace qor::help {

namespace {

using Keys = std::vector<std::string>;

// Keeps the order and any repeats, so a page named in two parts is shown twice. Dropping repeats
// is left to AddOnce, which serves the key lists and not the steps.
Keys Join(std::initializer_list<Keys> parts) {
  Keys all;
  for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Repeats the list as a whole: 5 times {qor00056, qor00057} gives ten keys that alternate 56, 57,
// 56, 57, not five of one followed by five of the other.
Keys Times(int count, const Keys& keys) {
  Keys all;
  for (int i = 0; i < count; ++i) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

// Puts exactly one key into the step; the code that runs a Screen step reads the front key without
// testing for an empty list.
HelpStep Screen(std::string key) {
  HelpStep step;
  step.kind = StepKind::Screen;
  step.keys = {std::move(key)};
  return step;
}

HelpStep Pages(Keys keys) {
  HelpStep step;
  step.kind = StepKind::Pages;
  step.keys = std::move(keys);
  return step;
}

// For a range whose end may lie beyond the pages that exist: the run stops at the first missing
// page, where a Pages step would go on to the next key.
HelpStep PagesUntilMissing(Keys keys) {
  HelpStep step;
  step.kind = StepKind::PagesUntilMissing;
  step.keys = std::move(keys);
  return step;
}

// The steps in `then` run on Yes. They can be of any kind, further questions and named sequences
// included, which is what makes the step lists a tree.
HelpStep Ask(std::string title, std::string question, HelpSteps then, MessageKind box_kind = kMessageYesNo) {
  HelpStep step;
  step.kind = StepKind::Ask;
  step.title = std::move(title);
  step.text = std::move(question);
  step.then = std::move(then);
  step.box_kind = box_kind;
  return step;
}

// Stores the name and looks nothing up. A table can thus name a sequence defined later in the same
// list, and no builder calls the accessor of a table that is still being built. A name that
// matches no sequence makes the step do nothing, so spelling and case must agree with the named
// sequences.
HelpStep Run(std::string name) {
  HelpStep step;
  step.kind = StepKind::Run;
  step.name = std::move(name);
  return step;
}

HelpStep HelpLine(std::string text) {
  HelpStep step;
  step.kind = StepKind::HelpLine;
  step.text = std::move(text);
  return step;
}

HelpStep FocusNeutral() {
  HelpStep step;
  step.kind = StepKind::FocusNeutral;
  return step;
}

HelpStep Message(std::string title, std::string text) {
  HelpStep step;
  step.kind = StepKind::Message;
  step.title = std::move(title);
  step.text = std::move(text);
  return step;
}

HelpStep InfoLines(std::string title, std::vector<std::string> lines) {
  HelpStep step;
  step.kind = StepKind::InfoLines;
  step.title = std::move(title);
  step.lines = std::move(lines);
  return step;
}

// The number is matched against the feature sets when the step runs; the question and the pages
// live there and not in the step.
HelpStep Feature(int number) {
  HelpStep step;
  step.kind = StepKind::FeatureScreens;
  step.number = number;
  return step;
}

// A "Want More ?" sequence: a first page, then on Yes the rest.
HelpSteps PageThenMore(std::string first, std::string question, HelpStep rest) {
  // The first page is a Pages step and not a Screen, so the sequence begins with a kind that hides
  // the form throughout, the question included.
  return {Pages({std::move(first)}), Ask("Want More ?", std::move(question), {std::move(rest)})};
}

// The help line of a value line, then the focus to the neutral place.
HelpSteps ExplainLine(std::string text) { return {HelpLine(std::move(text)), FocusNeutral()}; }

// Shared by a caption and a manual entry, so both put the same text on the help line.
const std::string kOverrideLineHelp =
    "If an DOS Override Option, /O, was used in the DOS Command Line, it appears here.";

// The names are keys for exact, case-sensitive lookup by Run steps and callers, so renaming one
// means changing each place that uses it. A page listed twice, as qor00030 in the first sequence,
// is shown twice. In the indentation sequence each question is asked in turn, whatever the answer
// to the one before.
std::vector<NamedSequence> BuildNamedSequences() {
  return {
      {"check-box help",
       {Pages({"qor00009", "qor00030", "qor00024", "qor00025", "qor00027", "qor00029", "qor00030",
               "qor00027"})}},
      {"display help", {Pages(KeyRange("qor00031", "qor00035"))}},
      {"monitor help", {Pages({"qor00084", "qor00085", "qor00086"})}},
      {"pagination help",
       {Pages(Join({KeyRange("qor00041", "qor00044"), KeyRange("qor00070", "qor00075")}))}},
      {"other-options help",
       PageThenMore("qor00026", "Display Other Options Help Screens ?",
                    PagesUntilMissing(KeyRange("vbx00027", "vbx00039")))},
      {"language help", {Screen("qor00137"), Pages(KeyRange("vbx00250", "vbx00257"))}},
      {"coding hints",
       PageThenMore("vbx00150", "View Some Coding Hints for BASIC ?",
                    PagesUntilMissing(KeyRange("vbx00151", "vbx00199")))},
      {"Tenvik examples",
       PageThenMore("qor00080", "View Some Tenvik Examples ?", Pages(KeyRange("qor00110", "qor00119")))},
      {"Classic examples",
       PageThenMore("qor00081", "View Some Classic Examples ?", Pages(KeyRange("qor00120", "qor00122")))},
      {"Varnholt examples", PageThenMore("qor00082", "View Some Varnholt Examples ?",
                                         Pages(KeyRange("qor00100", "qor00109")))},
      {"colour help",
       PageThenMore("qor00063", "View Display Colors ?", Pages(KeyRange("qor00064", "qor00068")))},
      {"constraints help", {Screen("qor00090"), Pages(KeyRange("vbx00076", "vbx00079"))}},
      {"command-line help", {Pages({"qor00004", "qor00005", "qor00006", "qor00007"})}},
      {"indent-style examples",
       {Pages({"qor00089"}),
        Ask("Indentation Styles", "View Tenvik Style", {Run("Tenvik examples")}),
        Ask("Indentation Styles", "View Classic Style", {Run("Classic examples")}),
        Ask("Indentation Styles", "View Varnholt Style", {Run("Varnholt examples")}),
        Ask("Indentation Styles", "View Brief Style", {Pages({"qor00083"})}),
        Ask("Indentation Styles", "View As Found Style", {Pages({"qor00093"})})}},
  };
}

// Maps control names to their help. The lookup takes the first entry that matches, so a second
// entry for the same control would never be reached.
std::vector<CaptionHelp> BuildCaptionHelp() {
  std::vector<CaptionHelp> table = {
      {"lblhelpline", {Screen("qor00038")}},
      {"lblfilename", {Screen("qor00050")}},
      {"lblindentation", {Screen("qor00088")}},
      {"lbllanguage", {Screen("qor00138")}},
      {"lbloptions", {Run("check-box help")}},
      {"lbldocument", {Screen("qor00030")}},
      {"lblundocument", {Screen("qor00030")}},
      {"lblinsert", {Screen("qor00024")}},
      {"lbllowercase",
       {Screen("qor00025"),
        InfoLines("/L Option",
                  {"", "  The Microsoft Basic languages will change all BASIC keywords to",
                   "capital letters.  By use of this feature in MS-BASIC, the program",
                   "will highlight all uppercase letters.  If you like the mixed case",
                   "variables, you will have to live with the multiple highlighted",
                   "letters present in the variable names displayed on the screen.", "",
                   "  Of course, this really has no effect on the printed listing."}),
        InfoLines("/L Option",
                  {"  Remember, after using the the /L option, the only way to obtain",
                   "the uppercase keywords is to bring the listing into the programming",
                   "environment. Then, a least one character in the listing must be",
                   "changed, which forces the listing to be saved."})}},
      {"lblminimize", {Screen("qor00027")}},
      {"lblmaximize", {Screen("qor00027")}},
      {"lblnarrative", {Screen("qor00029")}},
      {"lblother", {Run("other-options help")}},
      {"lblecho", {Run("display help")}},
      {"lblalltext", {Screen("qor00032")}},
      {"lblroutine", {Screen("qor00033")}},
      {"lblnoecho", {Screen("qor00034")}},
      {"lblstyle", {Run("indent-style examples")}},
      {"lbltenvik", {Run("Tenvik examples")}},
      {"lblclassic", {Run("Classic examples")}},
      {"lblvarnholt", {Run("Varnholt examples")}},
      {"lblbrief", {Screen("qor00083")}},
      {"lblasfound", {Screen("qor00093")}},
      {"lblscreenchoice", {Run("monitor help")}},
      {"lblcga", {Screen("qor00084")}},
      {"lblega", {Screen("qor00085")}},
      {"lblvga", {Screen("qor00086")}},
      {"lblpagenation", {Run("pagination help")}},
      {"lblnone", {Screen("qor00044")}},
      {"lbl66", {Screen("qor00070")}},
      {"lbl77", {Screen("qor00071")}},
      {"lbl88", {Screen("qor00072")}},
      {"lbl99", {Screen("qor00073")}},
      {"lbl130", {Screen("qor00074")}},
      {"lbl170", {Screen("qor00075")}},
      {"lbldisplayspeed", {Screen("qor00035")}},
      {"lblcolors", {Run("colour help")}},
      {"lblhints", {Run("coding hints")}},
      {"lblconstraints", {Run("constraints help")}},
      {"lblfunctions", {Screen("qor00037")}},
      {"lblwelcome",
       {Screen("qor00200"),
        Message(" Embedded Help Screen ", "This is an example of\r\nan Embedded Help Screen.")}},
  };
  // Controls 1 to 7 have a screen each, numbered 250 + n: lbllang1 gets vbx00251 and lbllang7 gets
  // vbx00257. The five-digit padding has to match the keys that KeyRange makes for the language
  // sequence.
  for (int n = 1; n <= 7; ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "vbx%05d", 250 + n);
    table.push_back({"lbllang" + std::to_string(n), {Screen(key)}});
  }
  for (int n = 8; n <= 11; ++n) table.push_back({"lbllang" + std::to_string(n), {Run("language help")}});
  table.push_back({"lbllang12", {Screen("qor00134")}});
  // A separate list, since these entries come after the computed ones; it is copied onto the end
  // of the table below.
  const CaptionHelp rest[] = {
      {"lbldefaultoptions", {Pages({"qor00013", "qor00014"})}},
      {"lbldefbar", {Pages({"qor00013", "qor00014"})}},
      {"lblinlcmd", {Pages({"qor00015", "qor00016"})}},
      {"lbldoscmdopt",
       {Screen("qor00017"),
        Ask(" More Explanation", "Explain Use of DOS Command Line",
            {Pages({"qor00004", "qor00005", "qor00006", "qor00007", "qor00026"})})}},
      {"lblcurcmd", {Screen("qor00036")}},
      {"lbldefaultvalues", ExplainLine("If default options exist (saved), they are displayed here.")},
      {"lblinlinecmd", ExplainLine("If there exists a current Inline Command, it appears here.")},
      {"lblovrcmd", ExplainLine(kOverrideLineHelp)},
      {"lblcurrentcmd", ExplainLine("The current command appears here as it is defined.")},
  };
  table.insert(table.end(), std::begin(rest), std::end(rest));
  return table;
}

// The numbers are what Feature steps and ShowFeatureScreens ask for. Set 2 comes to 27 pages: 4,
// then 5 times a pair, then 3, then 5 times another pair. Its repeats are kept and shown.
std::vector<FeatureSet> BuildFeatureSets() {
  return {
      {2, "Documentation Feature ?",
       Join({{"qor00040", "qor00053", "qor00054", "qor00055"}, Times(5, {"qor00056", "qor00057"}),
             {"qor00058", "qor00059", "qor00060"}, Times(5, {"qor00061", "qor00062"})})},
      {3, "Pagenation Feature ?", Join({KeyRange("qor00041", "qor00044"), KeyRange("qor00070", "qor00075")})},
      {4, "Narrative Feature ?", {"qor00140", "qor00141"}},
  };
}

// A place in a menu with no title and no steps; running or searching it does nothing.
ManualHelpEntry Empty() { return {"", {}}; }

// Each menu holds seven entries, with Empty() in the unused places, so a new topic takes the place
// of an Empty() if the count is to stay the same. In the first menu the empty places come first,
// in the others last.
std::vector<ManualHelpMenu> BuildManualHelpMenus() {
  return {
      {" 1: General Information",
       {Empty(), Empty(), Empty(),
        {"Program Commands", {Screen("qor00037")}},
        {"Program Constraints", {Run("constraints help")}},
        {"Program Features", {Feature(2), Feature(3), Feature(4)}},
        {"Program Languages", {Run("language help")}}}},
      {" 2: Selecting Options",
       {{"How to Select Options", {Screen("qor00028")}},
        {"The \"Check Box\" Options", {Run("check-box help")}},
        {"Display Options", {Run("display help")}},
        {"Indent Style Options", {Run("indent-style examples")}},
        {"Monitor Options", {Run("monitor help")}},
        {"Pagenation Options", {Run("pagination help")}},
        {"Other Options", {Run("other-options help")}}}},
      {" 3: Option Commands",
       {{"The \"Option Commands\" ", {Screen("qor00013")}},
        {"Using Default Command", {Pages({"qor00013", "qor00014"})}},
        {"Using Inline Command", {Pages({"qor00015", "qor00016"})}},
        {"Using DosOp Option Command", ExplainLine(kOverrideLineHelp)},
        {"Current Command", {Screen("qor00036")}},
        Empty(), Empty()}},
      {" 4: Other Command Buttons",
       {{"The \"Command Buttons\" ", {Screen("qor00000")}},
        {"Batch Command", {Screen("qor00000")}},
        {"Save and Erase Commands", {Screen("qor00020")}},
        {"Dir Command", {Screen("qor00021")}},
        {"View Command", {Screen("qor00019")}},
        {"Format Command", {Screen("qor00022")}},
        {"DOS \"SHELL\" Command", {Screen("qor00000")}}}},
      {" 5: Miscellanous Topics",
       {{"File Specification", {Screen("qor00050")}},
        {"Indentation Columns", {Screen("qor00088")}},
        {"Abort Processing", {Screen("qor00023")}},
        {"The Help Line", {Screen("qor00038")}},
        {"Coding Hints", {Run("coding hints")}},
        Empty(), Empty()}},
  };
}

// Keeps the order in which keys are first met. The search is linear, which suits lists of this
// size.
void AddOnce(Keys& keys, const std::string& key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

// Gathers each key the steps could show, whatever the user would answer: the steps behind a
// question, a named sequence and a feature set are all followed. Nothing is displayed.
void CollectKeys(const HelpSteps& steps, Keys& keys, int depth) {
  if (depth > 8) return;  // the tables nest two deep; this only guards a cycle
  for (const HelpStep& step : steps) {
    for (const std::string& key : step.keys) AddOnce(keys, key);
    // Each level of follow-up steps or named sequence adds one to the depth. For lblstyle the
    // caption is at 0, its sequence at 1, the Yes steps at 2, the Tenvik sequence at 3 and that
    // one's own Yes steps at 4, well within the limit.
    CollectKeys(step.then, keys, depth + 1);
    if (step.kind == StepKind::Run) {
      // An unknown name adds no keys, just as running it shows nothing.
      if (const HelpSteps* sequence = FindSequence(step.name)) CollectKeys(*sequence, keys, depth + 1);
    }
    if (step.kind == StepKind::FeatureScreens) {
      for (const FeatureSet& set : FeatureSets())
        if (set.number == step.number)
          for (const std::string& key : set.pages) AddOnce(keys, key);
    }
  }
}

}  // namespace

// The first step alone decides. A list that begins with a Run step gives false here, but the named
// sequence is tested again when it runs and can then hide the form itself.
bool HidesFormThroughout(const HelpSteps& steps) {
  if (steps.empty()) return false;
  switch (steps.front().kind) {
    case StepKind::Pages:
    case StepKind::PagesUntilMissing:
    case StepKind::Ask:
    case StepKind::FeatureScreens:
      return true;
    // Help line and focus steps land here, so the form stays up while they change it. A list that
    // begins with a Screen also keeps the form between its steps, though a later Pages step hides
    // it for its own pages.
    default:
      return false;
  }
}

// Makes the keys from first to last, both included: vbx00027 to vbx00039 gives 13 keys. Both must
// have the same stem and hold nothing but digits after it; the stem is taken from `first` and that
// of `last` is not compared. When `last` is the lower number the result is empty, and std::stoi
// throws where it finds no number.
std::vector<std::string> KeyRange(std::string_view first, std::string_view last) {
  const std::size_t digits_at = first.find_first_of("0123456789");
  const std::string stem(first.substr(0, digits_at));
  const std::size_t width = first.size() - digits_at;
  const int from = std::stoi(std::string(first.substr(digits_at)));
  const int to = std::stoi(std::string(last.substr(digits_at)));
  Keys keys;
  for (int n = from; n <= to; ++n) {
    std::string number = std::to_string(n);
    // The test keeps the unsigned subtraction from wrapping. A number wider than the field is left
    // whole, so x9 to x11 gives x9, x10, x11.
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    keys.push_back(stem + number);
  }
  return keys;
}

// Built at the first call and never changed, so the pointers that FindSequence returns stay good
// until the program's static objects are destroyed.
const std::vector<NamedSequence>& NamedSequences() {
  static const std::vector<NamedSequence> sequences = BuildNamedSequences();
  return sequences;
}

const HelpSteps* FindSequence(std::string_view name) {
  for (const NamedSequence& sequence : NamedSequences())
    if (sequence.name == name) return &sequence.steps;
  return nullptr;
}

const std::vector<CaptionHelp>& CaptionHelpTable() {
  static const std::vector<CaptionHelp> table = BuildCaptionHelp();
  return table;
}

// The pointer goes into the static table and must not be freed; null means that the control has no
// help of its own.
const HelpSteps* FindCaptionHelp(std::string_view control) {
  for (const CaptionHelp& entry : CaptionHelpTable())
    if (entry.control == control) return &entry.steps;
  return nullptr;
}

const std::vector<FeatureSet>& FeatureSets() {
  static const std::vector<FeatureSet> sets = BuildFeatureSets();
  return sets;
}

const std::vector<ManualHelpMenu>& ManualHelpMenus() {
  static const std::vector<ManualHelpMenu> menus = BuildManualHelpMenus();
  return menus;
}

// Lists each key once, in the order in which the steps reach it, with the search starting at depth
// 0.
std::vector<std::string> KeysOf(const HelpSteps& steps) {
  Keys keys;
  CollectKeys(steps, keys, 0);
  return keys;
}

// Starts with the keys that code uses directly and that need not occur in a table, then adds those
// of the four tables. The tables overlap a good deal, and AddOnce keeps the first place of each
// key.
std::vector<std::string> AllHelpKeys() {
  Keys keys;
  for (std::string_view key :
       {command_keys::kNoFileName, command_keys::kNoLanguage, command_keys::kGoodbye,
        command_keys::kBatchFirst, command_keys::kBatchSecond, command_keys::kLogicFirst,
        command_keys::kLogicSecond, command_keys::kMouseHelp, command_keys::kNoMouseFirst,
        command_keys::kNoMouseSecond, HelpRunner::kFallbackKey})
    AddOnce(keys, std::string(key));
  for (const CaptionHelp& entry : CaptionHelpTable()) CollectKeys(entry.steps, keys, 0);
  // Needed besides the captions, since a sequence such as "command-line help" is named by no Run
  // step in these tables.
  for (const NamedSequence& sequence : NamedSequences()) CollectKeys(sequence.steps, keys, 0);
  for (const FeatureSet& set : FeatureSets())
    for (const std::string& key : set.pages) AddOnce(keys, key);
  // Some keys, such as qor00028, occur in the manual menus but in none of the other tables.
  for (const ManualHelpMenu& menu : ManualHelpMenus())
    for (const ManualHelpEntry& entry : menu.entries) CollectKeys(entry.steps, keys, 0);
  return keys;
}

}  // namespace qor::help
