#include "entry/files/file_commands_ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <algorithm>
#include <filesystem>

#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "services/busy_indicator.h"
#include "session/file_commands.h"

namespace tessaly {

namespace {

const QString kTsyFilter = QStringLiteral("Tessaly Files (*.tsy)");

}  // namespace

FileCommands::FileCommands(TfrmMain& window) : w_(window) {
  QStyle* style = QApplication::style();
  CommandRegistry& r = w_.commands;
  auto hasCase = [this] { return CommandState{true, w_.session.store != nullptr}; };
  r.Add({"mnuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "New case", "New",
         style->standardIcon(QStyle::SP_FileIcon), "New"},
        [this] { New(); });
  r.Add({"mnuOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), "Open a case", "Open",
         style->standardIcon(QStyle::SP_DialogOpenButton), "Open"},
        [this] { Open(); });
  r.Add(
      {"mnuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "Save the case", "Save",
       style->standardIcon(QStyle::SP_DialogSaveButton), "Save"},
      [this] { Save(); }, hasCase);
  r.Add(
      {"mnuSaveAs", "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       "Save the case under another name"},
      [this] { SaveAs(); }, hasCase);
  r.Add({"mnuClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_W),
         "Close the case and start a new one"},
        [this] { Close(); });
  r.Add({"mnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), "Exit Tessaly", "Exit",
         style->standardIcon(QStyle::SP_DialogCloseButton), "Exit"},
        [this] { w_.close(); });
}

bool FileCommands::RunNew() {
  w_.CommitEdit();
  if (!w_.FormCloseQuery()) return false;
  if (!NewCase(w_.session, std::filesystem::path(w_.settings.ClientDir) / "default.tsy"))
    return false;
  w_.pnlMainForm->setVisible(true);
  w_.DisplayPage(0);
  w_.session.Modified = false;
  w_.UpdateMenuItems();
  return true;
}

void FileCommands::New() {
  RunNew();
}

void FileCommands::Close() {
  // A cancelled New keeps the case and its page on screen.
  if (!RunNew()) return;
  w_.HidePage();
  w_.UpdateMenuItems();
}

void FileCommands::Open() {
  w_.CommitEdit();
  if (!w_.FormCloseQuery()) return;
  const QString chosen = UserPrompts::Instance().OpenFileName(
      &w_, QStringLiteral("Open File Dialog"), QString::fromStdString(w_.settings.ClientDir),
      kTsyFilter);
  if (chosen.isEmpty()) return;
  // A refused file leaves a new untitled case: a later Save cannot overwrite the refused
  // file with what little of it was read.
  w_.OpenCaseFile(chosen.toStdString());
  w_.UpdateMenuItems();
}

void FileCommands::ReOpen(int index) {
  if (index < 0 || index >= static_cast<int>(w_.settings.RecentFiles.size())) return;
  // The file the user picked: saving the current case first reorders the list.
  const std::string path = w_.settings.RecentFiles[static_cast<size_t>(index)];
  w_.CommitEdit();
  if (!w_.FormCloseQuery()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    // The case on screen stays; the user may drop the entry that leads nowhere.
    const QString question = QStringLiteral(
                                 "The file %1 no longer exists.\n\nDo you want to "
                                 "remove it from the list of recent files?")
                                 .arg(QString::fromStdString(path));
    if (UserPrompts::Instance().AskYesNo(&w_, question) == QMessageBox::Yes) {
      auto& recent = w_.settings.RecentFiles;
      recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
      w_.RefreshRecentFiles();
    }
    return;
  }
  bool opened = false;
  {
    const ScopedBusy busy;
    // A refused file (1154) leaves the case as it was and the refused file unnamed.
    opened = ReopenCase(w_.session, path, w_.settings.RecentFiles);
  }
  if (!opened) return;
  w_.RefreshRecentFiles();
  w_.pnlMainForm->setVisible(true);
  w_.DisplayPage(0);
}

void FileCommands::Save() {
  w_.CommitEdit();
  w_.StoreShownPage();
  if (IsUntitled(w_.session.FileName)) {
    SaveAs();
    return;
  }
  {
    const ScopedBusy busy;
    // The writer reports a failure with the file name and the reason; Modified stays set.
    SaveCase(w_.session);
  }
  w_.UpdateMenuItems();
}

void FileCommands::SaveAs() {
  w_.CommitEdit();
  w_.StoreShownPage();
  const QString proposed = QDir(QString::fromStdString(w_.settings.ClientDir))
                               .filePath(QString::fromStdString(ProposedSaveAsName(w_.session)));
  const QString chosen = UserPrompts::Instance().SaveFileName(
      &w_, QStringLiteral("File|Save As Dialog"), proposed, kTsyFilter);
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
    if (UserPrompts::Instance().AskYesNo(&w_, question) != QMessageBox::Yes) return;
  }
  {
    const ScopedBusy busy;
    SaveCaseAs(w_.session, target, w_.settings.RecentFiles);
  }
  w_.RefreshRecentFiles();
  w_.UpdateMenuItems();
}

}  // namespace tessaly
