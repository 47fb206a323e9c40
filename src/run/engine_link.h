#pragma once
// The pass's link to the statement engine: the steps of one statement
// cycle that the engine carries out, and the engine state the reading
// filters look at.
#include <string>

namespace qor {

class Program;

class EngineLink {
 public:
  explicit EngineLink(Program& program) : program_(program) {}

  // The engine values at the start of every pass.
  void StartPass(const std::string& procedure_name);
  // Measures the found indentation of a physical line (As Found style).
  void MeasureLeadingSpaces(const std::string& source_line);
  // Scans, classifies, indents and writes one statement.
  void ProcessStatement(const std::string& statement_text);
  // The end of the source.
  void EndPass();

  bool FormMode() const;
  void EndFormMode();

 private:
  Program& program_;
};

}  // namespace qor
