// TfrmErrorDlg: the one modal dialog through which every error is reported by its catalogue
// code: the message, "Ok", and "?" which opens the help topic of the code.
#pragma once

#include <QDialog>
#include <filesystem>

#include "services/show_error.h"

class QLabel;
class QPushButton;

namespace tessaly {

class TfrmErrorDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmErrorDlg(const ErrorReport& report, QWidget* parent = nullptr);

  int TheErrNo = 0;
  QString TheErrStr;

  QLabel* MessageLbl = nullptr;
  QLabel* DetailLbl = nullptr;  // the detail, when the message does not show it
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnHelp = nullptr;

  // Result code of the "?" button (the dialog closes with it).
  static constexpr int HelpResult = 2;

 private:
  void HelpOnClick();
};

// Makes ShowError open TfrmErrorDlg (with the beep of the code). `dataFolder` is where the
// help pages and the help-site setting are.
void InstallDialogErrorReporter(const std::filesystem::path& dataFolder);

}  // namespace tessaly
