// The creditor commands of the main window: Copy, Cut and Paste of the creditor block under
// the cursor (shown only while the focus is on the first field of a creditor block of
// Schedule D or E/F), the master creditor database and Alphabetize Creditors.
#pragma once

class QWidget;

namespace tessaly {

class TfrmMain;

class CreditorCommands {
 public:
  explicit CreditorCommands(TfrmMain& window);  // defines the commands

  // A control of the page took the focus: the block commands apply when it is the first
  // field of a creditor block.
  void Entered(QWidget* control);
  // The field of the shown page the block commands work on; 0 when none.
  int CurField() const { return curField_; }

 private:
  bool OnBlockStart() const;
  TfrmMain& w_;
  int curField_ = 0;
};

}  // namespace tessaly
