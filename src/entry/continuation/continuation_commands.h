// Continuation pages from the main window: Add, View (with the page choice) and Delete (with
// its question). Each command first stores the page on screen, so a field still being edited
// reaches the store before pages are added, moved or shown. The Tag of each item is the
// continuation page type.
#pragma once

#include <optional>

namespace tessaly {

class TfrmMain;

class ContinuationCommands {
 public:
  explicit ContinuationCommands(TfrmMain& window) : w_(window) {}

  void Add(int continuationType);
  void View(int continuationType);
  void Delete(int continuationType);

 private:
  std::optional<int> ChoosePage(int continuationType);
  TfrmMain& w_;
};

}  // namespace tessaly
