#include "run/screen_rows.h"

namespace qor {

void SelectScreenRows(RunState& state, Console& console) {
  state.ScreenRows = 25;
  int wanted = 0;
  if (state.MonitorLetter == "C") wanted = 25;
  if (state.MonitorLetter == "E") wanted = 43;
  if (state.MonitorLetter == "V") wanted = 50;
  if (wanted == 0) return;
  if (console.SetScreenRows(wanted)) {
    state.ScreenRows = wanted;
  } else {
    // The display cannot show that many rows: carry on with 25.
    console.SetScreenRows(25);
  }
}

}  // namespace qor
