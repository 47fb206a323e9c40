#pragma once
// Drives the statement engine over a listing the way the formatting pass
// does: the lines go through the pass's own source reader (its reading
// filters drop the program's documentation lines and page marks of earlier
// runs and trim what is left), the statements through the engine, and the
// listing into memory: no file and no screen is involved.
#include <string>
#include <vector>

#include "common/basic_text.h"
#include "common/line_sink.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "engine/engine_seams.h"
#include "engine/source_reader.h"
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
  MemoryLineSink sink_;
  ListingWriter writer_;
  NoEngineSeams no_seams_;
  EngineSeams& seams_;
  StatementEngine engine_;
};

// One pass in a fresh run.
std::vector<std::string> FormatListing(const std::vector<std::string>& source, const LayoutOptions& options);

// Splits a text at its line ends ("\n"); a final line end adds no line.
std::vector<std::string> Lines(const std::string& text);
std::string Joined(const std::vector<std::string>& lines);

namespace engine_harness_detail {

// The page breaks the reading filters ask for go to the engine's seams.
class ReadingToEngineSeams : public ReadingSeams {
 public:
  explicit ReadingToEngineSeams(EngineSeams& seams) : seams_(seams) {}
  void PageBreak(PageKind kind) override { seams_.PageBreak(kind); }

 private:
  EngineSeams& seams_;
};

}  // namespace engine_harness_detail

inline EngineHarness::EngineHarness(const LayoutOptions& options, EngineSeams* seams)
    : texts(BuildFixedTexts()),
      files_(directory_.Path(), directory_.Path()),
      writer_(files_, console, settings, flags),
      seams_(seams != nullptr ? *seams : no_seams_),
      engine_(settings, flags, run, pass, texts, writer_, seams_) {
  writer_.SetLineSink(&sink_);
  settings.IndentColumns = options.columns;
  settings.IndentStyle = static_cast<IndentStyleCode>(options.style);
  settings.DocumentOption = options.document;
  settings.MinimizeOption = options.minimize;
  settings.UndocumentOption = options.undocument;
  settings.EchoAllText = false;
}

inline std::vector<std::string> EngineHarness::Format(const std::vector<std::string>& source) {
  writer_.RestartListing();
  engine_.StartPass("TEST.BAS");
  pass.PreviousOutputLine.clear();
  pass.StatementCounter = -32768;
  VectorLineSource lines(source);
  engine_harness_detail::ReadingToEngineSeams reading(seams_);
  SourceReader reader(settings, flags, pass, texts, engine_.State(), run, lines, reading);
  while (reader.NextStatement() == SourceReader::Taken::Statement) {
    engine_.ProcessStatement(pass.StatementText);
    if (reader.Exhausted()) break;
  }
  engine_.EndPass();
  return sink_.Lines();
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
