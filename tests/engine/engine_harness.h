#pragma once
// Drives the statement engine over a listing the way the formatting pass
// does: one work file on a scratch directory, each source line prepared as
// the pass prepares it (trimmed, leading tabs removed, form feeds emptied,
// the program's own documentation lines passed over), and the formatted
// listing read back.
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_seams.h"
#include "engine/statement_engine.h"
#include "platform/dos_files.h"
#include "platform/scratch_directory.h"
#include "platform/virtual_console.h"

namespace qor::testing {

struct LayoutOptions {
  int columns = 2;
  int style = 0;  // 0 P, 1 S, 2 H, 3 B, 4 F
  bool document = false;
  bool minimize = false;
  bool undocument = false;
};

class EngineHarness {
 public:
  explicit EngineHarness(const LayoutOptions& options, EngineSeams* seams = nullptr);

  // Formats the lines (one pass) and returns the listing's lines.
  std::vector<std::string> Format(const std::vector<std::string>& source);

  // For a subsystem that writes through the engine's writer and reads its
  // state, as the seams' real implementations do.
  ListingWriter& Writer() { return writer_; }
  EngineState& State() { return engine_.State(); }

  RunSettings settings;
  RequestFlags flags;
  RunState run;
  PassState pass;
  FixedTexts texts;
  VirtualConsole console;

 private:
  ScratchDirectory directory_;
  DosFiles files_;
  ListingWriter writer_;
  NoEngineSeams no_seams_;
  StatementEngine engine_;
};

// One pass in a fresh run.
std::vector<std::string> FormatListing(const std::vector<std::string>& source, const LayoutOptions& options);

// Splits a text at its line ends ("\n"); a final line end adds no line.
std::vector<std::string> Lines(const std::string& text);
std::string Joined(const std::vector<std::string>& lines);

namespace engine_harness_detail {

inline std::string WithoutLeadingTabs(std::string text) {
  std::size_t tabs = 0;
  while (tabs < text.size() && text[tabs] == '\t') ++tabs;
  return text.substr(tabs);
}

}  // namespace engine_harness_detail

inline EngineHarness::EngineHarness(const LayoutOptions& options, EngineSeams* seams)
    : texts(BuildFixedTexts()),
      files_(directory_.Path(), directory_.Path()),
      writer_(files_, console, settings, flags),
      engine_(settings, flags, run, pass, texts, writer_, seams != nullptr ? *seams : no_seams_) {
  settings.IndentColumns = options.columns;
  settings.IndentStyle = static_cast<IndentStyleCode>(options.style);
  settings.DocumentOption = options.document;
  settings.MinimizeOption = options.minimize;
  settings.UndocumentOption = options.undocument;
  settings.EchoAllText = false;
}

inline std::vector<std::string> EngineHarness::Format(const std::vector<std::string>& source) {
  files_.OpenOutput(ListingWriter::kWorkChannel, "TEST.@$@", LineEnd::Lf);
  engine_.StartPass("TEST.BAS");
  pass.PreviousOutputLine.clear();
  for (const std::string& source_line : source) {
    if (settings.IndentStyle == StyleAsFound) engine_.MeasureLeadingSpaces(source_line);
    std::string statement = engine_harness_detail::WithoutLeadingTabs(Trim(source_line));
    if (Contains(statement, "\x0C")) statement.clear();
    // The program's own remarks of an earlier pass are made anew.
    if (StartsWith(statement, "'") && Trim(statement).ends_with('~')) continue;
    engine_.ProcessStatement(statement);
  }
  engine_.EndPass();
  files_.Close(ListingWriter::kWorkChannel);
  std::string bytes;
  files_.ReadAll("TEST.@$@", bytes);
  return Lines(bytes);
}

inline std::vector<std::string> FormatListing(const std::vector<std::string>& source, const LayoutOptions& options) {
  EngineHarness harness(options);
  return harness.Format(source);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace qor::testing
