// One very long statement under the documentation option: the splitter cuts
// it into pieces of at most 70 characters. The time must grow with the
// length of the statement, not with its square: a statement sixteen times
// as long takes about sixteen times as long.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_seams.h"
#include "engine/procedure_statements.h"
#include "engine/statement_engine.h"
#include "platform/dos_files.h"
#include "platform/virtual_console.h"

namespace qor {
namespace {

// The engine with the real splitter and no other documentation subsystem.
class SplittingSeams : public NoEngineSeams {
 public:
  ProcedureStatements* procedures = nullptr;
  bool SplitLongStatement(ClassifiedStatement& statement) override {
    return procedures->SplitLongStatement(statement);
  }
};

// A DECLARE with a parameter list of about `length` characters: commas and
// " AS " to break at, no double quote.
std::string LongDeclaration(std::size_t length) {
  std::string text = "DECLARE SUB Many (";
  for (int i = 0; text.size() < length; ++i) text += "p" + std::to_string(i) + " AS INTEGER, ";
  text += "last AS LONG)";
  return text;
}

void SplitLongStatementUnderDocumentOption(benchmark::State& state) {
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "qor-bench-split";
  std::filesystem::create_directories(directory);
  DosFiles files(directory, directory);
  VirtualConsole console;
  RunSettings settings;
  settings.IndentColumns = 2;
  settings.DocumentOption = kTrue;
  settings.EchoAllText = kFalse;
  RequestFlags flags;
  RunState run;
  PassState pass;
  const FixedTexts texts = BuildFixedTexts();
  ListingWriter writer(files, console, settings, flags);
  SplittingSeams seams;
  StatementEngine engine(settings, flags, run, pass, texts, writer, seams);
  ProcedureStatements procedures(texts, settings, flags, run, pass, engine.State(), writer);
  seams.procedures = &procedures;

  const std::string declaration = LongDeclaration(static_cast<std::size_t>(state.range(0)));
  std::string statement;
  for (auto _ : state) {
    files.OpenOutput(ListingWriter::kWorkChannel, "SPLIT.@$@", LineEnd::Lf);
    engine.StartPass("SPLIT.BAS");
    statement = declaration;
    engine.ProcessStatement(statement);
    engine.EndPass();
    files.Close(ListingWriter::kWorkChannel);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(declaration.size()));
  std::filesystem::remove_all(directory);
}

BENCHMARK(SplitLongStatementUnderDocumentOption)
    ->ArgName("bytes")
    ->Arg(100 * 1024)
    ->Arg(1600 * 1024)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor
