#pragma once
// The framed header at the top of a listing, and the recorded request of an
// inline listing in its first line.
#include <functional>
#include <string>

#include "docs/docs_context.h"

namespace qor {

class ListingHeader {
 public:
  // Receives the request as the header recorded it, for the command file
  // that repeats it.
  using RequestRecorder = std::function<void(const std::string& recorded_request)>;

  explicit ListingHeader(DocsContext& context) : context_(context) {}

  void SetRequestRecorder(RequestRecorder recorder) { record_request_ = std::move(recorder); }

  // Writes the header (one line with the "{" option, eleven otherwise) and
  // records the request with its language suffix. Called at the first pass
  // after start-up and whenever a pass restarts its output for an inline
  // request.
  void WriteListingHeader();

  // Before a pass rebuilds `RequestEcho` from an embedded request: takes back
  // the language suffix this header appended to it, so the rebuilt request
  // gets its suffix once, at its end. A request the header did not lengthen
  // is left alone.
  void TakeBackLanguageSuffix();

 private:
  std::string FirstLine() const;

  DocsContext& context_;
  RequestRecorder record_request_;
  // `RequestEcho` as the header left it when it appended the suffix, and as
  // it was before; empty when the header appended nothing.
  std::string echo_with_suffix_;
  std::string echo_before_suffix_;
};

}  // namespace qor
