// The property commands of the main window: Exempt Property (an item of Schedule A/B to the
// end of Schedule C, shown on the Schedule A/B pages), Get Property (a Schedule A/B line into
// a Schedule C item, shown on Schedule C's line fields), the exemption file and its window.
#pragma once

class QWidget;

namespace tessaly {

class TfrmMain;

class PropertyCommands {
 public:
  explicit PropertyCommands(TfrmMain& window);  // defines the commands

  // A control of the page took the focus: Get Property applies on a Schedule C line field.
  void Entered(QWidget* control);

 private:
  TfrmMain& w_;
  int curField_ = 0;
};

}  // namespace tessaly
