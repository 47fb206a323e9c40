#pragma once
// Help screens by key ("qor" or "vbx" and five digits). The help subsystem
// implements this; the layers below it call through it.
#include <string>
#include <string_view>

namespace qor {

class HelpService {
 public:
  virtual ~HelpService() = default;
  // One screen; a missing one is reported in a " Help File Not Found " box.
  virtual void ShowHelpScreen(std::string_view key) = 0;
  // One page of a sequence; when the page (and the fallback) is missing the
  // key is emptied so the sequence stops.
  virtual void ShowHelpPage(std::string& key) = 0;
};

}  // namespace qor
