#pragma once
// The request analysis's file checks as the main form runs them on the file
// it was given or that was typed into it.
#include <string>

#include "run/request_analysis.h"
#include "ui/main_form/request_file_checks.h"

namespace qor {

class FormFileChecks : public RequestFileChecks {
 public:
  explicit FormFileChecks(RequestAnalysis& analysis) : analysis_(analysis) {}
  bool TestFileName(std::string& name) override { return analysis_.AnalyzeFileName(name); }
  std::string LookUpInlineCommand(const std::string& name) override {
    return analysis_.ReadInlineCommand(name).Caption();
  }

 private:
  RequestAnalysis& analysis_;
};

}  // namespace qor
