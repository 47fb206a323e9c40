#pragma once
// A finding of the nesting analysis as editors and build tools read it: the
// source's line number, a kind ("nesting error", "warning") and a message,
// printed as "X.BAS:120: nesting error: Expected END IF".
#include <functional>
#include <string>

namespace qor {

struct Diagnostic {
  long long line = 0;  // physical line of the source, from 1
  std::string kind;
  std::string message;
};

using DiagnosticSink = std::function<void(const Diagnostic&)>;

// "NAME:LINE: KIND: MESSAGE".
inline std::string DiagnosticLine(const std::string& file_name, const Diagnostic& diagnostic) {
  return file_name + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.kind + ": " + diagnostic.message;
}

}  // namespace qor
