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
#include "engine/source_reader.h"
#include "common/line_sink.h"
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

// The engine's front door to its listing, without files or a console: the
// lines through the source reader, the listing into memory.
void StatementEngineOnGeneratedListing(benchmark::State& state) {
  const long lines = state.range(0);
  std::vector<std::string> source;
  source.reserve(static_cast<std::size_t>(lines));
  for (long i = 0; i < lines; ++i) source.emplace_back(kProcedure[static_cast<std::size_t>(i) % kProcedure.size()]);
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "qor-bench";
  DosFiles files(directory, directory);
  VirtualConsole console;
  console.SetScreenWatched(false);
  RunSettings settings;
  settings.IndentColumns = 2;
  settings.DocumentOption = static_cast<int>(state.range(1));
  RequestFlags flags;
  RunState run;
  PassState pass;
  const FixedTexts texts = BuildFixedTexts();
  ListingWriter writer(files, console, settings, flags);
  MemoryLineSink sink;
  writer.SetLineSink(&sink);
  NoEngineSeams seams;
  ReadingSeams reading;
  StatementEngine engine(settings, flags, run, pass, texts, writer, seams);

  for (auto _ : state) {
    writer.RestartListing();
    engine.StartPass("BENCH.BAS");
    pass.StatementCounter = -32768;
    pass.PreviousOutputLine.clear();
    VectorLineSource lines_in(source);
    SourceReader reader(settings, flags, pass, texts, engine.State(), run, lines_in, reading);
    while (reader.NextStatement() == SourceReader::Taken::Statement) {
      engine.ProcessStatement(pass.StatementText);
      if (reader.Exhausted()) break;
    }
    engine.EndPass();
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["peak_rss_kb"] = static_cast<double>(PeakResidentKilobytes());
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
