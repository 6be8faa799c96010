// The file commands of the main window: New, Open, reopen, Save, Save As, Close and Exit.
// Each one first commits the field being edited; New, Open and reopen then put the save
// question (the one closing the window puts) before the case is replaced.
#pragma once

namespace tessaly {

class TfrmMain;

class FileCommands {
 public:
  explicit FileCommands(TfrmMain& window);  // defines the commands

  void New();
  void Open();
  void ReOpen(int index);  // the recent file HX<index>
  void Save();
  void SaveAs();
  void Close();

 private:
  bool RunNew();  // false when the user cancelled or the template could not be read
  TfrmMain& w_;
};

}  // namespace tessaly
