// The file commands of the main window: New, Open, reopen, Save, Save As, Close. Each one
// first commits the field being edited; New, Open and reopen then put the save question
// (the one closing the window puts) before the case is replaced.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>

#include "case/file_commands.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "services/busy_indicator.h"

namespace tessaly {

namespace {

const QString kTsyFilter = QStringLiteral("Tessaly Files (*.tsy)");

}  // namespace

bool TfrmMain::RunNew() {
  CommitEdit();
  if (!FormCloseQuery()) return false;
  if (!NewCase(session, std::filesystem::path(settings.ClientDir) / "default.tsy")) return false;
  pnlMainForm->setVisible(true);
  DisplayPage(0);
  session.Modified = false;
  UpdateMenuItems();
  return true;
}

void TfrmMain::NewClick() {
  RunNew();
}

void TfrmMain::CloseClick() {
  // A cancelled New keeps the case and its page on screen.
  if (RunNew()) pnlMainForm->setVisible(false);
}

void TfrmMain::OpenClick() {
  CommitEdit();
  if (!FormCloseQuery()) return;
  const QString chosen =
      UserPrompts::Instance().OpenFileName(this, QStringLiteral("Open File Dialog"),
                                           QString::fromStdString(settings.ClientDir), kTsyFilter);
  if (chosen.isEmpty()) return;
  // A refused file leaves a new untitled case: a later Save cannot overwrite the refused
  // file with what little of it was read.
  OpenCaseFile(chosen.toStdString());
  UpdateMenuItems();
}

void TfrmMain::ReOpenClick(int index) {
  if (index < 0 || index >= static_cast<int>(settings.RecentFiles.size())) return;
  // The file the user picked: saving the current case first reorders the list.
  const std::string path = settings.RecentFiles[static_cast<size_t>(index)];
  CommitEdit();
  if (!FormCloseQuery()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    // The case on screen stays; the user may drop the entry that leads nowhere.
    const QString question = QStringLiteral(
                                 "The file %1 no longer exists.\n\nDo you want to "
                                 "remove it from the list of recent files?")
                                 .arg(QString::fromStdString(path));
    if (UserPrompts::Instance().AskYesNo(this, question) == QMessageBox::Yes) {
      auto& recent = settings.RecentFiles;
      recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
      RefreshRecentFiles();
    }
    return;
  }
  bool opened = false;
  {
    const ScopedBusy busy;
    // A refused file (1154) leaves the case as it was and the refused file unnamed.
    opened = ReopenCase(session, path, settings.RecentFiles);
  }
  if (!opened) return;
  RefreshRecentFiles();
  pnlMainForm->setVisible(true);
  DisplayPage(0);
}

void TfrmMain::SaveFile() {
  CommitEdit();
  StoreShownPage();
  if (IsUntitled(session.FileName)) {
    SaveAsClick();
    return;
  }
  {
    const ScopedBusy busy;
    // The writer reports a failure with the file name and the reason; Modified stays set.
    SaveCase(session);
  }
  UpdateMenuItems();
}

void TfrmMain::SaveAsClick() {
  CommitEdit();
  StoreShownPage();
  const QString proposed = QDir(QString::fromStdString(settings.ClientDir))
                               .filePath(QString::fromStdString(ProposedSaveAsName(session)));
  const QString chosen = UserPrompts::Instance().SaveFileName(
      this, QStringLiteral("File|Save As Dialog"), proposed, kTsyFilter);
  if (chosen.isEmpty()) return;  // nothing written, Modified as it was
  std::string target;
  if (QFileInfo(chosen).suffix().isEmpty()) {
    target = chosen.toStdString() + ".tsy";  // the dialog's default extension
  } else {
    target = SaveAsTarget(chosen.toStdString());  // another extension: 1101, then ".tsy"
  }
  // The dialog asked about replacing the name it returned, not about the name now used.
  std::error_code ec;
  if (target != chosen.toStdString() && std::filesystem::exists(target, ec)) {
    const QString question = QStringLiteral("%1 already exists.\n\nDo you want to replace it?")
                                 .arg(QString::fromStdString(FileNamePart(target)));
    if (UserPrompts::Instance().AskYesNo(this, question) != QMessageBox::Yes) return;
  }
  {
    const ScopedBusy busy;
    SaveCaseAs(session, target, settings.RecentFiles);
  }
  RefreshRecentFiles();
  UpdateMenuItems();
}

}  // namespace tessaly
