// The statement engine over a generated listing: every line of a program
// with procedures, nested blocks, labels, comments and continued lines is
// prepared as the pass prepares it, processed and written to a work file.
// The lines are made on the fly, so the figure for peak memory shows what
// the engine itself keeps: it must not grow with the length of the file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/basic_text.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_seams.h"
#include "engine/statement_engine.h"
#include "platform/dos_files.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

// One procedure of the generated listing; the listing repeats it.
constexpr std::array<std::string_view, 40> kProcedure = {
    "SUB Report (items AS INTEGER)",
    "' Prints the items, three kinds of them",
    "DIM total AS LONG, i AS INTEGER",
    "FOR i = 1 TO items",
    "IF i MOD 3 = 0 THEN",
    "PRINT \"third\"; i ' every third",
    "ELSEIF i MOD 3 = 1 THEN",
    "total = total + i",
    "ELSE",
    "SELECT CASE i",
    "CASE 1, 2",
    "PRINT \"small\"",
    "CASE IS > 100",
    "PRINT \"large\": total = 0",
    "CASE ELSE",
    "DO WHILE total > 10",
    "total = total \\ 2",
    "IF total = 7 THEN EXIT DO",
    "LOOP",
    "END SELECT",
    "END IF",
    "NEXT i",
    "WHILE total > 0",
    "total = total - 1",
    "WEND",
    "Again:",
    "CALL Show(total, _",
    "items, \"done\")",
    "'*- Totals -----------------*",
    "'*- printed at the end",
    "10 PRINT \"numbered\"",
    "CLOSE #1:",
    "X = 1 REM a remark",
    "\tY = 2\t' tabbed",
    "",
    "END SUB",
    "",
    "TYPE Cell",
    "value AS INTEGER",
    "END TYPE",
};

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void StatementEngineOnGeneratedListing(benchmark::State& state) {
  const long lines = state.range(0);
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "qor-bench";
  std::filesystem::create_directories(directory);
  DosFiles files(directory, directory);
  VirtualConsole console;
  RunSettings settings;
  settings.IndentColumns = 2;
  settings.DocumentOption = static_cast<int>(state.range(1));
  settings.EchoAllText = kFalse;
  RequestFlags flags;
  RunState run;
  PassState pass;
  const FixedTexts texts = BuildFixedTexts();
  ListingWriter writer(files, console, settings, flags);
  NoEngineSeams seams;
  StatementEngine engine(settings, flags, run, pass, texts, writer, seams);

  std::string statement;
  for (auto _ : state) {
    files.OpenOutput(ListingWriter::kWorkChannel, "BENCH.@$@", LineEnd::Lf);
    engine.StartPass("BENCH.BAS");
    for (long i = 0; i < lines; ++i) {
      std::string_view line = kProcedure[static_cast<std::size_t>(i) % kProcedure.size()];
      statement = Trim(line);
      while (!statement.empty() && statement.front() == '\t') statement.erase(0, 1);
      engine.ProcessStatement(statement);
    }
    engine.EndPass();
    files.Close(ListingWriter::kWorkChannel);
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["peak_rss_kb"] = static_cast<double>(PeakResidentKilobytes());
  std::filesystem::remove_all(directory);
}

BENCHMARK(StatementEngineOnGeneratedListing)
    ->ArgNames({"lines", "document"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({400000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
