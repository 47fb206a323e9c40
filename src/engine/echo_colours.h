#pragma once
// The colours in which a statement line is echoed on the screen.
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/listing_writer.h"

namespace qor {

// `continues_previous`: the line before ended with "_". `label_length`: the
// block labels at the end of the line (0 when it has none).
std::vector<EchoSpan> StatementLineColours(std::string_view line, bool continues_previous,
                                           std::size_t label_length);

}  // namespace qor
