#include "common/run_state.h"

namespace qor {

FixedTexts BuildFixedTexts() {
  FixedTexts t;
  t.ProductTitle = "BASIC Listing Formatter";
  t.TitleText = t.ProgramName + " - " + t.ProductTitle + "\xFD" + " Utility " + t.VersionText;
  t.BannerText = " " + t.ProgramName + " Page Break ";
  t.MarkerPrefixes = {t.CommentMark + "*- ", t.CommentMark + "-- ", t.CommentMark + "= ",
                      t.CommentMark + "- ",  t.CommentMark + "\\",  t.CommentMark + ">"};
  t.PageBreakLine = t.CommentMark + "*" + t.BannerText + "\x0C";
  t.PageBreakLineAlt = t.CommentMark + "-" + "\x0C";
  t.PageBreakMarker = t.CommentMark + "*" + t.BannerText + "\x0C" + "~";
  t.DirCommands = {"1) DIR .\\*.* /W/P", "2) DIR .\\*.BAS /P", "3) DIR .\\*.FRM /P",
                   "4) DIR .\\*.TXT /P"};
  t.LanguageNames = {"",       "VB/DOS V1", "QuickBasic", "DOS QBasic", "VB/WIN V1", "PDS V7",
                     "BASICA", "VB/WIN V2", "",           "",           "",          ""};
  t.ScreenTitleText = "Formatting a BASIC Listing";
  // The listing header quotes the footer from its 9th character in its
  // version line, which must still end with ")" inside 78 columns: at most
  // 45 characters.
  t.ScreenFooterText = "Made by the QORBASIC developers";
  return t;
}

}  // namespace qor
