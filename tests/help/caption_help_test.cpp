/*
 * Checks what RunCaptionHelp and ShowFeatureScreens bring up, using the real HelpRunner over a
 * scratch folder, and then checks the help key tables for consistency. A test writes the screens
 * it wants with AddScreens, queues keys where a question needs an answer, runs the action and
 * compares what Seen reads back from the console transcript. The screens left out matter as much
 * as those written, since a missing page can lead to the fallback screen, a box or the end of a
 * sequence. FakeFormView records the hiding, focus and help-line texts. The HelpKeyTables tests
 * walk the tables without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "help/help_actions.h"
#include "help/help_keys.h"
#include "help/help_runner.h"
#include "platform/scratch_directory.h"
#include "ui/commands/command_fixture.h"
#include "ui/main_form/main_form_table.h"

namespace qor {
namespace {

// The help behind the captions, run by the real help runner over a help
// folder that holds only some of the screens.
class CaptionHelpTest : public ::testing::Test {
 protected:
  CaptionHelpTest() {
    // The lambdas reach view through this when the runner calls them, so it does no harm that view
    // is declared below help.
    help.SetFormVisibility([this] { return view.visible; },
                           [this](bool shown) { shown ? view.Show() : view.Hide(); });
  }
  void AddScreens(const std::vector<std::string>& keys) {
    // The runner matches file names exactly and in upper case while the tests write keys in lower
    // case, so qor00079 becomes help/QOR00079.COM.
    for (const std::string& key : keys) directory.Write("help/" + UpperKey(key) + ".COM", " " + key + "\r\n");
  }
  static std::string UpperKey(std::string key) {
    // toupper is undefined for negative values, hence the step through unsigned char.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
  }
  // What the user saw, in order: screens by key, missing screens by the
  // name the box gave, and the other boxes by their text.
  std::vector<std::string> Seen() const {
    std::vector<std::string> seen;
    for (const DialogRecord& record : console.Transcript()) {
      if (record.kind == DialogRecord::Kind::HelpScreen) {
        seen.push_back("show " + record.title);
      } else if (record.kind == DialogRecord::Kind::MessageBox) {
        // The title has to match with its outer blanks, or a missing screen would be listed in
        // brackets like an ordinary box. Just the first line of the text is kept; without a line
        // break find gives npos and substr keeps it whole.
        if (record.title == " Help File Not Found ")
          seen.push_back("missing " + record.text.substr(0, record.text.find('\n')));
        else
          seen.push_back("[" + record.title + "] " + record.text.substr(0, record.text.find('\n')));
      }
    }
    return seen;
  }
  static std::vector<std::string> Times(int n, const std::string& what) {
    return std::vector<std::string>(static_cast<std::size_t>(n), what);
  }
  static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  // Members are built in the order they are declared, and later ones take earlier ones in their
  // constructors: help needs files, console, dialogs and waits. Keep this order when adding a
  // member.
  VirtualConsole console;
  testing::ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path() / "help"};
  RunState state;
  testing::BoxRecorder presenter{console};
  Dialogs dialogs{presenter, state};
  Waits waits{console};
  HelpRunner help{files, console, dialogs, waits};
  testing::FakeFormView view;
  MainFormHelpHost host{view};
  HelpActions actions{help, dialogs, state, host};
};

// One caption and the complete list that Seen must give for it, in order.
struct CaptionCase {
  const char* control;
  std::vector<std::string> seen;
};

// A missing page has three outcomes here. A single screen such as lblcga gives a box with its own
// file name, a sequence such as lbloptions puts the fallback in its place and goes on, and
// lblhints shows the fallback once and stops.
TEST_F(CaptionHelpTest, EachCaptionShowsItsScreensAndStopsOrGoesOnAtMissingOnes) {
  directory.MakeDirectory("help");
  // qor00079 is the fallback itself; without it the gaps in the sequences would show up as boxes,
  // not as screens.
  AddScreens({"qor00079", "qor00025", "qor00080", "qor00110", "qor00112", "qor00137", "qor00017",
              "qor00004"});
  AddScreens(help::KeyRange("vbx00150", "vbx00160"));
  const std::string fallback = "show qor00079";
  // Of the eight pages of lbloptions just the fourth, qor00025, exists, which gives three
  // fallbacks, the page and four more. For lbltenvik a page is missing between qor00110 and
  // qor00112, so one fallback stands between them and seven follow.
  const std::vector<CaptionCase> cases = {
      {"lblcga", {"missing \\QOR\\QOR00084.COM"}},
      {"lbloptions", Join({Times(3, fallback), {"show qor00025"}, Times(4, fallback)})},
      {"lblhints",
       Join({{"show vbx00150", "[Want More ?] View Some Coding Hints for BASIC ?"},
             [] {
               // Uses the same last key as the range written above, so the fallback after these
               // pages marks the first missing one.
               std::vector<std::string> shown;
               for (const std::string& key : help::KeyRange("vbx00151", "vbx00160")) shown.push_back("show " + key);
               return shown;
             }(),
             {fallback}})},
      {"lbltenvik", Join({{"show qor00080", "[Want More ?] View Some Tenvik Examples ?", "show qor00110",
                           fallback, "show qor00112"},
                          Times(7, fallback)})},
      {"lbllowercase", {"show qor00025", "[/L Option] ", "[/L Option]   Remember, after using the the /L "
                                                          "option, the only way to obtain"}},
      {"lblwelcome", {"missing \\QOR\\QOR00200.COM", "[ Embedded Help Screen ] This is an example of"}},
      {"lbllang8", Join({{"show qor00137"}, Times(8, fallback)})},
      {"lbllang3", {"missing \\QOR\\VBX00253.COM"}},
      {"lbldoscmdopt", Join({{"show qor00017", "[ More Explanation] Explain Use of DOS Command Line",
                              "show qor00004"},
                             Times(4, fallback)})},
      {"lblconstraints", Join({{"missing \\QOR\\QOR00090.COM"}, Times(4, fallback)})},
      {"lbldefaultvalues", {}},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Seen reads the whole transcript, so without this a case would also list what the cases
    // before it showed.
    console.ClearTranscript();
    // True does not mean that something was shown: lbldefaultvalues returns it with an empty list.
    EXPECT_TRUE(actions.RunCaptionHelp(c.control));
    EXPECT_EQ(Seen(), c.seen);
    EXPECT_TRUE(view.visible) << "the form is up again after the help";
  }
}

TEST_F(CaptionHelpTest, WithAnEmptyHelpFolderTheCheckBoxHelpNamesTheFallbackEightTimes) {
  // No screen is written, so the fallback is missing too. The same eight pages now give eight
  // boxes, which name the fallback file and not the page that was wanted.
  actions.RunCaptionHelp("lbloptions");
  EXPECT_EQ(Seen(), Times(8, "missing \\QOR\\QOR00079.COM"));
}

TEST_F(CaptionHelpTest, ASequenceKeepsTheFormHiddenFromItsStartToItsEnd) {
  AddScreens({"qor00079", "qor00089", "qor00080", "qor00083", "qor00093"});
  actions.RunCaptionHelp("lblstyle");
  // One pair for the whole sequence; hiding and showing around each page would leave more events.
  EXPECT_EQ(view.events, (std::vector<std::string>{"hide", "show"}));
  std::vector<std::string> questions;
  // Seen puts a bracket in front of boxes other than those for missing screens, so this keeps the
  // questions and drops the pages.
  for (const std::string& seen : Seen())
    if (seen.starts_with("[")) questions.push_back(seen);
  EXPECT_EQ(questions, (std::vector<std::string>{
                           "[Indentation Styles] View Tenvik Style", "[Want More ?] View Some Tenvik Examples ?",
                           "[Indentation Styles] View Classic Style", "[Want More ?] View Some Classic Examples ?",
                           "[Indentation Styles] View Varnholt Style",
                           "[Want More ?] View Some Varnholt Examples ?",
                           "[Indentation Styles] View Brief Style", "[Indentation Styles] View As Found Style"}));

  // A single screen hides the form only while it is up, and only when the
  // screen exists.
  view.events.clear();
  actions.RunCaptionHelp("lblbrief");
  actions.RunCaptionHelp("lblcga");
  // The pair comes from lblbrief. The file for lblcga is not in the folder, so that call gives a
  // box and leaves the form up.
  EXPECT_EQ(view.events, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(CaptionHelpTest, TheValueLinesExplainThemselvesOnTheHelpLine) {
  actions.RunCaptionHelp("lblovrcmd");
  EXPECT_EQ(view.help_lines, std::vector<std::string>{"If an DOS Override Option, /O, was used in the DOS "
                                                      "Command Line, it appears here."});
  EXPECT_EQ(view.focus, "cmdnull");
  EXPECT_FALSE(actions.RunCaptionHelp("lbltitle1")) << "the title gives no help";
  EXPECT_FALSE(actions.RunCaptionHelp("lblassigned")) << "a click on it steps the language";
}

TEST_F(CaptionHelpTest, TheLowerCaseExplanationBoxesAreTenLinesHigh) {
  actions.RunCaptionHelp("lbllowercase");
  // Counted so that the test cannot pass by finding no box with this title.
  int boxes = 0;
  for (const testing::Box& box : presenter.boxes) {
    if (box.title != "/L Option") continue;
    ++boxes;
    // Nine line breaks separate ten lines.
    EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 9) << box.text;
  }
  EXPECT_EQ(boxes, 2);
}

TEST_F(CaptionHelpTest, FeatureScreensAreAskedWithNoAsTheDefault) {
  AddScreens({"qor00140", "qor00141"});
  // The key has to be queued before the call that asks. Enter takes the default, No, and shows
  // nothing; the y before the second call brings both screens.
  console.PushPromptKey(Key::Of(KeyKind::Enter));
  actions.ShowFeatureScreens(4);
  console.PushPromptKey(Key::Char('y'));
  actions.ShowFeatureScreens(4);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"[Display] Narrative Feature ?", "[Display] Narrative Feature ?",
                                              "show qor00140", "show qor00141"}));
  EXPECT_EQ(presenter.boxes[0].kind, kMessageYesNoDefaultNo);
}

TEST(HelpKeyTables, EveryCaptionWithHelpIsAControlOfTheForm) {
  for (const help::CaptionHelp& entry : help::CaptionHelpTable()) {
    // lbldefaultvalues is looked up with index 1, the other captions with -1.
    const int index = entry.control == "lbldefaultvalues" ? 1 : -1;
    EXPECT_NE(FindEntryControl(entry.control, index), nullptr) << entry.control;
  }
}

TEST(HelpKeyTables, EveryNamedSequenceThatIsRunExists) {
  // Holds pointers into the tables beyond the loops that collect them, so the table functions must
  // return lasting objects, not temporaries.
  std::vector<const help::HelpSteps*> all;
  for (const auto& entry : help::CaptionHelpTable()) all.push_back(&entry.steps);
  for (const auto& sequence : help::NamedSequences()) all.push_back(&sequence.steps);
  for (const auto& menu : help::ManualHelpMenus())
    for (const auto& entry : menu.entries) all.push_back(&entry.steps);
  // A std::function, because the lambda calls itself for the steps nested in then. It does not
  // follow a Run step into the named sequence; those are in the list already, so sequences that
  // run one another cannot make it loop.
  std::function<void(const help::HelpSteps&)> check = [&](const help::HelpSteps& steps) {
    for (const help::HelpStep& step : steps) {
      if (step.kind == help::StepKind::Run) {
        EXPECT_NE(help::FindSequence(step.name), nullptr) << step.name;
      }
      check(step.then);
    }
  };
  for (const help::HelpSteps* steps : all) check(*steps);
}

TEST(HelpKeyTables, AllHelpKeysAreWellFormedAndListedOnce) {
  const std::vector<std::string> keys = help::AllHelpKeys();
  // The set drops duplicates, so equal sizes mean that no key is listed twice.
  const std::set<std::string> unique(keys.begin(), keys.end());
  EXPECT_EQ(unique.size(), keys.size());
  const std::regex well_formed("(qor|vbx)[0-9]{5}");
  // regex_match has to cover the whole key, so a sixth digit or a capital letter fails.
  for (const std::string& key : keys) EXPECT_TRUE(std::regex_match(key, well_formed)) << key;
  for (const char* key : {"qor00051", "qor00076", "qor00079", "qor00084", "vbx00199", "vbx00039", "qor00141",
                          "qor00133", "qor00000", "qor00200", "vbx00257"})
    EXPECT_TRUE(unique.contains(key)) << key;
}

}  // namespace
}  // namespace qor
