#include "engine/drop_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/listing_writer.h"
#include "platform/dos_files.h"
#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

TEST(DropRegionTest, DropLeadingBlanks) {
  struct Row {
    std::string line;
    bool drop_mode;
    int drop_columns;
    std::string written;
  };
  const std::vector<Row> rows = {
      // Off: nothing changes.
      {"        X", false, 8, "        X"},
      // Eight columns before the region: lines with at least seven blanks
      // lose seven.
      {"        X", true, 8, " X"},
      {"       X", true, 8, "X"},
      {"            X", true, 8, "     X"},
      {"      X", true, 8, "      X"},
      {"X", true, 8, "X"},
      // Two columns: one blank goes.
      {"  X", true, 2, " X"},
      // A region after a line written flush left (or with one blank) takes
      // at most one blank off.
      {"    X", true, 0, "   X"},
      {"    X", true, 1, "   X"},
      {"X", true, 0, "X"},
      // An empty line stays empty.
      {"", true, 8, ""},
      {"", true, 0, ""},
      // A line of blanks only, shorter than the drop, is left alone.
      {"   ", true, 8, "   "},
      {"       ", true, 8, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("[" + row.line + "] " + std::to_string(row.drop_columns));
    EXPECT_EQ(DropLeadingBlanks(row.line, row.drop_mode, row.drop_columns), row.written);
  }
}

TEST(DropRegionTest, ToggleMeasuresTheLineWrittenLast) {
  RequestFlags flags;
  DropRegion region(flags);
  EXPECT_FALSE(region.DropMode());

  region.Toggle("        PRINT 1");
  EXPECT_TRUE(flags.DropMode);
  EXPECT_EQ(region.DropColumns(), 8);
  EXPECT_EQ(region.ApplyDrop("        PRINT 2"), " PRINT 2");

  region.Toggle("anything");
  EXPECT_FALSE(flags.DropMode);
  EXPECT_EQ(region.DropColumns(), 0);
  EXPECT_EQ(region.ApplyDrop("        PRINT 3"), "        PRINT 3");

  // A procedure header (or the next request) clears DropMode: the region
  // ends there, and the next marker opens a new one.
  region.Toggle("    X");
  flags.DropMode = false;
  EXPECT_EQ(region.DropColumns(), 0);
  EXPECT_EQ(region.ApplyDrop("    SUB A"), "    SUB A");
  region.Toggle("");
  EXPECT_EQ(region.DropColumns(), 0);
  EXPECT_EQ(region.ApplyDrop("  X"), " X");
}

// The filter sits in the listing writer: every line written with
// WriteOutputLine passes it, lines written straight to the file do not.
TEST(DropRegionTest, TheWriterAppliesTheFilter) {
  testing::ScratchDirectory scratch;
  DosFiles files(scratch.Path(), scratch.Path());
  VirtualConsole console;
  RunSettings settings;
  settings.EchoAllText = false;
  RequestFlags flags;
  ListingWriter writer(files, console, settings, flags);
  DropRegion region(flags);
  writer.SetDropFilter(&region);

  ASSERT_EQ(files.OpenOutput(ListingWriter::kWorkChannel, "X.@$@", LineEnd::Lf), 0);
  writer.WriteOutputLine("      A = 1");
  region.Toggle("      A = 1");
  writer.WriteOutputLine("      '\\ region");
  writer.WriteOutputLine("        B = 2");
  writer.WriteOutputLine("");
  writer.WriteDirect("      ' straight to the file");
  region.Toggle("      B = 2");
  writer.WriteOutputLine("      '\\ end");
  writer.WriteOutputLine("      C = 3");
  ASSERT_EQ(files.Close(ListingWriter::kWorkChannel), 0);

  EXPECT_EQ(scratch.Read("X.@$@"),
            "      A = 1\n"
            " '\\ region\n"
            "   B = 2\n"
            "\n"
            "      ' straight to the file\n"
            "      '\\ end\n"
            "      C = 3\n");
  // Filtered lines count on the page; the straight one is the caller's.
  EXPECT_EQ(flags.LinesOnPage, 6);
}

}  // namespace
}  // namespace qor
