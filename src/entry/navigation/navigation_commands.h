// Moving between pages from the window: Prior and Next page (by the navigation tables of the
// case), Refresh (the page shown again, recalculated), and the tree's Expand All / Collapse
// All.
#pragma once

namespace tessaly {

class TfrmMain;

class NavigationCommands {
 public:
  explicit NavigationCommands(TfrmMain& window);  // defines the commands

  void Next();
  void Prior();
  void Refresh();

 private:
  TfrmMain& w_;
};

}  // namespace tessaly
