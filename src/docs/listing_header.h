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

 private:
  std::string FirstLine() const;

  DocsContext& context_;
  RequestRecorder record_request_;
};

}  // namespace qor
