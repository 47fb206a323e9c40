#pragma once
// The records and services the documentation subsystems work with: the
// settings and state of the run and the pass, the listing writer, the
// screen, the dialogs and the files. One bundle, handed to each of them.
#include "common/dialogs.h"
#include "common/help_service.h"
#include "common/listing_writer.h"
#include "common/run_settings.h"
#include "common/run_state.h"
#include "echo/echo_screen.h"
#include "echo/waiting.h"
#include "engine/engine_state.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace qor {

struct DocsContext {
  const FixedTexts& texts;
  RunSettings& settings;
  RequestFlags& flags;
  RunState& state;
  RequestState& request;
  PassState& pass;
  EchoState& echo;
  EngineState& engine;
  ListingWriter& writer;
  Console& console;
  Dialogs& dialogs;
  Waits& waits;
  EchoScreen& echo_screen;
  DosFiles& files;
  HelpService& help;
};

}  // namespace qor
