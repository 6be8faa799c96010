// The means-test commands of the main window: choosing the administrative district
// multiplier of a Chapter 13 case.
#pragma once

namespace tessaly {

class TfrmMain;

class MeansTestCommands {
 public:
  explicit MeansTestCommands(TfrmMain& window);  // defines the commands

  void SelectDistrictMultiplier();

 private:
  TfrmMain& w_;
};

}  // namespace tessaly
