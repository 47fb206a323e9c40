/*
 * Writes two lines through a listing writer with a virtual console and a line sink in memory, then
 * compares what reached the sink with what reached the screen.
 */
#include <gtest/gtest.h>

#include "common/line_sink.h"
#include "common/listing_writer.h"
#include "platform/virtual_console.h"
#include "platform/scratch_directory.h"

namespace qor {
namespace {

// Members are built in the order they are declared, so the writer must stay below the files,
// console, settings and flags it is given. The sink is attached in the constructor body, when it
// already exists.
struct WriterOnScreen {
  explicit WriterOnScreen(bool watched) {
    console.SetScreenWatched(watched);
    writer.SetLineSink(&sink);
  }
  RunSettings settings;
  RequestFlags flags;
  VirtualConsole console;
  testing::ScratchDirectory directory;
  DosFiles files{directory.Path(), directory.Path()};
  ListingWriter writer{files, console, settings, flags};
  MemoryLineSink sink;
};

// A line goes to the listing whoever looks; it is drawn only in display mode
// A on a watched screen.
TEST(ListingWriter, DrawsTheListingOnlyWhereSomeoneWatchesIt) {
  struct Row {
    bool watched;
    bool echo_all_text;
    bool drawn;
  };
  // Each condition is switched off once while the other holds, so neither alone is enough to draw.
  for (const Row& row : {Row{true, true, true}, Row{true, false, false}, Row{false, true, false}}) {
    WriterOnScreen on(row.watched);
    on.settings.EchoAllText = row.echo_all_text;
    LineEcho echo;
    echo.spans.push_back(EchoSpan{5, 10, false});
    on.writer.WriteOutputLine("PRINT 1", echo);
    on.writer.WriteOutputLine("'note~");
    EXPECT_EQ(on.sink.Lines(), (std::vector<std::string>{"PRINT 1", "'note~"}));
    // The lines count towards the page even when nothing is drawn.
    EXPECT_EQ(on.flags.LinesOnPage, 2);
    EXPECT_EQ(on.writer.EchoesListing(), row.drawn);
    EXPECT_EQ(on.console.ScreenText().find("PRINT 1") != std::string::npos, row.drawn)
        << row.watched << row.echo_all_text;
  }
}

}  // namespace
}  // namespace qor
