#pragma once
// Tab characters upset the column arithmetic of the indentation. Tabs that
// only indent a line are removed silently; every tab inside a statement is
// shown to the operator, who decides for each whether it becomes a blank.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/basic_text.h"  // StripLeadingTabs
#include "echo/waiting.h"
#include "platform/console.h"

namespace qor {

// TRUE for the tab at `at` (0-based) when the listing would keep it: one
// inside the code or inside the trailing comment, not one that the scanner
// trims off with the blanks around the code and the comment.
bool ListingKeepsTab(std::string_view statement, std::size_t at);

// Asks, tab by tab from the left, whether to replace each tab of
// `statement` that the listing would keep by one blank (the statement keeps
// its length). The question
// is shown whatever the display mode and waits for Y or N; the end of
// scripted or piped input answers N, which keeps the tab.
void ConfirmTabs(std::string& statement, Console& console, Waits& waits);

}  // namespace qor
