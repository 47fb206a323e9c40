#pragma once
// Tab characters upset the column arithmetic of the indentation. Tabs that
// only indent a line are removed silently; every tab inside a statement is
// shown to the operator, who decides for each whether it becomes a blank.
#include <string>

#include "common/basic_text.h"  // StripLeadingTabs
#include "echo/waiting.h"
#include "platform/console.h"

namespace qor {

// Asks, tab by tab from the left, whether to replace each tab of
// `statement` by one blank (the statement keeps its length). The question
// is shown whatever the display mode and waits for Y or N; the end of
// scripted or piped input answers N, which keeps the tab.
void ConfirmTabs(std::string& statement, Console& console, Waits& waits);

}  // namespace qor
