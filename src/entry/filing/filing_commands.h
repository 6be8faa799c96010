// The electronic-filing commands of the main window: the creditor matrix text file and the
// case-upload file.
#pragma once

namespace tessaly {

class TfrmMain;

class FilingCommands {
 public:
  explicit FilingCommands(TfrmMain& window);  // defines the commands

  void CreditorMatrix();
  void CaseUpload();

 private:
  TfrmMain& w_;
};

}  // namespace tessaly
