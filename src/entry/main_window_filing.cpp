// The electronic-filing commands of the main window: the creditor matrix, the case-upload file
// and the district multiplier.
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "calc/conversions.h"
#include "entry/choose_county_dialog.h"
#include "entry/district_multiplier_dialog.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "output/case_upload.h"
#include "output/creditor_matrix.h"
#include "platform/desktop.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

constexpr int kErrUploadFile = 1113;

// A chosen file name gets ".txt" when the user typed none.
QString WithTxtExtension(const QString& file) {
  // A name with no extension gets ".txt": "matrix" becomes "matrix.txt", while "matrix.csv" and
  // "my.file" keep what was typed, since each already has a suffix.
  return QFileInfo(file).suffix().isEmpty() ? file + ".txt" : file;
}

// The folder the save dialogs open in, passed through AddPathDelimiter before it reaches the
// dialog.
QString StartFolder(const std::string& folder) {
  return QString::fromStdString(AddPathDelimiter(folder));
}

}  // namespace

void TfrmMain::CreditorMatrixClick() {
  SendTab();  // commit the field being edited
  // Stores the page first and recalculates the whole case, so the matrix is written from the
  // answers now on screen.
  CalculateAndShow(true);
  const QString chosen = UserPrompts::Instance().SaveFileName(
      this, "Make ASCII Matrix", StartFolder(settings.MatrixDir), "Matrix Files (*.txt)");
  if (chosen.isEmpty()) return;
  const QString file = WithTxtExtension(chosen);
  if (!WriteMatrixFile(*session.store, file.toStdString())) return;  // reported by the writer
  statusBar()->showMessage("Creditor matrix written to " + file, 5000);
  // The message stays for 5000 ms; if the platform cannot open the written file, only the file
  // name is reported and the file remains on disk.
  if (!platform::OpenFile(file)) ShowError(kErrMatrixFile, file.toStdString());
}

void TfrmMain::CaseUploadClick() {
  SendTab();
  CalculateAndShow(true);
  // An empty result (the county dialog was cancelled) stops before any file name is asked for.
  const auto codes = ChooseCounty(this, *session.store);
  if (!codes) return;
  const QString chosen = UserPrompts::Instance().SaveFileName(
      this, "Make Case Upload File", StartFolder(settings.ECFDir), "Case Upload Files (*.txt)");
  if (chosen.isEmpty()) return;
  const QString file = WithTxtExtension(chosen);
  std::string error;
  // The writer fills error with its reason, which is shown in parentheses after the file name.
  if (!WriteCaseUpload(*session.store, file.toStdString(), *codes, error)) {
    ShowError(kErrUploadFile, file.toStdString() + " (" + error + ")");
    return;
  }
  statusBar()->showMessage("Case upload file written to " + file, 5000);
}

void TfrmMain::SelectDistrictMultiplierClick() {
  SendTab();
  // Modified is set only when the dialog reports a choice; a cancelled dialog leaves the case and
  // its calculation as they were.
  if (!ChooseDistrictMultiplier(this, *session.store)) return;
  session.Modified = true;
  CalculateAndShow(true);
  UpdateMenuItems();
}

}  // namespace tessaly
