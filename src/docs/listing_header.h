#pragma once
// The framed header at the top of a listing, and the recorded request of an
// inline listing in its first line.
#include <functional>
#include <string>

#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "platform/console.h"

namespace qor {

class ListingHeader {
 public:
  // Receives the request as the header recorded it, for the command file
  // that repeats it.
  using RequestRecorder = std::function<void(const std::string& recorded_request)>;

  ListingHeader(const FixedTexts& texts, const RunSettings& settings, RequestFlags& flags, RunState& state,
                RequestState& request, const PassState& pass, ListingWriter& writer, Console& console)
      : texts_(texts),
        settings_(settings),
        flags_(flags),
        state_(state),
        request_(request),
        pass_(pass),
        writer_(writer),
        console_(console) {}

  void SetRequestRecorder(RequestRecorder recorder) { record_request_ = std::move(recorder); }

  // Writes the header (one line with the "{" option, eleven otherwise) and
  // records the request with its language suffix. Called at the first pass
  // after start-up and whenever a pass restarts its output for an inline
  // request.
  void WriteListingHeader();

 private:
  std::string FirstLine() const;

  const FixedTexts& texts_;
  const RunSettings& settings_;
  RequestFlags& flags_;
  RunState& state_;
  RequestState& request_;
  const PassState& pass_;
  ListingWriter& writer_;
  Console& console_;
  RequestRecorder record_request_;
};

}  // namespace qor
