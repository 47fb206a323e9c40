#pragma once
// The two checks of the request analysis that the main form runs on the
// file it is given: whether the name is a good file name, and the request
// recorded inside the file. The run layer implements it.
#include <string>

namespace qor {

class RequestFileChecks {
 public:
  virtual ~RequestFileChecks() = default;
  // Tests the name as a request's file name; it may be rewritten (".BAS"
  // added). False, after a message, for a forbidden one.
  virtual bool TestFileName(std::string& name) = 0;
  // The request recorded in the named listing; "No Inline Command Found"
  // when it holds none, "" when it cannot be read or is taken for binary
  // (each reported).
  virtual std::string LookUpInlineCommand(const std::string& name) = 0;
};

}  // namespace qor
