/*
 * Registers the creditor matrix and case-upload commands, each enabled only while the session has
 * an answer store. Both follow the same order: commit the field being edited, calculate and show,
 * ask for a file name starting in a folder from the settings, add ".txt" when the name has no
 * extension, write the file, then report in the status bar. The case-upload command first asks for
 * the county and office codes. Cancelling any dialog stops the command without writing anything.
 */
#include "entry/filing/filing_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "calc/conversions.h"
#include "entry/filing/choose_county_dialog.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "output/case_upload.h"
#include "output/creditor_matrix.h"
#include "platform/desktop.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

// A chosen file name gets ".txt" when the user typed none.
QString WithTxtExtension(const QString& file) {
  // Only a missing suffix is changed: "matrix" becomes "matrix.txt", while "matrix.csv" is kept as
  // typed.
  return QFileInfo(file).suffix().isEmpty() ? file + ".txt" : file;
}

QString StartFolder(const std::string& folder) {
  return QString::fromStdString(AddPathDelimiter(folder));
}

}  // namespace

FilingCommands::FilingCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  auto hasCase = [this] { return CommandState{true, w_.session.store != nullptr}; };
  r.Add(
      {"mnuCreditorMatrix",
       "Creditor &Matrix...",
       {},
       "Write the creditor matrix text file for the court"},
      [this] { CreditorMatrix(); }, hasCase);
  r.Add(
      {"mnuCaseUpload",
       "Case &Upload File...",
       {},
       "Write the case-upload file for the court's electronic filing"},
      [this] { CaseUpload(); }, hasCase);
}

void FilingCommands::CreditorMatrix() {
  w_.CommitEdit();  // the field being edited; the focus and the scroll position stay
  // The calculation runs before the file name is asked, so the written file holds the freshly
  // calculated answers.
  w_.CalculateAndShow(true);
  const QString chosen = UserPrompts::Instance().SaveFileName(
      &w_, "Make ASCII Matrix", StartFolder(w_.settings.MatrixDir), "Matrix Files (*.txt)");
  if (chosen.isEmpty()) return;
  const QString file = WithTxtExtension(chosen);
  // A failed write returns quietly here because the writer has already shown its own report. On
  // success the file is opened with the desktop, and the status message says so, or notes that no
  // program was found.
  if (!WriteMatrixFile(*w_.session.store, file.toStdString())) return;  // reported by the writer
  // The file is written; a desktop without a program for text files only means it is not shown.
  if (platform::OpenFile(file))
    w_.ShowStatus("Creditor matrix written to " + file, 5000);
  else
    w_.ShowStatus("Creditor matrix written to " + file + "; no program to show it was found.",
                  10000);
}

void FilingCommands::CaseUpload() {
  w_.CommitEdit();
  w_.CalculateAndShow(true);
  // The codes are chosen before the file name, so cancelling this dialog means no save dialog
  // appears at all.
  const auto codes = ChooseCounty(&w_, *w_.session.store);
  if (!codes) return;
  const QString chosen = UserPrompts::Instance().SaveFileName(
      &w_, "Make Case Upload File", StartFolder(w_.settings.ECFDir), "Case Upload Files (*.txt)");
  if (chosen.isEmpty()) return;
  const QString file = WithTxtExtension(chosen);
  std::string error;
  // The writer fills error with its reason, and it is shown after the file name in parentheses, as
  // in "out.txt (reason)".
  if (!WriteCaseUpload(*w_.session.store, file.toStdString(), *codes, error)) {
    ShowError(ErrorCode::kUploadFileNotWritten, file.toStdString() + " (" + error + ")");
    return;
  }
  w_.ShowStatus("Case upload file written to " + file, 5000);
}

}  // namespace tessaly
