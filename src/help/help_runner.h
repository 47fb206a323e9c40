#pragma once
// Shows help screens by key. A help screen is a text file of at most 24 rows
// of 80 columns in the help directory ("\QOR\" + the key in upper case +
// ".COM"); our own viewer paints it and waits for the key that closes it.
#include <functional>
#include <string>
#include <string_view>

#include "common/dialogs.h"
#include "common/help_service.h"
#include "echo/waiting.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

class HelpRunner : public HelpService {
 public:
  HelpRunner(DosFiles& files, Console& console, Dialogs& dialogs, Waits& waits)
      : files_(files), console_(console), dialogs_(dialogs), waits_(waits) {}

  void ShowHelpScreen(std::string_view key) override;
  void ShowHelpPage(std::string& key) override;

  // The main form, while it is loaded, is hidden during a single screen and
  // shown again afterwards.
  void SetFormVisibility(std::function<bool()> form_loaded, std::function<void(bool)> show_form) {
    form_loaded_ = std::move(form_loaded);
    show_form_ = std::move(show_form);
  }

  static std::string FullName(std::string_view key);
  static constexpr std::string_view kFallbackKey = "qor00079";

  // TRUE when a directory search for the screen's full name gives exactly
  // its file name.
  bool IsPresent(std::string_view key) const;

 private:
  void RunScreen(std::string_view key);
  void ReportMissing(std::string_view full_name);

  DosFiles& files_;
  Console& console_;
  Dialogs& dialogs_;
  Waits& waits_;
  std::function<bool()> form_loaded_;
  std::function<void(bool)> show_form_;
};

}  // namespace qor
