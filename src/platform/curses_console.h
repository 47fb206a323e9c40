#pragma once
// The console on a real terminal, through ncursesw. The 80-column grid is
// drawn in the top-left corner of the terminal in Unicode (the DOS glyphs)
// and the 16 DOS colours; a terminal that shrinks below the grid shows a
// request to enlarge it instead, until it grows again.
#include <memory>
#include <string>

#include "platform/console.h"

namespace qor {

class CursesConsole : public Console {
 public:
  // Starts curses; returns nullptr and sets `error` when the terminal cannot
  // be used (not a terminal, smaller than 80 x 25).
  static std::unique_ptr<CursesConsole> Open(std::string& error);
  ~CursesConsole() override;

  std::optional<Key> ReadKey(std::optional<int> timeout_ms) override;
  double Seconds() override;
  std::string DateText() override;
  std::string TimeText() override;
  void Present() override;
  void Suspend() override;
  void Resume() override;
  bool Interactive() const override { return true; }

 protected:
  bool CanShowRows(int rows) const override;
  void RingBell() override;
  void OnResize() override;

 private:
  CursesConsole() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qor
