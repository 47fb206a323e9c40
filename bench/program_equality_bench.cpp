// The check before the commit: a source and its listing of 100 000 lines
// read from disk and compared as code streams. Its time is the commit's
// extra cost; it should be small beside the pass that wrote the listing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "run/listing_follow.h"
#include "run/program_equality.h"

namespace qor {
namespace {

void CheckListingOfGeneratedProgram(benchmark::State& state) {
  const long lines = state.range(0);
  const std::filesystem::path directory = std::filesystem::temp_directory_path() / "qor-bench-check";
  std::filesystem::create_directories(directory);
  {
    std::ofstream source(directory / "GEN.BAS", std::ios::binary);
    std::ofstream listing(directory / "GEN.@$@", std::ios::binary);
    listing << "'---------------------------------------------------------------~\r\n";
    for (long i = 0; i < lines; ++i) {
      const std::string n = std::to_string(i);
      source << "IF A" << n << " > 2 THEN PRINT \"it's \"; A" << n << ": B = B + 1 ' note " << n << "\r\n";
      listing << "    IF A" << n << " > 2 THEN PRINT \"it's \"; A" << n << ": B = B + 1      ' note " << n
              << "\r\n";
    }
  }
  DosFiles files(directory, directory);
  const auto bytes = static_cast<long long>(std::filesystem::file_size(directory / "GEN.BAS"));
  for (auto _ : state) {
    const ListingCheck check = CheckListingHoldsProgram(files, "GEN.BAS", "GEN.@$@", false);
    if (!check.Holds()) state.SkipWithError("the generated listing should hold its program");
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * lines);
  std::filesystem::remove_all(directory);
}

BENCHMARK(CheckListingOfGeneratedProgram)->ArgName("lines")->Arg(100000)->Unit(benchmark::kMillisecond);

// The same check as the pass makes it: each source line, then the listing
// lines made of it (re-indented, some with a label, some with a note line
// before them), with no file read again.
void FollowListingOfGeneratedProgram(benchmark::State& state) {
  const long lines = state.range(0);
  std::vector<std::string> source;
  std::vector<std::vector<std::string>> listing(static_cast<std::size_t>(lines));
  long long bytes = 0;
  for (long i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    source.push_back("IF A" + n + " > 2 THEN PRINT \"it's \"; A" + n + ": B = B + 1 ' note " + n);
    bytes += static_cast<long long>(source.back().size()) + 2;
    std::vector<std::string>& made = listing[static_cast<std::size_t>(i)];
    if (i % 7 == 0) made.push_back("'*NOTE: a note~");
    made.push_back(std::string(2 * (i % 5), ' ') + source.back() + (i % 3 == 0 ? " '(1)" : ""));
  }
  for (auto _ : state) {
    ListingFollow follow;
    follow.Start(false);
    for (long i = 0; i < lines; ++i) {
      follow.SourceLine(source[static_cast<std::size_t>(i)]);
      for (const std::string& line : listing[static_cast<std::size_t>(i)]) follow.LineWritten(line);
    }
    follow.SourceEnded();
    follow.ListingEnded({});
    if (!follow.FoundSameProgram(false)) state.SkipWithError("the generated listing should hold its program");
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(FollowListingOfGeneratedProgram)->ArgName("lines")->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor
